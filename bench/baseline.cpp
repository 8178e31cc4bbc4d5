// The floor: a bare Qt Widgets program that opens one maximised borderless window showing the
// front screen's 800 x 600 background picture at its own size, measured at the same points and
// in the same way as the benchmark build of our program (bench/startup.cpp).
//
// With --with-text it also shows one line of text in the toolkit's default font: the floor for
// a first frame that holds any text at all (the font set-up is then part of it).
//
// With --in-memory it shows the words of our first frame instead, in the same faces: a bold
// serif title and a push button in the sans serif, over a picture of the same size made in
// memory rather than read from a file. That is the floor any program with these words pays.
#include "bench/probe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A night sky over a dark square, painted: no file read, nothing decoded.
QPixmap PictureInMemory()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(8, 10, 30));
    sky.setColorAt(1, QColor(40, 30, 20));
    painter.fillRect(image.rect(), sky);
    painter.end();
    return QPixmap::fromImage(image);
}

QFont Face(const QStringList &families, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::Report("main_ns", Bench::MonotonicNs());
    QApplication app(argc, argv);
    Bench::Report("app_ns", Bench::MonotonicNs());
    Bench::Watchdog(20000);

    QLabel window;
    window.setObjectName(u"baseline"_s);
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (QCoreApplication::arguments().contains(u"--in-memory"_s)) {
        window.setPixmap(PictureInMemory());
        auto *title = new QLabel(u"Tervalo's Encyclopedia"_s, &window);
        title->setFont(Face({u"MS Serif"_s, u"Liberation Serif"_s}, 16, true));
        title->setGeometry(280, 232, 233, 25);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto *button = new QPushButton(u"Version 1.0"_s, &window);
        QFont sans = Face({u"MS Sans Serif"_s, u"Liberation Sans"_s}, 16, false);
        sans.setStretch(96);
        button->setFont(sans);
        button->setGeometry(0, 0, 137, 25);
    } else {
        window.setPixmap(QPixmap(u":/front/background.png"_s));
    }
    if (QCoreApplication::arguments().contains(u"--with-text"_s)) {
        auto *text = new QLabel(u"Tervalo's Encyclopedia"_s, &window);
        text->move(280, 232);
    }

    // After the first frame, the same wait as our front screen's layout step, then one more
    // frame: the memory with the window fully up.
    Bench::PaintWatch *up = nullptr;
    Bench::PaintWatch first({window.objectName()}, [&] {
        Bench::Report("frame_ns", Bench::MonotonicNs());
        Bench::Report("frame_cpu_ns", Bench::ProcessCpuNs());
        Bench::Report("frame_hwm_kib", Bench::PeakResidentKiB());
        Bench::ExitIfAsked("--exit-at-frame");
        if (const QScreen *screen = window.screen()) {
            Bench::Report("screen_width", screen->geometry().width());
            Bench::Report("screen_height", screen->geometry().height());
        }
        QTimer::singleShot(500, &window, [&] {
            up = new Bench::PaintWatch({window.objectName()}, [&] {
                Bench::Report("front_hwm_kib", Bench::PeakResidentKiB());
                Bench::Report("front_rss_kib", Bench::ResidentKiB());
                Bench::Finish();
            });
            window.update();
        });
    });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    Bench::Report("shown_ns", Bench::MonotonicNs());
    const int status = QApplication::exec();
    delete up;
    return status;
}
