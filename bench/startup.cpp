// Our program as the user starts it (the same steps as app/main.cpp), with measuring points:
// the time of the front screen's first frame and the peak memory then; the peak memory once the
// layout step has shown the navigation panel; and, with --all-windows, the peak memory once
// every window the user can open has been opened and painted, then once the windows the user
// cannot open have been opened too. Output: "key value" lines.
#include "bench/probe.h"

#include "app/application.h"
#include "app/windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rune planner, which any window opens, and the save files it counts runes from: measured
// after the book's windows.
const QStringList kPlanner = {u"frmPlanner"_s, u"frmSaves"_s};

// The book's windows the user can open: the front screen's buttons open six, the rune word
// window's button the rules.
QStringList UserWindows()
{
    QStringList names = Windows::Names(Windows::Reach::User);
    for (const QString &planner : kPlanner)
        names.removeAll(planner);
    return names;
}

// The windows that exist but that the user cannot open (the upgrading guide, whose button is
// hidden, and the cube recipes); the picture bank is only ever loaded hidden, by the upgrading
// guide.
QStringList OtherWindows() { return Windows::Names(Windows::Reach::NotOffered); }

} // namespace

int main(int argc, char *argv[])
{
    Bench::Report("main_ns", Bench::MonotonicNs());
    QApplication app(argc, argv);
    SetUpApplication();
    Windows::Registry windows;
    Bench::Report("app_ns", Bench::MonotonicNs());
    Bench::Watchdog(20000);
    const bool allWindows = QCoreApplication::arguments().contains(u"--all-windows"_s);

    Bench::PaintWatch *up = nullptr;
    Bench::PaintWatch *all = nullptr;
    // Guarded: by the time the event loop returns, the front screen may be gone with it.
    QPointer<QWidget> panel;

    // One window after the other, each until its first frame, noting the resident memory
    // after each: that shows what each window costs. First the book's windows the user can
    // open, then the planner, then the others.
    QStringList toOpen;
    int stage = 0;
    std::function<void()> openNext = [&] {
        delete std::exchange(all, nullptr);
        if (toOpen.isEmpty() && stage == 0) {
            Bench::Report("user_hwm_kib", Bench::PeakResidentKiB());
            Bench::Report("user_rss_kib", Bench::ResidentKiB());
            toOpen = kPlanner;
            stage = 1;
        } else if (toOpen.isEmpty() && stage == 1) {
            Bench::Report("planner_hwm_kib", Bench::PeakResidentKiB());
            toOpen = OtherWindows();
            stage = 2;
        }
        if (toOpen.isEmpty()) {
            Bench::Report("all_hwm_kib", Bench::PeakResidentKiB());
            Bench::Report("all_rss_kib", Bench::ResidentKiB());
            Bench::Finish();
            return;
        }
        const QString name = toOpen.takeFirst();
        all = new Bench::PaintWatch({name}, [&, name] {
            const QByteArray key = "rss_kib_after_" + name.toLatin1();
            Bench::Report(key.constData(), Bench::ResidentKiB());
            QTimer::singleShot(0, openNext);
        });
        windows.Show(name);
    };
    const auto openEveryWindow = [&] {
        toOpen = UserWindows();
        openNext();
    };

    // The layout step shows the navigation panel; the frame after it is the front screen
    // fully up.
    struct PanelShown : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show && then)
                std::exchange(then, nullptr)();
            return false;
        }
    } panelShown;
    panelShown.then = [&] {
        up = new Bench::PaintWatch({u"frmFront"_s}, [&] {
            Bench::Report("front_hwm_kib", Bench::PeakResidentKiB());
            Bench::Report("front_rss_kib", Bench::ResidentKiB());
            if (allWindows)
                openEveryWindow();
            else
                Bench::Finish();
        });
    };

    Bench::PaintWatch first({u"frmFront"_s}, [&] {
        Bench::Report("frame_ns", Bench::MonotonicNs());
        Bench::Report("frame_cpu_ns", Bench::ProcessCpuNs());
        Bench::Report("frame_hwm_kib", Bench::PeakResidentKiB());
        Bench::ExitIfAsked("--exit-at-frame");
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            Bench::Report("screen_width", screen->geometry().width());
            Bench::Report("screen_height", screen->geometry().height());
        }
    });

    QWidget *front = windows.Show(u"frmFront"_s);
    Bench::Report("shown_ns", Bench::MonotonicNs());
    panel = front ? front->findChild<QWidget *>(u"frmRemote"_s) : nullptr;
    if (!panel) {
        Bench::Report("error_no_panel", 1);
        return 2;
    }
    panel->installEventFilter(&panelShown);

    const int status = QApplication::exec();
    if (panel)
        panel->removeEventFilter(&panelShown);
    windows.UnloadAll();
    delete all;
    delete up;
    return status;
}
