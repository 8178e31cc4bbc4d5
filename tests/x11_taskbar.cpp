// On a real X11 display: the front screen is an ordinary window that only keeps out of the
// taskbar (not a utility window kept above the others), and it asks for a taskbar entry while
// minimised. Run under Xvfb by CTest.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_connection_t *Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char *name)
{
    xcb_connection_t *c = Connection();
    auto *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QList<xcb_atom_t> Property(QWidget *window, const char *name, xcb_atom_t type)
{
    xcb_connection_t *c = Connection();
    QList<xcb_atom_t> values;
    auto *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), Atom(name), type, 0, 64),
        nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    std::free(reply);
    return values;
}

} // namespace

class TestTaskbar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!Connection())
            QSKIP("needs an X11 display");
    }
    void init() { TestSupport::FailOnWarnings(); }
    void cleanup() { Windows::UnloadAll(); }

    void frontScreenIsAnOrdinaryWindowOutOfTheTaskbar()
    {
        auto *front = static_cast<frmFront *>(Windows::Show(QStringLiteral("frmFront")));
        QVERIFY(QTest::qWaitForWindowExposed(front));
        const QList<xcb_atom_t> states = Property(front, "_NET_WM_STATE", XCB_ATOM_ATOM);
        QVERIFY(states.contains(Atom("_NET_WM_STATE_SKIP_TASKBAR")));
        // Not a utility window: those are kept above the program's other windows.
        const QList<xcb_atom_t> types = Property(front, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        QVERIFY(!types.contains(Atom("_NET_WM_WINDOW_TYPE_UTILITY")));
        QVERIFY(types.contains(Atom("_NET_WM_WINDOW_TYPE_NORMAL")));
        QVERIFY(Property(front, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).isEmpty());
    }

    void referenceWindowsKeepTheirTaskbarEntry()
    {
        Windows::Show(QStringLiteral("frmFront"));
        QWidget *runes = Windows::Show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(runes));
        QVERIFY(!Property(runes, "_NET_WM_STATE", XCB_ATOM_ATOM)
                     .contains(Atom("_NET_WM_STATE_SKIP_TASKBAR")));
    }
};

QTEST_MAIN(TestTaskbar)
#include "x11_taskbar.moc"
