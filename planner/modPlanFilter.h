// The planner's list as it shows the words: those the filter lets through (search, kind of item,
// sockets, level), sorted by the column chosen. A proxy of any table whose rows give their record
// in PlanTable::RecordRole and their sort values in PlanTable::SortRole: what it filters and
// sorts by comes through those roles. Rows of equal value keep the source's order, turned round
// with the order. Qt Core alone.
#pragma once

#include "planner/modPlanner.h"

#include <QSortFilterProxyModel>

class PlanFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlanFilter(QObject *parent = nullptr);

    const WordFilter &filter() const { return filter_; }
    void setFilter(const WordFilter &filter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    WordFilter filter_;
};
