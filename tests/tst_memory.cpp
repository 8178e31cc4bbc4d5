// Memory stays flat: every window opened and closed a thousand times, by its close box, by
// unloading it and by the front screen's minimise step, leaves the heap where it was after the
// first rounds. Each round also makes a choice in every window that has one, so that the texts,
// pictures and lists they show are built and thrown away each time. The front screen stays: it
// lives as long as the program. (A new front screen brings a new palette for its panel, and the
// toolkit's style caches its buttons' faces under the palette's identity, up to the pixmap
// cache's limit of 10 MiB.)
//
// Measured exactly when the C library keeps no cache of freed blocks per thread: the test is
// registered with GLIBC_TUNABLES=glibc.malloc.tcache_count=0. Without it the bound allows for
// what that cache can hold.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "gems/frmGemz.h"
#include "gems/modGems.h"
#include "mercs/frmMerc.h"
#include "mercs/modMercs.h"
#include "runes/frmMain.h"
#include "runes/modInfo.h"
#include "runewords/frmRuneWord.h"
#include "runewords/modLists.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's runtime has the function but does not ship its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// The bytes the program holds on the heap right now. Under AddressSanitizer its own allocator
// counts them; otherwise the C library's allocator does (small blocks plus mapped ones).
qint64 HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// What the C library's per-thread cache of freed blocks may hold: it counts as in use. Up to 7
// blocks of each of the 64 sizes from 32 to 1040 bytes, in steps of 16.
qint64 FreedBlockCache()
{
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    if (qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("tcache_count=0")))
        return 0;
    qint64 bytes = 0;
    for (int size = 32; size <= 1040; size += 16)
        bytes += 7 * size;
    return bytes;
#endif
}

constexpr int kRounds = 1000;
// A few rounds after the tour (below), when the toolkit's caches are filled; measured from here.
constexpr int kWarmUpRounds = 5;
// What the heap may grow by over the remaining 995 rounds: a leak of 32 bytes a round (a small
// string, say) would exceed it. Measured growth is a few KiB: the toolkit's bookkeeping.
constexpr qint64 kBound = 32 * 1024;

// The windows a round opens: every window but the front screen, which stays, and the picture
// bank, which the upgrading guide loads hidden with it.
QStringList RoundWindows()
{
    return Windows::Names(Windows::Reach::User) + Windows::Names(Windows::Reach::NotOffered);
}

// The windows the minimise step leaves open: closed by their close boxes afterwards.
QStringList StayOpen()
{
    QStringList names = RoundWindows();
    for (const QString &name : Windows::MinimiseStepUnloads())
        names.removeAll(name);
    return names;
}

// The picture bank, which has no close box anyone could reach: the program unloads it.
void UnloadBank(Windows::Registry &windows)
{
    for (const QString &name : Windows::Names(Windows::Reach::LoadedOnly))
        windows.Unload(name);
}

void FlushClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Opens every window and shows every rune, word, gem and mercenary once, so that the glyphs of
// all their texts are in the toolkit's caches before anything is measured.
void Tour(Windows::Registry &windows)
{
    for (const QString &name : RoundWindows())
        windows.Show(name);
    auto *runes = windows.Find<frmMain>();
    for (const RuneEntry &rune : AllRunes()) {
        Click(Control<QWidget>(runes, u"img"_s + rune.Name));
        QCoreApplication::processEvents();
    }
    auto *words = windows.Find<frmRuneWord>();
    auto *sort = Control<QComboBox>(words, "cmbSorted");
    auto *list = Control<QListWidget>(words, "lstWordList");
    for (int entry = 0; entry < SortEntries().size(); ++entry) {
        QTest::keyClick(sort, Qt::Key_Down);
        for (int row = 0; row < list->count(); ++row) {
            ClickEntry(list, row);
            QCoreApplication::processEvents();
        }
    }
    auto *gems = windows.Find<frmGemz>();
    for (QWidget *cell : Controls<QWidget>(gems, "Label", 1, GemCount)) {
        Click(cell);
        QCoreApplication::processEvents();
    }
    auto *mercs = windows.Find<frmMerc>();
    for (QWidget *portrait : Controls<QWidget>(mercs, "Image", 1, int(AllMercs().size()))) {
        Click(portrait);
        QCoreApplication::processEvents();
    }
}

// Opens every window and makes one choice in each, a different one from round to round.
void OpenAndUse(Windows::Registry &windows, int round)
{
    for (const QString &name : RoundWindows())
        windows.Show(name);

    auto *runes = windows.Find<frmMain>();
    Click(Control<QWidget>(runes, u"img"_s + Rune(1 + round % RuneCount).Name));

    auto *words = windows.Find<frmRuneWord>();
    // Down in the sort box chooses the next sort entry; each choice fills the list again.
    for (int i = 0; i <= round % SortEntries().size(); ++i)
        QTest::keyClick(Control<QComboBox>(words, "cmbSorted"), Qt::Key_Down);
    auto *list = Control<QListWidget>(words, "lstWordList");
    ClickEntry(list, round % list->count());

    auto *gems = windows.Find<frmGemz>();
    Click(Control<QWidget>(gems, u"Label%1"_s.arg(1 + round % GemCount)));

    auto *mercs = windows.Find<frmMerc>();
    Click(Control<QWidget>(mercs, u"Image%1"_s.arg(1 + round % int(AllMercs().size()))));

    // Everything is drawn once.
    QCoreApplication::processEvents();
}

// Closes every window again, in one of three ways.
void Close(Windows::Registry &windows, int round)
{
    switch (round % 3) {
    case 0: // the close boxes
        for (const QString &name : RoundWindows())
            windows.Find(name)->close();
        UnloadBank(windows);
        break;
    case 1: // unloaded by the program
        for (const QString &name : RoundWindows())
            windows.Unload(name);
        UnloadBank(windows);
        break;
    case 2: { // the front screen's minimise step, then the close boxes of what it leaves open
        auto *front = windows.Find<frmFront>();
        Click(Button(front, "Command7"));
        for (const QString &name : StayOpen())
            windows.Find(name)->close();
        // The desktop restores the front screen.
        windows.Show(u"frmFront"_s);
        break;
    }
    }
    FlushClosedWindows();
    QCoreApplication::processEvents();
}

QString KiB(qint64 bytes) { return QString::number(double(bytes) / 1024.0, 'f', 1) + u" KiB"_s; }

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    void everyWindowOpenedAndClosedAThousandTimes()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        Tour(windows);
        Close(windows, 1);

        qint64 warm = 0;
        for (int round = 1; round <= kRounds; ++round) {
            OpenAndUse(windows, round);
            for (const QString &name : RoundWindows())
                QVERIFY2(windows.IsLoaded(name), qPrintable(name));
            Close(windows, round);
            // Every window is gone again but the front screen.
            for (const QString &name : Windows::Names()) {
                const bool front = Windows::ReachOf(name) == Windows::Reach::Start;
                QCOMPARE(windows.IsLoaded(name), front);
                const QWidgetList windows = QApplication::topLevelWidgets();
                QCOMPARE(
                    std::count_if(windows.cbegin(), windows.cend(),
                                  [&name](const QWidget *w) { return w->objectName() == name; }),
                    front ? 1 : 0);
            }
            if (round == kWarmUpRounds)
                warm = HeapInUse();
        }
        const qint64 after = HeapInUse();
        const qint64 bound = kBound + FreedBlockCache();
        qInfo("heap in use after %d rounds: %s; after %d rounds: %s; grown by %s (bound %s)",
              kWarmUpRounds, qPrintable(KiB(warm)), kRounds, qPrintable(KiB(after)),
              qPrintable(KiB(after - warm)), qPrintable(KiB(bound)));
        QVERIFY2(after - warm <= bound,
                 qPrintable(u"the heap grew by %1 over %2 rounds"_s.arg(KiB(after - warm))
                                .arg(kRounds - kWarmUpRounds)));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestMemory)
#include "tst_memory.moc"
