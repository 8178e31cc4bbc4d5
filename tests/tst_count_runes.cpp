// The program's command line, run as a process without a display: --count-runes prints the runes
// of each save file as a tab-separated table and names the files it refused on standard error,
// with exit statuses 0, 1 and 2; --help and --version.
#include "savebuilder.h"

#include "runes/modInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace SaveBuilder;

namespace {

struct Run {
    int Status = -1;
    QString Out;
    QString Err;
};

// The program with the arguments, in the folder, with no display of any kind to reach.
Run Program(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ENCYCLOPEDIA_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Status = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
#ifdef Q_OS_WIN
    // A Windows program ends its lines in text mode with a carriage return as well.
    run.Out.replace(u"\r\n"_s, u"\n"_s);
    run.Err.replace(u"\r\n"_s, u"\n"_s);
#endif
    return run;
}

QString Header()
{
    QStringList fields{u"File"_s};
    for (const RuneEntry &rune : AllRunes())
        fields << rune.Name;
    return fields.join(u'\t');
}

// A line of 33 counts: the named runes with their counts, every other rune 0.
QString Counts(const QString &first, const QList<std::pair<int, int>> &runes)
{
    QStringList fields{first};
    for (int rune = 1; rune <= RuneCount; ++rune) {
        int count = 0;
        for (const auto &[number, copies] : runes) {
            if (number == rune)
                count = copies;
        }
        fields << QString::number(count);
    }
    return fields.join(u'\t');
}

void Copy(const QString &from, const QString &to)
{
    QVERIFY(QDir().mkpath(QFileInfo(to).absolutePath()));
    QVERIFY(QFile::copy(DataPath(from), to));
}

} // namespace

class TestCountRunes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAndFolders();
    void refusedFiles();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();

private:
    QTemporaryDir m_folder;
};

void TestCountRunes::initTestCase()
{
    QVERIFY(m_folder.isValid());
    Copy(u"d2ce/96/Walter.d2s"_s, m_folder.filePath(u"Walter.d2s"_s));
    Copy(u"d2ce/98/Rose.d2s"_s, m_folder.filePath(u"saves/Rose.d2s"_s));
    Copy(u"d2ce/97/MfBowzon.d2s"_s, m_folder.filePath(u"saves/MfBowzon.d2s"_s));
    Copy(u"d2itemreader/simple.d2x"_s, m_folder.filePath(u"saves/simple.d2x"_s));
    Copy(u"d2ce/96/Merlina.d2s"_s, m_folder.filePath(u"saves/deeper/Merlina.d2s"_s));
    Copy(u"d2ce/96/Hammer.d2s"_s, m_folder.filePath(u"saves/notes.txt"_s));
    Copy(u"d2itemreader/err-eof.d2s"_s, m_folder.filePath(u"bad/Cut.d2s"_s));
    Copy(u"d2itemreader/d2v109b.d2s"_s, m_folder.filePath(u"bad/Old.d2s"_s));
    Copy(u"d2ce/99/Fire.d2s"_s, m_folder.filePath(u"bad/Fire.d2s"_s));
}

void TestCountRunes::filesAndFolders()
{
    // A file, and a folder standing for the save files directly in it (not those further down,
    // nor files of other names); each line names the file as it was reached.
    const Run run = Program({u"--count-runes"_s, u"Walter.d2s"_s, u"saves"_s}, m_folder.path());
    QCOMPARE(run.Err, QString());
    QCOMPARE(run.Status, 0);
    const QStringList expected = {
        Header(),
        Counts(u"Walter.d2s"_s,
               {{3, 1}, {6, 1}, {7, 3}, {8, 1}, {9, 4}, {11, 1}, {13, 1}, {14, 1}}),
        Counts(u"saves/MfBowzon.d2s"_s, {{3, 1}, {6, 1}, {12, 1}, {18, 1}}),
        Counts(u"saves/Rose.d2s"_s, {{7, 1}, {8, 1}, {9, 1}}),
        Counts(u"saves/simple.d2x"_s, {}),
        Counts(
            u"Total"_s,
            {{3, 2}, {6, 2}, {7, 4}, {8, 2}, {9, 5}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {18, 1}}),
    };
    QCOMPARE(run.Out, expected.join(u'\n') + u'\n');
}

void TestCountRunes::refusedFiles()
{
    // Each refused file on standard error with its reason; the others counted; status 1.
    const Run run = Program({u"--count-runes"_s, u"bad"_s, u"missing.d2s"_s}, m_folder.path());
    QCOMPARE(run.Status, 1);
    QCOMPARE(
        run.Out,
        QStringList({Header(), Counts(u"bad/Fire.d2s"_s, {}), Counts(u"Total"_s, {})}).join(u'\n') +
            u'\n');
    QCOMPARE(run.Err, u"bad/Cut.d2s: The file is cut short.\n"
                      u"bad/Old.d2s: Saved by an older version of the game (1.09) than the program "
                      u"reads.\n"
                      u"missing.d2s: No such file.\n"_s);
}

void TestCountRunes::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no path") << QStringList{u"--count-runes"_s}
                             << u"--count-runes needs at least one save file or folder."_s;
    QTest::newRow("unknown option")
        << QStringList{u"--count-runes"_s, u"--all"_s, u"x.d2s"_s} << u"Unknown option 'all'."_s;
    QTest::newRow("a value given to the option")
        << QStringList{u"--count-runes=x.d2s"_s} << u"Unexpected value after '--count-runes'."_s;
}

void TestCountRunes::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = Program(arguments, m_folder.path());
    QCOMPARE(run.Status, 2);
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.Err, message + u"\nTry 'tervalos-encyclopedia --help'.\n"_s);
}

void TestCountRunes::helpAndVersion()
{
    const Run version = Program({u"--version"_s}, m_folder.path());
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, u"tervalos-encyclopedia 1.0\n"_s);
    const Run help = Program({u"--help"_s}, m_folder.path());
    QCOMPARE(help.Status, 0);
    QCOMPARE(help.Err, QString());
    const QStringList lines = help.Out.split(u'\n');
    // The program named as it was started, as the toolkit's parser does (on Windows, with the
    // separators the process was started with).
    QCOMPARE(lines.value(0), u"Usage: %1 [options] [PATH...]"_s.arg(
                                 QDir::toNativeSeparators(QStringLiteral(ENCYCLOPEDIA_PROGRAM))));
    for (const QString &option : {u"--count-runes"_s, u"--help"_s, u"--version"_s, u"PATH"_s}) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&option](const QString &line) {
                                 return line.trimmed().startsWith(option) ||
                                        line.contains(u", "_s + option);
                             }),
                 qPrintable(option));
    }
}

QTEST_GUILESS_MAIN(TestCountRunes)
#include "tst_count_runes.moc"
