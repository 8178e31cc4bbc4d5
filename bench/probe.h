// Measuring points shared by the two start-up programs (ours and the bare baseline), so that
// both are measured in exactly the same way. Each program writes "key value" lines to its
// standard output; the harness reads them.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process of the machine, so the harness
// can hold a child's time stamps against the moment it started the child.
qint64 MonotonicNs();

// The processor time the process has used so far, all its threads, in nanoseconds: unlike the
// time from the start, it hardly grows when other work on the machine keeps the process waiting.
qint64 ProcessCpuNs();

// Peak resident memory (VmHWM) and current resident memory (VmRSS) in KiB, or -1.
qint64 PeakResidentKiB();
qint64 ResidentKiB();

// One "key value" line on standard output, flushed at once.
void Report(const char *key, qint64 value);

// Calls `done` once every named top-level window has been painted and handed to the platform.
// It watches the paint events of the whole application; the first one that reaches a window
// (or a control inside it) marks that window as painted. Painting a window and flushing its
// backing store to the screen happen within one event, so a zero timer started then fires
// once the frame has been handed over: that is when `done` runs. The watch removes itself.
class PaintWatch : public QObject {
public:
    PaintWatch(const QStringList &windowNames, std::function<void()> done);
    ~PaintWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<QString> pending_;
    std::function<void()> done_;
    bool installed_ = false;
};

// Ends the program at once, without any tear-down, when it was started with that argument:
// for profiling the way to the first frame alone.
void ExitIfAsked(const char *argument);

// Ends the event loop: the program is done. With --hold it keeps running instead, for looking
// at its memory from outside (/proc/<pid>/smaps); it reports its process id then.
void Finish();

// Ends the program with an error when it has not finished within `ms` milliseconds (not with
// --hold).
void Watchdog(int ms);

} // namespace Bench
