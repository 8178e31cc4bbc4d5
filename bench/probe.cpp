/*
 * Implements the shared measuring points: nanosecond clocks from clock_gettime, memory figures
 * parsed from /proc/self/status, and flushed "key value" lines on standard output. PaintWatch is
 * an application-wide event filter that crosses off each named window on its first paint and, once
 * none is left, removes itself and runs its callback from a zero timer. The exit helpers read the
 * command line: --hold keeps the process alive and disables the watchdog.
 */
#include "bench/probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Bench {

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds joined into one count: 2 s and 5 ns give 2000000005.
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 ProcessCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<qint64>(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

namespace {
qint64 StatusKiB(const char *field)
{
    // Read with stdio: no Qt machinery that could itself allocate much between the points.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    qint64 value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        // The colon right after the name keeps a longer field sharing the prefix from matching;
        // strtoll skips the blanks and stops before " kB". With no match the result stays -1.
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::strtoll(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}
} // namespace

qint64 PeakResidentKiB() { return StatusKiB("VmHWM"); }

qint64 ResidentKiB() { return StatusKiB("VmRSS"); }

void Report(const char *key, qint64 value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
    std::fflush(stdout);
}

PaintWatch::PaintWatch(const QStringList &windowNames, std::function<void()> done)
    : pending_(windowNames.cbegin(), windowNames.cend()), done_(std::move(done))
{
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
}

PaintWatch::~PaintWatch()
{
    if (installed_)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // A paint on any child counts for its top-level window; names not listed leave the set
        // unchanged.
        pending_.remove(static_cast<QWidget *>(watched)->window()->objectName());
        if (pending_.isEmpty() && installed_) {
            QCoreApplication::instance()->removeEventFilter(this);
            installed_ = false;
            // The timer belongs to this watch, so deleting the watch first cancels the call to
            // done_.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
    }
    return false;
}

void ExitIfAsked(const char *argument)
{
    if (QCoreApplication::arguments().contains(QLatin1String(argument)))
        std::_Exit(0);
}

void Finish()
{
    if (QCoreApplication::arguments().contains(QLatin1String("--hold"))) {
        Report("hold_pid", QCoreApplication::applicationPid());
        return;
    }
    QCoreApplication::quit();
}

void Watchdog(int ms)
{
    if (QCoreApplication::arguments().contains(QLatin1String("--hold")))
        return;
    QTimer::singleShot(ms, QCoreApplication::instance(), [] {
        Report("timeout", 1);
        std::_Exit(2);
    });
}

} // namespace Bench
