// The front screen: its opening state, the one-time layout step, the navigation buttons, the
// minimise step and the exit button.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

class TestFront : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    void opensBorderlessAndMaximisedWithThePanelHidden()
    {
        // Checked before the event loop runs: the layout timer cannot have fired yet.
        auto *front = windows.Show<frmFront>();
        QVERIFY(front);
        QCOMPARE(front->objectName(), u"frmFront"_s);
        QVERIFY(front->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!front->HasTaskbarEntry());
        QVERIFY(front->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(front->windowTitle(), u"Varnholm Encyclopedia"_s);

        auto *panel = Control<QGroupBox>(front, "frmRemote");
        auto *timer = Control<QTimer>(front, "Timer1");
        auto *background = Control<Image>(front, "imgBg");
        auto *title = Control<Label>(front, "lblName");
        QPushButton *version = Button(front, "Command6");
        QPushButton *upgrade = Button(front, "Command4");
        QVERIFY(panel && timer && background && title && version && upgrade);
        QVERIFY(!panel->isVisible());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        QCOMPARE(background->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(title->geometry(), TwipRect(4200, 3480, 3495, 375));
        QCOMPARE(title->text(), u"Tervalo's Encyclopedia"_s);
        QCOMPARE(title->font().pixelSize(), 16); // 12 pt
        QCOMPARE(version->text(), u"Version 1.0"_s);
        QVERIFY(version->isVisible());
        QCOMPARE(version->geometry(), TwipRect(0, 0, 2055, 375));
        QCOMPARE(panel->title(), u"Encycopedia"_s);
        QCOMPARE(upgrade->text(), u"Uping Guide"_s);
    }

    void layoutStepRunsOnceForTheWindowSize()
    {
        auto *front = windows.Show<frmFront>();
        QVERIFY(front);
        auto *panel = Control<QGroupBox>(front, "frmRemote");
        auto *timer = Control<QTimer>(front, "Timer1");
        auto *background = Control<Image>(front, "imgBg");
        auto *title = Control<Label>(front, "lblName");
        QVERIFY(panel && timer && background && title);
        // The step waits until the window has its new size: its timer is held meanwhile and
        // started again once the size is there.
        QVERIFY(timer->isActive());
        timer->stop();
        // A window of 1000 x 700 pixels: 15000 x 10500 twips.
        front->setWindowState(Qt::WindowNoState);
        front->setGeometry(0, 0, 1000, 700);
        QTRY_COMPARE(front->size(), QSize(1000, 700));
        QVERIFY(!panel->isVisible());
        timer->start();
        QTRY_VERIFY(panel->isVisible());
        // It ran once: its timer is stopped, so it cannot come back.
        QVERIFY(!timer->isActive());

        QCOMPARE(background->geometry(), QRect(0, 0, 1000, 700));
        QCOMPARE(title->font().pixelSize(), 32); // 24 pt
        QVERIFY(title->font().bold());
        // 500 twips high, or the face's line height where that is more, so that the descenders
        // show.
        QCOMPARE(title->geometry(), QRect(0, Twips(10500 / 2.0 + 250), 1000,
                                          std::max(Twips(500), title->fontMetrics().height())));
        QCOMPARE(panel->geometry(), QRect(Twips(15000 - 2295), 0, Twips(2295), Twips(3735)));
        // The panel's title is bold; its buttons keep the window's face.
        QCOMPARE(panel->font(), MsSansSerif(12, true));
        QCOMPARE(Control<QPushButton>(front, "Command3")->font(), MsSansSerif(12));
    }

    void panelButtonsInTheirPlaces()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        const struct {
            const char *button;
            const char *text;
            QRect place;
        } buttons[] = {
            {"Command9", "?", TwipRect(240, 480, 375, 375)},
            {"Command7", "", TwipRect(720, 360, 615, 615)},
            {"Command8", "", TwipRect(1440, 360, 615, 615)},
            {"Command3", "Gems", TwipRect(240, 1200, 1815, 495)},
            {"Command5", "Mercenaries", TwipRect(240, 1800, 1815, 495)},
            {"Command2", "Rune Words", TwipRect(240, 2400, 1815, 495)},
            {"Command1", "Runes", TwipRect(240, 3000, 1815, 495)},
        };
        for (const auto &b : buttons) {
            QPushButton *button = Button(front, b.button);
            QVERIFY2(button, b.button);
            QCOMPARE(button->parentWidget(), Control<QGroupBox>(front, "frmRemote"));
            QCOMPARE(button->text(), QLatin1String(b.text));
            QCOMPARE(button->geometry(), b.place);
            QVERIFY(button->isVisible());
        }
        QVERIFY(!Button(front, "Command7")->icon().isNull());
        QVERIFY(!Button(front, "Command8")->icon().isNull());
        QVERIFY(!Button(front, "Command4")->isVisible());
        QVERIFY(!Button(front, "Command4")->isEnabled());
        QVERIFY(Button(front, "Command3")->isDefault());
    }

    void tabOrderFollowsThePanel()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QList<QWidget *> expected;
        for (const char *name : {"Command3", "Command5", "Command2", "Command1", "Command7",
                                 "Command8", "Command6", "Command9"})
            expected << Button(front, name);
        QVERIFY(!expected.contains(nullptr));
        QWidget *widget = expected.first();
        for (int i = 1; i < expected.size(); ++i) {
            do {
                widget = widget->nextInFocusChain();
            } while (!(widget->isVisible() && widget->isEnabled() &&
                       widget->focusPolicy() & Qt::TabFocus));
            QCOMPARE(widget, expected.at(i));
        }
    }

    void enterActivatesGemsUnlessAnotherButtonHasTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterActivatesGemsUnlessAnotherButtonHasTheFocus()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto enter = Qt::Key(key);
        const auto held = Qt::KeyboardModifiers(modifiers);
        auto *front = static_cast<frmFront *>(ShowWindow(windows, u"frmFront"_s));
        QVERIFY(front);
        auto *timer = Control<QTimer>(front, "Timer1");
        QVERIFY(timer);
        // The panel is hidden until the layout step has run: Enter does nothing yet. The step's
        // timer is held while the key is pressed, however long the window took to show.
        timer->stop();
        QVERIFY(!Control<QGroupBox>(front, "frmRemote")->isVisible());
        QTest::keyClick(front, enter, held);
        QVERIFY(!windows.IsLoaded(u"frmGemz"_s));
        timer->start();
        QTRY_VERIFY(Control<QGroupBox>(front, "frmRemote")->isVisible());

        QTest::keyClick(front, enter, held);
        QVERIFY(windows.IsLoaded(u"frmGemz"_s));

        // A button that holds the focus takes Enter for itself.
        QTest::keyClick(Button(front, "Command9"), enter, held);
        QVERIFY(windows.IsLoaded(u"frmHelp"_s));
        QTest::keyClick(Button(front, "Command6"), enter, held);
        QVERIFY(windows.IsLoaded(u"frmNotes"_s));
        // Held with another modifier it is no Enter press for the window.
        windows.Unload(u"frmGemz"_s);
        QTest::keyClick(front, enter, held | Qt::ControlModifier);
        QVERIFY(!windows.IsLoaded(u"frmGemz"_s));
    }

    void buttonsOpenTheirWindowsOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Runes") << "Command1"
                               << "frmMain"
                               << "Rune Encyclopedia";
        QTest::newRow("Rune Words") << "Command2"
                                    << "frmRuneWord"
                                    << "Rune Word Encyclopedia";
        QTest::newRow("Gems") << "Command3"
                              << "frmGemz"
                              << "Gem Encyclopedia";
        QTest::newRow("Mercenaries") << "Command5"
                                     << "frmMerc"
                                     << "Mercernary Guide";
        QTest::newRow("Version 1.0") << "Command6"
                                     << "frmNotes"
                                     << "Version 1.0 Notes";
        QTest::newRow("?") << "Command9"
                           << "frmHelp"
                           << "Help";
    }

    void buttonsOpenTheirWindowsOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        QPushButton *control = Control<QPushButton>(front, button);
        QVERIFY(control);
        QVERIFY(!windows.IsLoaded(window));
        Click(control);
        QWidget *opened = windows.Find(window);
        QVERIFY(opened);
        QVERIFY(opened->isWindow());
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), caption);
        // Clicked again: the same window, still the only one of its name.
        Click(control);
        QCOMPARE(windows.Find(window), opened);
        QVERIFY(opened->isVisible());
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            count += w->objectName() == window ? 1 : 0;
        QCOMPARE(count, 1);
    }

    // The button first minimises the front screen, then unloads the windows of a session one
    // after the other in their order, and leaves every other window open as it was.
    void minimiseStepUnloadsItsListOnly()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        // Every window loaded; each one seen to as the step unloads it.
        QStringList destroyed;
        QObject watch; // ends the watching with the test
        for (const Windows::Facts &facts : Windows::Table()) {
            if (facts.reach == Windows::Reach::Start)
                continue;
            const QString name = facts.Name();
            QWidget *window =
                facts.reach == Windows::Reach::LoadedOnly ? windows.Load(name) : windows.Show(name);
            QVERIFY2(window, qPrintable(name));
            connect(window, &QObject::destroyed, &watch, [front, &destroyed, name] {
                destroyed << (front->isMinimized() ? name : name + u" before the minimising"_s);
            });
        }
        Click(Button(front, "Command7"));

        const QStringList unloaded{u"frmBuild"_s,    u"frmGemz"_s, u"frmMain"_s, u"frmPics"_s,
                                   u"frmRuneWord"_s, u"frmUp"_s,   u"frmNotes"_s};
        QCOMPARE(destroyed, unloaded);
        QVERIFY(front->isMinimized());
        // While minimised it has a taskbar entry, so the desktop can bring it back.
        QVERIFY(front->HasTaskbarEntry());
        for (const Windows::Facts &facts : Windows::Table()) {
            const QString name = facts.Name();
            QCOMPARE(windows.IsLoaded(name), !unloaded.contains(name));
            // What stays open stays in view.
            if (!unloaded.contains(name) && facts.reach != Windows::Reach::Start)
                QVERIFY2(windows.Find(name)->isVisible(), qPrintable(name));
        }
        QVERIFY(windows.Find(u"frmMerc"_s)->isVisible());
        QVERIFY(windows.Find(u"frmHelp"_s)->isVisible());

        // A state change alone does not take the entry away: while a window manager works
        // through the minimise request, the window may be reported restored for a moment.
        front->setWindowState(Qt::WindowMaximized);
        QVERIFY(front->HasTaskbarEntry());
        // Restored by the desktop: maximised again, without a taskbar entry.
        RestoreFromTaskbar(front);
        QVERIFY(!front->HasTaskbarEntry());
        QVERIFY(front->isVisible());
        QVERIFY(!front->isMinimized());
    }

    void exitEndsTheProgramAtOnce()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        windows.Show(u"frmHelp"_s);
        QPushButton *exit = Button(front, "Command8");
        QVERIFY(exit);
        QEventLoop loop;
        QTimer::singleShot(0, front, [exit] { Click(exit); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &loop, [&loop] { loop.exit(99); });
        watchdog.start(5000);
        QCOMPARE(loop.exec(), 0); // the exit button ended the event loop with status 0
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestFront)
#include "tst_front.moc"
