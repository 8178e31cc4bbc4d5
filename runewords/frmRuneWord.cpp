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
#include <QTextOption>

frmRuneWord::frmRuneWord()
    : Form("frmRuneWord", QStringLiteral("Rune Word Encyclopedia"), 8415, 5775, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // Created in keyboard order: the list, the sort box, the text, the button.
    lstWordList = new ListBox(this, "lstWordList", TwipRect(120, 480, 2175, 4740));
    lstWordList->setAccessibleName(QStringLiteral("Rune words"));

    cmbSorted = EditableComboBox(this, "cmbSorted", TwipRect(120, 120, 2175, 315),
                                 QStringLiteral("Sort list"));

    txtInfo = new QTextEdit(this);
    txtInfo->setAccessibleName(QStringLiteral("Rune word information"));
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    PlaceTw(txtInfo, 2400, 120, 5895, 5535);
    txtInfo->setAcceptRichText(false);
    txtInfo->setTabChangesFocus(true);
    txtInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every line centred, the ones the user types included.
    QTextOption centred = txtInfo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtInfo->document()->setDefaultTextOption(centred);

    cmdBuild = new QPushButton(QStringLiteral("Building The Word"), this);
    cmdBuild->setObjectName(QStringLiteral("cmdBuild"));
    PlaceTw(cmdBuild, 120, 5280, 2175, 375);
    // Enter presses it while it holds the focus, as the front screen's buttons do.
    cmdBuild->setAutoDefault(true);

    setTabOrder(lstWordList, cmbSorted);
    setTabOrder(cmbSorted, txtInfo);
    setTabOrder(txtInfo, cmdBuild);

    LoadStep();

    connect(cmbSorted, &QComboBox::activated, this, &frmRuneWord::SortChosen);
    connect(lstWordList, &QListWidget::itemSelectionChanged, this, &frmRuneWord::WordChosen);
    connect(cmdBuild, &QPushButton::clicked, this, &frmRuneWord::rulesRequested);
}

void frmRuneWord::LoadStep()
{
    // The six sort entries, none of them chosen: the text field keeps its own text.
    cmbSorted->addItems(SortEntries());
    cmbSorted->setCurrentIndex(-1);
    cmbSorted->setEditText(QStringLiteral("Sort List By: All"));
    // Then the All list, the one the first entry stands for.
    if (FillWordList(*lstWordList, SortEntries().value(0)))
        ListFromTheTop();
}

void frmRuneWord::SortChosen()
{
    // An entry chosen in the drop-down part or with the arrow keys puts its own text into the
    // field. Text the user typed and confirmed with Enter or by leaving the box is no choice:
    // it is still marked as typed.
    if (cmbSorted->lineEdit()->isModified())
        return;
    if (FillWordList(*lstWordList, cmbSorted->currentText()))
        ListFromTheTop();
}

void frmRuneWord::ListFromTheTop()
{
    // A fresh list shows its first entries, with no entry current: the first arrow key then
    // chooses the first word, and the list getting the focus chooses none.
    lstWordList->setCurrentIndex(QModelIndex());
    lstWordList->scrollToTop();
}

void frmRuneWord::WordChosen()
{
    // Refilling the list empties the selection: nothing to show then.
    const QList<QListWidgetItem *> selected = lstWordList->selectedItems();
    if (selected.isEmpty())
        return;
    const RuneWordRecord *record = FindByLabel(selected.first()->text());
    if (!record)
        return; // a separator between two socket groups
    txtInfo->setPlainText(InfoText(*record));
    txtInfo->moveCursor(QTextCursor::Start);
    txtInfo->verticalScrollBar()->setValue(0);
}
