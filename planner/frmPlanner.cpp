#include "planner/frmPlanner.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "runes/modInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A count of runes: digits only, a number past the largest count becomes the largest, and a
// count typed away (an empty box) is none.
class CountBox : public QSpinBox {
public:
    explicit CountBox(QWidget *parent) : QSpinBox(parent) { setRange(0, MaxOwnedRunes); }

protected:
    int valueFromText(const QString &text) const override
    {
        return text.isEmpty() ? 0 : QSpinBox::valueFromText(text);
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        if (input.isEmpty())
            return QValidator::Acceptable;
        // Digits only: no letters, no signs, no blanks.
        if (!std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); }))
            return QValidator::Invalid;
        bool fits = false;
        const qlonglong count = input.toLongLong(&fits);
        if (!fits || count > maximum()) {
            input = QString::number(maximum());
            pos = int(input.size());
        }
        return QValidator::Acceptable;
    }
};

QComboBox *MakeChoice(QWidget *parent, const char *name, const QStringList &entries, QRect twips,
                      const QString &accessibleName)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twips);
    box->addItems(entries);
    box->setAccessibleName(accessibleName);
    return box;
}

// The text of the word's row, and the words the window reads as they are.
constexpr int kPlaceRole = Qt::UserRole;

const QString kLadderOnly = u"Ladder only: a single-player game cannot make it"_s;

// The mark of the ladder-only words, and the empty room the other words keep instead, so that
// every label starts in one line. Loaded once for the application: the list draws its icons
// through the toolkit's pixmap cache, which keeps every picture it has drawn, and new pictures
// each time the planner opens would pile up there.
const QIcon &Mark(bool ladder)
{
    struct Marks : QObject {
        QIcon ladderOnly;
        QIcon none;
    };
    static QPointer<Marks> marks;
    if (!marks) {
        marks = new Marks;
        marks->setParent(QCoreApplication::instance());
        const QPixmap picture = Picture(u"planner/ladder.png"_s);
        QPixmap empty(picture.size());
        empty.setDevicePixelRatio(picture.devicePixelRatio());
        empty.fill(Qt::transparent);
        marks->ladderOnly = QIcon(picture);
        marks->none = QIcon(empty);
    }
    return ladder ? marks->ladderOnly : marks->none;
}

} // namespace

frmPlanner::frmPlanner()
    : Form("frmPlanner", u"Rune Planner"_s, 12180, 8160, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // The runes owned: six to a row in rune order, each its picture, its name and its count.
    auto *runesFrame = new QGroupBox(u"Runes You Own"_s, this);
    runesFrame->setObjectName(u"fraRunes"_s);
    runesFrame->setGeometry(TwipRect(120, 120, 11940, 3660));
    for (const RuneEntry &rune : AllRunes()) {
        const int left = 120 + 1950 * ((rune.Number - 1) % 6);
        const int top = 300 + 540 * ((rune.Number - 1) / 6);
        const QByteArray number = QByteArray::number(rune.Number);

        auto *picture =
            new Image(runesFrame, ("imgRune" + number).constData(), TwipRect(left, top, 420, 420));
        picture->setPicture(Picture(u"runes/"_s + rune.Name.toLower() + u".png"_s));
        picture->setToolTip(rune.Name + u" Rune"_s);
        picture->setAccessibleName(rune.Name + u" Rune"_s);

        auto *name = new Label(runesFrame, ("lblRune" + number).constData(), rune.Name,
                               TwipRect(left + 480, top + 75, 630, 270));

        auto *count = new CountBox(runesFrame);
        count->setObjectName(QLatin1String("spnRune" + number));
        count->setGeometry(TwipRect(left + 1140, top + 45, 720, 330));
        count->setAccessibleName(rune.Name + u" runes owned"_s);
        name->setBuddy(count);
        connect(count, &QSpinBox::valueChanged, this, &frmPlanner::countsChanged);
        runeCounts[std::size_t(rune.Number - 1)] = count;
    }
    clearButton = new QPushButton(u"Clear"_s, runesFrame);
    clearButton->setObjectName(u"cmdClear"_s);
    clearButton->setGeometry(TwipRect(5970, 3000, 1200, 375));
    clearButton->setAutoDefault(true);
    connect(clearButton, &QPushButton::clicked, this, &frmPlanner::clearCounts);

    // What became of the saved runes, in the free cells of the last row; hidden when all is well.
    noticeLabel = new QLabel(runesFrame);
    noticeLabel->setObjectName(u"lblNotice"_s);
    noticeLabel->setGeometry(TwipRect(7290, 2940, 4530, 630));
    noticeLabel->setWordWrap(true);
    noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    noticeLabel->hide();

    // Finding words: every word typed, the kind of item and the sockets.
    new Label(this, "lblSearch", u"Search:"_s, TwipRect(120, 3960, 720, 255));
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(u"txtSearch"_s);
    searchBox->setGeometry(TwipRect(840, 3900, 5760, 315));
    searchBox->setPlaceholderText(u"Words of the name, runes or effects"_s);
    searchBox->setAccessibleName(u"Search rune words"_s);
    searchBox->installEventFilter(this);
    connect(searchBox, &QLineEdit::textChanged, this, &frmPlanner::showList);
    connect(searchBox, &QLineEdit::textChanged, this, &frmPlanner::stateChanged);

    new Label(this, "lblKind", u"Item:"_s, TwipRect(120, 4380, 720, 255));
    kindBox =
        MakeChoice(this, "cmbKind", {u"All"_s, u"Armor"_s, u"Helms"_s, u"Shields"_s, u"Weapons"_s},
                   TwipRect(840, 4320, 1800, 315), u"Kind of item"_s);
    connect(kindBox, &QComboBox::currentIndexChanged, this, &frmPlanner::showList);
    connect(kindBox, &QComboBox::currentIndexChanged, this, &frmPlanner::stateChanged);
    new Label(this, "lblSockets", u"Sockets:"_s, TwipRect(2880, 4380, 900, 255));
    socketsBox = MakeChoice(this, "cmbSockets", {u"Any"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s},
                            TwipRect(3780, 4320, 1080, 315), u"Sockets"_s);
    connect(socketsBox, &QComboBox::currentIndexChanged, this, &frmPlanner::showList);
    connect(socketsBox, &QComboBox::currentIndexChanged, this, &frmPlanner::stateChanged);

    // The words, with what the owned runes make of each.
    resultList = new QTreeWidget(this);
    resultList->setObjectName(u"lstResults"_s);
    resultList->setGeometry(TwipRect(120, 4740, 6480, 3300));
    resultList->setColumnCount(2);
    resultList->setHeaderLabels({u"Rune Word"_s, u"Status"_s});
    resultList->setRootIsDecorated(false);
    resultList->setUniformRowHeights(true);
    resultList->setAllColumnsShowFocus(true);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setSortingEnabled(false);
    resultList->header()->setSectionsMovable(false);
    // Every text whole: the columns take their texts' widths and the list scrolls sideways.
    resultList->header()->setStretchLastSection(false);
    resultList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultList->setAccessibleName(u"Rune words"_s);
    connect(resultList, &QTreeWidget::itemSelectionChanged, this, &frmPlanner::showChosenWord);

    // The chosen word: its text as the rune word window shows it, then what to do.
    wordInfo = CentredTextBox(this, "txtInfo", TwipRect(6720, 3900, 5340, 4140),
                              u"Chosen rune word and what to do"_s);
    wordInfo->setReadOnly(true);

    // The keyboard goes from the counts to the search, the filters, the list and the text.
    QWidget *previous = runeCounts.front();
    for (QSpinBox *count : runeCounts) {
        if (count != previous)
            setTabOrder(previous, count);
        previous = count;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{clearButton, searchBox, kindBox,
                                                          socketsBox, resultList, wordInfo}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // The runes, checks and filters saved last time, written again shortly after each change
    // and when the planner closes.
    stateFile = new PlannerStateFile(this);
    connect(stateFile, &PlannerStateFile::noticeChanged, this, &frmPlanner::showNotice);
    connect(this, &Form::unloaded, stateFile, &PlannerStateFile::flush);
    applyState(stateFile->load());
    showNotice();
    searchBox->setFocus();
}

PlannerState frmPlanner::currentState() const
{
    PlannerState state = restored_;
    state.Counts = ownedRunes();
    state.Checked = checkedWords_;
    state.Search = searchBox->text().trimmed();
    state.Kind = kindBox->currentText();
    state.Sockets = filter().Sockets;
    state.Level = levelLimit_;
    return state;
}

void frmPlanner::applyState(const PlannerState &state)
{
    restoring_ = true;
    clearing_ = true;
    for (std::size_t i = 0; i < runeCounts.size(); ++i)
        runeCounts[i]->setValue(state.Counts[i]);
    clearing_ = false;
    searchBox->setText(state.Search);
    kindBox->setCurrentIndex(std::max(0, kindBox->findText(state.Kind)));
    socketsBox->setCurrentIndex(state.Sockets >= 2 ? state.Sockets - 1 : 0);
    levelLimit_ = state.Level;
    checkedWords_ = state.Checked;
    restored_ = state;
    plans_ = PlanAll(ownedRunes());
    showList();
    restoring_ = false;
}

void frmPlanner::stateChanged()
{
    if (!restoring_ && !clearing_)
        stateFile->changed(currentState());
}

void frmPlanner::showNotice()
{
    noticeLabel->setText(stateFile->notice());
    noticeLabel->setToolTip(stateFile->noticeDetail());
    noticeLabel->setVisible(!stateFile->notice().isEmpty());
}

RuneCounts frmPlanner::ownedRunes() const
{
    RuneCounts owned{};
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = runeCounts[i]->value();
    return owned;
}

WordFilter frmPlanner::filter() const
{
    static constexpr WordKind kinds[] = {WordKind::All, WordKind::Armor, WordKind::Helms,
                                         WordKind::Shields, WordKind::Weapons};
    WordFilter filter;
    filter.Search = searchBox->text();
    filter.Kind = kinds[std::max(0, kindBox->currentIndex())];
    // "Any", then 2 to 6.
    filter.Sockets = socketsBox->currentIndex() > 0 ? socketsBox->currentIndex() + 1 : 0;
    return filter;
}

void frmPlanner::countsChanged()
{
    if (clearing_)
        return;
    plans_ = PlanAll(ownedRunes());
    showList();
    stateChanged();
}

void frmPlanner::clearCounts()
{
    clearing_ = true;
    for (QSpinBox *count : runeCounts)
        count->setValue(0);
    checkedWords_.clear();
    clearing_ = false;
    countsChanged();
}

void frmPlanner::showList()
{
    // The chosen word stays chosen while it is in the list.
    int chosen = -1;
    if (const QList<QTreeWidgetItem *> selected = resultList->selectedItems(); !selected.isEmpty())
        chosen = selected.first()->data(0, kPlaceRole).toInt();

    const std::vector<int> shown = PlannerRows(plans_, filter());
    QList<QTreeWidgetItem *> rows;
    QTreeWidgetItem *chosenRow = nullptr;
    for (int place : shown) {
        const WordPlan &plan = plans_[std::size_t(place)];
        auto *row = new QTreeWidgetItem({plan.Word->Label, PlanStatusText(plan)});
        row->setData(0, kPlaceRole, place);
        row->setToolTip(1, row->text(1));
        row->setIcon(0, Mark(IsLadderOnly(*plan.Word)));
        if (IsLadderOnly(*plan.Word)) {
            row->setToolTip(0, kLadderOnly);
            row->setData(0, Qt::AccessibleDescriptionRole, kLadderOnly);
        }
        if (place == chosen)
            chosenRow = row;
        rows << row;
    }

    {
        const QSignalBlocker quiet(resultList);
        resultList->clear();
        resultList->addTopLevelItems(rows);
        if (chosenRow) {
            resultList->setCurrentItem(chosenRow);
            resultList->scrollToItem(chosenRow);
        } else {
            resultList->setCurrentItem(nullptr);
            resultList->scrollToTop();
        }
    }
    showChosenWord();
}

void frmPlanner::showChosenWord()
{
    const QList<QTreeWidgetItem *> selected = resultList->selectedItems();
    if (selected.isEmpty()) {
        wordInfo->clear();
        return;
    }
    const WordPlan &plan = plans_[std::size_t(selected.first()->data(0, kPlaceRole).toInt())];
    QString text = InfoText(*plan.Word) + PlanDetailText(plan);
    wordInfo->setPlainText(text.replace(u"\r\n"_s, u"\n"_s));
}

bool frmPlanner::eventFilter(QObject *watched, QEvent *event)
{
    // Down in the search box goes on into the list, at its first word.
    if (watched == searchBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && resultList->topLevelItemCount()) {
        resultList->setFocus(Qt::TabFocusReason);
        if (resultList->selectedItems().isEmpty())
            resultList->setCurrentItem(resultList->topLevelItem(0));
        return true;
    }
    return Form::eventFilter(watched, event);
}
