// What the program asks of the desktop's window manager, beyond what the toolkit offers: whether
// a window has a taskbar entry, and the order the windows are stacked in.
#pragma once

#include <QList>
#include <QWidget>

// Whether the desktop lists a top-level window in its taskbar, without changing the window's
// kind: it stays an ordinary window in the stacking order. On X11 this is the window's
// _NET_WM_STATE_SKIP_TASKBAR state. Elsewhere (Wayland, the offscreen platform) nothing can be
// asked and the window keeps the desktop's default. Returns whether the platform took the request.
bool SetTaskbarEntry(QWidget *window, bool shown);

// The given windows in the window manager's stacking order, bottom first, as far as it tells
// (_NET_CLIENT_LIST_STACKING on X11); the windows it does not know keep their order, on top.
// Without a window manager that tells, the list comes back as it was given.
QWidgetList InStackingOrder(QWidgetList windows);
