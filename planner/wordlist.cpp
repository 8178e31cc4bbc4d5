/*
 * Reworks the tree view's mouse and key handling so that a press on a check box toggles it without
 * reaching the base class, while any other press keeps the view's usual behaviour. A press on a
 * box is held in pressedBox_ until the release, and moves in between are swallowed. The release
 * toggles the box only when the left button lets go over that same box.
 */
#include "planner/wordlist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include <utility>

void WordList::mousePressEvent(QMouseEvent *event)
{
    // A press on a box is not passed on, so the current word and the selection stay as they were.
    pressedBox_ = checkBoxAt(event->position().toPoint());
    if (!pressedBox_.isValid())
        QTreeView::mousePressEvent(event);
}

void WordList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a quick pair on a check box is a click of its own.
    pressedBox_ = checkBoxAt(event->position().toPoint());
    if (!pressedBox_.isValid())
        QTreeView::mouseDoubleClickEvent(event);
}

void WordList::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are dropped while a box is held, so dragging from a box does not start a selection.
    if (!pressedBox_.isValid())
        QTreeView::mouseMoveEvent(event);
}

void WordList::mouseReleaseEvent(QMouseEvent *event)
{
    const QPersistentModelIndex pressed = std::exchange(pressedBox_, {});
    if (!pressed.isValid()) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    // A release elsewhere, or with another button, cancels the press and changes nothing.
    if (event->button() == Qt::LeftButton && checkBoxAt(event->position().toPoint()) == pressed) {
        const bool checked = pressed.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(pressed, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
}

void WordList::keyPressEvent(QKeyEvent *event)
{
    // siblingAtColumn(0) finds the row's box in whichever column of the row the focus is.
    const QModelIndex box = currentIndex().siblingAtColumn(0);
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !box.isValid() ||
        !(box.flags() & Qt::ItemIsUserCheckable)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const bool checked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model()->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    event->accept();
}

QModelIndex WordList::checkBoxAt(QPoint point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // The option mirrors what is drawn for the item, including its text and icon, because the
    // style places the check indicator according to them.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                       QStyleOptionViewItem::HasDecoration;
    option.text = index.data().toString();
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(point) ? index : QModelIndex();
}
