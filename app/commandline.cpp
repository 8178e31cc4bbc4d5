/*
 * The command-line mode runs without a window. Wanted scans the raw arguments for the options that
 * need it, and Run makes its own QCoreApplication, parses, and then prints the help, the version
 * or a rune table. CountRunes writes a header of rune names, one tab-separated row per readable
 * save file and a Total row that sums those rows. A file that cannot be read is reported on the
 * error stream, leaves no row, and makes the exit status 1; usage errors give 2.
 */
#include "app/commandline.h"

#include "runes/modInfo.h"
#include "saves/modSaveCatalogue.h"
#include "saves/modSaveFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// Once a file is refused, the status stays SomeRefused, even if later files are read.
enum Status { AllRead = 0, SomeRefused = 1, UsageError = 2 };

// A line of the table: the first field, then the 33 counts.
QString Line(const QString &first, const std::array<int, RuneCount> &counts)
{
    // The result has RuneCount + 1 fields: for example "a.d2s", then 33 counts, joined by tabs.
    QStringList fields{first};
    for (const int count : counts)
        fields << QString::number(count);
    return fields.join(u'\t');
}

int CountRunes(const QStringList &paths, QTextStream &out, QTextStream &err)
{
    QStringList header{u"File"_s};
    // Column names follow AllRunes() in turn, and the counts below follow the index order of the
    // Runes array, so the two orders are treated as the same.
    for (const RuneEntry &rune : AllRunes())
        header << rune.Name;
    out << header.join(u'\t') << '\n';
    // Zeroed by {}: if every file is refused, or a folder holds no save file, the Total row is all
    // zeros.
    std::array<int, RuneCount> total{};
    int status = AllRead;
    for (const QString &path : paths) {
        // A folder stands for every save file directly in it.
        const QStringList files = QFileInfo(path).isDir() ? SaveFilesIn(path) : QStringList{path};
        for (const QString &file : files) {
            const SaveFile read = ReadSaveFile(file);
            // A refused file adds nothing to the totals.
            if (!read.IsRead()) {
                err << file << ": " << read.Reason << '\n';
                status = SomeRefused;
                continue;
            }
            out << Line(file, read.Runes) << '\n';
            for (std::size_t rune = 0; rune < total.size(); ++rune)
                total[rune] += read.Runes[rune];
        }
    }
    // Printed even when no file was read.
    out << Line(u"Total"_s, total) << '\n';
    return status;
}

} // namespace

namespace CommandLine {

bool Wanted(int argc, char *argv[])
{
    // Starts at 1, which skips the program's own name. The 13 compared characters are exactly
    // "--count-runes", so any argument starting with it matches.
    for (int i = 1; i < argc; ++i) {
        // "--count-runes=x" too, for the parser to refuse.
        if (std::strncmp(argv[i], "--count-runes", 13) == 0)
            return true;
        // These need an exact match, so "--version=x" does not count.
        for (const char *option : {"--help", "-h", "-?", "--help-all", "--version", "-v"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

int Run(int argc, char *argv[])
{
    // Made here, before anything else, because the parser reads the arguments from the
    // application.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tervalos-encyclopedia"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ENCYCLOPEDIA_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A reference book for the items of Diablo II, with a rune planner. Without options it "
        u"opens its windows.\nWith --count-runes it counts the runes in the game's save files "
        u"and prints them, without a window."_s);
    const QCommandLineOption countRunes(
        u"count-runes"_s,
        u"Print the runes each save file holds as a tab-separated table: the file, then the "
        u"33 counts from El to Zod; a last line with the totals. A file that cannot be read is "
        u"named on standard error with the reason. Exit status 0 when every file was read, 1 "
        u"when any was not."_s);
    parser.addOption(countRunes);
    parser.addPositionalArgument(
        u"PATH"_s,
        u"A save file of the game (.d2s, .d2i; PlugY's .sss, .d2x) or a folder: every save "
        u"file directly in it."_s,
        u"[PATH...]"_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // parse(), not process(): the parser neither prints nor exits, so this code chooses the text
    // and the status 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        err << parser.errorText() << '\n';
        err << "Try '" << QCoreApplication::applicationName() << " --help'.\n";
        return UsageError;
    }
    // The help option also accepts --help-all, which gets the same text.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s)) {
        out << parser.helpText();
        return AllRead;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return AllRead;
    }
    const QStringList paths = parser.positionalArguments();
    // An option without paths and paths without the option are both usage errors.
    if (!parser.isSet(countRunes) || paths.isEmpty()) {
        err << (parser.isSet(countRunes) ? "--count-runes needs at least one save file or folder."
                                         : "A save file or folder needs --count-runes.")
            << '\n';
        err << "Try '" << QCoreApplication::applicationName() << " --help'.\n";
        return UsageError;
    }
    return CountRunes(paths, out, err);
}

} // namespace CommandLine
