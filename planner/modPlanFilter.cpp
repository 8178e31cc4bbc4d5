/*
 * Narrows and orders the planner's table for its view. Each source row is kept when the record it
 * gives in RecordRole passes Matches against the held WordFilter, and rows are ordered by
 * comparing their SortRole values. setFilter filters again only when the new filter differs from
 * the held one.
 */
#include "planner/modPlanFilter.h"

#include "planner/modPlanTable.h"

PlanFilter::PlanFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(PlanTable::SortRole);
    // The filter looks at the record alone: a change of counts or checks sorts again, and never
    // filters again.
    setFilterRole(PlanTable::RecordRole);
    setDynamicSortFilter(true);
}

void PlanFilter::setFilter(const WordFilter &filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    invalidateFilter();
}

bool PlanFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto *record = index.data(PlanTable::RecordRole).value<const RuneWordRecord *>();
    // A row that gives no record is hidden.
    return record && Matches(*record, filter_);
}

bool PlanFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QPartialOrdering order = QVariant::compare(left.data(sortRole()), right.data(sortRole()));
    if (order == QPartialOrdering::Less)
        return true;
    if (order == QPartialOrdering::Greater)
        return false;
    // When the values are equal or cannot be compared, the source row number decides, so the order
    // stays strict.
    return left.row() < right.row();
}
