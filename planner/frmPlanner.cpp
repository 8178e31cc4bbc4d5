#include "planner/frmPlanner.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "runes/modInfo.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <utility>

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

// A drop-down box of entries, each with the value it stands for.
QComboBox *MakeChoice(QWidget *parent, const char *name,
                      const std::vector<std::pair<QString, QVariant>> &entries, QRect twips,
                      const QString &accessibleName)
{
    auto *box = Place<QComboBox>(parent, name, twips, accessibleName);
    for (const auto &[text, value] : entries)
        box->addItem(text, value);
    return box;
}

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
    return view;
}

// The list of words: a click on a word's check box checks or unchecks it and leaves the chosen
// word as it is; anywhere else a click chooses the word.
class WordList : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        pressedBox_ = checkBoxAt(event->position().toPoint());
        if (!pressedBox_.isValid())
            QTreeView::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        // The second click of a quick pair on a check box is a click of its own.
        pressedBox_ = checkBoxAt(event->position().toPoint());
        if (!pressedBox_.isValid())
            QTreeView::mouseDoubleClickEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!pressedBox_.isValid())
            QTreeView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPersistentModelIndex pressed = std::exchange(pressedBox_, {});
        if (!pressed.isValid()) {
            QTreeView::mouseReleaseEvent(event);
            return;
        }
        if (event->button() == Qt::LeftButton &&
            checkBoxAt(event->position().toPoint()) == pressed) {
            const bool checked = pressed.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model()->setData(pressed, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
    }

private:
    // The word whose check box is at the point, if any.
    QModelIndex checkBoxAt(QPoint point) const
    {
        const QModelIndex index = indexAt(point);
        if (!index.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
            return {};
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator |
                           QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.text = index.data().toString();
        const QRect box =
            style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
        return box.contains(point) ? index : QModelIndex();
    }

    QPersistentModelIndex pressedBox_;
};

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

// Every catalogue word, one row each in catalogue order: its label (with the ladder mark and a
// check box), its required level and what the owned runes make of it.
class PlanTable : public QAbstractTableModel {
public:
    enum Column { Word, Level, Status, Columns };

    PlanTable(QObject *parent, std::vector<WordPlan> plans) : QAbstractTableModel(parent)
    {
        takeWords(std::move(plans), {});
    }

    // The plans of other words, another edition's: every row new, checked as given.
    void setWords(std::vector<WordPlan> plans, const std::vector<bool> &checked)
    {
        beginResetModel();
        takeWords(std::move(plans), checked);
        endResetModel();
    }

    std::function<void()> onChecks; // after the user checks or unchecks a word

    const WordPlan &plan(int row) const { return plans_[std::size_t(row)]; }
    int level(int row) const { return levels_[std::size_t(row)]; }
    const QString &sortName(int row) const { return sortNames_[std::size_t(row)]; }
    bool isChecked(int row) const { return checked_[std::size_t(row)]; }

    // New plans for the same words: only the status column changes.
    void setPlans(std::vector<WordPlan> plans)
    {
        plans_ = std::move(plans);
        makeStatusTexts();
        emit dataChanged(index(0, Status), index(rowCount() - 1, Status),
                         {Qt::DisplayRole, Qt::ToolTipRole});
    }

    void setChecked(const std::vector<bool> &checked)
    {
        checked_ = checked;
        checked_.resize(plans_.size(), false);
        emit dataChanged(index(0, Word), index(rowCount() - 1, Word), {Qt::CheckStateRole});
    }
    const std::vector<bool> &checked() const { return checked_; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(plans_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Columns;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const std::size_t row = std::size_t(index.row());
        const RuneWordRecord &record = *plans_[row].Word;
        switch (index.column()) {
        case Word:
            switch (role) {
            case Qt::DisplayRole:
                return record.Label;
            case Qt::DecorationRole:
                return Mark(IsLadderOnly(record));
            case Qt::ToolTipRole:
            case Qt::AccessibleDescriptionRole:
                if (const QString mark = LadderMarkText(record); !mark.isEmpty())
                    return mark;
                return {};
            case Qt::CheckStateRole:
                return checked_[row] ? Qt::Checked : Qt::Unchecked;
            }
            break;
        case Level:
            if (role == Qt::DisplayRole)
                return levels_[row];
            break;
        case Status:
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return statusTexts_[row];
            break;
        }
        return {};
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.column() != Word || role != Qt::CheckStateRole)
            return false;
        checked_[std::size_t(index.row())] =
            value.value<Qt::CheckState>() == Qt::Checked || value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        if (onChecks)
            onChecks();
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (index.isValid() && index.column() == Word)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // A column clicked for the first time sorts upwards: lowest level, A to Z, ready first.
        if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
            return Qt::AscendingOrder;
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case Word:
            return u"Rune Word"_s;
        case Level:
            return u"Level"_s;
        case Status:
            return u"Status"_s;
        }
        return {};
    }

private:
    void takeWords(std::vector<WordPlan> plans, const std::vector<bool> &checked)
    {
        plans_ = std::move(plans);
        checked_ = checked;
        checked_.resize(plans_.size(), false);
        levels_.clear();
        sortNames_.clear();
        levels_.reserve(plans_.size());
        sortNames_.reserve(plans_.size());
        for (const WordPlan &plan : plans_) {
            levels_.push_back(RequiredLevel(*plan.Word));
            sortNames_.push_back(WordName(plan.Word->Label).toString());
        }
        makeStatusTexts();
    }

    void makeStatusTexts()
    {
        statusTexts_.resize(plans_.size());
        for (std::size_t row = 0; row < plans_.size(); ++row)
            statusTexts_[row] = PlanStatusText(plans_[row]);
    }

    std::vector<WordPlan> plans_;
    std::vector<QString> statusTexts_;
    std::vector<int> levels_;
    std::vector<QString> sortNames_;
    std::vector<bool> checked_;
};

// The words the filter lets through, sorted by the column chosen: by name, by level, or in the
// planner's order (ready, cube, then the fewest runes missing); ties keep the catalogue's order.
class PlanFilter : public QSortFilterProxyModel {
public:
    PlanFilter(QObject *parent, PlanTable *table) : QSortFilterProxyModel(parent), table_(table)
    {
        setSourceModel(table);
        setDynamicSortFilter(true);
    }

    const WordFilter &filter() const { return filter_; }
    void setFilter(const WordFilter &filter)
    {
        filter_ = filter;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        return Matches(*table_->plan(row).Word, filter_);
    }

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const int a = left.row();
        const int b = right.row();
        switch (left.column()) {
        case PlanTable::Word:
            if (const int order =
                    QString::compare(table_->sortName(a), table_->sortName(b), Qt::CaseInsensitive))
                return order < 0;
            break;
        case PlanTable::Level:
            if (table_->level(a) != table_->level(b))
                return table_->level(a) < table_->level(b);
            break;
        default:
            return PlanBefore(table_->plan(a), table_->plan(b));
        }
        return a < b;
    }

private:
    PlanTable *table_;
    WordFilter filter_;
};

// The bases that can carry the chosen word, one row each in BasesFor's order.
class BaseTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The bases of the word in the edition's tables.
    void setWord(const RuneWordRecord *record)
    {
        beginResetModel();
        fits_ = record ? BasesFor(*record) : std::vector<BaseFit>();
        endResetModel();
    }

    // The widest text of each column over every base of both editions, in the view's font, so that
    // the columns keep one width from word to word and no text is cut off; measured once, rather
    // than every cell each time a word is chosen.
    static std::array<int, 7> TextWidths(const QFontMetrics &metrics)
    {
        std::array<int, 7> widths{};
        const auto widen = [&](int column, const QString &text) {
            widths[std::size_t(column)] =
                std::max(widths[std::size_t(column)], metrics.horizontalAdvance(text));
        };
        for (const int level : ItemLevelBrackets)
            widen(2, QString::number(level));
        for (const Edition edition : Editions) {
            for (const BaseItem &base : AllBases(edition)) {
                widen(0, base.Name);
                widen(1, TierName(base.Tier));
                widen(3, QString::number(base.RequiredLevel));
                widen(4, QString::number(base.Strength));
                widen(5, QString::number(base.Dexterity));
                widen(6, base.ClassName);
            }
        }
        return widths;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(fits_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(kHeaders.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        const BaseFit &fit = fits_[std::size_t(index.row())];
        const BaseItem &base = *fit.Base;
        switch (index.column()) {
        case 0:
            return base.Name;
        case 1:
            return TierName(base.Tier);
        case 2:
            return QString::number(fit.FromItemLevel);
        case 3:
            return QString::number(base.RequiredLevel);
        case 4:
            return QString::number(base.Strength);
        case 5:
            return QString::number(base.Dexterity);
        case 6:
            return base.ClassName;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            std::size_t(section) < kHeaders.size())
            return kHeaders[std::size_t(section)];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    inline static const std::array<QString, 7> kHeaders{
        u"Base"_s,      u"Tier"_s, u"Sockets from item level"_s, u"Level"_s, u"Strength"_s,
        u"Dexterity"_s, u"Class"_s};
    std::vector<BaseFit> fits_;
};

frmPlanner::frmPlanner()
    : Form("frmPlanner", u"Rune Planner"_s, 12180, 8160, Border::FixedSingle,
           StartPosition::CentreScreen)
{
    setWindowIcon(BookIcon());

    // The runes owned: six to a row in rune order, each its picture, its name and its count.
    auto *runesFrame = Place<QGroupBox>(this, "fraRunes", TwipRect(120, 120, 11940, 3660));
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
        connect(count, &QSpinBox::valueChanged, this, &frmPlanner::countsChanged);
        runeCounts[std::size_t(rune.Number - 1)] = count;
    }
    clearButton = PushButton(runesFrame, "cmdClear", u"Clear"_s, TwipRect(5970, 3000, 1200, 375));
    connect(clearButton, &QPushButton::clicked, this, &frmPlanner::clearCounts);

    // What became of the saved runes, in the free cells of the last row; hidden when all is well.
    noticeLabel = Place<QLabel>(runesFrame, "lblNotice", TwipRect(7290, 2940, 4530, 630));
    noticeLabel->setWordWrap(true);
    noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    noticeLabel->hide();

    // Finding words: every word typed, the kind of item, the sockets and the level.
    new Label(this, "lblSearch", u"Search:"_s, TwipRect(120, 3960, 720, 255));
    searchBox =
        Place<QLineEdit>(this, "txtSearch", TwipRect(840, 3900, 3300, 315), u"Search rune words"_s);
    searchBox->setPlaceholderText(u"Name, runes, effects, bases"_s);
    searchBox->installEventFilter(this);
    connect(searchBox, &QLineEdit::textChanged, this, &frmPlanner::filterChanged);

    // The edition of the game whose rune words, bases and ladder rules are shown.
    auto *editionLabel =
        new Label(this, "lblEdition", u"Edition:"_s, TwipRect(4260, 3960, 780, 255));
    editionBox =
        MakeChoice(this, "cmbEdition",
                   {{EditionName(Edition::Classic), QVariant::fromValue(Edition::Classic)},
                    {EditionName(Edition::Resurrected), QVariant::fromValue(Edition::Resurrected)}},
                   TwipRect(5040, 3900, 1560, 315), u"Edition of the game"_s);
    editionLabel->setBuddy(editionBox);
    connect(editionBox, &QComboBox::currentIndexChanged, this, &frmPlanner::editionChanged);

    new Label(this, "lblKind", u"Item:"_s, TwipRect(120, 4380, 720, 255));
    kindBox = MakeChoice(this, "cmbKind",
                         {{u"All"_s, QVariant::fromValue(WordKind::All)},
                          {u"Armor"_s, QVariant::fromValue(WordKind::Armor)},
                          {u"Helms"_s, QVariant::fromValue(WordKind::Helms)},
                          {u"Shields"_s, QVariant::fromValue(WordKind::Shields)},
                          {u"Weapons"_s, QVariant::fromValue(WordKind::Weapons)}},
                         TwipRect(840, 4320, 1500, 315), u"Kind of item"_s);
    connect(kindBox, &QComboBox::currentIndexChanged, this, &frmPlanner::filterChanged);
    new Label(this, "lblSockets", u"Sockets:"_s, TwipRect(2460, 4380, 840, 255));
    socketsBox =
        MakeChoice(this, "cmbSockets",
                   {{u"Any"_s, 0}, {u"2"_s, 2}, {u"3"_s, 3}, {u"4"_s, 4}, {u"5"_s, 5}, {u"6"_s, 6}},
                   TwipRect(3300, 4320, 960, 315), u"Sockets"_s);
    connect(socketsBox, &QComboBox::currentIndexChanged, this, &frmPlanner::filterChanged);
    auto *levelLabel =
        new Label(this, "lblLevel", u"Up to level:"_s, TwipRect(4380, 4380, 1140, 255));
    levelBox = Place<QSpinBox>(this, "spnLevel", TwipRect(5520, 4320, 1080, 315),
                               u"Up to required level"_s);
    levelBox->setRange(0, 99);
    levelBox->setSpecialValueText(u"Any"_s);
    levelLabel->setBuddy(levelBox);
    connect(levelBox, &QSpinBox::valueChanged, this, &frmPlanner::filterChanged);

    // The words, with their levels and what the owned runes make of each; checked words are
    // planned together below the list.
    resultList =
        MakeTable<WordList>(this, "lstResults", TwipRect(120, 4740, 6480, 2760), u"Rune words"_s);
    plans = new PlanTable(this, PlanAll(ownedRunes(), listed_));
    plans->onChecks = [this] { checksChanged(); };
    shownPlans = new PlanFilter(this, plans);
    resultList->setModel(shownPlans);
    resultList->header()->setSortIndicator(PlanTable::Status, Qt::AscendingOrder);
    resultList->setSortingEnabled(true);
    connect(resultList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmPlanner::showChosenWord);

    togetherLabel = Place<QLabel>(this, "lblTogether", TwipRect(120, 7560, 11940, 510),
                                  u"The checked words together"_s);
    togetherLabel->setWordWrap(true);
    togetherLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The chosen word: its text as the rune word window shows it, then what to do; and the
    // bases that can carry it.
    detailTabs = Place<QTabWidget>(this, "tabDetail", TwipRect(6720, 3900, 5340, 3600));
    wordInfo = CentredTextBox(detailTabs, "txtInfo", TwipRect(0, 0, 5340, 3240),
                              u"Chosen rune word and what to do"_s);
    wordInfo->setReadOnly(true);
    detailTabs->addTab(wordInfo, u"Effects"_s);
    // Placed by the tab widget.
    basesList =
        MakeTable<QTreeView>(detailTabs, "lstBases", QRect(), u"Bases for the chosen rune word"_s);
    bases = new BaseTable(this);
    basesList->setModel(bases);
    basesList->header()->setSectionResizeMode(QHeaderView::Fixed);
    detailTabs->addTab(basesList, u"Bases"_s);

    // The keyboard goes from the counts to the search, the filters, the list and the details.
    QWidget *previous = runeCounts.front();
    for (QSpinBox *count : runeCounts) {
        if (count != previous)
            setTabOrder(previous, count);
        previous = count;
    }
    for (QWidget *next : std::initializer_list<QWidget *>{
             clearButton, searchBox, editionBox, kindBox, socketsBox, levelBox, resultList,
             detailTabs->tabBar(), wordInfo, basesList}) {
        setTabOrder(previous, next);
        previous = next;
    }

    showEdition();
    // The runes, checks, filters and edition saved last time, written again shortly after each
    // change and when the planner closes.
    stateFile = new PlannerStateFile(this);
    connect(stateFile, &PlannerStateFile::noticeChanged, this, &frmPlanner::showNotice);
    connect(this, &Form::unloaded, stateFile, &PlannerStateFile::flush);
    applyState(stateFile->load());
    showNotice();
    showChosenWord();
    searchBox->setFocus();
}

PlannerState frmPlanner::currentState() const
{
    PlannerState state = restored_;
    state.Counts = ownedRunes();
    // The words checked in the edition listed, after those saved of the other edition.
    state.Checked = CheckedToSave(restored_.Checked, checkedLabels(), [this](const QString &label) {
        return FindInEdition(listed_, label) != nullptr;
    });
    const WordFilter shown = filter();
    state.Search = shown.Search.trimmed();
    state.Kind = kindBox->currentText();
    state.Sockets = shown.Sockets;
    state.Level = shown.MaxLevel;
    state.GameEdition = listed_;
    return state;
}

void frmPlanner::applyState(const PlannerState &state)
{
    restoring_ = true;
    restored_ = state;
    setOwnedRunes(state.Counts);
    setEdition(state.GameEdition);
    std::vector<int> places;
    const std::vector<RuneWordRecord> &words = EditionRuneWords(listed_);
    for (const QString &label : state.Checked) {
        if (const RuneWordRecord *word = FindInEdition(listed_, label))
            places.push_back(int(word - words.data()));
    }
    std::sort(places.begin(), places.end());
    setCheckedWords(places);
    WordFilter shown;
    shown.Search = state.Search;
    shown.Kind = kindBox->itemData(std::max(0, kindBox->findText(state.Kind))).value<WordKind>();
    shown.Sockets = state.Sockets;
    shown.MaxLevel = state.Level;
    setFilter(shown);
    restoring_ = false;
}

void frmPlanner::stateChanged()
{
    if (stateFile && !restoring_ && !settingMany_)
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

void frmPlanner::setOwnedRunes(const RuneCounts &owned)
{
    settingMany_ = true;
    for (std::size_t i = 0; i < owned.size(); ++i)
        runeCounts[i]->setValue(owned[i]);
    settingMany_ = false;
    countsChanged();
}

std::vector<int> frmPlanner::checkedWords() const
{
    std::vector<int> places;
    const std::vector<bool> &checked = plans->checked();
    for (std::size_t place = 0; place < checked.size(); ++place) {
        if (checked[place])
            places.push_back(int(place));
    }
    return places;
}

void frmPlanner::setCheckedWords(const std::vector<int> &places)
{
    std::vector<bool> checked(plans->checked().size(), false);
    for (const int place : places) {
        if (place >= 0 && std::size_t(place) < checked.size())
            checked[std::size_t(place)] = true;
    }
    plans->setChecked(checked);
    checksChanged();
}

WordFilter frmPlanner::filter() const
{
    WordFilter filter;
    filter.Search = searchBox->text();
    filter.Kind = kindBox->currentData().value<WordKind>();
    filter.Sockets = socketsBox->currentData().toInt();
    filter.MaxLevel = levelBox->value();
    return filter;
}

void frmPlanner::setFilter(const WordFilter &filter)
{
    settingMany_ = true;
    searchBox->setText(filter.Search);
    kindBox->setCurrentIndex(std::max(0, kindBox->findData(QVariant::fromValue(filter.Kind))));
    socketsBox->setCurrentIndex(std::max(0, socketsBox->findData(filter.Sockets)));
    levelBox->setValue(filter.MaxLevel);
    settingMany_ = false;
    filterChanged();
}

Edition frmPlanner::edition() const { return editionBox->currentData().value<Edition>(); }

void frmPlanner::setEdition(Edition edition)
{
    editionBox->setCurrentIndex(std::max(0, editionBox->findData(QVariant::fromValue(edition))));
}

QStringList frmPlanner::checkedLabels() const
{
    QStringList labels;
    for (const int place : checkedWords())
        labels << plans->plan(place).Word->Label;
    return labels;
}

void frmPlanner::editionChanged()
{
    // The words checked in either edition: those of the edition left, after the others. (A
    // state being shown brings its own.)
    if (!restoring_)
        restored_.Checked = currentState().Checked;
    const int chosen = chosenPlace();
    const QString chosenLabel = chosen < 0 ? QString() : plans->plan(chosen).Word->Label;

    // Every row new: the same counts planned for the edition's words, the checks and the
    // chosen word kept where the edition has them.
    const Edition shown = edition();
    listed_ = shown;
    const std::vector<RuneWordRecord> &words = EditionRuneWords(shown);
    std::vector<bool> checks(words.size(), false);
    for (const QString &label : std::as_const(restored_.Checked)) {
        if (const RuneWordRecord *record = FindInEdition(shown, label))
            checks[std::size_t(record - words.data())] = true;
    }
    plans->setWords(PlanAll(ownedRunes(), shown), checks);
    shownPlace_ = -1;
    if (const RuneWordRecord *record = FindInEdition(shown, chosenLabel)) {
        const QModelIndex row =
            shownPlans->mapFromSource(plans->index(int(record - words.data()), PlanTable::Word));
        if (row.isValid())
            resultList->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    }
    showEdition();
    showChosenWord();
    showTogether();
    stateChanged();
}

void frmPlanner::showEdition()
{
    const QString help =
        edition() == Edition::Classic
            ? u"Shown: the Classic edition (patches 1.10 to 1.14d), the book's 79 rune words"_s
            : u"Shown: the Resurrected edition, with its 99 rune words, bases and ladder seasons"_s;
    editionBox->setToolTip(help);
    editionBox->setAccessibleDescription(help);
    setAccessibleDescription(help);
}

int frmPlanner::chosenPlace() const
{
    const QModelIndexList chosen = resultList->selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : shownPlans->mapToSource(chosen.first()).row();
}

void frmPlanner::countsChanged()
{
    if (settingMany_)
        return;
    // Only the plans change: the rows stay, and with them the choice, the scroll positions and
    // the focus.
    plans->setPlans(PlanAll(ownedRunes(), listed_));
    showChosenWord();
    showTogether();
    stateChanged();
}

void frmPlanner::filterChanged()
{
    if (settingMany_)
        return;
    shownPlans->setFilter(filter());
    showChosenWord();
    stateChanged();
}

void frmPlanner::checksChanged()
{
    showTogether();
    stateChanged();
}

void frmPlanner::clearCounts()
{
    // Nothing owned and nothing checked.
    settingMany_ = true;
    for (QSpinBox *count : runeCounts)
        count->setValue(0);
    settingMany_ = false;
    plans->setChecked({});
    restored_.Checked.clear(); // the words of another edition too
    countsChanged();
}

void frmPlanner::showChosenWord()
{
    const int place = chosenPlace();
    if (place < 0) {
        wordInfo->clear();
        bases->setWord(nullptr);
        shownPlace_ = -1;
        return;
    }
    const WordPlan &plan = plans->plan(place);
    QString text = InfoText(*plan.Word) + PlanDetailText(plan);
    text.replace(u"\r\n"_s, u"\n"_s);
    if (place != shownPlace_) {
        wordInfo->setPlainText(text);
        bases->setWord(plan.Word);
        if (!basesSized_) {
            fitBaseColumns();
            basesSized_ = true;
        }
        shownPlace_ = place;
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
    const std::array<int, 7> widths = BaseTable::TextWidths(basesList->fontMetrics());
    QHeaderView *header = basesList->header();
    for (int column = 0; column < int(widths.size()); ++column)
        header->resizeSection(column, std::max(header->sectionSizeHint(column),
                                               widths[std::size_t(column)] + margin + 4));
}

void frmPlanner::showTogether()
{
    std::vector<const RuneWordRecord *> words;
    for (const int place : checkedWords())
        words.push_back(plans->plan(place).Word);
    const QString text = words.empty()
                             ? QString()
                             : u"Together: "_s + PlanStatusText(PlanWords(words, ownedRunes()));
    togetherLabel->setText(text);
    togetherLabel->setToolTip(text);
}

bool frmPlanner::eventFilter(QObject *watched, QEvent *event)
{
    // Down in the search box goes on into the list, at its first word.
    if (watched == searchBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && shownPlans->rowCount() > 0) {
        resultList->setFocus(Qt::TabFocusReason);
        if (!resultList->selectionModel()->hasSelection())
            resultList->selectionModel()->setCurrentIndex(shownPlans->index(0, 0),
                                                          QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        return true;
    }
    return Form::eventFilter(watched, event);
}
