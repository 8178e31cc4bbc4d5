// The rune word window: its opening state, choosing a sort entry, choosing words in the list
// with the mouse and the keyboard, typing into the sort box, the rules button, and closing.
#include "testsupport.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "app/windows.h"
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

using namespace TestSupport;

namespace {

const QString kAll = QStringLiteral("Sorted By: All");
const QString kArmor = QStringLiteral("Sorted By: Armor");
const QString kHelms = QStringLiteral("Sorted By: Helms");
const QString kShields = QStringLiteral("Sorted By: Shields");
const QString kSockets = QStringLiteral("Sorted By: Sockets");
const QString kWeapons = QStringLiteral("Sorted By: Weapons");

frmRuneWord *ShowRuneWords()
{
    return static_cast<frmRuneWord *>(ShowWindow(QStringLiteral("frmRuneWord")));
}

// The list a sort entry stands for, as the catalogue has it.
QStringList ListFor(const QString &sortEntry)
{
    const QStringList *list = WordListFor(sortEntry);
    return list ? *list : QStringList();
}

// A word's text as a text box holds it.
QString TextFor(const QString &label)
{
    const RuneWordRecord *record = FindByLabel(label);
    return record ? CrlfToLf(InfoText(*record)) : QString();
}

int RowOf(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

// Opens the sort box's drop-down part and clicks one of its entries.
void ChooseInPopup(QComboBox *combo, const QString &entry)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(combo->findText(entry), 0);
    QVERIFY(index.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_VERIFY(!view->window()->isVisible());
}

} // namespace

class TestRuneWordWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { Windows::UnloadAll(); }

    void opensWithTheAllListAndNothingChosen()
    {
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Rune Word Encyclopedia"));
        QCOMPARE(window->size(), QSize(Twips(8415), Twips(5775)));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), qGuiApp->devicePixelRatio()).toImage().convertToFormat(
                     QImage::Format_ARGB32),
                 Picture(QStringLiteral("icons/book32.png"))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(window->font().pixelSize(), DefaultDialogFont().pixelSize());

        auto *combo = Control<QComboBox>(window, "cmbSorted");
        auto *list = Control<QListWidget>(window, "lstWordList");
        auto *text = Control<QTextEdit>(window, "txtInfo");
        auto *build = Control<QPushButton>(window, "cmdBuild");
        QVERIFY(combo && list && text && build);
        QCOMPARE(combo->geometry(), TwipRect(120, 120, 2175, 315));
        QCOMPARE(list->geometry(), TwipRect(120, 480, 2175, 4740));
        QCOMPARE(text->geometry(), TwipRect(2400, 120, 5895, 5535));
        QCOMPARE(build->geometry(), TwipRect(120, 5280, 2175, 375));
        QCOMPARE(build->text(), QStringLiteral("Building The Word"));

        QVERIFY(combo->isEditable());
        QCOMPARE(Entries(combo),
                 QStringList({kAll, kArmor, kHelms, kShields, kSockets, kWeapons}));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("Sort List By: All"));

        QCOMPARE(list->count(), 79);
        QCOMPARE(Entries(list), ListFor(kAll));
        QCOMPARE(list->item(0)->text(), QStringLiteral("(3) Ancient's Pledge"));
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        QCOMPARE(text->toPlainText(), QString());
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void keyboardOrderListSortTextButton()
    {
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), window->lstWordList);
        const QList<QWidget *> order{window->lstWordList, window->cmbSorted, window->txtInfo,
                                     window->cmdBuild, window->lstWordList};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            // The sort box's text field holds the focus on the sort box's behalf.
            if (focus && focus->parentWidget() == window->cmbSorted)
                focus = window->cmbSorted;
            QCOMPARE(focus, order.at(i));
        }
        // Getting the focus chose nothing.
        QVERIFY(window->lstWordList->selectedItems().isEmpty());
        QCOMPARE(window->txtInfo->toPlainText(), QString());
    }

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
        frmRuneWord *window = ShowRuneWords();
        const int row = RowOf(window->lstWordList, label);
        QVERIFY(row >= 0);
        ClickEntry(window->lstWordList, row);
        QCOMPARE(window->lstWordList->currentRow(), row);
        QVERIFY(!TextFor(label).isEmpty());
        QCOMPARE(window->txtInfo->toPlainText(), TextFor(label));
        QCOMPARE(window->cmbSorted->currentText(), QStringLiteral("Sort List By: All"));
        QCOMPARE(Entries(window->lstWordList), ListFor(kAll));
    }

    void longTextsScrollAndANewWordShowsFromItsFirstLine()
    {
        frmRuneWord *window = ShowRuneWords();
        QScrollBar *bar = window->txtInfo->verticalScrollBar();
        const int fortitude = RowOf(window->lstWordList, QStringLiteral("(4) Fortitude"));
        ClickEntry(window->lstWordList, fortitude);
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->maximum() > 0); // longer than the box
        bar->setValue(bar->maximum());

        // The next word down is shown from its top as well.
        QTest::keyClick(window->lstWordList, Qt::Key_Down);
        QCOMPARE(window->lstWordList->currentItem()->text(), QStringLiteral("(3) Fury"));
        QCOMPARE(window->txtInfo->toPlainText(), TextFor(QStringLiteral("(3) Fury")));
        QCOMPARE(bar->value(), 0);

        ClickEntry(window->lstWordList, RowOf(window->lstWordList, QStringLiteral("(4) Spirit")));
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        ClickEntry(window->lstWordList, fortitude);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(window->txtInfo->textCursor().position(), 0);
    }

    void everyLineCentredAndWrappedAtTheBoxWidth()
    {
        frmRuneWord *window = ShowRuneWords();
        ClickEntry(window->lstWordList, RowOf(window->lstWordList, QStringLiteral("(3) Delirium")));
        QTextEdit *text = window->txtInfo;
        QTextDocument *document = text->document();
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        const qreal width = document->textWidth();
        QVERIFY(width > 0 && width <= text->viewport()->width());

        int wrapped = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            QVERIFY(layout);
            wrapped += layout->lineCount() > 1 ? 1 : 0;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                if (line.textLength() == 0 || block.text().trimmed().isEmpty())
                    continue;
                QVERIFY(line.naturalTextWidth() <= width);
                // Centred: as much room on the left as on the right.
                const qreal left = line.naturalTextRect().left() - line.x();
                const qreal right = line.width() - left - line.naturalTextWidth();
                QVERIFY2(qAbs(left - right) <= 2.0, qPrintable(block.text()));
            }
        }
        QVERIFY(wrapped >= 1); // the long note wraps

        // What the user types is centred too.
        text->clear();
        QTest::keyClicks(text, QStringLiteral("typed"));
        const QTextLine typed = document->begin().layout()->lineAt(0);
        QVERIFY(typed.naturalTextRect().left() - typed.x() > typed.width() / 4);
    }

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
        frmRuneWord *window = ShowRuneWords();
        // Fury is in neither the Armor, Helms nor Shields list: its text stays all the same.
        ClickEntry(window->lstWordList, RowOf(window->lstWordList, QStringLiteral("(3) Fury")));
        const QString shown = window->txtInfo->toPlainText();
        QCOMPARE(shown, TextFor(QStringLiteral("(3) Fury")));

        ChooseInPopup(window->cmbSorted, entry);

        QCOMPARE(window->lstWordList->count(), count);
        QCOMPARE(Entries(window->lstWordList), ListFor(entry));
        QVERIFY(window->lstWordList->selectedItems().isEmpty());
        QCOMPARE(window->lstWordList->verticalScrollBar()->value(), 0);
        QCOMPARE(window->txtInfo->toPlainText(), shown);
        QCOMPARE(window->cmbSorted->currentText(), entry);
        QCOMPARE(window->cmbSorted->count(), 6);
    }

    void sortChoiceByArrowKeys()
    {
        frmRuneWord *window = ShowRuneWords();
        ClickEntry(window->lstWordList, RowOf(window->lstWordList, QStringLiteral("(3) Dream")));
        const QString shown = TextFor(QStringLiteral("(3) Dream"));
        QCOMPARE(window->txtInfo->toPlainText(), shown);
        QComboBox *combo = window->cmbSorted;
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
            QCOMPARE(Entries(window->lstWordList), ListFor(step.entry));
            QVERIFY(window->lstWordList->selectedItems().isEmpty());
            QCOMPARE(window->txtInfo->toPlainText(), shown);
        }
        QCOMPARE(combo->count(), 6);
    }

    void socketSeparatorsAreIgnored()
    {
        frmRuneWord *window = ShowRuneWords();
        ChooseInPopup(window->cmbSorted, kSockets);
        QListWidget *list = window->lstWordList;
        QList<int> separators;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().isEmpty())
                separators << row;
        }
        QCOMPARE(separators, QList<int>({13, 43, 69, 79}));

        for (int separator : separators) {
            const QString before = list->item(separator - 1)->text();
            ClickEntry(list, separator - 1);
            QCOMPARE(window->txtInfo->toPlainText(), TextFor(before));
            // Clicked, and reached with the arrow keys from the other side.
            ClickEntry(list, separator);
            QCOMPARE(list->currentRow(), separator);
            QCOMPARE(window->txtInfo->toPlainText(), TextFor(before));
            ClickEntry(list, separator + 1);
            const QString after = list->item(separator + 1)->text();
            QCOMPARE(window->txtInfo->toPlainText(), TextFor(after));
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(list->currentRow(), separator);
            QCOMPARE(window->txtInfo->toPlainText(), TextFor(after));
        }
    }

    void aliasLabelsShowTheSameWord_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("label");
        QTest::newRow("Law Bringer, Weapons")
            << kWeapons << "(3) Law Bringer" << "(3) Lawbringer";
        QTest::newRow("Law Bringer, Sockets")
            << kSockets << "(3) Law Bringer" << "(3) Lawbringer";
        QTest::newRow("Voice of Reason, Weapons")
            << kWeapons << "(4) Voice of Reason" << "(4) Voice Of Reason";
        QTest::newRow("Voice of Reason, Sockets")
            << kSockets << "(4) Voice of Reason" << "(4) Voice Of Reason";
    }

    void aliasLabelsShowTheSameWord()
    {
        QFETCH(QString, entry);
        QFETCH(QString, alias);
        QFETCH(QString, label);
        frmRuneWord *window = ShowRuneWords();
        QListWidget *list = window->lstWordList;
        QCOMPARE(RowOf(list, alias), -1);
        ClickEntry(list, RowOf(list, label));
        const QString fromAll = window->txtInfo->toPlainText();
        QVERIFY(!fromAll.isEmpty());
        QCOMPARE(fromAll, TextFor(label));

        window->txtInfo->clear();
        ChooseInPopup(window->cmbSorted, entry);
        QCOMPARE(RowOf(list, label), -1);
        const int row = RowOf(list, alias);
        QVERIFY(row >= 0);
        ClickEntry(list, row);
        QCOMPARE(window->txtInfo->toPlainText(), fromAll);
    }

    void arrowKeysShowEachWordInTurn_data()
    {
        QTest::addColumn<QString>("entry"); // empty: the list as the window opens
        QTest::newRow("opening list") << "";
        QTest::newRow("Sockets, with separators") << kSockets;
        QTest::newRow("Helms") << kHelms;
    }

    void arrowKeysShowEachWordInTurn()
    {
        QFETCH(QString, entry);
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QListWidget *list = window->lstWordList;
        if (!entry.isEmpty())
            ChooseInPopup(window->cmbSorted, entry);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(window->txtInfo->toPlainText(), QString());

        // The first Down chooses the first word; a separator leaves the word before it shown.
        QString shown;
        for (int row = 0; row < list->count(); ++row) {
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentRow(), row);
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(row)});
            if (!list->item(row)->text().isEmpty())
                shown = TextFor(list->item(row)->text());
            QVERIFY(!shown.isEmpty());
            QCOMPARE(window->txtInfo->toPlainText(), shown);
            QCOMPARE(window->txtInfo->verticalScrollBar()->value(), 0);
        }
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(window->txtInfo->toPlainText(), TextFor(list->item(0)->text()));
    }

    void typedSortTextChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("confirm"); // a key, or 0: leaving the box
        QTest::newRow("entry, Enter") << kWeapons << int(Qt::Key_Return);
        QTest::newRow("entry, keypad Enter") << kHelms << int(Qt::Key_Enter);
        QTest::newRow("entry, leaving") << kSockets << 0;
        QTest::newRow("other case, Enter") << "sorted by: armor" << int(Qt::Key_Return);
        QTest::newRow("start of an entry, Enter") << "Sorted By: S" << int(Qt::Key_Return);
        QTest::newRow("no entry, Enter") << "Runes" << int(Qt::Key_Return);
    }

    void typedSortTextChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, confirm);
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QListWidget *list = window->lstWordList;
        QComboBox *combo = window->cmbSorted;
        ClickEntry(list, RowOf(list, QStringLiteral("(3) Myth")));
        const QString shown = window->txtInfo->toPlainText();

        QLineEdit *field = combo->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (confirm)
            QTest::keyClick(field, Qt::Key(confirm));
        window->txtInfo->setFocus();
        QTRY_VERIFY(!combo->hasFocus());

        QCOMPARE(combo->count(), 6);
        QCOMPARE(Entries(combo), SortEntries());
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(Entries(list), ListFor(kAll));
        QCOMPARE(list->currentRow(), RowOf(list, QStringLiteral("(3) Myth")));
        QCOMPARE(window->txtInfo->toPlainText(), shown);

        // Choosing an entry afterwards still counts.
        ChooseInPopup(combo, kHelms);
        QCOMPARE(Entries(list), ListFor(kHelms));
        QCOMPARE(window->txtInfo->toPlainText(), shown);
    }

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
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->cmdBuild->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), window->cmdBuild);
        QTest::keyClick(window->cmdBuild, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *rules = Windows::Find(QStringLiteral("frmBuild"));
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
    }

    void buildingTheWordTwiceLeavesOneRulesWindow()
    {
        frmRuneWord *window = ShowRuneWords();
        QVERIFY(!Windows::IsLoaded(QStringLiteral("frmBuild")));
        Click(window->cmdBuild);
        QWidget *rules = Windows::Find(QStringLiteral("frmBuild"));
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
        QCOMPARE(rules->windowTitle(), QStringLiteral("Rune Building"));
        Click(window->cmdBuild);
        QCOMPARE(Windows::Find(QStringLiteral("frmBuild")), rules);
        int shown = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            shown += widget->objectName() == QLatin1String("frmBuild") && widget->isVisible();
        QCOMPARE(shown, 1);

        // The rune word window stays open and usable.
        QVERIFY(window->isVisible());
        ClickEntry(window->lstWordList, 1);
        QCOMPARE(window->txtInfo->toPlainText(), TextFor(window->lstWordList->item(1)->text()));
    }

    void showingAgainKeepsEverything()
    {
        frmRuneWord *window = ShowRuneWords();
        ChooseInPopup(window->cmbSorted, kShields);
        ClickEntry(window->lstWordList, 2);
        const QString shown = window->txtInfo->toPlainText();
        QCOMPARE(ShowRuneWords(), window);
        QCOMPARE(window->cmbSorted->currentText(), kShields);
        QCOMPARE(window->cmbSorted->count(), 6);
        QCOMPARE(Entries(window->lstWordList), ListFor(kShields));
        QCOMPARE(window->lstWordList->currentRow(), 2);
        QCOMPARE(window->txtInfo->toPlainText(), shown);
    }

    void closingAndReopeningStartsAfresh()
    {
        QPointer<frmRuneWord> window = ShowRuneWords();
        ChooseInPopup(window->cmbSorted, kSockets);
        ClickEntry(window->lstWordList, 0);
        QVERIFY(!window->txtInfo->toPlainText().isEmpty());
        QVERIFY(window->close());
        QVERIFY(!Windows::IsLoaded(QStringLiteral("frmRuneWord")));
        QTRY_VERIFY(window.isNull());

        frmRuneWord *fresh = ShowRuneWords();
        QVERIFY(fresh);
        QCOMPARE(fresh->cmbSorted->count(), 6);
        QCOMPARE(Entries(fresh->cmbSorted), SortEntries());
        QCOMPARE(fresh->cmbSorted->currentIndex(), -1);
        QCOMPARE(fresh->cmbSorted->currentText(), QStringLiteral("Sort List By: All"));
        QCOMPARE(Entries(fresh->lstWordList), ListFor(kAll));
        QVERIFY(fresh->lstWordList->selectedItems().isEmpty());
        QCOMPARE(fresh->txtInfo->toPlainText(), QString());
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestRuneWordWindow)
#include "tst_runeword_window.moc"
