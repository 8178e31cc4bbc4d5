#include "app/windowmanager.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ENCYCLOPEDIA_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Before the window is mapped its state list is the window's own property.
void SetStateOnUnmapped(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t states,
                        xcb_atom_t skipTaskbar, bool skip)
{
    std::vector<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, states, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    std::erase(atoms, skipTaskbar);
    if (skip)
        atoms.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, states, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Once it is mapped the window manager owns the list: the change is asked of it.
void AskWindowManager(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t states,
                      xcb_atom_t skipTaskbar, bool skip)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = states;
    event.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    event.data.data32[1] = skipTaskbar;
    event.data.data32[3] = 1; // asked by an ordinary application
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

bool SetTaskbarEntry(QWidget *window, bool shown)
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t states = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (states == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return false;
    if (window->isVisible())
        AskWindowManager(connection, id, states, skipTaskbar, !shown);
    else
        SetStateOnUnmapped(connection, id, states, skipTaskbar, !shown);
    xcb_flush(connection);
    return true;
}

#elif defined(Q_OS_WIN)
#include <shobjidl.h>
#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The shell's list of taskbar buttons: it adds or removes a shown window's button at once.
bool AskTaskbar(HWND window, bool shown)
{
    ITaskbarList *taskbar = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList,
                                reinterpret_cast<void **>(&taskbar))))
        return false;
    const bool done = SUCCEEDED(taskbar->HrInit()) &&
                      SUCCEEDED(shown ? taskbar->AddTab(window) : taskbar->DeleteTab(window));
    taskbar->Release();
    return done;
}

} // namespace

bool SetTaskbarEntry(QWidget *window, bool shown)
{
    // Only the desktop's own platform has real windows (the offscreen one has none).
    if (QGuiApplication::platformName() != u"windows"_s)
        return false;
    const auto id = reinterpret_cast<HWND>(window->winId());
    if (window->isVisible())
        return AskTaskbar(id, shown);
    // The taskbar gives a window a button when it is first shown, unless it is a tool window
    // (which also keeps it out of the Alt+Tab switcher, as X11 window managers keep skipped
    // windows out of theirs). Its title bar is the only other difference, and a window without
    // a border has none.
    const LONG_PTR style = GetWindowLongPtrW(id, GWL_EXSTYLE);
    const LONG_PTR wanted = shown ? style & ~LONG_PTR(WS_EX_TOOLWINDOW) : style | WS_EX_TOOLWINDOW;
    if (wanted != style)
        SetWindowLongPtrW(id, GWL_EXSTYLE, wanted);
    return true;
}

#else

bool SetTaskbarEntry(QWidget *, bool) { return false; }

#endif
