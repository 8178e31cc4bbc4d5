// The Windows program under Wine, on a desktop of its own: a virtual X display with the openbox
// window manager (tests/openbox-session.sh), run by tools/windows/test. Wine shows the program's
// windows as X11 windows, so the window manager raises, minimises and restores them as on a
// desktop, and the test reads the outcome from the X server: which windows are mapped, their
// stacking order (_NET_CLIENT_LIST_STACKING) and their taskbar state. Pointer and keys go through
// the X server, as a user's do.
//
// The program is a separate Windows process: the test cannot reach its widgets. It knows the
// windows by their captions and finds the buttons where the front screen lays them out for this
// screen, both read from the same windows made here, hidden. The program's own messages do not
// reach the terminal under Wine: what it did is read from the X server, its exit status and the
// file it writes.
//
//   ENCYCLOPEDIA_WINE        the command that runs a Windows program (tools/windows/wine)
//   ENCYCLOPEDIA_PROGRAM_EXE the program, tervalos-encyclopedia.exe
//   ENCYCLOPEDIA_CONFIG_DIR  where the program keeps its files there (its AppConfigLocation,
//                            %LOCALAPPDATA%\tervalos-encyclopedia), as a folder of this machine
#include "testsupport.h"
#include "x11support.h"

#include "app/frmFront.h"
#include "app/windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QProcess>
#include <QPushButton>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;
using namespace X11;

namespace {

// The program under Wine starts in seconds on a quiet machine.
constexpr int kStartPatience = 120000;

// Where a window is on the display: its top left corner and its size.
QRect Geometry(xcb_window_t window)
{
    xcb_connection_t *c = Connection();
    auto *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    auto *origin = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr);
    QRect rect;
    if (geometry && origin)
        rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    return rect;
}

} // namespace

class TestWindowsProgram : public QObject {
    Q_OBJECT

    // The program's windows, made here and never shown: their captions, and where the front
    // screen puts its buttons.
    Windows::Registry windows;
    QHash<QByteArray, QString> names; // caption → window name
    frmFront *layout = nullptr;

    QProcess program;
    // From tools/windows/test (see the top of this file).
    QString wine, exe, configFolder;

    // The program's window of that name on the display (managed by the window manager), or 0.
    xcb_window_t Find(const QString &name) const
    {
        for (quint32 id : Values(Root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            if (names.value(Text(id, "_NET_WM_NAME")) == name)
                return id;
        }
        return 0;
    }

    // The window manager's stacking order, bottom first: the program's windows by name, any
    // other window as "other".
    QStringList Order() const
    {
        QStringList order;
        for (quint32 id : Values(Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW))
            order << names.value(Text(id, "_NET_WM_NAME"), u"other"_s);
        return order;
    }

    // The planner's saved state as the program has written it, or nothing.
    QString SavedState() const
    {
        QFile state(QDir(configFolder).filePath(u"planner.ini"_s));
        return state.open(QIODevice::ReadOnly) ? QString::fromUtf8(state.readAll()) : QString();
    }

    // Whether the order has settled as expected: right, and still right a quarter of a second
    // later. The program raises its windows one after the other, and under Wine each goes just
    // under the front screen before it goes on top (Platform::RaiseAbove), so an order read in
    // the middle of that can be right and then wrong again a moment later.
    bool OrderSettledAs(const QStringList &expected) const
    {
        if (Order() != expected)
            return false;
        QTest::qWait(250);
        return Order() == expected;
    }
    QByteArray OrderText() const { return Order().join(u", "_s).toUtf8(); }

    // A click on the program's front screen, at a point of a control of it as it is laid out.
    void ClickOnFront(const char *control, QPoint point)
    {
        const xcb_window_t front = Find(u"frmFront"_s);
        QVERIFY(front);
        auto *widget = Control<QWidget>(layout, control);
        QVERIFY(widget);
        RealClick(Geometry(front).topLeft() + widget->mapTo(layout, point));
    }
    void ClickOnFront(const char *control)
    {
        auto *widget = Control<QWidget>(layout, control);
        QVERIFY(widget);
        ClickOnFront(control, widget->rect().center());
    }

    // A click on a control of another of the program's windows, as that window is laid out at
    // its first size.
    void ClickIn(const QString &window, const char *control)
    {
        const xcb_window_t shown = Find(window);
        QVERIFY(shown);
        QWidget *made = windows.Find(window);
        QVERIFY(made);
        auto *widget = Control<QWidget>(made, control);
        QVERIFY(widget);
        RealClick(Geometry(shown).topLeft() + widget->mapTo(made, widget->rect().center()));
    }

    // A button of the panel that opens a window, clicked until the window is there: the panel
    // shows half a second after the front screen, and a click before it lands on the
    // background, which opens nothing.
    void OpenFromPanel(const char *button, const QString &window)
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (Find(window))
                    return true;
                ClickOnFront(button);
                return QTest::qWaitFor([&] { return Find(window) != 0; }, 2000);
            }(),
            kPatience);
    }

    void Start()
    {
        // Afresh: a planner that opens without a saved state.
        QDir(configFolder).removeRecursively();
        program.setProgram(wine);
        program.setArguments({exe});
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // This test's own platform (xcb) is not the Windows program's: tools/windows/wine hands
        // the QT_ variables on to it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        program.setProcessEnvironment(environment);
        QElapsedTimer started;
        started.start();
        program.start();
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Find(u"frmFront"_s) != 0, kStartPatience);
        // For information only: Wine's start-up is no measure of Windows'.
        qInfo("the front screen was on the display %lld ms after Wine was started",
              started.elapsed());
        // Not checked here, unlike on Linux: that the front screen is the active window at once.
        // Wine (8) keeps a program's activation of its own window to itself and asks the window
        // manager nothing, and openbox does not give the focus by itself to a new window that
        // has no taskbar entry; the first click on the front screen activates it.
    }

    void WaitForTheEnd()
    {
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, kPatience);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        wine = qEnvironmentVariable("ENCYCLOPEDIA_WINE");
        exe = qEnvironmentVariable("ENCYCLOPEDIA_PROGRAM_EXE");
        configFolder = qEnvironmentVariable("ENCYCLOPEDIA_CONFIG_DIR");
        if (wine.isEmpty() || exe.isEmpty() || !configFolder.endsWith(u"/tervalos-encyclopedia"_s))
            QFAIL("run through tools/windows/test, which says where Wine and the program are");
        if (!Connection())
            QSKIP("needs an X11 display");
        QVERIFY(QTest::qWaitFor(WindowManagerRunning, kPatience));
        QVERIFY(QTest::qWaitFor(ManagesNewWindows, kPatience));
        for (const char *name :
             {"frmFront", "frmMain", "frmRuneWord", "frmGemz", "frmMerc", "frmHelp", "frmPlanner"})
            names.insert(windows.Load(QLatin1String(name))->windowTitle().toUtf8(),
                         QLatin1String(name));
        // Laid out for this screen, as the program does half a second after it starts.
        layout = static_cast<frmFront *>(windows.Find(u"frmFront"_s));
        auto *panel = Control<QGroupBox>(layout, "frmRemote");
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisibleTo(layout), kPatience);
    }
    void init() { FailOnWarnings(); }
    // A test that failed half-way leaves its program running, which would be on the desktop of
    // the next one: ended here. Killing the process started here would only end the script that
    // runs Wine (tools/windows/wine), not the Windows program; Wine's server ends every process
    // of the prefix, which is this test's own (tools/windows/test runs nothing else in it).
    void cleanup()
    {
        if (program.state() == QProcess::NotRunning)
            return;
        QProcess::execute(u"wineserver"_s, {u"-k"_s});
        if (!program.waitForFinished(kPatience)) {
            program.kill();
            program.waitForFinished();
        }
        QTRY_VERIFY_WITH_TIMEOUT(Find(u"frmFront"_s) == 0, kPatience);
    }

    // The front screen covers the screen up to the taskbar (tools/windows/test gives the desktop
    // one) without a taskbar entry of its own; the windows opened from its
    // panel and the planner (Ctrl+F) have theirs, and stay above it whatever is clicked on it.
    // The planner keeps what was typed in it in the user's configuration folder.
    void windowsStayAboveTheFrontScreen()
    {
        Start();
        const xcb_window_t front = Find(u"frmFront"_s);
        QTRY_COMPARE_WITH_TIMEOUT(Geometry(front), qGuiApp->primaryScreen()->availableGeometry(),
                                  kPatience);
        QCOMPARE(States(front), QStringList{u"SKIP_TASKBAR"_s});

        QStringList expected{u"frmFront"_s};
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
        const struct {
            const char *button;
            const char *window;
        } opened[] = {
            {"Command1", "frmMain"}, {"Command2", "frmRuneWord"}, {"Command3", "frmGemz"}};
        for (const auto &step : opened) {
            OpenFromPanel(step.button, QLatin1String(step.window));
            expected << QLatin1String(step.window);
            QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
            QCOMPARE(States(Find(QLatin1String(step.window))), QStringList());
        }

        // Ctrl+F, in the gem window that has just opened: the planner, where the user types a
        // search.
        QTRY_COMPARE_WITH_TIMEOUT(Values(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0),
                                  Find(u"frmGemz"_s), kPatience);
        RealKey('f', 0xffe3 /* Control_L */);
        QTRY_VERIFY_WITH_TIMEOUT(Find(u"frmPlanner"_s) != 0, kStartPatience);
        expected << u"frmPlanner"_s;
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
        QCOMPARE(States(Find(u"frmPlanner"_s)), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(Values(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0),
                                  Find(u"frmPlanner"_s), kPatience);
        // Typed where the user types it, the search box clicked first: Wine keeps its own idea
        // of which window has the keyboard, which a window manager's activation alone may not
        // change.
        ClickIn(u"frmPlanner"_s, "txtSearch");
        for (const char key : QByteArray("spirit"))
            RealKey(xcb_keysym_t(key));
        // Saved half a second after it is typed, before the user goes on: under Wine, keys still
        // on their way when a click activates another window go to that window.
        QTRY_VERIFY2_WITH_TIMEOUT(SavedState().contains(u"\nSearch = spirit\n"_s),
                                  qPrintable(SavedState()), kPatience);

        // The background, the title and the panel between its buttons: the window manager
        // raises the front screen, and the program puts the others back above it in their order.
        ClickOnFront("imgBg", QPoint(4, layout->height() - 4));
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
        ClickOnFront("lblName", QPoint(4, 4));
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
        ClickOnFront("frmRemote", QPoint(Control<QWidget>(layout, "frmRemote")->width() / 2, 2));
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);
        // A button that only brings an open window to the front.
        ClickOnFront("Command1");
        expected.move(expected.indexOf(u"frmMain"_s), expected.size() - 1);
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs(expected), OrderText(), kPatience);

        // The exit button ends the program, which has written the planner's state, atomically,
        // in the user's configuration folder.
        ClickOnFront("Command8");
        WaitForTheEnd();
        QFile state(QDir(configFolder).filePath(u"planner.ini"_s));
        QVERIFY2(state.open(QIODevice::ReadOnly), qPrintable(state.fileName()));
        const QString saved = QString::fromUtf8(state.readAll());
        QVERIFY2(saved.contains(u"\nSearch = spirit\n"_s), qPrintable(saved));
        QCOMPARE(QDir(configFolder).entryList(QDir::Files), QStringList{u"planner.ini"_s});
    }

    // The minimise step: the front screen goes to the taskbar, the windows the step unloads
    // close, the others stay in view; brought back from the taskbar, it leaves the taskbar again
    // under the windows that stayed. Alt+F4 on it ends the program.
    void minimisedAndRestoredFromTheTaskbar()
    {
        Start();
        const xcb_window_t front = Find(u"frmFront"_s);
        OpenFromPanel("Command9", u"frmHelp"_s);
        OpenFromPanel("Command5", u"frmMerc"_s);
        OpenFromPanel("Command1", u"frmMain"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(
            OrderSettledAs({u"frmFront"_s, u"frmHelp"_s, u"frmMerc"_s, u"frmMain"_s}), OrderText(),
            kPatience);

        ClickOnFront("Command7");
        QTRY_COMPARE_WITH_TIMEOUT(States(front), QStringList{u"HIDDEN"_s}, kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(Find(u"frmMain"_s) == 0, kPatience);
        for (const QString &name : {u"frmHelp"_s, u"frmMerc"_s})
            QCOMPARE(States(Find(name)), QStringList());

        ActivateFromTaskbar(Connection(), Root(), front);
        QTRY_COMPARE_WITH_TIMEOUT(States(front), QStringList{u"SKIP_TASKBAR"_s}, kPatience);
        QTRY_VERIFY2_WITH_TIMEOUT(OrderSettledAs({u"frmFront"_s, u"frmHelp"_s, u"frmMerc"_s}),
                                  OrderText(), kPatience);

        // Brought back from the taskbar, it is the active window: Alt+F4 goes to it. (Under
        // Wine a click on it does not make it active: openbox does not give the focus to a
        // window without a taskbar entry that Wine calls full-screen, whatever asks.)
        QTRY_COMPARE_WITH_TIMEOUT(Values(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value(0),
                                  front, kPatience);
        RealKey(0xffc1 /* F4 */, 0xffe9 /* Alt_L */);
        WaitForTheEnd();
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestWindowsProgram)
#include "wine_desktop.moc"
