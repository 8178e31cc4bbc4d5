// The rune word window: its opening state, choosing a sort entry, choosing words in the list
// with the mouse and the keyboard, typing into the sort box, the rules button, and closing.
#include "testsupport.h"

#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"
#include "runewords/frmRuneWord.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The six sort entries exactly as the sort box lists them; the box's opening text "Sort List By:
// All" is not one of them, so tests compare against these strings to tell a chosen entry from that
// text.
const QString kAll = u"Sorted By: All"_s;
const QString kArmor = u"Sorted By: Armor"_s;
const QString kHelms = u"Sorted By: Helms"_s;
const QString kShields = u"Sorted By: Shields"_s;
const QString kSockets = u"Sorted By: Sockets"_s;
const QString kWeapons = u"Sorted By: Weapons"_s;

// The rune word window and its controls, found by their object names.
struct WordWindow {
    frmRuneWord *window = nullptr;
    QListWidget *list = nullptr;  // lstWordList
    QComboBox *sort = nullptr;    // cmbSorted
    QTextEdit *info = nullptr;    // txtInfo
    QPushButton *build = nullptr; // cmdBuild

    // True only when the window and all four controls were found, so QVERIFY(words) stops a test
    // before any null control is used.
    explicit operator bool() const { return window && list && sort && info && build; }
};

// Shows the window through the given registry and looks its controls up by object name;
// showingAgainKeepsEverything relies on a second call for an open window handing back the same
// window.
WordWindow ShowRuneWords(Windows::Registry &windows)
{
    WordWindow words;
    words.window = static_cast<frmRuneWord *>(ShowWindow(windows, u"frmRuneWord"_s));
    words.list = Control<QListWidget>(words.window, "lstWordList");
    words.sort = Control<QComboBox>(words.window, "cmbSorted");
    words.info = Control<QTextEdit>(words.window, "txtInfo");
    words.build = Control<QPushButton>(words.window, "cmdBuild");
    return words;
}

// The list a sort entry stands for, as the catalogue has it.
QStringList ListFor(const QString &sortEntry)
{
    // WordListFor gives a pointer; a null result becomes an empty list, so a comparison against an
    // unknown entry fails instead of dereferencing null.
    const QStringList *list = WordListFor(sortEntry);
    return list ? *list : QStringList();
}

// A word's text as a text box holds it.
QString TextFor(const QString &label)
{
    // An unknown label gives an empty string, which is why tests first check that TextFor is not
    // empty before comparing it with the box's text.
    const RuneWordRecord *record = FindByLabel(label);
    return record ? CrlfToLf(InfoText(*record)) : QString();
}

// Exact, case-sensitive match on the first item found; -1 means the label is not in the list,
// which the alias tests use to prove a spelling is absent.
int RowOf(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

// Opens the sort box's drop-down part and clicks one of its entries.
void ChooseInPopup(QComboBox *combo, const QString &entry)
{
    // The popup must be exposed before its item rectangles mean anything, so the wait comes before
    // the click.
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // findText gives -1 for an entry the box does not hold, which yields an invalid index and
    // fails the QVERIFY below.
    const QModelIndex index = view->model()->index(combo->findText(entry), 0);
    QVERIFY(index.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // Waits for the popup to close so the caller's checks see the list already refilled for the
    // clicked entry.
    QTRY_VERIFY(!view->window()->isVisible());
}

} // namespace

// Each test function opens the window through its own registry, and cleanup unloads every window
// afterwards, so no test sees the list, choice or text left by another.
class TestRuneWordWindow : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    // Runs after every test function and every data row, so a window closed by the test itself
    // must also be handled by UnloadAll.
    void cleanup() { windows.UnloadAll(); }

    void opensWithTheAllListAndNothingChosen()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QCOMPARE(words.window->windowTitle(), u"Rune Word Encyclopedia"_s);
        // The size is given in twips; equal minimum and maximum sizes mean the user cannot resize
        // the window.
        QCOMPARE(words.window->size(), QSize(Twips(8415), Twips(5775)));
        QCOMPARE(words.window->minimumSize(), words.window->maximumSize());
        QVERIFY(!words.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!words.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Both icons are drawn at 32 by 32 and converted to ARGB32 so the comparison is pixel by
        // pixel and not affected by the images' stored formats.
        QCOMPARE(words.window->windowIcon()
                     .pixmap(QSize(32, 32), qGuiApp->devicePixelRatio())
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 Picture(u"icons/book32.png"_s).toImage().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(words.window->font().pixelSize(), DefaultDialogFont().pixelSize());

        QComboBox *combo = words.sort;
        QListWidget *list = words.list;
        QTextEdit *text = words.info;
        QPushButton *build = words.build;
        QCOMPARE(combo->geometry(), TwipRect(120, 120, 2175, 315));
        QCOMPARE(list->geometry(), TwipRect(120, 480, 2175, 4740));
        QCOMPARE(text->geometry(), TwipRect(2400, 120, 5895, 5535));
        QCOMPARE(build->geometry(), TwipRect(120, 5280, 2175, 375));
        QCOMPARE(build->text(), u"Building The Word"_s);

        QVERIFY(combo->isEditable());
        QCOMPARE(Entries(combo), QStringList({kAll, kArmor, kHelms, kShields, kSockets, kWeapons}));
        // Index -1 with a text of its own: the editable box shows "Sort List By: All" without any
        // entry being chosen.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), u"Sort List By: All"_s);

        // 79 words, in the catalogue's order, since sorting is off and the widget may not reorder
        // them.
        QCOMPARE(list->count(), 79);
        QCOMPARE(Entries(list), ListFor(kAll));
        QCOMPARE(list->item(0)->text(), u"(3) Ancient's Pledge"_s);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        QCOMPARE(text->toPlainText(), QString());
        // The text box is editable; everyLineCentredAndWrappedAtTheBoxWidth types into it.
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void keyboardOrderListSortTextButton()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QVERIFY(QTest::qWaitForWindowActive(words.window));
        // The word list gets the focus when the window opens.
        QTRY_COMPARE(QApplication::focusWidget(), words.list);
        // The last element repeats the list, so four Tabs must go all the way round: list, sort
        // box, text box, button, list; this needs Tab to leave the text box rather than insert a
        // tab.
        const QList<QWidget *> order{words.list, words.sort, words.info, words.build, words.list};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The sort box's text field holds the focus on the sort box's behalf.
            if (focus && focus->parentWidget() == words.sort)
                focus = words.sort;
            QCOMPARE(focus, order.at(i));
        }
        // Getting the focus chose nothing.
        QVERIFY(words.list->selectedItems().isEmpty());
        // Tabbing through must not choose a word or fill the text box.
        QCOMPARE(words.info->toPlainText(), QString());
    }

    // Each row is a word whose text has a different shape: the first, one with a note, one ending
    // in three breaks, one in two sections, and the last.
    void clickingAWordShowsItsWholeText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("first") << "(3) Ancient's Pledge";
        QTest::newRow("note") << "(3) Delirium";
        QTest::newRow("three closing breaks") << "(5) Call To Arms";
        QTest::newRow("two sections") << "(4) Fortitude";
        QTest::newRow("last") << "(2) Zephyr";
    }

    void clickingAWordShowsItsWholeText()
    {
        QFETCH(QString, label);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        const int row = RowOf(words.list, label);
        QVERIFY(row >= 0);
        ClickEntry(words.list, row);
        QCOMPARE(words.list->currentRow(), row);
        // Guards against an unknown label, where both sides of the next comparison would be empty.
        QVERIFY(!TextFor(label).isEmpty());
        QCOMPARE(words.info->toPlainText(), TextFor(label));
        // Choosing a word leaves the sort box and the list as they were.
        QCOMPARE(words.sort->currentText(), u"Sort List By: All"_s);
        QCOMPARE(Entries(words.list), ListFor(kAll));
    }

    void longTextsScrollAndANewWordShowsFromItsFirstLine()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QScrollBar *bar = words.info->verticalScrollBar();
        const int fortitude = RowOf(words.list, u"(4) Fortitude"_s);
        ClickEntry(words.list, fortitude);
        // A new word is shown from its first line.
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->maximum() > 0); // longer than the box
        // Scrolls to the bottom so the next checks can see whether the window scrolls back.
        bar->setValue(bar->maximum());

        // The next word down is shown from its top as well.
        QTest::keyClick(words.list, Qt::Key_Down);
        // Down moves the current row one step, from Fortitude to the word after it.
        QCOMPARE(words.list->currentItem()->text(), u"(3) Fury"_s);
        QCOMPARE(words.info->toPlainText(), TextFor(u"(3) Fury"_s));
        QCOMPARE(bar->value(), 0);

        ClickEntry(words.list, RowOf(words.list, u"(4) Spirit"_s));
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // Going back to an earlier word after scrolling another one must also reset the scroll bar
        // and put the text cursor at the start.
        ClickEntry(words.list, fortitude);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(words.info->textCursor().position(), 0);
    }

    void everyLineCentredAndWrappedAtTheBoxWidth()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        ClickEntry(words.list, RowOf(words.list, u"(3) Delirium"_s));
        QTextEdit *text = words.info;
        QTextDocument *document = text->document();
        // No horizontal scrolling: lines must wrap inside the box instead.
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        const qreal width = document->textWidth();
        // The document's wrap width must fit in the visible area, or lines could be wider than
        // what is seen.
        QVERIFY(width > 0 && width <= text->viewport()->width());

        // Counts blocks that wrapped onto more than one line; the note in Delirium must produce at
        // least one.
        int wrapped = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            QVERIFY(layout);
            wrapped += layout->lineCount() > 1 ? 1 : 0;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // Empty lines and blank blocks have no text to centre, so they are skipped.
                if (line.textLength() == 0 || block.text().trimmed().isEmpty())
                    continue;
                QVERIFY(line.naturalTextWidth() <= width);
                // Centred: as much room on the left as on the right.
                const qreal left = line.naturalTextRect().left() - line.x();
                const qreal right = line.width() - left - line.naturalTextWidth();
                // Two pixels of slack allow for rounding in the layout; the block's text is
                // printed when a line fails.
                QVERIFY2(qAbs(left - right) <= 2.0, qPrintable(block.text()));
            }
        }
        QVERIFY(wrapped >= 1); // the long note wraps

        // What the user types is centred too.
        text->clear();
        QTest::keyClicks(text, u"typed"_s);
        const QTextLine typed = document->begin().layout()->lineAt(0);
        // A centred short word starts well past a quarter of the line width; e.g. on a 400-pixel
        // line a 40-pixel word starts near 180, while a left-aligned one would start near 0.
        QVERIFY(typed.naturalTextRect().left() - typed.x() > typed.width() / 4);
    }

    // Expected row counts per entry; the Sockets count of 83 includes the four empty separator
    // rows checked in socketSeparatorsAreIgnored.
    void sortChoiceInThePopupRefillsAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("count");
        QTest::newRow("All") << kAll << 79;
        QTest::newRow("Armor") << kArmor << 20;
        QTest::newRow("Helms") << kHelms << 5;
        QTest::newRow("Shields") << kShields << 9;
        QTest::newRow("Sockets") << kSockets << 83;
        QTest::newRow("Weapons") << kWeapons << 50;
    }

    void sortChoiceInThePopupRefillsAndKeepsTheText()
    {
        QFETCH(QString, entry);
        QFETCH(int, count);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        // Fury is in neither the Armor, Helms nor Shields list: its text stays all the same.
        ClickEntry(words.list, RowOf(words.list, u"(3) Fury"_s));
        const QString shown = words.info->toPlainText();
        QCOMPARE(shown, TextFor(u"(3) Fury"_s));

        ChooseInPopup(words.sort, entry);

        QCOMPARE(words.list->count(), count);
        QCOMPARE(Entries(words.list), ListFor(entry));
        // Refilling clears the selection and the current row and scrolls the list back to its top.
        QVERIFY(words.list->selectedItems().isEmpty());
        QCOMPARE(words.list->currentRow(), -1);
        QCOMPARE(words.list->verticalScrollBar()->value(), 0);
        QCOMPARE(words.info->toPlainText(), shown);
        QCOMPARE(words.sort->currentText(), entry);
        // Choosing an entry must not add it to the box a second time.
        QCOMPARE(words.sort->count(), 6);
    }

    void sortChoiceByArrowKeys()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        ClickEntry(words.list, RowOf(words.list, u"(3) Dream"_s));
        const QString shown = TextFor(u"(3) Dream"_s);
        QCOMPARE(words.info->toPlainText(), shown);
        QComboBox *combo = words.sort;
        // The arrow keys go to the sort box only while it has the focus.
        combo->setFocus();

        const struct {
            Qt::Key key;
            const QString &entry;
        } steps[] = {{Qt::Key_Down, kAll},     {Qt::Key_Down, kArmor},   {Qt::Key_Down, kHelms},
                     {Qt::Key_Down, kShields}, {Qt::Key_Down, kSockets}, {Qt::Key_Down, kWeapons},
                     {Qt::Key_Up, kSockets},   {Qt::Key_Up, kShields}};
        for (const auto &step : steps) {
            QTest::keyClick(combo, step.key);
            QCOMPARE(combo->currentText(), step.entry);
            QCOMPARE(Entries(words.list), ListFor(step.entry));
            QVERIFY(words.list->selectedItems().isEmpty());
            // Each step refills the list but keeps Dream's text, with nothing selected.
            QCOMPARE(words.info->toPlainText(), shown);
        }
        QCOMPARE(combo->count(), 6);
    }

    void socketSeparatorsAreIgnored()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        ChooseInPopup(words.sort, kSockets);
        QListWidget *list = words.list;
        QList<int> separators;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().isEmpty())
                separators << row;
        }
        // Empty rows in the Sockets list mark the separators, at these four rows.
        QCOMPARE(separators, QList<int>({13, 43, 69, 79}));

        for (int separator : separators) {
            const QString before = list->item(separator - 1)->text();
            ClickEntry(list, separator - 1);
            QCOMPARE(words.info->toPlainText(), TextFor(before));
            // Clicked, and reached with the arrow keys from the other side.
            ClickEntry(list, separator);
            QCOMPARE(list->currentRow(), separator);
            QCOMPARE(words.info->toPlainText(), TextFor(before));
            ClickEntry(list, separator + 1);
            const QString after = list->item(separator + 1)->text();
            QCOMPARE(words.info->toPlainText(), TextFor(after));
            // Up from the word after a separator lands on the separator and keeps that word's
            // text.
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(list->currentRow(), separator);
            QCOMPARE(words.info->toPlainText(), TextFor(after));
        }
    }

    // Each row gives a list, the spelling that list uses, and the spelling the opening list uses
    // for the same word.
    void aliasLabelsShowTheSameWord_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("label");
        QTest::newRow("Law Bringer, Weapons") << kWeapons << "(3) Law Bringer"
                                              << "(3) Lawbringer";
        QTest::newRow("Law Bringer, Sockets") << kSockets << "(3) Law Bringer"
                                              << "(3) Lawbringer";
        QTest::newRow("Voice of Reason, Weapons") << kWeapons << "(4) Voice of Reason"
                                                  << "(4) Voice Of Reason";
        QTest::newRow("Voice of Reason, Sockets") << kSockets << "(4) Voice of Reason"
                                                  << "(4) Voice Of Reason";
    }

    void aliasLabelsShowTheSameWord()
    {
        QFETCH(QString, entry);
        QFETCH(QString, alias);
        QFETCH(QString, label);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QListWidget *list = words.list;
        // The opening list holds only the other spelling.
        QCOMPARE(RowOf(list, alias), -1);
        ClickEntry(list, RowOf(list, label));
        const QString fromAll = words.info->toPlainText();
        QVERIFY(!fromAll.isEmpty());
        QCOMPARE(fromAll, TextFor(label));

        // Clearing the box first proves the later click wrote the text again instead of leaving
        // the earlier text in place.
        words.info->clear();
        ChooseInPopup(words.sort, entry);
        QCOMPARE(RowOf(list, label), -1);
        const int row = RowOf(list, alias);
        QVERIFY(row >= 0);
        ClickEntry(list, row);
        QCOMPARE(words.info->toPlainText(), fromAll);
    }

    void arrowKeysShowEachWordInTurn_data()
    {
        // An empty entry leaves the opening list; no sort entry is chosen.
        QTest::addColumn<QString>("entry"); // empty: the list as the window opens
        QTest::newRow("opening list") << "";
        QTest::newRow("Sockets, with separators") << kSockets;
        QTest::newRow("Helms") << kHelms;
    }

    void arrowKeysShowEachWordInTurn()
    {
        QFETCH(QString, entry);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QVERIFY(QTest::qWaitForWindowActive(words.window));
        QListWidget *list = words.list;
        if (!entry.isEmpty())
            ChooseInPopup(words.sort, entry);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Giving the list the focus must not choose a word.
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(words.info->toPlainText(), QString());

        // The first Down chooses the first word; a separator leaves the word before it shown.
        QString shown;
        // Starting with no current row, each Down moves one row, so row matches the count of keys
        // pressed; a separator row keeps the word shown before it.
        for (int row = 0; row < list->count(); ++row) {
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentRow(), row);
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(row)});
            if (!list->item(row)->text().isEmpty())
                shown = TextFor(list->item(row)->text());
            // Fails if the first row of a list were a separator, since nothing would be shown yet.
            QVERIFY(!shown.isEmpty());
            QCOMPARE(words.info->toPlainText(), shown);
            QCOMPARE(words.info->verticalScrollBar()->value(), 0);
        }
        // Home goes back to row 0 and shows its word.
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(words.info->toPlainText(), TextFor(list->item(0)->text()));
    }

    void typedSortTextChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        // 0 means no key is pressed; moving the focus to the text box is what leaves the sort box.
        QTest::addColumn<int>("confirm"); // a key, or 0: leaving the box
        QTest::newRow("entry, Enter") << kWeapons << int(Qt::Key_Return);
        QTest::newRow("entry, keypad Enter") << kHelms << int(Qt::Key_Enter);
        QTest::newRow("entry, leaving") << kSockets << 0;
        QTest::newRow("other case, Enter") << "sorted by: armor" << int(Qt::Key_Return);
        QTest::newRow("start of an entry, Enter") << "Sorted By: S" << int(Qt::Key_Return);
        QTest::newRow("no entry, Enter") << "Runes" << int(Qt::Key_Return);
        QTest::newRow("entry with a trailing blank, Enter")
            << "Sorted By: Weapons " << int(Qt::Key_Return);
        QTest::newRow("the box's own first text, Enter")
            << "Sort List By: All" << int(Qt::Key_Return);
        QTest::newRow("a word's label, leaving") << "(3) Fury" << 0;
        QTest::newRow("nothing, Enter") << "" << int(Qt::Key_Return);
    }

    // Whatever is typed in the sort box, and however it is confirmed, the lists, the choice and
    // the text stay as they were.
    void typedSortTextChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, confirm);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QVERIFY(QTest::qWaitForWindowActive(words.window));
        QListWidget *list = words.list;
        QComboBox *combo = words.sort;
        ClickEntry(list, RowOf(list, u"(3) Myth"_s));
        const QString shown = words.info->toPlainText();

        QLineEdit *field = combo->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        // Ctrl+A then Delete empties the field before typing.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        if (confirm)
            QTest::keyClick(field, Qt::Key(confirm));
        // Leaving the box is done for every row, so rows that pressed a key are checked after
        // leaving too.
        words.info->setFocus();
        QTRY_VERIFY(!combo->hasFocus());

        QCOMPARE(combo->count(), 6);
        // Neither Enter nor leaving may add the typed text as a new entry.
        QCOMPARE(Entries(combo), SortEntries());
        // The typed text stays in the box unchanged, even when it matches an entry.
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(Entries(list), ListFor(kAll));
        QCOMPARE(list->currentRow(), RowOf(list, u"(3) Myth"_s));
        QCOMPARE(words.info->toPlainText(), shown);

        // Choosing an entry afterwards still counts.
        ChooseInPopup(combo, kHelms);
        QCOMPARE(Entries(list), ListFor(kHelms));
        QCOMPARE(words.info->toPlainText(), shown);
    }

    // The keys a focused push button reacts to; keypad Enter carries the keypad modifier it has on
    // a real keyboard.
    void enterOnBuildingTheWordOpensTheRules_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void enterOnBuildingTheWordOpensTheRules()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        QVERIFY(QTest::qWaitForWindowActive(words.window));
        // The button gets the focus as if by Tab, so the test checks the keyboard path rather than
        // a mouse click.
        words.build->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), words.build);
        QTest::keyClick(words.build, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *rules = windows.Find(u"frmBuild"_s);
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
    }

    void buildingTheWordTwiceLeavesOneRulesWindow()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        // The rules window is not loaded before the first click.
        QVERIFY(!windows.IsLoaded(u"frmBuild"_s));
        Click(words.build);
        QWidget *rules = windows.Find(u"frmBuild"_s);
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
        QCOMPARE(rules->windowTitle(), u"Rune Building"_s);
        Click(words.build);
        // A second click reuses the loaded window rather than making another one.
        QCOMPARE(windows.Find(u"frmBuild"_s), rules);
        int shown = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown += widget->objectName() == QLatin1String("frmBuild") && widget->isVisible();
        QCOMPARE(shown, 1);

        // The rune word window stays open and usable.
        QVERIFY(words.window->isVisible());
        // The rules window does not block the rune word window.
        ClickEntry(words.list, 1);
        QCOMPARE(words.info->toPlainText(), TextFor(words.list->item(1)->text()));
    }

    void showingAgainKeepsEverything()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        ChooseInPopup(words.sort, kShields);
        ClickEntry(words.list, 2);
        const QString shown = words.info->toPlainText();
        // Showing the open window again returns the same window and resets nothing.
        QCOMPARE(ShowRuneWords(windows).window, words.window);
        QCOMPARE(words.sort->currentText(), kShields);
        QCOMPARE(words.sort->count(), 6);
        QCOMPARE(Entries(words.list), ListFor(kShields));
        QCOMPARE(words.list->currentRow(), 2);
        QCOMPARE(words.info->toPlainText(), shown);
    }

    void closingAndReopeningStartsAfresh()
    {
        const WordWindow words = ShowRuneWords(windows);
        QVERIFY(words);
        // QPointer becomes null once the window object is destroyed, which can happen after close
        // returns, hence the waiting check below.
        QPointer<frmRuneWord> window = words.window;
        ChooseInPopup(words.sort, kSockets);
        ClickEntry(words.list, 0);
        QVERIFY(!words.info->toPlainText().isEmpty());
        QVERIFY(words.window->close());
        // Closing also takes the window out of the registry.
        QVERIFY(!windows.IsLoaded(u"frmRuneWord"_s));
        QTRY_VERIFY(window.isNull());

        // Reopening builds a new window, whose state must match the opening state in every part
        // checked.
        const WordWindow fresh = ShowRuneWords(windows);
        QVERIFY(fresh);
        QCOMPARE(fresh.sort->count(), 6);
        QCOMPARE(Entries(fresh.sort), SortEntries());
        QCOMPARE(fresh.sort->currentIndex(), -1);
        QCOMPARE(fresh.sort->currentText(), u"Sort List By: All"_s);
        QCOMPARE(Entries(fresh.list), ListFor(kAll));
        QVERIFY(fresh.list->selectedItems().isEmpty());
        QCOMPARE(fresh.info->toPlainText(), QString());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestRuneWordWindow)
#include "tst_runeword_window.moc"
