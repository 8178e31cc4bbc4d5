// The save files' reader and catalogue, timed on Qt Core alone: one character file read, a
// folder of 100 save files read, and the search of the places the game keeps its files in a home
// folder of 10,000 files (then the files found read, as the list does when it opens). Prints a
// table with the goals.
//   bench-saves [--reps N]
#include "saves/modSaveCatalogue.h"
#include "saves/modSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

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
    double Median = 0;
    double P99 = 0;
};

// Runs `pass` so many times; the median and 99th percentile in milliseconds.
Summary Time(int reps, const std::function<void()> &pass)
{
    std::vector<qint64> samples;
    for (int i = 0; i < reps; ++i) {
        const qint64 start = Now();
        pass();
        samples.push_back(Now() - start);
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const std::size_t rank = (99 * n + 99) / 100;
    return {static_cast<double>(samples[n / 2]) / 1e6,
            static_cast<double>(samples[std::max<std::size_t>(rank, 1) - 1]) / 1e6};
}

bool failed = false;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        failed = true;
    }
}

void Copy(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    Check(QFile::copy(from, to), "a test file copied");
}

// The real character and stash files of the tests.
QStringList RealFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(ENCYCLOPEDIA_SAVES_DATA), {u"*.d2s"_s, u"*.sss"_s, u"*.d2x"_s},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (ReadSaveFile(file).IsRead())
            files << file;
    }
    files.sort();
    return files;
}

// A home folder of `count` files in nested folders as people have them (documents, caches,
// projects, up to eight folders deep), with a Steam prefix and a Wine prefix holding save files.
void MakeHome(const QString &home, int count, const QStringList &saves)
{
    int made = 0;
    for (int top = 0; made < count; ++top) {
        const QString topName = QStringList{u".cache"_s,  u"Documents"_s, u"Projects"_s,
                                            u".config"_s, u"Music"_s,     u"Pictures"_s}[top % 6] +
                                QString::number(top / 6);
        for (int branch = 0; branch < 10 && made < count; ++branch) {
            QString folder = home + u'/' + topName;
            for (int depth = 0; depth <= branch % 8; ++depth)
                folder += u"/d%1"_s.arg(depth);
            folder += u"/b%1"_s.arg(branch);
            QDir().mkpath(folder);
            for (int file = 0; file < 10 && made < count; ++file, ++made) {
                QFile f(folder + u"/file%1.txt"_s.arg(file));
                if (f.open(QIODevice::WriteOnly))
                    f.write("some text\n");
            }
        }
    }
    const QString steam = home + u"/.local/share/Steam/steamapps/compatdata/2536520/pfx/drive_c/"
                                 u"users/steamuser/Saved Games/Diablo II Resurrected/"_s;
    const QString wine = home + u"/.wine/drive_c/users/me/Saved Games/Diablo II/"_s;
    for (qsizetype i = 0; i < saves.size(); ++i)
        Copy(saves[i], (i % 2 ? steam : wine) + u"File%1.d2s"_s.arg(i));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int reps = 2000;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(u"--reps"_s); at >= 0)
        reps = std::max(10, arguments.value(at + 1).toInt());
    QTextStream out(stdout);
    QTemporaryDir scratch;
    Check(scratch.isValid(), "a scratch folder");
    const QStringList real = RealFiles();
    Check(real.size() > 40, "the real test files found");

    // The tables of every version are read once, the first time a file of theirs is read.
    const qint64 firstStart = Now();
    for (const QString &file : real)
        ReadSaveFile(file);
    const double first = static_cast<double>(Now() - firstStart) / 1e6;

    // One character file: the largest real one, from a file.
    QString largest;
    for (const QString &file : real) {
        if (largest.isEmpty() || QFileInfo(file).size() > QFileInfo(largest).size())
            largest = file;
    }
    int runes = 0;
    const Summary one = Time(reps, [&] { runes += ReadSaveFile(largest).RuneTotal(); });
    Check(runes > 0, "runes read");

    // A folder of 100 save files, read as the list reads an added folder.
    const QString folder = scratch.filePath(u"folder"_s);
    for (int i = 0; i < 100; ++i)
        Copy(real[i % real.size()], folder + u"/File%1.d2s"_s.arg(i, 3, 10, QChar(u'0')));
    const Summary hundred = Time(std::max(10, reps / 40), [&] {
        SaveCatalogue catalogue;
        catalogue.AddFolder(folder);
        Check(catalogue.Entries().size() == 100, "100 files listed");
    });

    // The places the game keeps its files, in a home folder of 10,000 files, and the 20 save
    // files found there read.
    const QString home = scratch.filePath(u"home"_s);
    MakeHome(home, 10000, real.mid(0, 20));
    const Summary search = Time(std::max(10, reps / 100), [&] {
        const SaveSearch found = SearchSavePlaces(home, SaveSystem::Linux);
        Check(found.Files.size() == 20 && !found.Bounded, "the 20 files found");
    });
    const Summary searchAndRead = Time(std::max(10, reps / 100), [&] {
        SaveCatalogue catalogue;
        catalogue.Search(home, SaveSystem::Linux);
        Check(catalogue.Entries().size() == 20, "the 20 files listed");
    });

    const auto ms = [](double value) { return QString::number(value, 'f', 3) + u" ms"_s; };
    const auto met = [](bool ok) { return ok ? u"yes"_s : u"no"_s; };
    out << "Save files: the reader and the catalogue on Qt Core, " << reps
        << " reads of one file.\n"
        << "The first read of each save version's tables: all " << real.size()
        << " real files read once in " << ms(first) << ".\n\n"
        << "| Measure | Median | p99 | Goal | Met |\n| --- | ---: | ---: | --- | --- |\n"
        << "| One character file read (" << QFileInfo(largest).fileName() << ", "
        << QFileInfo(largest).size() << " bytes) | " << ms(one.Median) << " | " << ms(one.P99)
        << " | median < 1 ms | " << met(one.Median < 1) << " |\n"
        << "| A folder of 100 save files read | " << ms(hundred.Median) << " | " << ms(hundred.P99)
        << " | median < 100 ms | " << met(hundred.Median < 100) << " |\n"
        << "| The known places searched, home folder of 10,000 files | " << ms(search.Median)
        << " | " << ms(search.P99) << " | median < 1 s | " << met(search.Median < 1000) << " |\n"
        << "| · and the 20 save files found there read | " << ms(searchAndRead.Median) << " | "
        << ms(searchAndRead.P99) << " | median < 1 s | " << met(searchAndRead.Median < 1000)
        << " |\n";
    out.flush();
    return failed ? 1 : 0;
}
