// The six word lists that the rune word window can show, and the sort entries that choose them.
#pragma once

#include <QString>
#include <QStringList>

// The six sort entry texts, in the order they stand in the sort box.
const QStringList &SortEntries();

// The list that a sort entry text chooses (exact, case-sensitive), or nullptr.
const QStringList *WordListFor(const QString &sortEntry);

// Refills a list box (anything with clear() and addItem(QString)) from a sort entry's text:
// every entry removed, then the chosen list appended in order. A text that is no sort entry
// changes nothing. Returns whether the box was refilled.
template <class ListBox> bool FillWordList(ListBox &box, const QString &text)
{
    const QStringList *list = WordListFor(text);
    if (!list)
        return false;
    box.clear();
    for (const QString &entry : *list)
        box.addItem(entry);
    return true;
}
