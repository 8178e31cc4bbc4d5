// Shows one window of the program on its own, for looking at it (screenshots under Xvfb), and
// clicks the named controls in order, as a user would.
//
//   showwindow <window> [control ...]      e.g.  showwindow frmMain imgBer

#include "app/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

// Looks the name up as a widget's object name first. Only when no widget has that name is it read
// as "list=entry", so a control whose name contains '=' is still clicked directly.
void ClickControl(QWidget *window, const QString &name)
{
    QWidget *control = window->findChild<QWidget *>(name);
    // section(…, 1) keeps everything after the first '=', so an entry that contains '=' stays
    // whole. In the example the list is "lstWordList" and the entry is "(4) Fortitude".
    if (!control) {
        // A list entry by its text: "lstWordList=(4) Fortitude".
        const QString list = name.section(QLatin1Char('='), 0, 0);
        const QString entry = name.section(QLatin1Char('='), 1);
        if (auto *box = window->findChild<QListWidget *>(list)) {
            const auto items = box->findItems(entry, Qt::MatchExactly);
            // An entry with no exact match selects nothing and prints nothing. Only an unknown
            // list or control name is reported.
            if (!items.isEmpty())
                box->setCurrentItem(items.first());
            return;
        }
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        return;
    }
    // Buttons go through click(), which runs their click handling without any mouse events.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->click();
        return;
    }
    // Any other widget gets a left press and then a release at its centre. sendEvent delivers each
    // one at once, straight to that widget, so the clicks take effect in command-line order.
    const QPointF centre = QRectF(control->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, control->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, control->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: showwindow <window> [control ...]\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    Windows::Registry windows;
    QWidget *window = windows.Show(name);
    if (!window) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 2;
    }
    QStringList clicks;
    for (int i = 2; i < argc; ++i)
        clicks << QString::fromLocal8Bit(argv[i]);
    // The clicks run once, 300 ms after the event loop starts. The window is the timer's context,
    // so the lambda is dropped if the window is destroyed first.
    QTimer::singleShot(300, window, [window, clicks] {
        for (const QString &click : clicks)
            ClickControl(window, click);
    });
    const int status = QApplication::exec();
    // Unloads every window the registry holds before the application object goes away at the end
    // of main.
    windows.UnloadAll();
    return status;
}
