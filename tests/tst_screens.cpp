// The front screen on a screen that changes: moved to another monitor, or its monitor given a new
// resolution, it covers the screen it is on and lays out its title, picture and panel for that
// size, as at start. Two screens side by side, from the offscreen platform's configuration.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"

#include <QDir>
#include <QGroupBox>
#include <QScreen>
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
};

// The offscreen platform with two screens of different sizes, side by side: a configuration
// file named on the platform argument, which wins over the test's QT_QPA_PLATFORM.
int main(int argc, char *argv[])
{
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
