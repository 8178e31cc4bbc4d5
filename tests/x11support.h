// What the desktop tests ask of the X server: properties the window manager keeps, and input
// made through the X server (the XTest extension), which the window manager sees as a user's.
// They use this program's own connection to the display (the xcb platform).
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <xcb/xcb.h>

namespace X11 {

// Three programs answer each step of a desktop test (the X server, the window manager and the
// test); on a loaded machine that can take a while. A step that works is over in milliseconds.
constexpr int kPatience = 30000;

xcb_connection_t *Connection();
xcb_window_t Root();
xcb_atom_t Atom(const char *name);

// A property of 32-bit values (atoms, window ids, numbers).
QList<quint32> Values(xcb_window_t window, const char *name, xcb_atom_t type);
// A property of 8-bit text.
QByteArray Text(xcb_window_t window, const char *name);

// The window's states that the tests look at (_NET_WM_STATE_HIDDEN and _SKIP_TASKBAR), as the
// window manager reports them, by their short names.
QStringList States(xcb_window_t window);

bool WindowManagerRunning();
bool Managed(xcb_window_t window);

// A left click at a point of the display, in its own pixels, as the mouse makes it.
void RealClick(QPoint at);

xcb_keycode_t KeyCode(xcb_keysym_t symbol);
// A key pressed and released, with the modifier held down if one is given: Alt+F4, Ctrl+F.
void RealKey(xcb_keysym_t key, xcb_keysym_t modifier = 0);

// Asks the window manager to activate a window, as a taskbar does when its entry is clicked.
void ActivateFromTaskbar(xcb_connection_t *c, xcb_window_t root, xcb_window_t window);

// A window of another program: its own connection to the display.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    void activate() { ActivateFromTaskbar(connection_, root_, window_); }
    xcb_window_t id() const { return window_; }

private:
    xcb_connection_t *connection_;
    xcb_window_t root_;
    xcb_window_t window_;
};

// Whether the window manager manages a new window within a second. It announces itself before it
// has finished starting, and a window that shows up meanwhile may be missed altogether: once it
// manages a new window it is ready.
bool ManagesNewWindows();

} // namespace X11
