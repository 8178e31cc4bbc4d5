#include "app/stacking.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

Stacking::Stacking(Raise raise) : raise_(std::move(raise))
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void Stacking::Shown(QWidget *window)
{
    raise_(window, nullptr);
    // A window that is active already gets no new report from the desktop.
    pending_ = window->isActiveWindow() ? nullptr : window;
    PutOnTop(window);
}

void Stacking::Activated(QWidget *window)
{
    // An activation the program asked for before another show: the toolkit may still report it
    // after that show, and it must not put the older window back on top. A shown window closed
    // since will never be active: nothing is waited for then.
    if (pending_ && pending_ != window && pending_->isVisible())
        return;
    pending_ = nullptr;
    PutOnTop(window);
}

void Stacking::RaiseAllAbove(QWidget *bottom)
{
    // A copy: raising a window may report an activation that reorders the list.
    const QList<QWidget *> order = Order();
    for (QWidget *window : order) {
        if (window != bottom && window->isVisible() && !window->isMinimized())
            raise_(window, bottom);
    }
}

QList<QWidget *> Stacking::Order() const
{
    QList<QWidget *> order;
    for (const QPointer<QWidget> &window : order_) {
        if (window)
            order << window.data();
    }
    return order;
}

bool Stacking::eventFilter(QObject *watched, QEvent *event)
{
    // The user's next press ends a request the desktop never granted: whatever the desktop
    // reports active after it is the user's doing.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        pending_ = nullptr;
    return QObject::eventFilter(watched, event);
}

void Stacking::PutOnTop(QWidget *window)
{
    order_.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
    order_.append(window);
}
