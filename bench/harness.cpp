// Runs the benchmarks and prints the tables: start-up time and peak memory of our program
// against the bare baselines (the programs taking turns, each run a fresh process), with the
// machine's fonts and with a minimal set, then the response times of the user's actions and the
// text builders (bench-actions, offscreen).
//
//     bench-harness [--runs N] [--reps N] [--fonts FILE|FOLDER]
//
// --runs: start-up runs of each program with each font set (default 25); --reps: repetitions of
// each action; --fonts: the fonts to start with in place of the machine's, as a fontconfig file,
// a folder holding one (fonts.conf, as bench/fontset makes), or a folder of fonts added to the
// machine's.
#include "bench/probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Values = QMap<QString, qint64>;

struct Run {
    bool ok = false;
    qint64 startNs = 0; // when the harness started the process
    Values values;
    QStringList lines;
};

QString Here(const QString &program)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(program);
}

Run Start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProgram(program);
    process.setArguments(arguments);
    run.startNs = Bench::MonotonicNs();
    process.start();
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s did not finish\n", qPrintable(program));
        return run;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        run.lines << line;
        const QStringList parts = line.split(QLatin1Char(' '));
        bool number = false;
        const qint64 value = parts.size() == 2 ? parts[1].toLongLong(&number) : 0;
        if (number)
            run.values.insert(parts[0], value);
    }
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        std::fprintf(stderr, "%s failed (exit code %d)\n", qPrintable(program), process.exitCode());
    return run;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median over the runs of a value that every run reported, or of the difference of two.
double MedianOf(const std::vector<Run> &runs, const QString &key, const QString &from = {})
{
    std::vector<double> values;
    for (const Run &run : runs) {
        if (!run.values.contains(key))
            continue;
        const qint64 origin = from.isEmpty()                   ? 0
                              : from == QLatin1String("start") ? run.startNs
                                                               : run.values.value(from);
        values.push_back(static_cast<double>(run.values.value(key) - origin));
    }
    return Median(values);
}

QString Ms(double ns, int decimals = 1)
{
    return QString::number(ns / 1e6, 'f', decimals) + u" ms"_s;
}

QString MiB(double kib) { return QString::number(kib / 1024.0, 'f', 1) + u" MiB"_s; }

QString Met(bool met) { return met ? u"yes"_s : u"**no**"_s; }

QString LoadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"?"_s;
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

QString CpuModel()
{
    QFile file(u"/proc/cpuinfo"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"?"_s;
    for (const QString &line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("model name")))
            return line.section(QLatin1Char(':'), 1).trimmed();
    }
    return u"?"_s;
}

struct Program {
    QString path;
    QStringList arguments;
    std::vector<Run> runs;
};

// A set of fonts the four programs start with, named to fontconfig through the environment.
struct FontSet {
    QString name; // empty: no such set
    QProcessEnvironment env;
    qsizetype files = 0; // font files fontconfig lists, when fc-list says
    // The three floors and ours, in the table's order.
    std::array<Program, 4> programs = {{
        {Here(u"bench-baseline"_s), {}, {}},
        {Here(u"bench-baseline"_s), {u"--with-text"_s}, {}},
        {Here(u"bench-baseline"_s), {u"--in-memory"_s}, {}},
        {Here(u"bench-startup"_s), {u"--all-windows"_s}, {}},
    }};
};

// The font files fontconfig lists with that environment, or 0 without fc-list.
qsizetype FontFiles(const QProcessEnvironment &env)
{
    QProcess list;
    list.setProcessEnvironment(env);
    list.start(u"fc-list"_s, {u"-f"_s, u"%{file}\\n"_s});
    if (!list.waitForFinished(120000) || list.exitStatus() != QProcess::NormalExit ||
        list.exitCode() != 0)
        return 0;
    const QStringList files =
        QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(files.cbegin(), files.cend()).size();
}

// Writes a fontconfig file into `folder` (made if missing): the given lines, then a cache folder
// of its own beside it, so that nothing of the system's changes. Returns its path, or an empty
// string when it could not be written.
QString WriteFontconfig(const QString &folder, const QStringList &lines)
{
    if (!QDir().mkpath(folder + u"/cache"_s))
        return {};
    QFile file(folder + u"/fonts.conf"_s);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QTextStream xml(&file);
    xml << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        << "<fontconfig>\n  <cachedir>" << (folder + u"/cache"_s).toHtmlEscaped()
        << "</cachedir>\n";
    for (const QString &line : lines)
        xml << "  " << line << '\n';
    xml << "</fontconfig>\n";
    xml.flush();
    return file.error() == QFileDevice::NoError ? file.fileName() : QString();
}

// The fonts of the machine as it is, or those given with --fonts: a fontconfig file, a folder
// holding one (as bench/fontset makes), or a folder of fonts, added to the machine's own.
FontSet DesktopFonts(QProcessEnvironment env, const QString &given, const QString &scratch)
{
    FontSet set;
    if (given.isEmpty()) {
        const QString file = env.value(u"FONTCONFIG_FILE"_s);
        set.name = file.isEmpty() ? u"the machine's"_s : u"FONTCONFIG_FILE="_s + file;
    } else {
        const QFileInfo info(given);
        QString file;
        if (info.isFile())
            file = info.absoluteFilePath();
        else if (info.isDir() && QFileInfo(info.absoluteFilePath() + u"/fonts.conf"_s).isFile())
            file = info.absoluteFilePath() + u"/fonts.conf"_s;
        else if (info.isDir())
            file = WriteFontconfig(
                scratch, {u"<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"_s,
                          u"<dir>"_s + info.absoluteFilePath().toHtmlEscaped() + u"</dir>"_s});
        if (file.isEmpty())
            return set;
        env.insert(u"FONTCONFIG_FILE"_s, file);
        set.name = u"FONTCONFIG_FILE="_s + file;
    }
    set.env = env;
    set.files = FontFiles(env);
    return set;
}

// A minimal set: Debian's DejaVu and Liberation fonts alone (fonts-dejavu-core and -extra,
// fonts-liberation, fonts-liberation2), with the system's rules, through a fontconfig file of
// the benchmark's own.
FontSet MinimalFonts(QProcessEnvironment env, const QString &scratch)
{
    QStringList lines;
    for (const QString &folder :
         {u"/usr/share/fonts/truetype/dejavu"_s, u"/usr/share/fonts/truetype/liberation"_s,
          u"/usr/share/fonts/truetype/liberation2"_s}) {
        if (QFileInfo(folder).isDir())
            lines << u"<dir>"_s + folder + u"</dir>"_s;
    }
    FontSet set;
    if (lines.isEmpty())
        return set;
    lines << u"<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>"_s;
    const QString file = WriteFontconfig(scratch, lines);
    if (file.isEmpty())
        return set;
    env.insert(u"FONTCONFIG_FILE"_s, file);
    set.name = u"minimal (DejaVu and Liberation alone)"_s;
    set.env = env;
    set.files = FontFiles(env);
    return set;
}

QTextStream out(stdout);

void Row(const QStringList &cells) { out << "| " << cells.join(u" | "_s) << " |\n"; }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto option = [&](const char *name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? std::max(1, arguments.at(at + 1).toInt())
                                                    : fallback;
    };
    const int runs = option("--runs", 25);
    const int reps = option("--reps", 3000);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt wants a private runtime directory and warns on every start without one.
    QTemporaryDir runtimeDir;
    if (env.value(u"XDG_RUNTIME_DIR"_s).isEmpty() && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir.path());
    }
    // The planner's saved state neither read from nor written to the user's own folder.
    QTemporaryDir configDir;
    if (configDir.isValid())
        env.insert(u"XDG_CONFIG_HOME"_s, configDir.path());
    QString platform = env.value(u"QT_QPA_PLATFORM"_s);
    if (platform.isEmpty())
        platform = u"xcb, DISPLAY="_s + env.value(u"DISPLAY"_s);
    const QString loadBefore = LoadAverage();

    // A virtual display has no desktop session bus, and the toolkit would then try to start
    // one on every start-up (a fork and a search for dbus-launch) where no desktop would. An
    // address that fails at once keeps that out of the figures.
    if (env.value(u"DBUS_SESSION_BUS_ADDRESS"_s).isEmpty())
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);

    // The font sets the programs start with: the machine's own (or the one given with --fonts),
    // then a minimal set, each program taking its turn in each set.
    QTemporaryDir fontsDir;
    std::vector<FontSet> sets;
    {
        const qsizetype at = arguments.indexOf(u"--fonts"_s);
        const QString given =
            at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
        FontSet desktop = DesktopFonts(env, given, fontsDir.filePath(u"desktop"_s));
        if (desktop.name.isEmpty()) {
            std::fprintf(stderr, "--fonts %s: no such file or folder\n", qPrintable(given));
            return 2;
        }
        sets.push_back(std::move(desktop));
        FontSet minimal = MinimalFonts(env, fontsDir.filePath(u"minimal"_s));
        if (minimal.name.isEmpty())
            std::fprintf(stderr, "none of DejaVu and Liberation found: no minimal font set\n");
        else
            sets.push_back(std::move(minimal));
    }

    // One run of each first, not counted: it fills the page cache and the font caches (and
    // builds the cache of a font set's folders that has none yet).
    for (FontSet &set : sets) {
        for (const Program &program : set.programs)
            Start(program.path, program.arguments, set.env);
    }

    std::fprintf(stderr, "start-up: %d runs of each program with each font set", runs);
    for (int i = 0; i < runs; ++i) {
        // Taking turns, each round starting with the next program, so that a slow drift of
        // the machine weighs on all of them alike.
        for (FontSet &set : sets) {
            for (std::size_t k = 0; k < set.programs.size(); ++k) {
                Program &program =
                    set.programs[(k + static_cast<std::size_t>(i)) % set.programs.size()];
                program.runs.push_back(Start(program.path, program.arguments, set.env));
            }
        }
        std::fprintf(stderr, ".");
    }
    std::fprintf(stderr, "\nactions: %d repetitions each\n", reps);

    bool allOk = true;
    for (const FontSet &set : sets) {
        for (const Program &program : set.programs) {
            for (const Run &run : program.runs)
                allOk = allOk && run.ok;
        }
    }

    QProcessEnvironment offscreen = sets.front().env;
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const Run actions =
        Start(Here(u"bench-actions"_s), {u"--reps"_s, QString::number(reps)}, offscreen);
    allOk = allOk && actions.ok;
    const QString loadAfter = LoadAverage();

    int goals = 0, met = 0;
    const auto goal = [&](bool ok) {
        ++goals;
        met += ok ? 1 : 0;
        return Met(ok);
    };

    const Values first = sets.front().programs[3].runs.empty()
                             ? Values()
                             : sets.front().programs[3].runs.front().values;
    out << "Start-up and memory: " << runs
        << " runs of each program with each font set, taking turns; platform " << platform
        << ", screen " << first.value(u"screen_width"_s) << " x " << first.value(u"screen_height"_s)
        << ". Times from the start of the process, medians.\n";

    for (const FontSet &set : sets) {
        // The memory goals are held with the last set, the minimal one where there is one: the
        // toolkit's font database of a desktop's fonts (some 11 MiB for 2,600 font files) is in
        // every program that shows text, and the picture-only baseline has none.
        const bool memoryGoals = &set == &sets.back();
        const auto memoryGoal = [&](const QString &text, bool ok) {
            return memoryGoals ? QStringList{text, goal(ok)} : QStringList{QString(), QString()};
        };
        const Program &base = set.programs[0];
        const Program &text = set.programs[1];
        const Program &words = set.programs[2];
        const Program &ours = set.programs[3];

        // Start-up and memory.
        const auto median = [](const Program &program, const char *key, const char *from = "") {
            return MedianOf(program.runs, QLatin1String(key), QLatin1String(from));
        };
        const double baseFrame = median(base, "frame_ns", "start");
        const double textFrame = median(text, "frame_ns", "start");
        const double wordsFrame = median(words, "frame_ns", "start");
        const double ourFrame = median(ours, "frame_ns", "start");
        const double ratio = ourFrame / wordsFrame;
        const double wordsAtFrame = median(words, "frame_hwm_kib");
        const double ourAtFrame = median(ours, "frame_hwm_kib");
        const double baseUp = median(base, "front_hwm_kib");
        const double ourUp = median(ours, "front_hwm_kib");
        const double ourUser = median(ours, "user_hwm_kib");
        const double ourPlanner = median(ours, "planner_hwm_kib");
        const double ourAll = median(ours, "all_hwm_kib");

        out << "\nFonts: " << set.name;
        if (set.files > 0)
            out << ", " << set.files << " font files";
        out << (memoryGoals ? "." : ". The memory goals are held with the minimal set below.")
            << "\n\n";
        // The floors: the picture alone, the picture with a line of text, and our first frame's
        // words over a picture made in memory; the goal is held against the last.
        Row({u"Measure"_s, u"Baseline"_s, u"Baseline with text"_s,
             u"Baseline with our words, in memory"_s, u"Encyclopedia"_s,
             u"Against the text baselines"_s, u"Goal"_s, u"Met"_s});
        Row({u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---"_s, u"---"_s});
        const auto times = [](double a, double b) {
            return QString::number(a / b, 'f', 2) + u" x"_s;
        };
        Row({u"Start to first frame"_s, Ms(baseFrame), Ms(textFrame), Ms(wordsFrame), Ms(ourFrame),
             times(ourFrame, textFrame) + u", "_s + times(ourFrame, wordsFrame),
             u"≤ 1.10 x our words"_s, goal(ratio <= 1.10)});
        const auto part = [&](const QString &what, const char *key, const char *from) {
            Row({what, Ms(median(base, key, from)), Ms(median(text, key, from)),
                 Ms(median(words, key, from)), Ms(median(ours, key, from)), QString(), QString(),
                 QString()});
        };
        part(u"· start to main()"_s, "main_ns", "start");
        part(u"· QApplication"_s, "app_ns", "main_ns");
        part(u"· window made and shown"_s, "shown_ns", "app_ns");
        part(u"· shown to first frame"_s, "frame_ns", "shown_ns");
        // The processor time each process used until then: what a busy machine changes least.
        const double wordsCpu = median(words, "frame_cpu_ns");
        const double ourCpu = median(ours, "frame_cpu_ns");
        Row({u"Processor time to first frame"_s, Ms(median(base, "frame_cpu_ns")),
             Ms(median(text, "frame_cpu_ns")), Ms(wordsCpu), Ms(ourCpu),
             times(ourCpu, median(text, "frame_cpu_ns")) + u", "_s + times(ourCpu, wordsCpu),
             QString(), QString()});
        Row(QStringList{u"Peak memory at first frame"_s, MiB(median(base, "frame_hwm_kib")),
                        MiB(median(text, "frame_hwm_kib")), MiB(wordsAtFrame), MiB(ourAtFrame),
                        u"+"_s + MiB(ourAtFrame - wordsAtFrame) + u" our words"_s} +
            memoryGoal(u"≤ +6 MiB"_s, ourAtFrame - wordsAtFrame <= 6 * 1024));
        Row(QStringList{u"Peak memory, front screen up"_s, MiB(baseUp),
                        MiB(median(text, "front_hwm_kib")), MiB(median(words, "front_hwm_kib")),
                        MiB(ourUp), u"+"_s + MiB(ourUp - baseUp)} +
            memoryGoal(u"≤ +8 MiB"_s, ourUp - baseUp <= 8 * 1024));
        Row(QStringList{u"Peak memory, every window of the book the user can open opened once"_s,
                        MiB(baseUp), MiB(median(text, "front_hwm_kib")),
                        MiB(median(words, "front_hwm_kib")), MiB(ourUser),
                        u"+"_s + MiB(ourUser - baseUp)} +
            memoryGoal(u"≤ +16 MiB"_s, ourUser - baseUp <= 16 * 1024));
        Row({u"· and the rune planner with its save files"_s, MiB(baseUp),
             MiB(median(text, "front_hwm_kib")), MiB(median(words, "front_hwm_kib")),
             MiB(ourPlanner), u"+"_s + MiB(ourPlanner - baseUp), QString(), QString()});
        Row({u"· and the windows the user cannot open (upgrading guide, cube)"_s, MiB(baseUp),
             MiB(median(text, "front_hwm_kib")), MiB(median(words, "front_hwm_kib")), MiB(ourAll),
             u"+"_s + MiB(ourAll - baseUp), QString(), QString()});

        // What each window adds to the resident memory, opened one after the other.
        QStringList windowOrder;
        QMap<QString, std::vector<double>> added;
        for (const Run &run : ours.runs) {
            qint64 before = run.values.value(u"front_rss_kib"_s);
            for (const QString &line : run.lines) {
                if (!line.startsWith(QLatin1String("rss_kib_after_")))
                    continue;
                const QString window = line.section(QLatin1Char(' '), 0, 0).mid(14);
                const qint64 now = line.section(QLatin1Char(' '), 1).toLongLong();
                if (!windowOrder.contains(window))
                    windowOrder << window;
                added[window].push_back(static_cast<double>(now - before));
                before = now;
            }
        }
        QStringList growth;
        for (const QString &window : windowOrder)
            growth << window + u" +"_s + MiB(Median(added.value(window)));
        if (!growth.isEmpty())
            out << "\nResident memory each window adds, opened one after the other (medians): "
                << growth.join(u", "_s) << ".\n";
    }

    // The actions.
    out << "\nUser actions: in process, offscreen platform, " << reps
        << " clicks each; from the click to the text being set, and to the window repainted.\n\n";
    Row({u"Action"_s, u"Median"_s, u"p99"_s, u"Median to repaint"_s, u"p99 to repaint"_s, u"Goal"_s,
         u"Met"_s});
    Row({u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---"_s, u"---"_s});
    const QMap<QString, QString> actionNames{
        {u"rune_click"_s, u"Rune click (the 33 in turn)"_s},
        {u"runeword_click"_s, u"Rune word click (longest text)"_s},
        {u"sort_sockets"_s, u"Sort choice (Sockets list)"_s},
        {u"gem_click"_s, u"Gem click (the 35 in turn)"_s},
        {u"merc_click"_s, u"Mercenary click (the 4 in turn)"_s},
        {u"planner_count"_s,
         u"Planner count typed (79 plans, list sorted again, a word chosen, 3 checked)"_s},
        {u"planner_bases"_s, u"Planner word chosen with its bases shown (Spirit, Enigma)"_s},
        {u"planner_edition"_s,
         u"Planner edition switched (79 and 99 words in turn, Spirit chosen, 3 checked)"_s},
    };
    QStringList opens, builders;
    QString longest;
    for (const QString &line : actions.lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.value(0) == QLatin1String("action") && f.size() == 7) {
            const double median = f[3].toDouble();
            // A click shows its text within half a millisecond; a count typed into the planner
            // makes every word's plan and updates the list, repainted within 2 ms; a word's
            // bases are shown within a millisecond; a switch of edition plans and lists the
            // other edition's words, repainted within 5 ms.
            const bool count = f[1] == QLatin1String("planner_count");
            const bool bases = f[1] == QLatin1String("planner_bases");
            const bool edition = f[1] == QLatin1String("planner_edition");
            Row({actionNames.value(f[1], f[1]), Ms(median, 3), Ms(f[4].toDouble(), 3),
                 Ms(f[5].toDouble(), 3), Ms(f[6].toDouble(), 3),
                 count     ? u"median to repaint < 2 ms"_s
                 : edition ? u"median to repaint < 5 ms"_s
                 : bases   ? u"median < 1 ms"_s
                           : u"median < 0.5 ms"_s,
                 goal(count     ? f[5].toDouble() < 2e6
                      : edition ? f[5].toDouble() < 5e6
                                : median < (bases ? 1e6 : 0.5e6))});
        } else if (f.value(0) == QLatin1String("open") && f.size() == 6) {
            opens << u"| %1 | %2 | %3 | %4 |"_s.arg(f[1], Ms(f[3].toDouble(), 2),
                                                    Ms(f[4].toDouble(), 2), Ms(f[5].toDouble(), 2));
        } else if (f.value(0) == QLatin1String("builder") && f.size() == 6) {
            const double perText = f[4].toDouble() / std::max(1.0, f[3].toDouble());
            // The planner's work after a change of a count: well under a millisecond.
            const bool planner = f[1].startsWith(QLatin1String("PlanAll")) ||
                                 f[1].startsWith(QLatin1String("PlanFilter")) ||
                                 f[1] == QLatin1String("BasesFor");
            // The planner's saved state at its size limit, read from the disk: under 50 ms.
            const bool state = f[1] == QLatin1String("ReadPlannerState/limit");
            builders << u"| `%1`, all %2 | %3 | %4 | %5 | %6 | %7 |"_s.arg(
                f[1], f[3], Ms(f[4].toDouble(), 3), Ms(f[5].toDouble(), 3),
                QString::number(perText / 1e3, 'f', 2) + u" µs"_s,
                planner ? u"median < 1 ms"_s
                : state ? u"median < 50 ms"_s
                        : QString(),
                planner ? goal(f[4].toDouble() < 1e6)
                : state ? goal(f[4].toDouble() < 50e6)
                        : QString());
        } else if (f.value(0) == QLatin1String("note") &&
                   f.value(1) == QLatin1String("longest_word")) {
            longest = line.section(QLatin1Char(' '), 2);
        }
    }
    if (!longest.isEmpty())
        out << "\nThe longest rune word text: " << longest << ".\n";

    out << "\nText builders alone, " << reps << " passes:\n\n";
    Row({u"Builder"_s, u"Median per pass"_s, u"p99 per pass"_s, u"Median per text"_s, u"Goal"_s,
         u"Met"_s});
    Row({u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s, u"---"_s, u"---"_s});
    for (const QString &row : builders)
        out << row << '\n';

    out << "\nOpening a window until its first frame (offscreen; no goal):\n\n";
    Row({u"Window"_s, u"First opening"_s, u"Median"_s, u"p99"_s});
    Row({u"---"_s, u"---:"_s, u"---:"_s, u"---:"_s});
    for (const QString &row : opens)
        out << row << '\n';

    out << "\nGoals met: " << met << " of " << goals << ". Qt " << qVersion() << ", " << CpuModel()
        << ", load average " << loadBefore << " before and " << loadAfter << " after.\n";
    if (!allOk)
        out << "Some runs failed: see the messages above.\n";
    out.flush();
    return allOk ? 0 : 1;
}
