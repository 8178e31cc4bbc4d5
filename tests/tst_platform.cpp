// The platform the program asks for, from the session's environment; and natively on Wayland,
// the windows opened over the front screen as its transient dialogs: made, closed, unloaded and
// minimised away exactly as elsewhere.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QProcessEnvironment>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The hints of a window's flags, without its kind and without the mark that they were chosen.
Qt::WindowFlags Hints(Qt::WindowFlags flags)
{
    return flags & ~Qt::WindowType_Mask & ~Qt::CustomizeWindowHint;
}

// The windows opened over the front screen: all but the front screen and the hidden bank.
QStringList OverFront()
{
    return Windows::Names(Windows::Reach::User) + Windows::Names(Windows::Reach::NotOffered);
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup()
    {
        windows.UnloadAll();
        windows.SetDialogsOverFront(false);
    }

    void choosesXcbWhereAnXServerIs_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "-" for unset
        QTest::addColumn<QString>("display");  // DISPLAY; "-" for unset
        QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY; "-" for unset
        QTest::addColumn<QByteArray>("chosen");

        QTest::newRow("X11 session") << u"-"_s << u":0"_s << u"-"_s << "xcb"_ba;
        QTest::newRow("Wayland session with XWayland")
            << u"-"_s << u":1"_s << u"wayland-0"_s << "xcb;wayland"_ba;
        QTest::newRow("Wayland session without an X server")
            << u"-"_s << u"-"_s << u"wayland-0"_s << QByteArray();
        QTest::newRow("no display at all") << u"-"_s << u"-"_s << u"-"_s << QByteArray();
        QTest::newRow("empty platform counts as unset")
            << u""_s << u":0"_s << u"wayland-0"_s << "xcb;wayland"_ba;
        QTest::newRow("empty display counts as unset")
            << u"-"_s << u""_s << u"wayland-0"_s << QByteArray();
        QTest::newRow("user's wayland wins over XWayland")
            << u"wayland"_s << u":1"_s << u"wayland-0"_s << QByteArray();
        QTest::newRow("user's xcb kept") << u"xcb"_s << u":0"_s << u"-"_s << QByteArray();
        QTest::newRow("user's offscreen wins over X11")
            << u"offscreen"_s << u":0"_s << u"-"_s << QByteArray();
    }

    void choosesXcbWhereAnXServerIs()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QByteArray, chosen);
        QProcessEnvironment environment;
        environment.insert(u"HOME"_s, u"/home/user"_s);
        environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
        const auto set = [&environment](const QString &name, const QString &value) {
            if (value != u"-"_s)
                environment.insert(name, value);
        };
        set(u"QT_QPA_PLATFORM"_s, platform);
        set(u"DISPLAY"_s, display);
        set(u"WAYLAND_DISPLAY"_s, wayland);
#ifdef Q_OS_WIN
        // Windows has its own platform alone: a DISPLAY (Wine passes the X server's through)
        // chooses nothing.
        chosen.clear();
#endif
        QCOMPARE(Platform::Choose(environment), chosen);
    }

    void dialogsOverTheFrontOnWaylandOnly_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("dialogs");
        QTest::newRow("wayland") << u"wayland"_s << true;
        QTest::newRow("wayland-egl") << u"wayland-egl"_s << true;
        QTest::newRow("xcb") << u"xcb"_s << false;
        QTest::newRow("offscreen") << u"offscreen"_s << false;
        QTest::newRow("unknown") << u""_s << false;
    }

    void dialogsOverTheFrontOnWaylandOnly()
    {
        QFETCH(QString, platform);
        QFETCH(bool, dialogs);
        QCOMPARE(Platform::NeedsDialogsOverFront(platform), dialogs);
    }

    // As dialogs of the front screen the windows keep the title bar and border they have as
    // ordinary windows; the front screen and the hidden bank stay ordinary windows.
    void windowsBecomeDialogsOfTheFrontKeepingTheirBorders()
    {
        QHash<QString, Qt::WindowFlags> ordinary;
        for (const QString &name : Windows::Names()) {
            QWidget *window = windows.Load(name);
            QVERIFY(window);
            QCOMPARE(window->parentWidget(), nullptr);
            ordinary.insert(name, window->windowFlags());
        }
        windows.UnloadAll();

        windows.SetDialogsOverFront(true);
        // Without the front screen there is nothing to be a dialog of.
        QWidget *alone = windows.Load(u"frmGemz"_s);
        QCOMPARE(alone->windowType(), Qt::Window);
        QCOMPARE(alone->parentWidget(), nullptr);
        windows.Unload(u"frmGemz"_s);

        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        for (const QString &name : Windows::Names()) {
            const bool hidden = Windows::ReachOf(name) == Windows::Reach::LoadedOnly;
            QWidget *window = hidden ? windows.Load(name) : windows.Show(name);
            QVERIFY(window);
            QVERIFY2(hidden || QTest::qWaitForWindowExposed(window), qPrintable(name));
            QCOMPARE(Hints(window->windowFlags()), Hints(ordinary.value(name)));
            if (OverFront().contains(name)) {
                QCOMPARE(window->windowType(), Qt::Dialog);
                QCOMPARE(window->parentWidget(), front);
                QVERIFY(window->isWindow());
                // Still a window of its own, with its own size, not a pane of the front screen.
                QVERIFY(window->windowHandle());
                QVERIFY(window->windowHandle() != front->windowHandle());
                QCOMPARE(window->windowHandle()->transientParent(), front->windowHandle());
            } else {
                QCOMPARE(window->windowFlags(), ordinary.value(name));
                QCOMPARE(window->parentWidget(), nullptr);
            }
        }
    }

    // The close box unloads that window alone, once; the front screen and the others stay.
    void closeBoxUnloadsTheDialogOnly()
    {
        windows.SetDialogsOverFront(true);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        int destroyed = 0;
        QWidget *gems = windows.Show(u"frmGemz"_s);
        QWidget *help = windows.Show(u"frmHelp"_s);
        QVERIFY(gems && help);
        connect(gems, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        QVERIFY(QTest::qWaitForWindowExposed(gems));
        QVERIFY(gems->close());
        QVERIFY(!windows.IsLoaded(u"frmGemz"_s));
        QTRY_COMPARE(destroyed, 1);
        QVERIFY(windows.IsLoaded(u"frmHelp"_s));
        QVERIFY(help->isVisible());
        QVERIFY(front->isVisible());
        // Shown again: a new dialog of the front screen.
        QWidget *again = windows.Show(u"frmGemz"_s);
        QCOMPARE(again->parentWidget(), front);
        QVERIFY(again->isVisible());
    }

    // The minimise step unloads its list, each window once, and leaves the others loaded.
    void minimiseStepUnloadsItsListOnly()
    {
        windows.SetDialogsOverFront(true);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QStringList destroyed;
        QObject watch;
        for (const Windows::Facts &facts : Windows::Table()) {
            if (facts.reach == Windows::Reach::Start)
                continue;
            const QString name = facts.Name();
            QWidget *window =
                facts.reach == Windows::Reach::LoadedOnly ? windows.Load(name) : windows.Show(name);
            QVERIFY2(window, qPrintable(facts.Name()));
            connect(window, &QObject::destroyed, &watch, [&destroyed, name] { destroyed << name; });
        }
        Click(Button(front, "Command7"));

        QVERIFY(front->isMinimized());
        QVERIFY(front->HasTaskbarEntry());
        const QStringList unloaded = Windows::MinimiseStepUnloads();
        QCOMPARE(destroyed, unloaded);
        for (const QString &name : Windows::Names())
            QCOMPARE(windows.IsLoaded(name), !unloaded.contains(name));

        RestoreFromTaskbar(front);
        QVERIFY(!front->isMinimized());
        for (const QString &name : OverFront()) {
            if (!unloaded.contains(name))
                QVERIFY2(windows.Find(name)->isVisible(), qPrintable(name));
        }
        QCOMPARE(destroyed, unloaded);
    }

    // Enter on the front screen opens the gems as its dialog; Escape there closes nothing.
    void enterAndEscapeOnTheFront()
    {
        windows.SetDialogsOverFront(true);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QWidget *help = windows.Show(u"frmHelp"_s);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        QTest::keyClick(front, Qt::Key_Return);
        QWidget *gems = windows.Find(u"frmGemz"_s);
        QVERIFY(gems);
        QCOMPARE(gems->parentWidget(), front);
        QTRY_VERIFY(gems->isVisible());

        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        QTest::keyClick(front, Qt::Key_Escape);
        QVERIFY(front->isVisible());
        QVERIFY(windows.IsLoaded(u"frmGemz"_s) && gems->isVisible());
        QVERIFY(windows.IsLoaded(u"frmHelp"_s) && help->isVisible());
    }

    // Ctrl+F in any window, the front screen or one of its dialogs, opens the one planner, as a
    // dialog of the front screen.
    void ctrlFOpensThePlannerOverTheFront_data()
    {
        QTest::addColumn<QString>("window");
        for (const Windows::Facts &facts : Windows::Table()) {
            if (facts.reach != Windows::Reach::LoadedOnly)
                QTest::newRow(facts.type->className()) << facts.Name();
        }
    }

    void ctrlFOpensThePlannerOverTheFront()
    {
        QFETCH(QString, window);
        windows.SetDialogsOverFront(true);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QWidget *from = ShowWindow(windows, window);
        QVERIFY(from);
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        QWidget *planner = windows.Find(u"frmPlanner"_s);
        QVERIFY2(planner, "Ctrl+F showed no planner");
        QVERIFY(planner->isVisible());
        QCOMPARE(planner->windowType(), Qt::Dialog);
        QCOMPARE(planner->parentWidget(), front);
        QTRY_COMPARE(QApplication::activeWindow(), planner);
    }

    // Unloading everything, the front screen first (as the program ends), destroys each window
    // once and forgets it.
    void unloadAllDestroysEachWindowOnce()
    {
        windows.SetDialogsOverFront(true);
        QVERIFY(ShowFrontWithPanel(windows));
        QHash<QString, int> destroyed;
        for (const QString &name : Windows::Names()) {
            QWidget *window = windows.Load(name);
            QVERIFY(window);
            connect(window, &QObject::destroyed, this, [&destroyed, name] { ++destroyed[name]; });
        }
        windows.UnloadAll();
        for (const QString &name : Windows::Names()) {
            QCOMPARE(destroyed.value(name), 1);
            QVERIFY(!windows.IsLoaded(name));
        }
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
