// The stacking rule on its own: which windows are raised, and in what order, after a show, an
// activation reported by the desktop, a press on the front screen and a close; and when a late
// activation report is ignored. The raising is recorded, not done.
#include "testsupport.h"

#include "app/stacking.h"

#include <QPointer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// Plain windows named for what they stand for, shown on the offscreen screen.
struct Desk {
    QStringList raised; // the names of the raised windows, in the order they were raised
    Stacking stacking{[this](QWidget *window, QWidget *) { raised << window->objectName(); }};
    std::vector<std::unique_ptr<QWidget>> windows;

    QWidget *make(const QString &name)
    {
        windows.push_back(std::make_unique<QWidget>());
        QWidget *window = windows.back().get();
        window->setObjectName(name);
        window->setWindowTitle(name);
        window->resize(200, 100);
        // Active only where a test makes it so.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        return window;
    }

    // The program shows windows one after the other; nothing is reported active meanwhile.
    void showInOrder(const QList<QWidget *> &shown)
    {
        for (QWidget *window : shown)
            stacking.Shown(window);
        raised.clear();
    }

    QStringList order() const
    {
        QStringList names;
        for (const QWidget *window : stacking.Order())
            names << window->objectName();
        return names;
    }

    // The raises a press on the front screen makes.
    QStringList pressOn(QWidget *front)
    {
        raised.clear();
        stacking.RaiseAllAbove(front);
        return raised;
    }
};

} // namespace

class TestStacking : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }

    void showRaisesTheShownWindowAndPutsItOnTop()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.stacking.Shown(front);
        QCOMPARE(desk.raised, QStringList{u"front"_s});
        desk.stacking.Shown(runes);
        desk.stacking.Shown(gems);
        QCOMPARE(desk.raised, (QStringList{u"front"_s, u"runes"_s, u"gems"_s}));
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"runes"_s, u"gems"_s}));
        // Shown again: the same window goes back on top, once in the order.
        desk.stacking.Shown(runes);
        QCOMPARE(desk.raised.last(), u"runes"_s);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"gems"_s, u"runes"_s}));
    }

    // A press on the front screen raises every other window in view above it, bottom first,
    // and leaves out the front screen itself, hidden windows and minimised ones.
    void pressOnTheFrontRaisesTheOthersInTheirOrder()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        QWidget *help = desk.make(u"help"_s);
        QWidget *notes = desk.make(u"notes"_s);
        desk.showInOrder({front, runes, gems, help, notes});
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"gems"_s, u"help"_s, u"notes"_s}));

        help->hide();
        notes->showMinimized();
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"gems"_s}));
        // Raising reorders nothing: the same press again raises the same way.
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"gems"_s}));
        QCOMPARE(desk.order(),
                 (QStringList{u"front"_s, u"runes"_s, u"gems"_s, u"help"_s, u"notes"_s}));
    }

    // The desktop activates a window the user clicks or picks in a taskbar, and its window
    // manager raises it: the order follows, and nothing is raised by the program.
    void activationPutsTheWindowOnTopWithoutRaising()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.showInOrder({front, runes, gems});
        desk.stacking.Activated(gems); // the activation the last show asked for
        QVERIFY(!desk.stacking.PendingActivation());

        desk.stacking.Activated(runes);
        QVERIFY(desk.raised.isEmpty());
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"gems"_s, u"runes"_s}));
        QCOMPARE(desk.pressOn(front), (QStringList{u"gems"_s, u"runes"_s}));
        // The front screen activated stays where the order has it for the others: at the top of
        // the list, which a press on it skips.
        desk.stacking.Activated(front);
        QCOMPARE(desk.pressOn(front), (QStringList{u"gems"_s, u"runes"_s}));
    }

    // A closed window is out of view at once and leaves the order once destroyed; the others
    // keep their order.
    void closedWindowDropsOut()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        QWidget *help = desk.make(u"help"_s);
        desk.showInOrder({front, runes, gems, help});
        gems->hide(); // closed; destroyed right after
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"help"_s}));
        std::erase_if(desk.windows, [gems](const auto &window) { return window.get() == gems; });
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"runes"_s, u"help"_s}));
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"help"_s}));
        // Shown again as a new window: on top.
        QWidget *again = desk.make(u"gems"_s);
        desk.stacking.Shown(again);
        QCOMPARE(desk.pressOn(front), (QStringList{u"runes"_s, u"help"_s, u"gems"_s}));
    }

    // A shown window closed before the desktop reported it active will never be: the next
    // activation report is the desktop's answer to the close, and counts.
    void closingTheShownWindowEndsTheWait()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.showInOrder({front, runes, gems});
        QCOMPARE(desk.stacking.PendingActivation(), gems);
        gems->hide();
        desk.stacking.Activated(front);
        QCOMPARE(desk.order(), (QStringList{u"runes"_s, u"gems"_s, u"front"_s}));
        QCOMPARE(desk.pressOn(front), QStringList{u"runes"_s});
    }

    // After the program shows a window, the toolkit may still report an activation it asked for
    // earlier (or the click that led to the show): until the shown window is reported active,
    // such a report must not put the older window back on top.
    void lateActivationReportsChangeNothing_data()
    {
        QTest::addColumn<QString>("late");
        QTest::newRow("the front screen") << u"front"_s;
        QTest::newRow("a window shown before") << u"runes"_s;
    }

    void lateActivationReportsChangeNothing()
    {
        QFETCH(QString, late);
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.showInOrder({front, runes, gems});
        QCOMPARE(desk.stacking.PendingActivation(), gems);
        QWidget *reported = late == u"front"_s ? front : runes;

        desk.stacking.Activated(reported);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"runes"_s, u"gems"_s}));
        QCOMPARE(desk.stacking.PendingActivation(), gems);
        // The shown window reported active ends the wait; from then on reports count.
        desk.stacking.Activated(gems);
        QVERIFY(!desk.stacking.PendingActivation());
        desk.stacking.Activated(runes);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"gems"_s, u"runes"_s}));
        QVERIFY(desk.raised.isEmpty());
    }

    // A show the desktop never grants is not waited for beyond the user's next press: a mouse
    // button or a key, anywhere in the program.
    void userInputEndsTheWaitForAnActivation_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("mouse press") << true;
        QTest::newRow("key press") << false;
    }

    void userInputEndsTheWaitForAnActivation()
    {
        QFETCH(bool, mouse);
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.showInOrder({front, runes, gems});
        // Time alone does not end it.
        QTest::qWait(50);
        desk.stacking.Activated(runes);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"runes"_s, u"gems"_s}));

        if (mouse)
            QTest::mousePress(front, Qt::LeftButton, {}, QPoint(10, 10));
        else
            QTest::keyPress(front, Qt::Key_A);
        QVERIFY(!desk.stacking.PendingActivation());
        desk.stacking.Activated(runes);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"gems"_s, u"runes"_s}));
        if (mouse)
            QTest::mouseRelease(front, Qt::LeftButton, {}, QPoint(10, 10));
        else
            QTest::keyRelease(front, Qt::Key_A);
    }

    // Input before the show belongs to what led to it (the click on a button): it does not end
    // the wait for the window it shows. The release of that click neither.
    void inputBeforeTheShowKeepsTheWait()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *gems = desk.make(u"gems"_s);
        desk.showInOrder({front});
        desk.stacking.Activated(front);
        QTest::mousePress(front, Qt::LeftButton, {}, QPoint(10, 10));
        desk.stacking.Shown(gems);
        QTest::mouseRelease(front, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(desk.stacking.PendingActivation(), gems);
        desk.stacking.Activated(front);
        QCOMPARE(desk.order(), (QStringList{u"front"_s, u"gems"_s}));
    }

    // A window that is active already when it is shown again gets no new report: nothing is
    // waited for.
    void showingTheActiveWindowWaitsForNothing()
    {
        Desk desk;
        QWidget *front = desk.make(u"front"_s);
        QWidget *runes = desk.make(u"runes"_s);
        runes->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(runes));
        desk.showInOrder({front, runes});
        QVERIFY(!desk.stacking.PendingActivation());
        desk.stacking.Activated(front);
        QCOMPARE(desk.order(), (QStringList{u"runes"_s, u"front"_s}));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestStacking)
#include "tst_stacking.moc"
