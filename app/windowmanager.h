// What the program asks of the desktop's window manager, beyond what the toolkit offers.
#pragma once

class QWidget;

// Whether the desktop lists a top-level window in its taskbar, without changing the window's
// kind: it stays an ordinary window in the stacking order. On X11 this is the window's
// _NET_WM_STATE_SKIP_TASKBAR state. On Windows it is the window's style before it is first shown
// (a tool window has no button), and the shell's taskbar list once it is shown. Elsewhere
// (Wayland, the offscreen platform) nothing can be asked and the window keeps the desktop's
// default. Returns whether the platform took the request.
bool SetTaskbarEntry(QWidget *window, bool shown);
