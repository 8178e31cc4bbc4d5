// The six word lists that the rune word window can show, and the sort entries that choose them.
#pragma once

#include <QString>
#include <QStringList>

// The six sort entry texts, in the order they stand in the sort box.
const QStringList &SortEntries();

// The list that a sort entry text chooses (exact, case-sensitive), or nullptr.
const QStringList *WordListFor(const QString &sortEntry);
