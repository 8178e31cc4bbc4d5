// The order of the program's windows on the desktop, as the program keeps it: which windows to
// raise, and in what order, after a window is shown, after the desktop activates one, and after
// a press on the front screen, which must stay under every other window. The raising itself is
// passed in, so that the rule is the same on a desktop and under a test's recording fake: it is
// given the window to raise, and the bottom window it is raised above after a press on that one
// (nullptr for a window just shown).
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QWindow;

class Stacking : public QObject {
    Q_OBJECT
public:
    using Raise = std::function<void(QWidget *window, QWidget *bottom)>;

    // Watches the user's input in the whole program (mouse and key presses) once an application
    // exists.
    explicit Stacking(Raise raise);

    // The program has shown the window and asked the desktop to activate it: it is raised now and
    // stays on top until something else comes above it. Until the desktop reports that very
    // window active, or the user presses a key or a mouse button, or the window is closed,
    // activations reported for other windows are late reports of what happened before, and
    // change nothing.
    void Shown(QWidget *window);

    // The desktop reports the window active (the user clicked it or picked it in a taskbar): the
    // window manager has raised it, so it goes on top of the order; nothing is raised here.
    void Activated(QWidget *window);

    // A press on the bottom window (the front screen), which the window manager raises above
    // everything: every other window that is in view is raised again, bottom first, so that they
    // stay above it in the order they had.
    void RaiseAllAbove(QWidget *bottom);

    // The windows in the order the program saw them, bottom first. A closed window drops out:
    // it is no longer in view, and once destroyed it leaves the order.
    QList<QWidget *> Order() const;

    // The window shown last whose activation the desktop has not reported yet, or nullptr.
    QWidget *PendingActivation() const { return pending_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PutOnTop(QWidget *window);

    Raise raise_;
    QList<QPointer<QWidget>> order_; // bottom first
    QPointer<QWidget> pending_;
};
