#include "planner/cellsizes.h"

#include <QAbstractItemView>

namespace {

// The texts a long session shows (the plans' lines change with the counts) are many but few
// distinct; past this many the sizes are measured afresh rather than held for ever.
constexpr qsizetype kMostRemembered = 4096;

} // namespace

CellSizes::CellSizes(QAbstractItemView *view) : QStyledItemDelegate(view)
{
    view->setItemDelegate(this);
}

QSize CellSizes::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyle *style = option.widget ? option.widget->style() : nullptr;
    if (style != style_ || option.font != font_) {
        sizes_.clear();
        style_ = style;
        font_ = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    QString key;
    key.reserve(text.size() + 3);
    key += QChar(u'0' + index.column());
    key += index.data(Qt::CheckStateRole).isValid() ? u'c' : u'-';
    key += index.data(Qt::DecorationRole).isValid() ? u'i' : u'-';
    key += text;
    if (const auto known = sizes_.constFind(key); known != sizes_.cend())
        return *known;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (sizes_.size() >= kMostRemembered)
        sizes_.clear();
    sizes_.insert(key, size);
    return size;
}
