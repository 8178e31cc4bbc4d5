// The front screen on a screen that changes: moved to another monitor, or its monitor given a new
// resolution, it covers the screen it is on and lays out its title, picture and panel for that
// size, as at start. Two screens side by side, from the offscreen platform's configuration.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "planner/frmPlanner.h"

#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The screen of that name: "left" (the primary one) or "right".
QScreen *Screen(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qWarning("no screen named %s", qPrintable(name));
    return nullptr;
}

// The part a fresh process of this test plays, if any.
QByteArray Role() { return qgetenv("SCREENS_ROLE"); }

// The planner's window as its saved state records it: the frame's corner and the inside's size.
QRect Place(QWidget *planner) { return QRect(planner->pos(), planner->size()); }

// The planner's tests need screens that hold it at its smallest: at twice the density the
// screens below are 512 by 384 and 800 by 600 logical pixels, and it is 812 by 544.
bool ScreensHoldThePlanner()
{
    const QSize smallest(Twips(12180), Twips(8160));
    const auto screens = QGuiApplication::screens();
    return std::all_of(screens.begin(), screens.end(), [&smallest](const QScreen *screen) {
        return screen->availableGeometry().width() >= smallest.width() &&
               screen->availableGeometry().height() >= smallest.height();
    });
}

constexpr char kScreensTooSmall[] =
    "the screens are smaller than the planner at this density (the test's screens are 1024 by "
    "768 and 1600 by 1200 pixels)";

void WriteState(const PlannerState &state)
{
    const QString path = PlannerStateFile::DefaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(PlannerStateText(state)) < 0)
        qWarning("cannot write %s", qPrintable(path));
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

    // The front screen laid out for a screen of that geometry: covers it, the picture fills
    // it, the title runs across it below the middle, the panel stands in its top right corner.
    static void checkLaidOutFor(frmFront *front, QRect screen)
    {
        auto *background = Control<Image>(front, "imgBg");
        auto *title = Control<Label>(front, "lblName");
        auto *panel = Control<QGroupBox>(front, "frmRemote");
        QVERIFY(background && title && panel);
        const double w = PixelsToTwips(screen.width());
        const double h = PixelsToTwips(screen.height());
        QCOMPARE(front->geometry(), screen);
        QCOMPARE(background->geometry(), QRect(QPoint(0, 0), screen.size()));
        QCOMPARE(title->geometry(), QRect(0, Twips(h / 2 + 250), screen.width(),
                                          std::max(Twips(500), title->fontMetrics().height())));
        QCOMPARE(panel->geometry(), QRect(Twips(w - 2295), 0, Twips(2295), Twips(3735)));
        QVERIFY(panel->isVisible());
    }

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    void theScreensAreThere()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen(), Screen(u"left"_s));
        QVERIFY(Screen(u"right"_s));
        QVERIFY(Screen(u"left"_s)->size() != Screen(u"right"_s)->size());
    }

    // Moved to the other monitor: it covers that one, laid out again for its size.
    void followsTheFrontToAnotherScreen()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QScreen *left = Screen(u"left"_s);
        QScreen *right = Screen(u"right"_s);
        checkLaidOutFor(front, left->geometry());

        front->windowHandle()->setScreen(right);
        QTRY_COMPARE(front->screen(), right);
        checkLaidOutFor(front, right->geometry());
        QVERIFY(front->isVisible());

        // Back again.
        front->windowHandle()->setScreen(left);
        QTRY_COMPARE(front->screen(), left);
        checkLaidOutFor(front, left->geometry());
        QVERIFY(!Control<QTimer>(front, "Timer1")->isActive());
    }

    // The screen it is on gets a new resolution (the platform reports it through the screen's
    // change signal, which carries the new geometry); a screen it has left no longer moves it.
    void followsANewResolution()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QScreen *left = Screen(u"left"_s);
        QScreen *right = Screen(u"right"_s);
        const QRect smaller(left->geometry().topLeft(), left->geometry().size() * 3 / 4);
        emit left->geometryChanged(smaller);
        checkLaidOutFor(front, smaller);

        front->windowHandle()->setScreen(right);
        QTRY_COMPARE(front->screen(), right);
        checkLaidOutFor(front, right->geometry());
        emit left->geometryChanged(left->geometry());
        checkLaidOutFor(front, right->geometry());
        const QRect larger(right->geometry().topLeft(), right->geometry().size() * 5 / 4);
        emit right->geometryChanged(larger);
        checkLaidOutFor(front, larger);
    }

    // Before the start-up step the front screen only covers the new screen; the layout waits
    // for the step, which runs once as it always does.
    void beforeTheStartUpStepTheLayoutWaits()
    {
        auto *front = windows.Show<frmFront>();
        QVERIFY(front);
        QVERIFY(QTest::qWaitForWindowExposed(front));
        auto *timer = Control<QTimer>(front, "Timer1");
        auto *panel = Control<QGroupBox>(front, "frmRemote");
        auto *title = Control<Label>(front, "lblName");
        QVERIFY(timer && panel && title);
        if (!timer->isActive())
            QSKIP("the window took longer to show than the start-up step's half second");
        QScreen *right = Screen(u"right"_s);
        front->windowHandle()->setScreen(right);
        QTRY_COMPARE(front->geometry(), right->geometry());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!panel->isVisible());
        QCOMPARE(title->geometry(), TwipRect(4200, 3480, 3495, 375));

        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!timer->isActive());
        checkLaidOutFor(front, right->geometry());
    }

    // The planner opens where the user left it, within the screen it opens on: a place that
    // fits as it was, one larger than its screen made to fit, one on a screen that is gone on
    // the first.
    void plannerOpensWhereItWasLeft_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("asSaved");
        QTest::newRow("as left, on the second screen")
            << QRect(1100, 50, 1000, 700) << u"right"_s << true;
        QTest::newRow("larger than its screen")
            << QRect(1100, 50, 3000, 2000) << u"right"_s << false;
        QTest::newRow("past the screen's edge")
            << QRect(2400, 1000, 900, 600) << u"right"_s << false;
        QTest::newRow("on a screen that is gone")
            << QRect(5000, 3000, 900, 600) << u"left"_s << false;
    }

    void plannerOpensWhereItWasLeft()
    {
        if (!ScreensHoldThePlanner())
            QSKIP(kScreensTooSmall);
        QFETCH(QRect, saved);
        QFETCH(QString, screen);
        QFETCH(bool, asSaved);
        ForgetSavedState();
        PlannerState state;
        state.Place.Normal = saved;
        WriteState(state);
        auto *planner = windows.Show<frmPlanner>();
        QVERIFY(planner);
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        const QRect area = Screen(screen)->availableGeometry();
        QTRY_VERIFY2(area.contains(Place(planner)), qPrintable(screen));
        QVERIFY(planner->size().width() >= planner->minimumSize().width());
        QVERIFY(planner->size().height() >= planner->minimumSize().height());
        if (asSaved)
            QCOMPARE(Place(planner), saved);
        else if (saved.width() <= area.width())
            QCOMPARE(planner->width(), saved.width());
        else
            QCOMPARE(planner->width(), area.width());
        windows.UnloadAll();
        ForgetSavedState();
    }

    // Left maximised, it opens maximised on the screen it was on, the divider where it stood.
    void plannerOpensMaximised()
    {
        if (!ScreensHoldThePlanner())
            QSKIP(kScreensTooSmall);
        ForgetSavedState();
        PlannerState state;
        state.Place = {QRect(1100, 50, 1000, 700), true, 900};
        WriteState(state);
        auto *planner = windows.Show<frmPlanner>();
        QVERIFY(planner);
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        QTRY_VERIFY(planner->isMaximized());
        QTRY_COMPARE(planner->frameGeometry(), Screen(u"right"_s)->availableGeometry());
        QTRY_COMPARE(Control<QWidget>(planner, "fraWords")->width(), 900);
        // Made normal again, it takes the size and place it had before.
        planner->showNormal();
        QTRY_COMPARE(Place(planner), QRect(1100, 50, 1000, 700));
        windows.UnloadAll();
        ForgetSavedState();
    }

    // Through fresh processes: the planner moved to the second screen, made larger and its
    // divider moved from the keyboard, then closed; a new run opens it there, as large, with the
    // divider where it was.
    void plannerPlaceThroughFreshProcesses()
    {
        if (!ScreensHoldThePlanner())
            QSKIP(kScreensTooSmall);
        if (Role() == "leave")
            return leavePlanner();
        if (Role() == "find")
            return findPlanner();
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QString listWidth;
        const auto run = [&config, &listWidth](const char *role) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"SCREENS_CONFIG"_s, config.path());
            // (Windows has no variable for the folder: there the fresh process takes this one's
            // place in Qt's folder for tests.)
            environment.insert(u"SCREENS_ORGANISATION"_s, QCoreApplication::organizationName());
            environment.insert(u"SCREENS_ROLE"_s, QString::fromLatin1(role));
            environment.insert(u"SCREENS_LIST"_s, listWidth);
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {u"plannerPlaceThroughFreshProcesses"_s});
            const bool ended = child.waitForFinished(120000);
            const QByteArray output = child.readAll();
            if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                qInfo("the %s process:\n%s", role, output.constData());
            return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        };
        QVERIFY(run("leave"));
#ifdef Q_OS_WIN
        QFile file(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                   u"/planner.ini"_s);
#else
        QFile file(config.filePath(u"tervalos-encyclopedia/planner.ini"_s));
#endif
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("\n[Window]\nLeft = 1100\nTop = 50\nWidth = 1200\nHeight = 800\n"
                               "Maximised = no\nList = "),
                 text.constData());
        listWidth = QString::fromUtf8(text).section(u"\nList = "_s, 1).section(u'\n', 0, 0);
        QVERIFY(run("find"));
    }

private:
    static constexpr int kDividerSteps = 5;

    void leavePlanner()
    {
        auto *planner = windows.Show<frmPlanner>();
        QVERIFY(planner && QTest::qWaitForWindowExposed(planner));
        planner->resize(1200, 800);
        planner->move(1100, 50);
        QTRY_COMPARE(Place(planner), QRect(1100, 50, 1200, 800));
        QWidget *handle = Control<QSplitter>(planner, "splWords")->handle(1);
        handle->setFocus(Qt::TabFocusReason);
        const int before = Control<QWidget>(planner, "fraWords")->width();
        for (int step = 0; step < kDividerSteps; ++step)
            QTest::keyClick(handle, Qt::Key_Right);
        QCOMPARE(Control<QWidget>(planner, "fraWords")->width(),
                 before + kDividerSteps * Twips(120));
        windows.UnloadAll();
    }

    void findPlanner()
    {
        auto *planner = windows.Show<frmPlanner>();
        QVERIFY(planner && QTest::qWaitForWindowExposed(planner));
        QCOMPARE(Place(planner), QRect(1100, 50, 1200, 800));
        QCOMPARE(planner->screen(), Screen(u"right"_s));
        // The divider where it stood when the planner closed.
        const int listWidth = qEnvironmentVariableIntValue("SCREENS_LIST");
        QVERIFY(listWidth > Twips(6480) + kDividerSteps * Twips(120));
        QCOMPARE(Control<QWidget>(planner, "fraWords")->width(), listWidth);
        windows.UnloadAll();
    }
};

// The offscreen platform with two screens of different sizes, side by side: a configuration
// file named on the platform argument, which wins over the test's QT_QPA_PLATFORM.
int main(int argc, char *argv[])
{
    const TestSupport::ConfigHome configHome;
    // A fresh process of the test: the configuration of the one that ran it.
    if (!Role().isEmpty()) {
        qputenv("XDG_CONFIG_HOME", qgetenv("SCREENS_CONFIG"));
#ifdef Q_OS_WIN
        QCoreApplication::setOrganizationName(qEnvironmentVariable("SCREENS_ORGANISATION"));
#endif
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(u"screens.json"_s);
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        qFatal("cannot write the screens' configuration");
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768},
        {"name": "right", "x": 1024, "y": 0, "width": 1600, "height": 1200}]})");
    file.close();
#ifdef Q_OS_WIN
    // The platform's arguments are parted by colons, as a Windows path is after its drive: the
    // file is named from its own folder.
    QDir::setCurrent(folder.path());
    QByteArray platform = "offscreen:configfile=screens.json";
#else
    QByteArray platform = "offscreen:configfile=" + path.toLocal8Bit();
#endif
    QByteArray platformOption = "-platform";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(platformOption.data());
    arguments.push_back(platform.data());
    arguments.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, arguments.data());
    SetUpApplication();
    TestScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_screens.moc"
