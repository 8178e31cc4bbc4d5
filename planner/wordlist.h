// The planner's list of words: a click on a word's check box checks or unchecks it and leaves
// the chosen word as it is; anywhere else a click chooses the word. Whole rows are chosen one at
// a time, and every text is whole (the columns take their texts' widths and the list scrolls
// sideways).
#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class WordList : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Space checks or unchecks the chosen word, wherever in its row the list's focus is.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The word whose check box is at the point, if any.
    QModelIndex checkBoxAt(QPoint point) const;

    QPersistentModelIndex pressedBox_;
};
