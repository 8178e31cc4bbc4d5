#include "runewords/frmRuneWord.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

frmRuneWord::frmRuneWord()
    : Form("frmRuneWord", u"Rune Word Encyclopedia"_s, 8415, 5775, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Created in keyboard order: the list, the sort box, the text, the button.
    wordList = new ListBox(this, "lstWordList", TwipRect(120, 480, 2175, 4740));
    wordList->setAccessibleName(u"Rune words"_s);

    // The six sort entries, none of them chosen: the text field keeps its own text.
    sortBox = EditableComboBox(this, "cmbSorted", TwipRect(120, 120, 2175, 315), u"Sort list"_s,
                               SortEntries(), u"Sort List By: All"_s);

    wordInfo = CentredTextBox(this, "txtInfo", TwipRect(2400, 120, 5895, 5535),
                              u"Rune word information"_s);

    // Enter presses it while it holds the focus, as the front screen's buttons do.
    rulesButton =
        PushButton(this, "cmdBuild", u"Building The Word"_s, TwipRect(120, 5280, 2175, 375));

    setTabOrder(wordList, sortBox);
    setTabOrder(sortBox, wordInfo);
    setTabOrder(wordInfo, rulesButton);

    LoadStep();

    connect(sortBox, &QComboBox::activated, this, &frmRuneWord::SortChosen);
    connect(wordList, &QListWidget::itemSelectionChanged, this, &frmRuneWord::WordChosen);
    connect(rulesButton, &QPushButton::clicked, this, &frmRuneWord::rulesRequested);
}

void frmRuneWord::LoadStep()
{
    // The All list, the one the first sort entry stands for.
    ShowList(SortEntries().value(0));
}

void frmRuneWord::SortChosen()
{
    // An entry chosen in the drop-down part or with the arrow keys puts its own text into the
    // field. Text the user typed and confirmed with Enter or by leaving the box is no choice:
    // it is still marked as typed.
    if (sortBox->lineEdit()->isModified())
        return;
    ShowList(sortBox->currentText());
}

void frmRuneWord::ShowList(const QString &sortEntry)
{
    const QStringList *words = WordListFor(sortEntry);
    if (!words)
        return;
    wordList->clear();
    wordList->addItems(*words);
    // A fresh list shows its first entries, with no entry current: the first arrow key then
    // chooses the first word, and the list getting the focus chooses none.
    wordList->setCurrentIndex(QModelIndex());
    wordList->scrollToTop();
}

void frmRuneWord::WordChosen()
{
    // Refilling the list empties the selection: nothing to show then.
    const QList<QListWidgetItem *> selected = wordList->selectedItems();
    if (selected.isEmpty())
        return;
    const RuneWordRecord *record = FindByLabel(selected.first()->text());
    if (!record)
        return; // a separator between two socket groups
    wordInfo->setPlainText(InfoText(*record));
    wordInfo->moveCursor(QTextCursor::Start);
    wordInfo->verticalScrollBar()->setValue(0);
}
