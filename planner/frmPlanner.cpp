#include "planner/frmPlanner.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "planner/cellsizes.h"
#include "planner/countbox.h"
#include "planner/modBaseTable.h"
#include "planner/modEditions.h"
#include "planner/modPlanFilter.h"
#include "planner/modPlanTable.h"
#include "planner/plannershared.h"
#include "planner/wordlist.h"
#include "runes/modInfo.h"
#include "saves/modSaveTables.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The places that follow the window's size, as they are at its smallest (in twips; the frame's
// labels within the frame, the list within its pane).
constexpr QRect kRunesPlace = TwipRect(120, 120, 11940, 3660);
constexpr QRect kSourcePlace = TwipRect(2400, 0, 9420, 240);
constexpr QRect kNoticePlace = TwipRect(8730, 2940, 3090, 630);
constexpr QRect kPanesPlace = TwipRect(120, 3900, 11940, 3600);
constexpr QRect kTogetherPlace = TwipRect(120, 7560, 11940, 510);
constexpr QRect kListPlace = TwipRect(0, 840, 6480, 2760);

// Widens a list's last column to the list's right edge, so that a chosen row is highlighted
// across the list. The column is never narrower than its own width: its texts' where it fits
// them (it is measured here, as the toolkit would, whenever the rows change), else the one it
// was given; where the columns are wider than the list, the list scrolls sideways as before.
class LastColumnFiller : public QObject {
public:
    explicit LastColumnFiller(QTreeView *view)
        : QObject(view), view_(view), viewport_(view->viewport())
    {
        viewport_->installEventFilter(this);
        connect(view->header(), &QHeaderView::sectionResized, this,
                [this](int column, int, int width) {
                    if (filling_)
                        return;
                    if (column == lastColumn() && !toContents_)
                        ownWidth_ = width;
                    fill();
                });
    }

    // The rows are in place: from now on the column follows them.
    void watch()
    {
        QHeaderView *header = view_->header();
        const int last = lastColumn();
        toContents_ = header->sectionResizeMode(last) == QHeaderView::ResizeToContents;
        if (toContents_)
            header->setSectionResizeMode(last, QHeaderView::Fixed);
        else
            ownWidth_ = header->sectionSize(last);
        QAbstractItemModel *model = view_->model();
        const auto later = Qt::QueuedConnection;
        connect(model, &QAbstractItemModel::modelReset, this, &LastColumnFiller::fill, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, &LastColumnFiller::fill, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, &LastColumnFiller::fill, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &LastColumnFiller::fill, later);
        connect(model, &QAbstractItemModel::dataChanged, this, &LastColumnFiller::fill, later);
        fill();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport is deleted before this filter while the list is being torn down, so the
        // list is not asked for it here.
        if (event->type() == QEvent::Resize && watched == viewport_)
            fill();
        return QObject::eventFilter(watched, event);
    }

private:
    int lastColumn() const { return view_->header()->count() - 1; }

    void fill()
    {
        QHeaderView *header = view_->header();
        const int last = lastColumn();
        if (last < 0 || filling_ || !view_->model())
            return;
        // The list's measure of a column's texts is public as an item view's only.
        const QAbstractItemView *rows = view_;
        if (toContents_)
            ownWidth_ = std::max(header->sectionSizeHint(last), rows->sizeHintForColumn(last));
        const int others = header->length() - header->sectionSize(last);
        const int width = std::max(ownWidth_, view_->viewport()->width() - others);
        if (width != header->sectionSize(last)) {
            filling_ = true;
            header->resizeSection(last, width);
            filling_ = false;
        }
    }

    QTreeView *view_;
    QObject *const viewport_;
    int ownWidth_ = 0;
    bool toContents_ = false;
    bool filling_ = false;
};

// A list of rows and columns as the planner shows them: whole rows chosen one at a time, every
// text whole (the columns take their texts' widths and the list scrolls sideways).
template <class View>
View *MakeTable(QWidget *parent, const char *name, QRect twips, const QString &accessibleName)
{
    auto *view = Place<View>(parent, name, twips, accessibleName);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new CellSizes(view);
    return view;
}

// The state as the controls can show it: the counts within their range, the sockets and the
// level among their choices, the checked words in the list's order.
PlannerState AsShown(PlannerState state)
{
    state.Checked = CheckedInOrder(state.Checked, state.GameEdition);
    for (int &count : state.Counts)
        count = std::clamp(count, 0, MaxOwnedRunes);
    WordFilter &filter = state.Filter;
    if (filter.Sockets < FewestSockets || filter.Sockets > MostSockets)
        filter.Sockets = 0;
    filter.Level = std::clamp(filter.Level, 0, MaxLevel);
    return state;
}

// A control set to a value only where it shows another, so that what the user is typing into
// it stays as it is.
void ShowValue(QSpinBox *box, int value)
{
    if (box->value() != value)
        box->setValue(value);
}

void ShowEntry(QComboBox *box, const QVariant &value)
{
    const int entry = std::max(0, box->findData(value));
    if (box->currentIndex() != entry)
        box->setCurrentIndex(entry);
}

} // namespace

frmPlanner::frmPlanner(PlannerShared &shared)
    : Form("frmPlanner", u"Rune Planner"_s, 12180, 8160, Border::SizableMinMax,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());
    // Never smaller than the size it is laid out for.
    setMinimumSize(size());

    // The runes owned: six to a row in rune order, each its picture, its name and its count.
    runesFrame = Place<QGroupBox>(this, "fraRunes", kRunesPlace);
    runesFrame->setTitle(u"Runes You Own"_s);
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

        auto *count = Place<CountBox>(runesFrame, ("spnRune" + number).constData(),
                                      TwipRect(left + 1140, top + 45, 720, 330),
                                      rune.Name + u" runes owned"_s);
        name->setBuddy(count);
        const std::size_t index = std::size_t(rune.Number - 1);
        connect(count, &QSpinBox::valueChanged, this, [this, index](int owned) {
            if (owned == state_.Counts[index])
                return; // the state shown
            countsTyped({index});
            edit([index, owned](PlannerState &state) {
                state.Counts[index] = owned;
                state.Saves.Follow = false;
            });
        });
        runeCounts[index] = count;
    }
    clearButton = PushButton(runesFrame, "cmdClear", u"Clear"_s, TwipRect(5970, 3000, 1200, 375));
    // Nothing owned and nothing checked, in either edition.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        std::vector<std::size_t> all(runeCounts.size());
        std::iota(all.begin(), all.end(), std::size_t(0));
        countsTyped(all);
        edit([](PlannerState &state) {
            state.Counts = {};
            state.Checked.clear();
            state.Saves.Follow = false;
        });
    });
    // The runes counted from the game's own save files, in the window that lists them.
    savesButton =
        PushButton(runesFrame, "cmdSaves", u"From Saves…"_s, TwipRect(7290, 3000, 1320, 375));
    connect(savesButton, &QPushButton::clicked, this, &frmPlanner::savesAsked);
    // Where the counts came from, on the frame's title line; hidden until they come from saves.
    sourceLabel = Place<QLabel>(runesFrame, "lblSource", kSourcePlace);
    sourceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sourceLabel->hide();

    // What became of the saved runes, in the free cells of the last row; hidden when all is well.
    noticeLabel = Place<QLabel>(runesFrame, "lblNotice", kNoticePlace);
    noticeLabel->setWordWrap(true);
    noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    noticeLabel->hide();

    // Below the runes, side by side with a divider between them: finding words (the search, the
    // edition, the kind of item, the sockets and the level) above the words found; and the
    // chosen word's tabs. A larger window gives both the added height, and shares the added
    // width between them.
    splitter = new Splitter(this, "splWords", kPanesPlace,
                            u"Divider between the rune words and the chosen word"_s);
    splitter->setHandleWidth(Twips(120));
    wordsPane = Place<QWidget>(splitter, "fraWords", TwipRect(0, 0, 6480, 3600));
    wordsPane->setMinimumSize(wordsPane->size());
    wordsPane->installEventFilter(this);

    new Label(wordsPane, "lblSearch", u"Search:"_s, TwipRect(0, 60, 720, 255));
    searchBox = Place<QLineEdit>(wordsPane, "txtSearch", TwipRect(720, 0, 3300, 315),
                                 u"Search rune words"_s);
    searchBox->setPlaceholderText(u"Name, runes, effects, bases"_s);
    searchBox->installEventFilter(this);
    connect(searchBox, &QLineEdit::textChanged, this, [this](const QString &search) {
        edit([&search](PlannerState &state) { state.Filter.Search = search; });
    });

    // The edition of the game whose rune words, bases and ladder rules are shown.
    auto *editionLabel =
        new Label(wordsPane, "lblEdition", u"Edition:"_s, TwipRect(4140, 60, 780, 255));
    editionBox = Place<QComboBox>(wordsPane, "cmbEdition", TwipRect(4920, 0, 1560, 315),
                                  u"Edition of the game"_s);
    for (const Edition edition : Editions)
        editionBox->addItem(EditionName(edition), QVariant::fromValue(edition));
    editionLabel->setBuddy(editionBox);
    connect(editionBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto edition = editionBox->itemData(index).value<Edition>();
        edit([edition](PlannerState &state) { state.GameEdition = edition; });
    });

    new Label(wordsPane, "lblKind", u"Item:"_s, TwipRect(0, 480, 720, 255));
    kindBox =
        Place<QComboBox>(wordsPane, "cmbKind", TwipRect(720, 420, 1500, 315), u"Kind of item"_s);
    for (const WordKind kind : WordKinds)
        kindBox->addItem(KindName(kind), QVariant::fromValue(kind));
    connect(kindBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto kind = kindBox->itemData(index).value<WordKind>();
        edit([kind](PlannerState &state) { state.Filter.Kind = kind; });
    });
    new Label(wordsPane, "lblSockets", u"Sockets:"_s, TwipRect(2340, 480, 840, 255));
    socketsBox =
        Place<QComboBox>(wordsPane, "cmbSockets", TwipRect(3180, 420, 960, 315), u"Sockets"_s);
    socketsBox->addItem(u"Any"_s, 0);
    for (int sockets = FewestSockets; sockets <= MostSockets; ++sockets)
        socketsBox->addItem(QString::number(sockets), sockets);
    connect(socketsBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int sockets = socketsBox->itemData(index).toInt();
        edit([sockets](PlannerState &state) { state.Filter.Sockets = sockets; });
    });
    auto *levelLabel =
        new Label(wordsPane, "lblLevel", u"Up to level:"_s, TwipRect(4260, 480, 1140, 255));
    levelBox = Place<QSpinBox>(wordsPane, "spnLevel", TwipRect(5400, 420, 1080, 315),
                               u"Up to required level"_s);
    levelBox->setRange(0, MaxLevel);
    levelBox->setSpecialValueText(u"Any"_s);
    levelLabel->setBuddy(levelBox);
    connect(levelBox, &QSpinBox::valueChanged, this, [this](int level) {
        edit([level](PlannerState &state) { state.Filter.Level = level; });
    });

    // The words, with their levels and what the owned runes make of each; checked words are
    // planned together below the list. The list takes the rest of its pane.
    resultList = MakeTable<WordList>(wordsPane, "lstResults", kListPlace, u"Rune words"_s);
    plans_ = new PlanTable(this);
    plans_->setMarks(QVariant::fromValue(shared.mark(true)),
                     QVariant::fromValue(shared.mark(false)));
    connect(plans_, &PlanTable::checkEdited, this, &frmPlanner::checkEdited);
    shownPlans_ = new PlanFilter(this);
    shownPlans_->setSourceModel(plans_);
    resultList->setModel(shownPlans_);
    resultList->header()->setSortIndicator(PlanTable::Status, Qt::AscendingOrder);
    resultList->setSortingEnabled(true);
    (new LastColumnFiller(resultList))->watch();
    connect(resultList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmPlanner::showChosenWord);

    togetherLabel =
        Place<QLabel>(this, "lblTogether", kTogetherPlace, u"The checked words together"_s);
    togetherLabel->setWordWrap(true);
    togetherLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The chosen word: its text as the rune word window shows it, then what to do; and the
    // bases that can carry it.
    detailTabs = Place<QTabWidget>(splitter, "tabDetail", TwipRect(0, 0, 5340, 3600));
    detailTabs->setMinimumWidth(detailTabs->width());
    wordInfo = CentredTextBox(detailTabs, "txtInfo", TwipRect(0, 0, 5340, 3240),
                              u"Chosen rune word and what to do"_s);
    wordInfo->setReadOnly(true);
    detailTabs->addTab(wordInfo, u"Effects"_s);
    // Placed by the tab widget.
    basesList =
        MakeTable<QTreeView>(detailTabs, "lstBases", QRect(), u"Bases for the chosen rune word"_s);
    bases_ = new BaseTable(this);
    basesList->setModel(bases_);
    basesList->header()->setSectionResizeMode(QHeaderView::Fixed);
    (new LastColumnFiller(basesList))->watch();
    detailTabs->addTab(basesList, u"Bases"_s);

    splitter->addWidget(wordsPane);
    splitter->addWidget(detailTabs);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({wordsPane->width(), detailTabs->width()});
    // Moved by the user, the divider stands where it was put.
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        listWidthWhenMaximised_ = 0;
        notePlace();
    });

    // The keyboard goes from the counts to the search, the filters, the list and the details.
    QWidget *previous = runeCounts.front();
    for (QSpinBox *count : runeCounts) {
        if (count != previous)
            setTabOrder(previous, count);
        previous = count;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{
             clearButton, savesButton, searchBox, editionBox, kindBox, socketsBox, levelBox,
             resultList, splitter->handle(1), detailTabs->tabBar(), wordInfo, basesList}) {
        setTabOrder(previous, next);
        previous = next;
    }

    showEdition();
    // The runes, checks, filters and edition saved last time, written again shortly after each
    // change and when the planner closes.
    stateFile_ = new PlannerStateFile(PlannerStateFile::DefaultPath(), shared.unsaved(), this);
    connect(stateFile_, &PlannerStateFile::noticeChanged, this, &frmPlanner::showNotice);
    connect(this, &Form::unloaded, stateFile_, &PlannerStateFile::flush);
    setState(stateFile_->load());
    showPlace(state_.Place);
    // Kept in step with the game: the files are counted again now, and whenever it writes them.
    watcher_ = new SaveWatcher(this);
    connect(watcher_, &SaveWatcher::Read, this, &frmPlanner::countAgain);
    if (state_.Saves.Follow && !state_.Saves.Files.isEmpty()) {
        std::vector<SaveEntry> entries;
        for (const QString &path : state_.Saves.Files)
            entries.push_back({path, ReadSaveFile(path), true});
        countAgain(entries);
    }
    showNotice();
    searchBox->setFocus();
}

void frmPlanner::setState(const PlannerState &state)
{
    const PlannerState before = std::exchange(state_, AsShown(state));
    // The controls show the new state; the changes they report find it there already.
    showControls();
    if (state_.GameEdition != before.GameEdition) {
        listWords();
        showEdition();
    } else {
        // Only the plans change: the rows stay, and with them the choice, the scroll positions
        // and the focus.
        if (state_.Counts != before.Counts)
            plans_->setOwned(state_.Counts);
        if (state_.Checked != before.Checked)
            plans_->setChecked(state_.Checked);
    }
    shownPlans_->setFilter(state_.Filter);
    showChosenWord();
    showTogether();
    stateFile_->changed(state_);
}

template <class Change> void frmPlanner::edit(Change change)
{
    PlannerState edited = state_;
    change(edited);
    if (!(edited == state_))
        setState(edited);
}

void frmPlanner::checkEdited()
{
    // The words checked in the edition shown, after those checked of the other.
    const Edition shown = state_.GameEdition;
    const QStringList checked = plans_->checkedLabels();
    edit([shown, &checked](PlannerState &state) {
        state.Checked = CheckedToSave(state.Checked, checked, shown);
    });
}

void frmPlanner::showControls()
{
    for (std::size_t rune = 0; rune < runeCounts.size(); ++rune)
        ShowValue(runeCounts[rune], state_.Counts[rune]);
    const WordFilter &filter = state_.Filter;
    if (searchBox->text() != filter.Search)
        searchBox->setText(filter.Search);
    ShowEntry(editionBox, QVariant::fromValue(state_.GameEdition));
    ShowEntry(kindBox, QVariant::fromValue(filter.Kind));
    ShowEntry(socketsBox, filter.Sockets);
    ShowValue(levelBox, filter.Level);
}

void frmPlanner::listWords()
{
    // Every row new: the same counts planned for the edition's words, the checks and the chosen
    // word kept where the edition has them.
    const int chosen = chosenRow();
    const QString chosenLabel = chosen < 0 ? QString() : plans_->plan(chosen).Word->Label;
    plans_->setWords(state_.GameEdition, state_.Counts, state_.Checked);
    shownWord_ = nullptr;
    if (const int row = plans_->rowOf(chosenLabel); row >= 0) {
        const QModelIndex shown = shownPlans_->mapFromSource(plans_->index(row, PlanTable::Word));
        if (shown.isValid())
            resultList->selectionModel()->setCurrentIndex(
                shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void frmPlanner::showEdition()
{
    const QString help =
        state_.GameEdition == Edition::Classic
            ? u"Shown: the Classic edition (patches 1.10 to 1.14d), the book's 79 rune words"_s
            : u"Shown: the Resurrected edition, with its 99 rune words, bases and ladder seasons"_s;
    editionBox->setToolTip(help);
    editionBox->setAccessibleDescription(help);
    setAccessibleDescription(help);
}

void frmPlanner::showNotice()
{
    noticeLabel->setText(stateFile_->notice());
    noticeLabel->setToolTip(stateFile_->noticeDetail());
    noticeLabel->setVisible(!stateFile_->notice().isEmpty());
}

int frmPlanner::chosenRow() const
{
    const QModelIndexList chosen = resultList->selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : shownPlans_->mapToSource(chosen.first()).row();
}

void frmPlanner::showChosenWord()
{
    const int row = chosenRow();
    if (row < 0) {
        wordInfo->clear();
        bases_->setWord(nullptr);
        shownWord_ = nullptr;
        return;
    }
    const WordPlan &plan = plans_->plan(row);
    QString text = WordText(*plan.Word) + PlanDetailText(plan);
    if (gemsKnown_) {
        const QString gems = PlanGemsText(plan, [this](const QString &gem) {
            for (int index = 0; index < SaveGemCount; ++index) {
                if (SaveGemName(index) == gem)
                    return gemsHeld_[std::size_t(index)];
            }
            return 0;
        });
        if (!gems.isEmpty())
            text += u"\r\n"_s + gems;
    }
    text.replace(u"\r\n"_s, u"\n"_s);
    if (plan.Word != shownWord_) {
        wordInfo->setPlainText(text);
        bases_->setWord(plan.Word);
        if (!baseColumnsFitted_) {
            fitBaseColumns();
            baseColumnsFitted_ = true;
        }
        shownWord_ = plan.Word;
    } else if (text != wordInfo->toPlainText()) {
        // The same word with a new plan: the text box stays where the user scrolled it.
        const int scrolled = wordInfo->verticalScrollBar()->value();
        wordInfo->setPlainText(text);
        wordInfo->verticalScrollBar()->setValue(scrolled);
    }
}

void frmPlanner::fitBaseColumns()
{
    // A cell's text has the style's focus frame margin and one pixel on each side.
    const int margin =
        2 * (basesList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, basesList) + 1);
    const QFontMetrics metrics = basesList->fontMetrics();
    QHeaderView *header = basesList->header();
    for (int column = 0; column < BaseTable::ColumnCount; ++column) {
        int widest = 0;
        for (const QString &text : BaseTable::EveryText(BaseTable::Column(column)))
            widest = std::max(widest, metrics.horizontalAdvance(text));
        header->resizeSection(column,
                              std::max(header->sectionSizeHint(column), widest + margin + 4));
    }
}

void frmPlanner::showTogether()
{
    const std::vector<const RuneWordRecord *> words = plans_->checkedWords();
    const QString text = words.empty()
                             ? QString()
                             : u"Together: "_s + PlanStatusText(PlanWords(words, state_.Counts));
    togetherLabel->setText(text);
    togetherLabel->setToolTip(text);
}

void frmPlanner::countFromSaves(const SaveChoice &choice)
{
    PlannerState counted = state_;
    counted.Saves = {choice.Chosen, choice.Added, choice.Follow};
    showCounted(counted, choice.Sum, choice.Entries);
}

void frmPlanner::followSaves(bool follow, const SaveChoice &choice)
{
    if (follow) {
        SaveChoice following = choice;
        following.Follow = true;
        countFromSaves(following);
        return;
    }
    edit([](PlannerState &state) { state.Saves.Follow = false; });
    watcher_->Watch({});
    if (countedAt_.isValid())
        showSource(SaveSourceText(savesSum_, savesEntries_, countedAt_), {});
}

void frmPlanner::showCounted(PlannerState counted, const SaveSum &sum,
                             const std::vector<SaveEntry> &entries)
{
    for (std::size_t rune = 0; rune < counted.Counts.size(); ++rune)
        counted.Counts[rune] = std::min(sum.Runes[rune], MaxOwnedRunes);
    // The edition of the files, where they are of one.
    if (sum.Classic != sum.Resurrected)
        counted.GameEdition = sum.Classic ? Edition::Classic : Edition::Resurrected;
    savesSum_ = sum;
    savesEntries_ = entries;
    gemsHeld_ = sum.Gems;
    gemsKnown_ = true;
    countedAt_ = QTime::currentTime();
    shownWord_ = nullptr; // its text says what the saves hold of its gems
    setState(counted);
    for (std::size_t rune = 0; rune < runeCounts.size(); ++rune)
        runeCounts[rune]->setToolTip(SaveRunePlacesText(sum, int(rune) + 1));
    QString source = SaveSourceText(sum, entries, countedAt_);
    if (sum.Classic && sum.Resurrected)
        source += u"; files of both editions, the edition shown is kept"_s;
    showSource(source, {});
    watcher_->Watch(state_.Saves.Follow ? state_.Saves.Files : QStringList());
}

void frmPlanner::countAgain(const std::vector<SaveEntry> &entries)
{
    emit savesRead(entries);
    std::vector<SaveEntry> chosen = entries;
    for (SaveEntry &entry : chosen)
        entry.Chosen = true;
    // A file that could not be read leaves the counts as they were, and says why.
    QStringList refused;
    for (const SaveEntry &entry : chosen) {
        if (!entry.File.IsRead())
            refused << QDir::toNativeSeparators(entry.Path) + u": "_s + entry.File.Reason;
    }
    if (!refused.isEmpty()) {
        // The times as the line of the counts says them.
        const QString now = QTime::currentTime().toString(u"HH:mm"_s);
        showSource(countedAt_.isValid()
                       ? u"The saves could not be read at %1; the counts are from %2"_s.arg(
                             now, countedAt_.toString(u"HH:mm"_s))
                       : u"The saves could not be read at %1"_s.arg(now),
                   refused.join(u'\n'));
        return;
    }
    showCounted(state_, SumOfChosen(chosen), chosen);
}

void frmPlanner::countsTyped(const std::vector<std::size_t> &runes)
{
    // The counts no longer all come from the saves.
    for (const std::size_t rune : runes)
        runeCounts[rune]->setToolTip({});
    if (!countedAt_.isValid())
        return;
    const QString counted = SaveSourceText(savesSum_, savesEntries_, countedAt_);
    if (state_.Saves.Follow) {
        watcher_->Watch({});
        emit followStopped();
        showSource(u"Keep in Step is off: the counts were changed by hand. "_s + counted, {});
    } else if (!sourceLabel->text().endsWith(u", then changed by hand"_s)) {
        showSource(counted + u", then changed by hand"_s, {});
    }
}

void frmPlanner::showSource(const QString &text, const QString &detail)
{
    sourceLabel->setText(text);
    sourceLabel->setToolTip(detail.isEmpty() ? text : text + u'\n' + detail);
    sourceLabel->setVisible(!text.isEmpty());
}

void frmPlanner::showPlace(const PlannerPlace &place)
{
    if (place.Normal.isEmpty())
        return;
    // Within the screen that held most of it, or the first where that is gone; with room for the
    // frame's title bar, which the saved size (the inside) leaves out.
    const QScreen *screen = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen *each : QGuiApplication::screens()) {
        const QRect common = each->geometry() & place.Normal;
        if (qint64(common.width()) * common.height() > most) {
            most = qint64(common.width()) * common.height();
            screen = each;
        }
    }
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize size =
        place.Normal.size().boundedTo(area.size() - QSize(0, titleBar)).expandedTo(minimumSize());
    const QPoint corner(
        std::clamp(place.Normal.left(), area.left(),
                   std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(place.Normal.top(), area.top(),
                   std::max(area.top(), area.bottom() + 1 - titleBar - size.height())));
    resize(size);
    move(corner);
    layOut();
    if (place.Maximised) {
        // The list's width is the maximised window's: given once the window is maximised.
        listWidthWhenMaximised_ = place.ListWidth;
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (place.ListWidth > 0) {
        showListWidth(place.ListWidth);
    }
}

void frmPlanner::showListWidth(int width)
{
    // Of the splitter's width as it is now, shown or not.
    const int both = splitter->width() - splitter->handleWidth();
    splitter->setSizes({width, both - width});
}

void frmPlanner::layOut()
{
    if (!splitter)
        return;
    // What the window has beyond its smallest size goes to the panes and the line below them;
    // the runes' frame runs across the window, their grid where it is.
    // (A window manager may maximise it on a screen smaller than that.)
    const QSize added = (size() - minimumSize()).expandedTo(QSize(0, 0));
    runesFrame->setGeometry(kRunesPlace.adjusted(0, 0, added.width(), 0));
    sourceLabel->setGeometry(kSourcePlace.adjusted(0, 0, added.width(), 0));
    noticeLabel->setGeometry(kNoticePlace.adjusted(0, 0, added.width(), 0));
    splitter->setGeometry(kPanesPlace.adjusted(0, 0, added.width(), added.height()));
    togetherLabel->setGeometry(
        kTogetherPlace.translated(0, added.height()).adjusted(0, 0, added.width(), 0));
}

void frmPlanner::notePlace()
{
    // Recorded as the user leaves it on the desktop; not while the window is being made or
    // restored, nor minimised (it comes back as it was).
    if (!isVisible() || !stateFile_ || isMinimized())
        return;
    PlannerPlace place = state_.Place;
    place.Maximised = isMaximized() || isFullScreen();
    if (!place.Maximised)
        place.Normal = QRect(pos(), size());
    if (place.Normal.isEmpty())
        return;
    place.ListWidth = splitter->sizes().value(0);
    if (place == state_.Place)
        return;
    state_.Place = place;
    stateFile_->changed(state_);
}

void frmPlanner::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    layOut();
    // The window may come to its maximised size in steps: each gives the list its saved width.
    if (listWidthWhenMaximised_ > 0 && isMaximized())
        showListWidth(listWidthWhenMaximised_);
    notePlace();
}

void frmPlanner::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    notePlace();
}

void frmPlanner::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (!isMaximized() && isVisible())
            listWidthWhenMaximised_ = 0;
        notePlace();
    }
}

bool frmPlanner::eventFilter(QObject *watched, QEvent *event)
{
    // The word list takes the rest of its pane.
    if (watched == wordsPane && event->type() == QEvent::Resize) {
        resultList->setGeometry(kListPlace.adjusted(0, 0, wordsPane->width() - kListPlace.width(),
                                                    wordsPane->height() - kPanesPlace.height()));
        return false;
    }

    // Down in the search box goes on into the list, at its first word.
    if (watched == searchBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && shownPlans_->rowCount() > 0) {
        resultList->setFocus(Qt::TabFocusReason);
        if (!resultList->selectionModel()->hasSelection())
            resultList->selectionModel()->setCurrentIndex(shownPlans_->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        return true;
    }
    return Form::eventFilter(watched, event);
}
