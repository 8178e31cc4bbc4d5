// The program on a desktop: a real X display with a real window manager (openbox), started by
// tests/openbox-session.sh. Pointer and keys go through the X server, so the window manager sees
// them as a user's and answers as it does on a desktop: it raises what is clicked, minimises,
// restores from the taskbar and closes with Alt+F4.
#include "testsupport.h"
#include "x11support.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

using namespace X11;

xcb_window_t Id(const QWidget *window) { return static_cast<xcb_window_t>(window->winId()); }

QStringList States(const QWidget *window) { return X11::States(Id(window)); }

// The window manager's stacking order, bottom first: the program's windows by name, any other
// program's window as "other".
QStringList WindowManagerOrder(Windows::Registry &windows)
{
    QStringList order;
    for (quint32 id : Values(Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW)) {
        QString name = u"other"_s;
        for (const QString &window : Windows::Names()) {
            if (const QWidget *open = windows.Find(window); open && Id(open) == id)
                name = window;
        }
        order << name;
    }
    return order;
}

// The display's own pixels: the screen is at the origin, scaled by the device pixel ratio.
QPoint OnDisplay(const QWidget *widget, QPoint point)
{
    return (QPointF(widget->mapToGlobal(point)) * qGuiApp->devicePixelRatio()).toPoint();
}

// A left click through the X server, as the mouse makes it.
void RealClick(const QWidget *widget, QPoint point) { X11::RealClick(OnDisplay(widget, point)); }

// Mouse buttons that reached a window through the window manager.
class Presses : public QObject {
public:
    explicit Presses(QWidget *window) { window->windowHandle()->installEventFilter(this); }
    int released = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++released;
        return false;
    }
};

} // namespace

class TestDesktopSession : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private:
    frmFront *front = nullptr;

    // The front screen as the program starts it, once its panel shows.
    frmFront *ShowFront()
    {
        auto *shown = static_cast<frmFront *>(windows.Show(u"frmFront"_s));
        if (!QTest::qWaitForWindowActive(shown, kPatience))
            qWarning("the front screen did not become active");
        auto *panel = Control<QWidget>(shown, "frmRemote");
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible(); }, kPatience))
            qWarning("the panel did not show");
        return shown;
    }

    // Clicks a button of the front screen and waits until it has the click.
    static void ClickAndWait(frmFront *front, QWidget *target, QPoint point)
    {
        Presses presses(front);
        RealClick(target, point);
        QTRY_COMPARE_WITH_TIMEOUT(presses.released, 1, kPatience);
    }
    static void ClickAndWait(frmFront *front, QWidget *target)
    {
        ClickAndWait(front, target, target->rect().center());
    }

private slots:
    void initTestCase()
    {
        if (!Connection())
            QSKIP("needs an X11 display");
        if (!QTest::qWaitFor(WindowManagerRunning, kPatience)) {
            if (qEnvironmentVariableIsSet("ENCYCLOPEDIA_WINDOW_MANAGER"))
                QFAIL("the window manager did not start");
            QSKIP("needs a window manager: run it through tests/openbox-session.sh");
        }
        QVERIFY(QTest::qWaitFor(ManagesNewWindows, kPatience));
    }
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        front = nullptr;
    }

    void frontScreenIsAnOrdinaryWindowOutOfTheTaskbar()
    {
        front = ShowFront();
        QCOMPARE(States(front), QStringList{u"SKIP_TASKBAR"_s});
        // Not a utility window: those are kept above the program's other windows.
        const QList<quint32> types = Values(Id(front), "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        QVERIFY(!types.contains(Atom("_NET_WM_WINDOW_TYPE_UTILITY")));
        QVERIFY(types.contains(Atom("_NET_WM_WINDOW_TYPE_NORMAL")));
        QVERIFY(Values(Id(front), "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW).isEmpty());

        ClickAndWait(front, Button(front, "Command1"));
        QWidget *runes = windows.Find(u"frmMain"_s);
        QVERIFY(runes);
        QVERIFY(QTest::qWaitForWindowExposed(runes, kPatience));
        QCOMPARE(States(runes), QStringList());
    }

    // Whatever is clicked on the front screen, the windows it opened stay above it in the order
    // they had, and a newly shown one comes on top.
    void frontScreenStaysUnderTheOpenWindows()
    {
        front = ShowFront();
        QStringList expected{u"frmFront"_s};
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);

        const struct {
            const char *button;
            const char *window;
        } opened[] = {
            {"Command1", "frmMain"}, {"Command2", "frmRuneWord"}, {"Command3", "frmGemz"},
            {"Command5", "frmMerc"}, {"Command9", "frmHelp"},
        };
        for (const auto &step : opened) {
            ClickAndWait(front, Button(front, step.button));
            QWidget *window = windows.Find(QLatin1String(step.window));
            QVERIFY2(window, step.window);
            QVERIFY(QTest::qWaitForWindowExposed(window, kPatience));
            expected << QLatin1String(step.window);
            QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
        }

        // The background, the title, the panel between its buttons, and a button that only
        // brings an open window to the front.
        ClickAndWait(front, Control<QWidget>(front, "imgBg"), QPoint(4, front->height() - 4));
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
        ClickAndWait(front, Control<QWidget>(front, "lblName"), QPoint(4, 4));
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
        auto *panel = Control<QWidget>(front, "frmRemote");
        ClickAndWait(front, panel, QPoint(panel->width() / 2, 2));
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
        ClickAndWait(front, Button(front, "Command1"));
        expected.move(expected.indexOf(u"frmMain"_s), expected.size() - 1);
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);

        // The user brings the gem window to the front from the taskbar; the front screen, clicked
        // then, keeps that order.
        QWidget *gems = windows.Find(u"frmGemz"_s);
        ActivateFromTaskbar(Connection(), Root(), Id(gems));
        QTRY_VERIFY_WITH_TIMEOUT(gems->isActiveWindow(), kPatience);
        expected.move(expected.indexOf(u"frmGemz"_s), expected.size() - 1);
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
        ClickAndWait(front, Control<QWidget>(front, "imgBg"), QPoint(4, front->height() - 4));
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);

        // "Version 1.0" opens the notes on top of everything.
        ClickAndWait(front, Button(front, "Command6"));
        QWidget *notes = windows.Find(u"frmNotes"_s);
        QVERIFY(notes);
        QVERIFY(QTest::qWaitForWindowExposed(notes, kPatience));
        expected << u"frmNotes"_s;
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerOrder(windows), expected, kPatience);
    }

    // The minimise step and a taskbar bringing the front screen back: the windows the step
    // leaves open stay in view throughout, and come back above the restored front screen, which
    // is itself above other programs' windows.
    void minimisedAndRestoredFromTheTaskbar()
    {
        front = ShowFront();
        ClickAndWait(front, Button(front, "Command9"));
        ClickAndWait(front, Button(front, "Command5"));
        ClickAndWait(front, Button(front, "Command1"));
        QTRY_COMPARE_WITH_TIMEOUT(
            WindowManagerOrder(windows),
            QStringList({u"frmFront"_s, u"frmHelp"_s, u"frmMerc"_s, u"frmMain"_s}), kPatience);

        ClickAndWait(front, Button(front, "Command7"));
        QTRY_VERIFY_WITH_TIMEOUT(front->isMinimized(), kPatience);
        // Minimised, it has a taskbar entry to be brought back from.
        QTRY_COMPARE_WITH_TIMEOUT(States(front), QStringList{u"HIDDEN"_s}, kPatience);
        QVERIFY(!windows.IsLoaded(u"frmMain"_s));
        for (const char *name : {"frmHelp", "frmMerc"}) {
            QWidget *window = windows.Find(QLatin1String(name));
            QVERIFY2(window && window->isVisible(), name);
            QCOMPARE(States(window), QStringList());
        }

        OtherProgram other;
        other.activate();
        QTRY_COMPARE_WITH_TIMEOUT(
            WindowManagerOrder(windows),
            QStringList({u"frmFront"_s, u"frmHelp"_s, u"frmMerc"_s, u"other"_s}), kPatience);

        ActivateFromTaskbar(Connection(), Root(), Id(front));
        QTRY_VERIFY_WITH_TIMEOUT(!front->isMinimized(), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(States(front), QStringList{u"SKIP_TASKBAR"_s}, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(
            WindowManagerOrder(windows),
            QStringList({u"other"_s, u"frmFront"_s, u"frmHelp"_s, u"frmMerc"_s}), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(front->isActiveWindow(), kPatience);
    }

    // Alt+F4 on the front screen ends the program, as its exit button does: the program itself,
    // started as a user starts it.
    void altF4OnTheFrontScreenEndsTheProgram()
    {
        QProcess program;
        program.setProgram(QString::fromUtf8(ENCYCLOPEDIA_PROGRAM));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start();
        QVERIFY(program.waitForStarted());
        const auto theFront = [&program]() -> xcb_window_t {
            for (quint32 id : Values(Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
                if (Values(id, "_NET_WM_PID", XCB_ATOM_CARDINAL).value(0) ==
                        quint32(program.processId()) &&
                    Text(id, "WM_NAME") == "Varnholm Encyclopedia")
                    return id;
            }
            return 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(theFront() != 0, kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(Values(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0),
                                  theFront(), kPatience);

        RealKey(0xffc1 /* F4 */, 0xffe9 /* Alt_L */);
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, kPatience);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestDesktopSession)
#include "x11_desktop.moc"
