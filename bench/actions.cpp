// Response times, in process on the offscreen platform. Every user action is made with real
// mouse clicks on the real windows, thousands of times; for each it prints the median and the
// 99th percentile from the click to the text being set, and to the window being repainted.
// Also the time to open each window until its first frame, and the catalogue text builders
// alone. Output: one line per measurement (see Print*), read by the harness.
#include "app/windows.h"
#include "base/boundedfile.h"
#include "gems/modGems.h"
#include "mercs/modMercs.h"
#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modPlanFilter.h"
#include "planner/modPlanTable.h"
#include "planner/modPlanner.h"
#include "planner/modState.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Summary {
    qint64 median = 0;
    qint64 p99 = 0;
};

// Median and 99th percentile (nearest rank).
Summary Summarise(std::vector<qint64> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const qint64 median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    const std::size_t rank = (99 * n + 99) / 100; // ceil(0.99 n), from 1
    return {median, samples[std::max<std::size_t>(rank, 1) - 1]};
}

bool failed = false;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

QString CrlfToLf(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

template <class T> T *Control(QWidget *window, const char *name)
{
    T *control = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!control) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return control;
}

// A click as a user makes it, at a point of a control.
void Click(QWidget *widget, QPoint point) { QTest::mouseClick(widget, Qt::LeftButton, {}, point); }
void Click(QWidget *widget) { Click(widget, widget->rect().center()); }

// Runs `step` and processes events until a paint event has reached the window `name`.
bool UntilPainted(const QString &name, const std::function<void()> &step)
{
    struct Watch : QObject {
        QString name;
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->window()->objectName() == name)
                painted = true;
            return false;
        }
    } watch;
    watch.name = name;
    qApp->installEventFilter(&watch);
    step();
    for (int round = 0; !watch.painted && round < 100000; ++round)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    return watch.painted;
}

QWidget *Open(Windows::Registry &windows, const QString &name)
{
    QWidget *window = nullptr;
    UntilPainted(name, [&] { window = windows.Show(name); });
    return window;
}

// One user action, measured `reps` times: `prepare(i)` is not timed (it may click elsewhere to
// undo the action), `act(i)` is; then the events it posted (the repaint) are processed.
void MeasureAction(const char *key, int reps, const std::function<void(int)> &prepare,
                   const std::function<void(int)> &act)
{
    std::vector<qint64> toText, toPaint;
    toText.reserve(static_cast<std::size_t>(reps));
    toPaint.reserve(static_cast<std::size_t>(reps));
    for (int i = 0; i < reps; ++i) {
        prepare(i);
        QCoreApplication::processEvents();
        const qint64 start = Now();
        act(i);
        const qint64 set = Now();
        QCoreApplication::processEvents();
        const qint64 painted = Now();
        toText.push_back(set - start);
        toPaint.push_back(painted - start);
    }
    const Summary text = Summarise(toText);
    const Summary paint = Summarise(toPaint);
    std::printf("action %s %d %lld %lld %lld %lld\n", key, reps,
                static_cast<long long>(text.median), static_cast<long long>(text.p99),
                static_cast<long long>(paint.median), static_cast<long long>(paint.p99));
    std::fflush(stdout);
}

void MeasureOpen(Windows::Registry &windows, const QString &name, int reps)
{
    std::vector<qint64> samples;
    qint64 first = 0;
    for (int i = 0; i < reps; ++i) {
        const qint64 start = Now();
        Check(Open(windows, name) != nullptr, "window opens");
        const qint64 elapsed = Now() - start;
        if (i == 0)
            first = elapsed;
        else
            samples.push_back(elapsed);
        windows.Unload(name);
        QCoreApplication::processEvents();
    }
    const Summary summary = Summarise(samples);
    std::printf("open %s %d %lld %lld %lld\n", qPrintable(name), reps,
                static_cast<long long>(first), static_cast<long long>(summary.median),
                static_cast<long long>(summary.p99));
    std::fflush(stdout);
}

void MeasureBuilder(const char *key, int reps, int items, const std::function<qsizetype()> &pass)
{
    std::vector<qint64> samples;
    samples.reserve(static_cast<std::size_t>(reps));
    qsizetype sink = 0;
    for (int i = 0; i < reps; ++i) {
        const qint64 start = Now();
        sink += pass();
        samples.push_back(Now() - start);
    }
    Check(sink > 0, "text builders give text");
    const Summary summary = Summarise(samples);
    std::printf("builder %s %d %d %lld %lld\n", key, reps, items,
                static_cast<long long>(summary.median), static_cast<long long>(summary.p99));
    std::fflush(stdout);
}

// A count typed into the planner: every word's plan made again, the list's statuses updated and
// sorted again, the chosen word's text and the "together" line made again.
void PlannerCounts(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmPlanner"_s);
    auto *list = Control<QTreeView>(window, "lstResults");
    std::vector<QSpinBox *> counts;
    for (int rune = 1; rune <= RuneCount; ++rune)
        counts.push_back(Control<QSpinBox>(window, "spnRune" + QByteArray::number(rune)));
    // A word chosen and three checked, as a user planning has them.
    const QModelIndex first = list->model()->index(0, 0);
    list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    for (int row = 0; row < 3; ++row)
        list->model()->setData(list->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    const auto box = [&](int i) { return counts[std::size_t(i % RuneCount)]; };
    MeasureAction(
        "planner_count", reps,
        [&](int i) {
            box(i)->setFocus();
            box(i)->selectAll();
        },
        [&](int i) { QTest::keyClick(box(i), char('1' + i % 9)); });
    Check(list->model()->rowCount() == int(AllRuneWords().size()), "the planner lists every word");
    Check(!Control<QLabel>(window, "lblTogether")->text().isEmpty(), "the planner plans together");
    windows.Unload(u"frmPlanner"_s);
}

// A word chosen with the Bases tab shown: its bases listed (and its text made).
void PlannerBases(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmPlanner"_s);
    auto *list = Control<QTreeView>(window, "lstResults");
    auto *tabs = Control<QTabWidget>(window, "tabDetail");
    auto *bases = Control<QTreeView>(window, "lstBases");
    tabs->setCurrentWidget(bases);
    QCoreApplication::processEvents();
    // Spirit (42 bases) and Enigma (32), the first two rows of the list sorted by name.
    QStringList words{u"(3) Enigma"_s, u"(4) Spirit"_s};
    std::vector<QModelIndex> rows;
    for (const QString &word : words) {
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, word, 1, Qt::MatchExactly);
        Check(!found.isEmpty(), "the planner lists the word");
        rows.push_back(found.value(0));
    }
    MeasureAction(
        "planner_bases", reps, [](int) {},
        [&](int i) {
            const QModelIndex row = rows[std::size_t(i % 2)];
            list->scrollTo(row);
            Click(list->viewport(), list->visualRect(row).center());
        });
    Check(bases->model()->rowCount() == (reps % 2 ? 32 : 42), "the bases of the chosen word");
    windows.Unload(u"frmPlanner"_s);
}

// The edition switched with the keyboard in its box, Classic and Resurrected in turn: every
// row of the list new (79 or 99 words planned, with their levels and marks, and sorted), the
// chosen word's text and bases and the "together" line made again.
void PlannerEditions(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmPlanner"_s);
    auto *list = Control<QTreeView>(window, "lstResults");
    auto *edition = Control<QComboBox>(window, "cmbEdition");
    auto *tabs = Control<QTabWidget>(window, "tabDetail");
    for (int rune = 1; rune <= RuneCount; rune += 4)
        Control<QSpinBox>(window, "spnRune" + QByteArray::number(rune))->setValue(1 + rune % 3);
    // Spirit chosen with its bases shown, and three words checked, as a user planning has them.
    const QModelIndexList spirit = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                        u"(4) Spirit"_s, 1, Qt::MatchExactly);
    Check(!spirit.isEmpty(), "the planner lists Spirit");
    list->selectionModel()->setCurrentIndex(spirit.value(0), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    tabs->setCurrentIndex(1);
    for (int row = 0; row < 3; ++row)
        list->model()->setData(list->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    MeasureAction(
        "planner_edition", reps, [&](int) { edition->setFocus(); },
        [&](int i) { QTest::keyClick(edition, i % 2 ? Qt::Key_Up : Qt::Key_Down); });
    const Edition shown = reps % 2 ? Edition::Resurrected : Edition::Classic;
    Check(edition->currentData().value<Edition>() == shown, "the edition switched");
    Check(list->model()->rowCount() == int(EditionRuneWords(shown).size()),
          "the planner lists the edition's words");
    Check(list->selectionModel()->selectedRows().value(0).data().toString() == u"(4) Spirit"_s,
          "Spirit stays chosen");
    Check(!Control<QLabel>(window, "lblTogether")->text().isEmpty(), "the planner plans together");
    windows.Unload(u"frmPlanner"_s);
}

void RuneClicks(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmMain"_s);
    std::vector<QWidget *> images;
    for (const RuneEntry &entry : AllRunes())
        images.push_back(Control<QWidget>(window, ("img" + entry.Name.toLatin1()).constData()));
    auto *info = Control<QPlainTextEdit>(window, "txtInfo");

    const auto rune = [&](int i) { return i % RuneCount; };
    MeasureAction(
        "rune_click", reps, [](int) {},
        [&](int i) { Click(images[static_cast<std::size_t>(rune(i))]); });
    Check(info->toPlainText() == CrlfToLf(RuneInfoText(AllRunes()[rune(reps - 1)])),
          "rune click shows the rune's text");
    windows.Unload(u"frmMain"_s);
}

void RuneWordClicks(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmRuneWord"_s);
    auto *list = Control<QListWidget>(window, "lstWordList");
    auto *info = Control<QTextEdit>(window, "txtInfo");

    // The word with the longest text, and a neighbour to click in between: a click on the
    // entry that is already selected changes nothing.
    const RuneWordRecord *longest = nullptr;
    qsizetype longestSize = -1;
    for (const RuneWordRecord &record : AllRuneWords()) {
        const qsizetype size = InfoText(record).size();
        if (size > longestSize) {
            longest = &record;
            longestSize = size;
        }
    }
    const QList<QListWidgetItem *> found = list->findItems(longest->Label, Qt::MatchExactly);
    Check(!found.isEmpty(), "the longest word is in the list");
    if (found.isEmpty())
        return;
    QListWidgetItem *target = found.first();
    const int row = list->row(target);
    QListWidgetItem *other = nullptr;
    for (int candidate : {row + 1, row - 1, row + 2, row - 2}) {
        QListWidgetItem *item = list->item(candidate);
        if (item && FindByLabel(item->text()))
            other = item;
        if (other)
            break;
    }
    Check(other != nullptr, "a neighbour word");
    if (!other)
        return;
    list->scrollToItem(target, QAbstractItemView::PositionAtCenter);
    QCoreApplication::processEvents();
    const QPoint targetPoint = list->visualItemRect(target).center();
    const QPoint otherPoint = list->visualItemRect(other).center();
    Check(list->viewport()->rect().contains(targetPoint) &&
              list->viewport()->rect().contains(otherPoint),
          "both words visible");

    std::printf("note longest_word %s\n", qPrintable(longest->Label));
    MeasureAction(
        "runeword_click", reps, [&](int) { Click(list->viewport(), otherPoint); },
        [&](int) { Click(list->viewport(), targetPoint); });
    Check(info->toPlainText() == CrlfToLf(InfoText(*longest)), "word click shows its text");
    windows.Unload(u"frmRuneWord"_s);
}

void SortChoices(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmRuneWord"_s);
    auto *combo = Control<QComboBox>(window, "cmbSorted");
    auto *list = Control<QListWidget>(window, "lstWordList");

    QString socketsEntry;
    for (const QString &entry : SortEntries()) {
        if (entry.endsWith(QLatin1String("Sockets")))
            socketsEntry = entry;
    }
    const int sockets = combo->findText(socketsEntry);
    const int all = combo->findText(SortEntries().value(0));
    Check(sockets >= 0 && all >= 0, "the sort entries are in the box");
    if (sockets < 0 || all < 0)
        return;

    // The drop-down part is opened first (that is the user's previous click); the measured
    // click is the one on the entry.
    const auto entryPoint = [&](int index) {
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView *view = combo->view();
        return view->visualRect(combo->model()->index(index, 0)).center();
    };
    const auto choose = [&](QPoint point) { Click(combo->view()->viewport(), point); };
    QPoint point;
    MeasureAction(
        "sort_sockets", reps,
        [&](int) {
            choose(entryPoint(all));
            point = entryPoint(sockets);
        },
        [&](int) { choose(point); });
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    Check(combo->view()->isVisible() == false, "the drop-down closes");
    Check(shown == *WordListFor(socketsEntry), "the Sockets list is shown");
    windows.Unload(u"frmRuneWord"_s);
}

void GemClicks(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmGemz"_s);
    std::vector<QWidget *> cells;
    for (int cell = 1; cell <= GemCount; ++cell)
        cells.push_back(Control<QWidget>(window, ("Label" + QByteArray::number(cell)).constData()));
    auto *name = Control<QLabel>(window, "lblName");
    auto *armor = Control<QLineEdit>(window, "txtArmor");

    MeasureAction(
        "gem_click", reps, [](int) {},
        [&](int i) { Click(cells[static_cast<std::size_t>(i % GemCount)]); });
    const GemEntry &last = AllGems()[static_cast<std::size_t>((reps - 1) % GemCount)];
    Check(name->text() == last.Name && armor->text() == last.Armor, "gem click shows the gem");
    windows.Unload(u"frmGemz"_s);
}

void MercClicks(Windows::Registry &windows, int reps)
{
    QWidget *window = Open(windows, u"frmMerc"_s);
    const int count = static_cast<int>(AllMercs().size());
    std::vector<QWidget *> portraits;
    for (int i = 1; i <= count; ++i)
        portraits.push_back(
            Control<QWidget>(window, ("Image" + QByteArray::number(i)).constData()));
    auto *info = Control<QTextEdit>(window, "lblInfo");

    MeasureAction(
        "merc_click", reps, [](int) {},
        [&](int i) { Click(portraits[static_cast<std::size_t>(i % count)]); });
    Check(info->toPlainText() ==
              CrlfToLf(AllMercs()[static_cast<std::size_t>((reps - 1) % count)].Info),
          "mercenary click shows the text");
    windows.Unload(u"frmMerc"_s);
}

// The offscreen platform cannot raise windows or grab the keyboard and says so each time a
// window or a drop-down opens; that is no fault. Everything else is shown.
QtMessageHandler defaultHandler = nullptr;

void QuietPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietPlatformNotes);
    // The counts typed into the planner are saved: into a folder of the benchmark's own.
    QTemporaryDir configDir;
    if (configDir.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Windows::Registry windows;

    int reps = 3000;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(u"--reps"_s);
    if (at >= 0 && at + 1 < arguments.size())
        reps = std::max(1, arguments.at(at + 1).toInt());

    // --only KEY: that one action alone (its key as printed: planner_edition, rune_click, ...),
    // for a profiler to look at.
    const qsizetype onlyAt = arguments.indexOf(u"--only"_s);
    const QString only = onlyAt >= 0 ? arguments.value(onlyAt + 1) : QString();

    // The front screen comes first, as in the program: what the toolkit sets up once (the
    // fonts above all) is then paid, and the first opening of each window shows what that
    // window itself costs the first time.
    Open(windows, u"frmFront"_s);
    // Then every other window but the picture bank, which is never shown.
    const QStringList others =
        Windows::Names(Windows::Reach::User) + Windows::Names(Windows::Reach::NotOffered);
    if (only.isEmpty()) {
        for (const QString &name : others)
            MeasureOpen(windows, name, std::max(2, reps / 60));
    }

    const std::pair<const char *, void (*)(Windows::Registry &, int)> actions[] = {
        {"rune_click", RuneClicks},      {"runeword_click", RuneWordClicks},
        {"sort_sockets", SortChoices},   {"gem_click", GemClicks},
        {"merc_click", MercClicks},      {"planner_count", PlannerCounts},
        {"planner_bases", PlannerBases}, {"planner_edition", PlannerEditions},
    };
    for (const auto &[key, action] : actions) {
        if (only.isEmpty() || only == QLatin1String(key))
            action(windows, reps);
    }
    if (!only.isEmpty()) {
        windows.UnloadAll();
        return failed ? 1 : 0;
    }

    MeasureBuilder("RuneInfoText", reps, RuneCount, [] {
        qsizetype size = 0;
        for (const RuneEntry &entry : AllRunes())
            size += RuneInfoText(entry).size();
        return size;
    });
    MeasureBuilder("InfoText", reps, static_cast<int>(AllRuneWords().size()), [] {
        qsizetype size = 0;
        for (const RuneWordRecord &record : AllRuneWords())
            size += InfoText(record).size();
        return size;
    });
    // What the planner works out after every change of a count: every word's plan and status
    // line, for counts that change from pass to pass (a few of each rune, some spare).
    int pass = 0;
    MeasureBuilder("PlanAll+PlanStatusText", reps, static_cast<int>(AllRuneWords().size()), [&] {
        RuneCounts owned{};
        for (std::size_t rune = 0; rune < owned.size(); ++rune)
            owned[rune] = int((rune * 7 + std::size_t(pass)) % 5);
        ++pass;
        qsizetype size = 0;
        for (const WordPlan &plan : PlanAll(owned, Edition::Classic))
            size += PlanStatusText(plan).size();
        return size;
    });
    // The same for the remastered edition's 99 words.
    MeasureBuilder("PlanAll+PlanStatusText/Resurrected", reps,
                   static_cast<int>(EditionRuneWords(Edition::Resurrected).size()), [&] {
                       RuneCounts owned{};
                       for (std::size_t rune = 0; rune < owned.size(); ++rune)
                           owned[rune] = int((rune * 7 + std::size_t(pass)) % 5);
                       ++pass;
                       qsizetype size = 0;
                       for (const WordPlan &plan : PlanAll(owned, Edition::Resurrected))
                           size += PlanStatusText(plan).size();
                       return size;
                   });
    // The planner's list for a search, every word's texts and base names looked through: a
    // search found in the texts, one only a base's name holds, and one nothing holds. Through
    // the window's own models, filtered and sorted as the window has them.
    const std::array<QString, 3> searches{u"jah"_s, u"phase blade"_s, u"zzz"_s};
    PlanTable table;
    PlanFilter shown;
    shown.setSourceModel(&table);
    shown.sort(PlanTable::Status, Qt::AscendingOrder);
    int search = 0;
    MeasureBuilder("PlanFilter+search", reps, static_cast<int>(AllRuneWords().size()), [&] {
        WordFilter filter;
        filter.Search = searches[std::size_t(search++) % searches.size()];
        shown.setFilter(filter);
        return static_cast<qsizetype>(shown.rowCount()) + 1;
    });
    // A word's bases: every word's, in turn.
    int word = 0;
    MeasureBuilder("BasesFor", reps, 1, [&] {
        const RuneWordRecord &record = AllRuneWords()[std::size_t(word++) % AllRuneWords().size()];
        return static_cast<qsizetype>(BasesFor(record).size());
    });

    // The planner's saved state at the largest size it reads, from the disk: 60,000 or so
    // checked words after the 33 counts.
    if (QTemporaryDir stateDir; stateDir.isValid()) {
        QByteArray text = "[Runes]\nBer = 2\n[Checked]\n";
        for (int line = 0; text.size() < kPlannerStateLimit - 32; ++line)
            text += "(3) Word " + QByteArray::number(line) + '\n';
        const QString path = stateDir.filePath(u"planner.ini"_s);
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly) && file.write(text) == text.size(),
              "the saved state is written");
        file.close();
        MeasureBuilder("ReadPlannerState/limit", std::max(20, reps / 100), 1, [&] {
            const BoundedFile::Result read = BoundedFile::Read(path, kPlannerStateLimit);
            return static_cast<qsizetype>(ReadPlannerState(read.bytes).State.Checked.size());
        });
    }

    windows.UnloadAll();
    return failed ? 1 : 0;
}
