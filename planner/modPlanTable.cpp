/*
 * Keeps arrays that run parallel to the edition's record list, one entry per row. Plans and status
 * texts are rebuilt from the owned counts, levels and folded sort names only when the edition
 * changes, and check flags from a list of labels. takeWords fills them in that order, ending with
 * takePlans and then takeChecks, because the check flags are sized from plans_. The public setters
 * wrap these steps in a model reset or in a dataChanged over one column, and data reads the arrays
 * by row.
 */
#include "planner/modPlanTable.h"

#include "planner/modEditions.h"

using namespace Qt::Literals::StringLiterals;

PlanTable::PlanTable(QObject *parent) : QAbstractTableModel(parent)
{
    // No view is attached yet, so the arrays are filled without the reset signals that setWords
    // puts around the same call.
    takeWords(Edition::Classic, RuneCounts{}, {});
}

void PlanTable::setWords(Edition edition, const RuneCounts &owned, const QStringList &checked)
{
    // A reset is needed because another edition can bring a different number of rows.
    beginResetModel();
    takeWords(edition, owned, checked);
    endResetModel();
}

void PlanTable::setOwned(const RuneCounts &owned)
{
    takePlans(owned);
    // The rows keep their words, so a change over the Status column is enough. The guard avoids
    // building index(-1, ...) when the table is empty.
    if (!plans_.empty())
        emit dataChanged(index(0, Status), index(rowCount() - 1, Status),
                         {Qt::DisplayRole, Qt::ToolTipRole, SortRole});
}

void PlanTable::setChecked(const QStringList &checked)
{
    takeChecks(checked);
    if (!plans_.empty())
        emit dataChanged(index(0, Word), index(rowCount() - 1, Word), {Qt::CheckStateRole});
}

void PlanTable::setMarks(const QVariant &ladderOnly, const QVariant &none)
{
    ladderMark_ = ladderOnly;
    noMark_ = none;
    if (!plans_.empty())
        emit dataChanged(index(0, Word), index(rowCount() - 1, Word), {Qt::DecorationRole});
}

int PlanTable::rowOf(QStringView label) const
{
    // The record list is in the same order as the rows, so the found record's pointer difference
    // from the list's start is its row.
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition_);
    const RuneWordRecord *found = FindByLabel(records, label);
    return found ? int(found - records.data()) : -1;
}

QStringList PlanTable::checkedLabels() const
{
    QStringList labels;
    for (const RuneWordRecord *word : checkedWords())
        labels << word->Label;
    return labels;
}

std::vector<const RuneWordRecord *> PlanTable::checkedWords() const
{
    std::vector<const RuneWordRecord *> words;
    for (std::size_t row = 0; row < plans_.size(); ++row) {
        if (checked_[row])
            words.push_back(plans_[row].Word);
    }
    return words;
}

int PlanTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(plans_.size());
}

int PlanTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlanTable::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model and out-of-range rows before the row is used to index the
    // arrays.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::size_t row = std::size_t(index.row());
    const RuneWordRecord &record = *plans_[row].Word;
    // This is answered before the column switch, so every column gives the record to the filter.
    if (role == RecordRole)
        return QVariant::fromValue(&record);
    switch (index.column()) {
    case Word:
        switch (role) {
        case Qt::DisplayRole:
            return record.Label;
        case SortRole:
            return sortNames_[row];
        case Qt::DecorationRole:
            return IsLadderOnly(record) ? ladderMark_ : noMark_;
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
        if (role == Qt::DisplayRole || role == SortRole)
            return levels_[row];
        break;
    case Status:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return statusTexts_[row];
        if (role == SortRole)
            return PlanOrder(plans_[row]);
        break;
    }
    return {};
}

bool PlanTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.column() != Word || role != Qt::CheckStateRole)
        return false;
    // Checked when the value reads as Qt::Checked, either as a Qt::CheckState or as an int. Any
    // other value, PartiallyChecked included, unchecks the word.
    checked_[std::size_t(index.row())] =
        value.value<Qt::CheckState>() == Qt::Checked || value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Emitted after dataChanged, so a listener that reads the row sees the new state.
    emit checkEdited(index.row());
    return true;
}

Qt::ItemFlags PlanTable::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the Word column is checkable; the other columns keep the base flags.
    if (index.isValid() && index.column() == Word)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant PlanTable::headerData(int section, Qt::Orientation orientation, int role) const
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
    // A section past the last column has no title.
    return {};
}

void PlanTable::takeWords(Edition edition, const RuneCounts &owned, const QStringList &checked)
{
    edition_ = edition;
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
    levels_.clear();
    sortNames_.clear();
    levels_.reserve(records.size());
    sortNames_.reserve(records.size());
    for (const RuneWordRecord &record : records) {
        levels_.push_back(WordLevel(record));
        // Folded once per edition rather than on every comparison made while sorting.
        sortNames_.push_back(WordName(record.Label).toString().toCaseFolded());
    }
    takePlans(owned);
    takeChecks(checked);
}

void PlanTable::takePlans(const RuneCounts &owned)
{
    owned_ = owned;
    // PlanAll gives one plan per record in the edition's order, so the rows of plans_ line up with
    // levels_ and sortNames_.
    plans_ = PlanAll(owned, edition_);
    statusTexts_.resize(plans_.size());
    for (std::size_t row = 0; row < plans_.size(); ++row)
        statusTexts_[row] = PlanStatusText(plans_[row]);
}

void PlanTable::takeChecks(const QStringList &checked)
{
    // Every flag is cleared first, so a word whose label is absent ends up unchecked. A repeated
    // label only sets the same flag again.
    checked_.assign(plans_.size(), false);
    for (const QString &label : checked) {
        if (const int row = rowOf(label); row >= 0)
            checked_[std::size_t(row)] = true;
    }
}
