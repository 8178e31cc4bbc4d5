// The planner's lists measure every cell of a column to give the column its texts' width, again
// whenever a row changes: a hundred texts laid out for one count typed. The cells' sizes are
// the toolkit's own, remembered by what they depend on within one list (the column, the text,
// whether the cell has a check box or an icon) and forgotten when the list's font or style
// changes.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QStyle;

class CellSizes : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Measures the cells of that list, and draws them as the toolkit does.
    explicit CellSizes(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QSize> sizes_;
    mutable QFont font_;
    mutable const QStyle *style_ = nullptr;
};
