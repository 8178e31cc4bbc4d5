/*
 * Helpers for tests that drive a real X display over the application's own XCB connection. They
 * read window properties as 32-bit lists or 8-bit text, report a window's HIDDEN and SKIP_TASKBAR
 * states, and inject pointer and key input through XTEST so it passes through the X server like a
 * user's. ActivateFromTaskbar sends the activation request a taskbar sends, and OtherProgram maps
 * a window from a second connection. Connection returns null off X11, and the other functions use
 * its result unchecked.
 */
#include "x11support.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>

namespace X11 {

xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Takes the first screen's root window, which holds the window manager's lists read below.
xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char *name)
{
    xcb_connection_t *c = Connection();
    auto *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    // A failed intern yields XCB_ATOM_NONE instead of an error; XCB allocates the reply with
    // malloc, hence free.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QList<quint32> Values(xcb_window_t window, const char *name, xcb_atom_t type)
{
    xcb_connection_t *c = Connection();
    QList<quint32> values;
    // Reads from offset 0 at most 1024 four-byte units (4096 bytes) without deleting the property;
    // anything longer is cut off.
    auto *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(name), type, 0, 1024), nullptr);
    // Only format 32 is decoded; a missing property, a type mismatch or 8/16-bit data gives an
    // empty list. The length is in bytes, so 12 bytes give 3 values.
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    std::free(reply);
    return values;
}

QByteArray Text(xcb_window_t window, const char *name)
{
    xcb_connection_t *c = Connection();
    auto *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray text;
    if (reply && reply->format == 8)
        text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

QStringList States(xcb_window_t window)
{
    QStringList states;
    // The fixed order makes a hidden window out of the taskbar read {"HIDDEN", "SKIP_TASKBAR"},
    // which exact list comparisons depend on.
    for (const char *state : {"HIDDEN", "SKIP_TASKBAR"}) {
        const QByteArray atom = QByteArray("_NET_WM_STATE_") + state;
        if (Values(window, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(Atom(atom.constData())))
            states << QLatin1String(state);
    }
    return states;
}

bool WindowManagerRunning()
{
    return !Values(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty();
}

bool Managed(xcb_window_t window)
{
    return Values(Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW).contains(window);
}

void RealClick(QPoint at)
{
    xcb_connection_t *c = Connection();
    // Moves the pointer in root coordinates, so the point must already be in display pixels, then
    // presses and releases button 1 there.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(),
                        static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Without the flush the requests could sit in the output buffer.
    xcb_flush(c);
}

xcb_keycode_t KeyCode(xcb_keysym_t symbol)
{
    xcb_connection_t *c = Connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Fetches the whole keymap; entry i belongs to keycode min_keycode + i / keysyms_per_keycode,
    // so with 7 symbols per code and minimum 8, index 15 is keycode 10. Returns 0 when no key
    // carries the symbol.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto *reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
    xcb_keycode_t code = 0;
    if (reply) {
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(reply);
        for (int i = 0; i < count * reply->keysyms_per_keycode && !code; ++i) {
            if (symbols[i] == symbol)
                code =
                    static_cast<xcb_keycode_t>(setup->min_keycode + i / reply->keysyms_per_keycode);
        }
    }
    std::free(reply);
    return code;
}

void RealKey(xcb_keysym_t key, xcb_keysym_t modifier)
{
    xcb_connection_t *c = Connection();
    const xcb_keycode_t held = modifier ? KeyCode(modifier) : 0, pressed = KeyCode(key);
    // A zero modifier means a plain key; a symbol with no keycode fails the test and returns
    // before any input is sent.
    QVERIFY(pressed && (held || !modifier));
    // The modifier goes down first and up last, so the window manager sees a chord such as Alt+F4.
    if (held)
        xcb_test_fake_input(c, XCB_KEY_PRESS, held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_PRESS, pressed, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, pressed, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (held)
        xcb_test_fake_input(c, XCB_KEY_RELEASE, held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void ActivateFromTaskbar(xcb_connection_t *c, xcb_window_t root, xcb_window_t window)
{
    // Zero-initialised so the unused data words are 0.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // asked by a pager or taskbar
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root with the substructure masks, where the window manager receives client
    // messages; propagate is off.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

OtherProgram::OtherProgram()
{
    // A separate connection makes the window manager see a distinct client; its window is created
    // 300x200 at (100,100), titled, and mapped.
    connection_ = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 100, 100, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const char title[] = "Another program";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof title - 1, title);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
}

// Disconnecting makes the server destroy the window, so it leaves the client list.
OtherProgram::~OtherProgram() { xcb_disconnect(connection_); }

bool ManagesNewWindows()
{
    OtherProgram probe;
    // Polls the client list for up to one second.
    return QTest::qWaitFor([&probe] { return Managed(probe.id()); }, 1000);
}

} // namespace X11
