// The save-file reader, without a display: the real files of every version it reads walked to
// their end and counted as the character editor's dumps count (the facts reduced from those lie
// beside the files); the refusals of the files it must not count; files of the 2026 tables and
// remastered shared stashes built from the described layout (no licensed real file of those
// exists); and every byte of two real files changed, and both cut at every length, never giving
// anything but a refusal or counts.
#include "savebuilder.h"

#include "runes/modInfo.h"
#include "saves/modSaveFile.h"
#include "saves/modSaveTables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;
using namespace SaveBuilder;

Q_DECLARE_METATYPE(SaveTableSet)
Q_DECLARE_METATYPE(SaveRefusal)
Q_DECLARE_METATYPE(SaveBuilder::Item)

namespace {

// The gems' codes, as the format description lists them, to the reader's gem names.
QString GemOfCode(const QString &code)
{
    static const QStringList codes = {
        u"gcv"_s, u"gfv"_s, u"gsv"_s, u"gzv"_s, u"gpv"_s, u"gcy"_s, u"gfy"_s, u"gsy"_s, u"gly"_s,
        u"gpy"_s, u"gcb"_s, u"gfb"_s, u"gsb"_s, u"glb"_s, u"gpb"_s, u"gcg"_s, u"gfg"_s, u"gsg"_s,
        u"glg"_s, u"gpg"_s, u"gcr"_s, u"gfr"_s, u"gsr"_s, u"glr"_s, u"gpr"_s, u"gcw"_s, u"gfw"_s,
        u"gsw"_s, u"glw"_s, u"gpw"_s, u"skc"_s, u"skf"_s, u"sku"_s, u"skl"_s, u"skz"_s};
    static const QStringList names = {u"Chipped Amethyst"_s,
                                      u"Flawed Amethyst"_s,
                                      u"Amethyst"_s,
                                      u"Flawless Amethyst"_s,
                                      u"Perfect Amethyst"_s,
                                      u"Chipped Topaz"_s,
                                      u"Flawed Topaz"_s,
                                      u"Topaz"_s,
                                      u"Flawless Topaz"_s,
                                      u"Perfect Topaz"_s,
                                      u"Chipped Sapphire"_s,
                                      u"Flawed Sapphire"_s,
                                      u"Sapphire"_s,
                                      u"Flawless Sapphire"_s,
                                      u"Perfect Sapphire"_s,
                                      u"Chipped Emerald"_s,
                                      u"Flawed Emerald"_s,
                                      u"Emerald"_s,
                                      u"Flawless Emerald"_s,
                                      u"Perfect Emerald"_s,
                                      u"Chipped Ruby"_s,
                                      u"Flawed Ruby"_s,
                                      u"Ruby"_s,
                                      u"Flawless Ruby"_s,
                                      u"Perfect Ruby"_s,
                                      u"Chipped Diamond"_s,
                                      u"Flawed Diamond"_s,
                                      u"Diamond"_s,
                                      u"Flawless Diamond"_s,
                                      u"Perfect Diamond"_s,
                                      u"Chipped Skull"_s,
                                      u"Flawed Skull"_s,
                                      u"Skull"_s,
                                      u"Flawless Skull"_s,
                                      u"Perfect Skull"_s};
    const qsizetype at = codes.indexOf(code);
    return at < 0 ? QString() : names[at];
}

// What a file holds, one line per kind and place: "Tal stash 2", "Perfect Ruby cube 1".
QStringList Holdings(const SaveFile &file)
{
    QStringList lines;
    for (const SaveLot &lot : file.RuneLots)
        lines << u"%1 %2 %3"_s.arg(Rune(lot.What).Name, SavePlaceText(lot.Where)).arg(lot.Count);
    for (const SaveLot &lot : file.GemLots)
        lines << u"%1 %2 %3"_s.arg(SaveGemName(lot.What), SavePlaceText(lot.Where)).arg(lot.Count);
    lines.sort();
    return lines;
}

// The same from the facts reduced from a dump beside a character file (tests/data/saves/
// reduce-dumps.py): the character, and the top-level items of the player's list, stored or on
// the cursor. Found is false when the file has no dump; Error names a line the reading did not
// understand.
struct Dumped {
    bool Found = false;
    QString Error;
    QString Name;
    QString ClassName;
    int Level = 0;
    bool Hardcore = false;
    QStringList Holdings;
    int SocketedRunes = 0; // runes in the sockets of the player's items
};

Dumped FromDump(const QString &file)
{
    Dumped dumped;
    QFile facts(DataPath(file).replace(u".d2s"_s, u".facts"_s));
    if (!facts.open(QIODevice::ReadOnly | QIODevice::Text))
        return dumped;
    dumped.Found = true;
    QMap<QString, int> counts;
    for (int number = 1; !facts.atEnd(); ++number) {
        const QString line = QString::fromUtf8(facts.readLine()).trimmed();
        const QStringList fields = line.split(u' ');
        const QString &key = fields.first();
        bool good = fields.size() >= 2;
        if (line.startsWith(u'#')) {
            continue;
        } else if (key == u"name"_s) {
            dumped.Name = fields.mid(1).join(u' ');
        } else if (key == u"class"_s) {
            dumped.ClassName = fields.mid(1).join(u' ');
        } else if (key == u"level"_s) {
            dumped.Level = fields.value(1).toInt(&good);
        } else if (key == u"hardcore"_s) {
            good = fields.size() == 2 && (fields[1] == u"yes"_s || fields[1] == u"no"_s);
            dumped.Hardcore = fields.value(1) == u"yes"_s;
        } else if (key == u"item"_s && fields.size() >= 4) {
            // item CODE LOCATION PANEL [CODES IN ITS SOCKETS...]
            for (const QString &socketed : fields.mid(4)) {
                if (socketed.startsWith(u'r') && socketed.mid(1).toInt() > 0)
                    ++dumped.SocketedRunes;
            }
            const QString &code = fields[1];
            bool number1 = false;
            bool number2 = false;
            const int location = fields[2].toInt(&number1);
            const int panel = fields[3].toInt(&number2);
            good = number1 && number2;
            QString place;
            if (location == 4)
                place = u"cursor"_s;
            else if (location == 0 && panel == 1)
                place = u"inventory"_s;
            else if (location == 0 && panel == 4)
                place = u"cube"_s;
            else if (location == 0 && panel == 5)
                place = u"stash"_s;
            else
                continue;
            QString name;
            if (code.size() == 3 && code.startsWith(u'r') && code.mid(1).toInt() >= 1 &&
                code.mid(1).toInt() <= RuneCount)
                name = Rune(code.mid(1).toInt()).Name;
            else
                name = GemOfCode(code);
            if (!name.isEmpty())
                counts[name + u' ' + place] += 1;
        } else {
            good = false;
        }
        if (!good && dumped.Error.isEmpty())
            dumped.Error = u"%1, line %2: %3"_s.arg(facts.fileName()).arg(number).arg(line);
    }
    for (auto at = counts.cbegin(); at != counts.cend(); ++at)
        dumped.Holdings << u"%1 %2"_s.arg(at.key()).arg(at.value());
    dumped.Holdings.sort();
    return dumped;
}

// The file's real path for a test, checked to exist.
QStringList RealCharacterFiles()
{
    QStringList files;
    for (const QString &folder : {u"d2ce/96"_s, u"d2ce/97"_s, u"d2ce/98"_s, u"d2ce/99"_s}) {
        for (const QString &name :
             QDir(DataPath(folder)).entryList({u"*.d2s"_s}, QDir::Files, QDir::Name))
            files << folder + u'/' + name;
    }
    for (const QString &name :
         {u"classic.d2s"_s, u"d2v110f.d2s"_s, u"d2v111b.d2s"_s, u"d2v112a.d2s"_s, u"d2v113c.d2s"_s,
          u"ear.d2s"_s, u"golem.d2s"_s, u"nomerc.d2s"_s, u"sets.d2s"_s})
        files << u"d2itemreader/"_s + name;
    return files;
}

// A built file, also written to the folder SAVES_BUILT_FILES names, when it is set: the fuzz
// target's seeds of the kinds no real file shows (fuzz/seeds/saves/).
QByteArray Kept(const QString &name, const QByteArray &bytes)
{
    const QString folder = qEnvironmentVariable("SAVES_BUILT_FILES");
    if (!folder.isEmpty()) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(file.fileName()));
    }
    return bytes;
}

// Every count of a read file adds up, and a refused one counts nothing.
void CheckWhole(const SaveFile &file)
{
    if (!file.IsRead()) {
        QVERIFY(!file.Reason.isEmpty());
        QCOMPARE(file.RuneTotal(), 0);
        QVERIFY(file.RuneLots.empty());
        QVERIFY(file.GemLots.empty());
        return;
    }
    std::array<int, RuneCount> runes{};
    for (const SaveLot &lot : file.RuneLots) {
        QVERIFY(lot.What >= 1 && lot.What <= RuneCount);
        QVERIFY(lot.Count > 0);
        runes[static_cast<std::size_t>(lot.What - 1)] += lot.Count;
    }
    QCOMPARE(runes, file.Runes);
}

} // namespace

class TestSaveReader : public QObject {
    Q_OBJECT

private slots:
    // The built-in tables read whole, each chosen by its version: the runes numbered as the rune
    // catalogue numbers them, the 35 gems found, the 2026 grimoires only in the 2026 tables.
    void builtInTables_data();
    void builtInTables();
    // A bad row of a table is an error that names the table and the line.
    void badTableRows_data();
    void badTableRows();

    // Every real character file of versions 96 to 99 read to its end: its character, and its
    // runes and gems where they lie, as the dump beside it lists them; socketed runes never.
    void realCharacters_data();
    void realCharacters();
    void socketedRunesNeverCounted();
    // A rune held on the cursor counts: real files with one rune moved there.
    void runeOnCursor_data();
    void runeOnCursor();
    // PlugY's stash pages: real files, and real files with an item turned into a rune.
    void plugyPages();

    // Every refusal, with the player's words.
    void refusals_data();
    void refusals();
    // Files that are not regular files, or too large, are refused unread.
    void notAFile();

    // The 2026 tables (save version 105): built files.
    void version105Character();
    void version105Refusals_data();
    void version105Refusals();
    void version105SharedStash();
    // Remastered shared stashes of versions 97 and 99: built files.
    void sharedStash_data();
    void sharedStash();

    // Bad input: every byte changed (the checksum made right again), every length cut.
    void everyByteChanged_data();
    void everyByteChanged();
    void everyLengthCut_data();
    void everyLengthCut();
};

void TestSaveReader::builtInTables_data()
{
    QTest::addColumn<SaveTableSet>("set");
    QTest::addColumn<bool>("grimoires");
    QTest::newRow("classic 1.14") << SaveTableSet::Classic114 << false;
    QTest::newRow("resurrected 2.4") << SaveTableSet::Resurrected24 << false;
    QTest::newRow("resurrected 2.7") << SaveTableSet::Resurrected27 << false;
    QTest::newRow("resurrected 2026") << SaveTableSet::Resurrected2026 << true;
}

void TestSaveReader::builtInTables()
{
    QFETCH(SaveTableSet, set);
    QFETCH(bool, grimoires);
    const SaveTables &tables = BuiltInSaveTables(set);
    QCOMPARE(tables.Error, QString());
    for (int rune = 1; rune <= RuneCount; ++rune) {
        const QByteArray code = u"r%1"_s.arg(rune, 2, 10, QChar(u'0')).toLatin1();
        QVERIFY2(tables.Items.contains(SaveItemCode(code)), code.constData());
        QCOMPARE(tables.Items.value(SaveItemCode(code)).Rune, rune);
    }
    QSet<int> gems;
    for (const SaveItemKind &kind : tables.Items) {
        if (kind.Gem >= 0)
            gems.insert(kind.Gem);
    }
    QCOMPARE(gems.size(), SaveGemCount);
    QCOMPARE(tables.Items.contains(SaveItemCode("wa1")), grimoires);
    // Stats the game never saves on an item have no widths: an item with one is refused.
    QCOMPARE(tables.Stats[29].ValueBits, 0);  // lastexp
    QCOMPARE(tables.Stats[31].ValueBits, 11); // armorclass
}

void TestSaveReader::badTableRows_data()
{
    QTest::addColumn<bool>("itemTable");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("error");
    QTest::newRow("an item row short of a field")
        << true << QByteArray("cap\tCap/hat\tarmor\thelm\t0\t0\t0\t0\t2")
        << QByteArray("cap\tCap/hat\tarmor\thelm\t0\t0\t0\t0")
        << u"items-classic-1.14.tsv, line 3: 8 fields, not 9"_s;
    QTest::newRow("a flag that is no number")
        << true << QByteArray("cap\tCap/hat\tarmor\thelm\t0\t0\t0\t0\t2")
        << QByteArray("cap\tCap/hat\tarmor\thelm\tyes\t0\t0\t0\t2")
        << u"items-classic-1.14.tsv, line 3: not a number in column 5"_s;
    QTest::newRow("an unknown table")
        << true << QByteArray("cap\tCap/hat\tarmor\t") << QByteArray("cap\tCap/hat\tarmour\t")
        << u"items-classic-1.14.tsv, line 3: no table armor, weapons or misc"_s;
    QTest::newRow("a code twice")
        << true << QByteArray("skp\tSkull Cap") << QByteArray("cap\tSkull Cap")
        << u"items-classic-1.14.tsv, line 4: the code cap a second time"_s;
    QTest::newRow("a rune of another number")
        << true << QByteArray("r02\tEld Rune") << QByteArray("r02\tTir Rune")
        << u"items-classic-1.14.tsv, line 614: the rune Tir Rune is not the rune catalogue's r02"_s;
    QTest::newRow("a gem missing")
        << true << QByteArray("gpv\tPerfect Amethyst") << QByteArray("gpq\tPerfect Amethyst")
        << u"items-classic-1.14.tsv, no row for the gem gpv"_s;
    QTest::newRow("the header changed")
        << true << QByteArray("code\tname") << QByteArray("code\tnom")
        << u"items-classic-1.14.tsv, line 2: not the table's header"_s;
    QTest::newRow("a width that is no number")
        << false << QByteArray("0\tstrength\t10\t\t\t8\t32")
        << QByteArray("0\tstrength\t10\t\t\tx\t32")
        << u"itemstatcost-classic-1.14.tsv, line 3: a width that is not a number from 0 to 32"_s;
    QTest::newRow("a width too large")
        << false << QByteArray("0\tstrength\t10\t\t\t8\t32")
        << QByteArray("0\tstrength\t10\t\t\t33\t32")
        << u"itemstatcost-classic-1.14.tsv, line 3: a width that is not a number from 0 to 32"_s;
    QTest::newRow("a stat twice with other widths")
        << false << QByteArray("1\tenergy\t10\t\t\t7\t32") << QByteArray("0\tenergy\t10\t\t\t7\t32")
        << u"itemstatcost-classic-1.14.tsv, line 4: the stat 0 a second time, with other widths"_s;
    QTest::newRow("the end mark as a stat")
        << false << QByteArray("1\tenergy\t10") << QByteArray("511\tenergy\t10")
        << u"itemstatcost-classic-1.14.tsv, line 4: not a stat number"_s;
}

void TestSaveReader::badTableRows()
{
    QFETCH(bool, itemTable);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);
    QFile items(u":/saves/data/items-classic-1.14.tsv"_s);
    QFile stats(u":/saves/data/itemstatcost-classic-1.14.tsv"_s);
    QVERIFY(items.open(QIODevice::ReadOnly) && stats.open(QIODevice::ReadOnly));
    QByteArray itemText = items.readAll();
    QByteArray statText = stats.readAll();
    // Unchanged, the texts read whole.
    QCOMPARE(ParseSaveTables(itemText, u"items-classic-1.14.tsv"_s, statText,
                             u"itemstatcost-classic-1.14.tsv"_s)
                 .Error,
             QString());
    QByteArray &changed = itemTable ? itemText : statText;
    QVERIFY2(changed.contains(from), from.constData());
    changed.replace(changed.indexOf(from), from.size(), to);
    const SaveTables tables = ParseSaveTables(itemText, u"items-classic-1.14.tsv"_s, statText,
                                              u"itemstatcost-classic-1.14.tsv"_s);
    QCOMPARE(tables.Error, error);
    QVERIFY(tables.Items.isEmpty());
}

void TestSaveReader::realCharacters_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : RealCharacterFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void TestSaveReader::realCharacters()
{
    QFETCH(QString, file);
    const QByteArray bytes = ReadData(file);
    const SaveFile read = ReadSaveFile(DataPath(file));
    QCOMPARE(read.Reason, QString());
    QVERIFY(read.IsRead());
    QCOMPARE(read.Kind, SaveFileKind::Character);
    const int version = static_cast<int>(GetBits(bytes, 32, 32));
    QCOMPARE(read.Version, version);
    QCOMPARE(read.Edition, version == 96 ? SaveEdition::Classic : SaveEdition::Resurrected);
    CheckWhole(read);
    const Dumped dumped = FromDump(file);
    if (!dumped.Found)
        return;
    QCOMPARE(dumped.Error, QString());
    QCOMPARE(read.Name, dumped.Name);
    QCOMPARE(read.ClassName, dumped.ClassName);
    QCOMPARE(read.Level, dumped.Level);
    QCOMPARE(read.Hardcore, dumped.Hardcore);
    QCOMPARE(Holdings(read), dumped.Holdings);
}

void TestSaveReader::socketedRunesNeverCounted()
{
    // Characters with runes in their gear's sockets: the counts above matched the dumps' runes
    // outside sockets; here, that those files do hold socketed runes, and none is counted.
    int socketed = 0;
    for (const QString &file :
         {u"d2ce/96/Frenzy.d2s"_s, u"d2ce/96/Smiter.d2s"_s, u"d2ce/97/DannyIsGreatIII.d2s"_s,
          u"d2ce/98/Walter.d2s"_s, u"d2ce/99/Fire.d2s"_s}) {
        const Dumped dumped = FromDump(file);
        QVERIFY2(dumped.Found && dumped.Error.isEmpty(), qPrintable(file));
        QVERIFY2(dumped.SocketedRunes > 0, qPrintable(file));
        socketed += dumped.SocketedRunes;
        const SaveFile read = ReadSaveFile(DataPath(file));
        QVERIFY(read.IsRead());
        int outside = 0;
        for (const QString &line : dumped.Holdings) {
            if (RuneNumber(line.section(u' ', 0, 0)) > 0)
                outside += line.section(u' ', -1).toInt();
        }
        QCOMPARE(read.RuneTotal(), outside);
    }
    QCOMPARE(socketed, 22 + 27 + 11 + 9 + 13);
}

void TestSaveReader::runeOnCursor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("classic") << u"d2ce/96/Walter.d2s"_s << QByteArray("r03 ") << u"Tir stash 1"_s
                             << u"Tir cursor 1"_s;
    QTest::newRow("remastered") << u"d2ce/98/Rose.d2s"_s << QByteArray("r07 ")
                                << u"Tal inventory 1"_s << u"Tal cursor 1"_s;
}

void TestSaveReader::runeOnCursor()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, code);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QByteArray bytes = ReadData(file);
    const bool classic = file.contains(u"/96/"_s);
    QVERIFY(Holdings(ReadSave(bytes)).contains(before));
    const qsizetype item = classic ? FindClassicItem(bytes, code)
                                   : FindRemasteredItem(bytes, code.trimmed() + ' ', 900);
    QVERIFY(item > 0);
    // Location 4, held on the cursor, in no panel: as the game stores it.
    const qint64 location = item * 8 + (classic ? 58 : 35);
    const qint64 panel = item * 8 + (classic ? 73 : 50);
    SetBits(bytes, location, 3, 4);
    SetBits(bytes, panel, 3, 0);
    FixChecksum(bytes);
    const SaveFile read = ReadSave(bytes);
    QCOMPARE(read.Reason, QString());
    const QStringList holdings = Holdings(read);
    QVERIFY2(holdings.contains(after), qPrintable(holdings.join(u", "_s)));
    QVERIFY(!holdings.contains(before));
}

void TestSaveReader::plugyPages()
{
    // Real files: PlugY's personal stash with its gems on page 1, and two shared stashes, one of
    // version 02 with its shared gold, one of version 01 with page flags (PlugY 11.02 on).
    const SaveFile personal = ReadSaveFile(DataPath(u"d2itemreader/simple.d2x"_s));
    QCOMPARE(personal.Reason, QString());
    QCOMPARE(personal.Kind, SaveFileKind::PlugYPersonalStash);
    QCOMPARE(personal.Name, u"simple"_s);
    QCOMPARE(personal.Edition, SaveEdition::Classic);
    QCOMPARE(Holdings(personal), QStringList({u"Chipped Amethyst personal stash page 1 1"_s,
                                              u"Chipped Ruby personal stash page 1 2"_s,
                                              u"Chipped Sapphire personal stash page 1 1"_s,
                                              u"Chipped Skull personal stash page 1 2"_s,
                                              u"Chipped Topaz personal stash page 1 1"_s}));
    for (const QString &file : {u"d2itemreader/simple.sss"_s, u"d2itemreader/plugy14.sss"_s}) {
        const SaveFile shared = ReadSaveFile(DataPath(file));
        QCOMPARE(shared.Reason, QString());
        QCOMPARE(shared.Kind, SaveFileKind::PlugYSharedStash);
        QVERIFY(Holdings(shared).isEmpty());
    }
    // The same 14-page file with a mana potion on page 13 and a healing potion on page 14 made
    // a Ber and a Jah rune (simple items both, so nothing else moves).
    QByteArray bytes = ReadData(u"d2itemreader/plugy14.sss"_s);
    for (const auto &[from, to] : {std::pair{"mp2 ", "r30 "}, std::pair{"hp1 ", "r31 "}}) {
        const qsizetype item = FindClassicItem(bytes, from, 300);
        QVERIFY(item > 0);
        for (int i = 0; i < 4; ++i)
            SetBits(bytes, item * 8 + 76 + 8 * i, 8, quint8(to[i]));
    }
    const SaveFile runes = ReadSave(bytes, u"_LOD_HC_SharedStashSave.sss"_s);
    QCOMPARE(runes.Reason, QString());
    QVERIFY(runes.Hardcore);
    QCOMPARE(Holdings(runes),
             QStringList({u"Ber shared stash page 13 1"_s, u"Jah shared stash page 14 1"_s}));
}

void TestSaveReader::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // when not empty: the file's bytes, changed
    QTest::addColumn<SaveRefusal>("refusal");
    QTest::addColumn<QString>("reason");
    const QByteArray none;
    const auto older = [](const QString &patch) {
        return u"Saved by an older version of the game (%1) than the program reads."_s.arg(patch);
    };
    QTest::newRow("version 71") << u"d2ce/71/Amazon.d2s"_s << none << SaveRefusal::OlderVersion
                                << older(u"1.00 to 1.06"_s);
    QTest::newRow("version 87") << u"d2ce/87/testtt.d2s"_s << none << SaveRefusal::OlderVersion
                                << older(u"1.07"_s);
    QTest::newRow("version 89") << u"d2ce/89/fddfss.d2s"_s << none << SaveRefusal::OlderVersion
                                << older(u"1.08"_s);
    QTest::newRow("version 92") << u"d2ce/92/afa.d2s"_s << none << SaveRefusal::OlderVersion
                                << older(u"1.09"_s);
    for (const auto &[name, patch] : {std::pair{"d2v107", "1.07"}, std::pair{"d2v108", "1.08"},
                                      std::pair{"d2v109b", "1.09"}, std::pair{"d2v109d", "1.09"}})
        QTest::newRow(name) << u"d2itemreader/%1.d2s"_s.arg(QLatin1StringView(name)) << none
                            << SaveRefusal::OlderVersion << older(QLatin1StringView(patch));

    const QString cutShort = u"The file is cut short."_s;
    QTest::newRow("cut short") << u"d2itemreader/err-eof.d2s"_s << none << SaveRefusal::CutShort
                               << cutShort;
    QTest::newRow("PlugY stash cut short")
        << u"d2itemreader/err-eof.d2x"_s << none << SaveRefusal::CutShort << cutShort;
    QTest::newRow("PlugY page name too long")
        << u"d2itemreader/err-string-too-long.d2x"_s << none << SaveRefusal::Damaged
        << u"The file is damaged (a name longer than the game allows)."_s;
    const QString checksum =
        u"The file is being written or is damaged (its checksum does not match)."_s;
    QTest::newRow("bad corpse header, stale checksum")
        << u"d2itemreader/badcorpseheader.d2s"_s << none << SaveRefusal::Checksum << checksum;
    QByteArray corpse = ReadData(u"d2itemreader/badcorpseheader.d2s"_s);
    FixChecksum(corpse);
    QTest::newRow("bad corpse header")
        << u"badcorpseheader.d2s"_s << corpse << SaveRefusal::Damaged
        << u"The file is damaged (its corpse list is not as the game writes it)."_s;
    QByteArray changed = ReadData(u"d2ce/96/Walter.d2s"_s);
    changed[2000] = char(changed[2000] ^ 0x10);
    QTest::newRow("one byte changed")
        << u"Walter.d2s"_s << changed << SaveRefusal::Checksum << checksum;
    QByteArray remasteredChanged = ReadData(u"d2ce/99/Fire.d2s"_s);
    remasteredChanged[1500] = char(remasteredChanged[1500] + 1);
    QTest::newRow("one byte changed, remastered")
        << u"Fire.d2s"_s << remasteredChanged << SaveRefusal::Checksum << checksum;
    QByteArray longer = ReadData(u"d2ce/96/Walter.d2s"_s) + '\0';
    QTest::newRow("longer than recorded")
        << u"Walter.d2s"_s << longer << SaveRefusal::Damaged
        << u"The file is damaged (it is longer than it records)."_s;
    QByteArray trailing = ReadData(u"d2ce/99/Fire.d2s"_s) + QByteArray(2, '\0');
    SetLe32(trailing, 8, quint32(trailing.size()));
    FixChecksum(trailing);
    QTest::newRow("bytes after the last item")
        << u"Fire.d2s"_s << trailing << SaveRefusal::Damaged
        << u"The file is damaged (its items do not end where the file does)."_s;
    QByteArray noStart = ReadData(u"d2ce/96/Walter.d2s"_s);
    noStart[FindClassicItem(noStart, "r03 ")] = 'K';
    FixChecksum(noStart);
    QTest::newRow("a classic item without its JM")
        << u"Walter.d2s"_s << noStart << SaveRefusal::Damaged
        << u"The file is damaged (an item does not start where the game writes one)."_s;
    QByteArray newer = ReadData(u"d2ce/99/Fire.d2s"_s);
    SetLe32(newer, 4, 100);
    FixChecksum(newer);
    QTest::newRow("version 100")
        << u"Fire.d2s"_s << newer << SaveRefusal::NewerVersion
        << u"Saved by a newer version of the game than the program reads."_s;

    // An item code the tables lack, in place of a rune's: a classic code is four bytes; a
    // remastered one is Huffman-coded, and "rr0 " takes as many bits as "r07 ".
    QByteArray unknownCode = ReadData(u"d2ce/96/Walter.d2s"_s);
    const qsizetype classicRune = FindClassicItem(unknownCode, "r03 ");
    for (int i = 0; i < 4; ++i)
        SetBits(unknownCode, classicRune * 8 + 76 + 8 * i, 8, quint8("zzz "[i]));
    FixChecksum(unknownCode);
    QTest::newRow("unknown item code")
        << u"Walter.d2s"_s << unknownCode << SaveRefusal::UnknownItem
        << u"An item the program does not know (code zzz): the file may come from a mod or a "
           u"newer patch."_s;
    QByteArray unknownRemastered = ReadData(u"d2ce/98/Rose.d2s"_s);
    const qsizetype remasteredRune = FindRemasteredItem(unknownRemastered, "r07 ", 900);
    const QString bits = HuffmanBits("rr0 ");
    for (qsizetype i = 0; i < bits.size(); ++i)
        SetBits(unknownRemastered, remasteredRune * 8 + 53 + i, 1, bits[i] == u'1' ? 1 : 0);
    FixChecksum(unknownRemastered);
    QTest::newRow("unknown item code, remastered")
        << u"Rose.d2s"_s << unknownRemastered << SaveRefusal::UnknownItem
        << u"An item the program does not know (code rr0): the file may come from a mod or a "
           u"newer patch."_s;
    // A stat number the tables lack (510) where the character's first stat is.
    QByteArray unknownStat = ReadData(u"d2ce/96/Walter.d2s"_s);
    SetBits(unknownStat, 767 * 8, 9, 510);
    FixChecksum(unknownStat);
    QTest::newRow("unknown property")
        << u"Walter.d2s"_s << unknownStat << SaveRefusal::UnknownProperty
        << u"A property the program does not know (number 510): the file may come from a mod "
           u"or a newer patch."_s;

    QTest::newRow("ATMA stash") << u"d2itemreader/atma.d2x"_s << none << SaveRefusal::OtherTool
                                << u"A stash file of another tool (ATMA or GoMule), not a save "
                                   u"file the program reads."_s;
    const QString single =
        u"A single item exported on its own, not a save file the program reads."_s;
    for (const char *name : {"ear.d2i", "runeword.d2i", "properties_test1.d2i", "item_simple.bin",
                             "item_advanced.bin"})
        QTest::newRow(name) << u"d2itemreader/"_s + QLatin1StringView(name) << none
                            << SaveRefusal::SingleItem << single;
    const QString notASave = u"Not a save file of the game."_s;
    QTest::newRow("text") << u"notes.d2s"_s << QByteArray("Ber Jah Jah\n")
                          << SaveRefusal::NotASaveFile << notASave;
    QTest::newRow("empty") << u"empty.d2s"_s << QByteArray("") << SaveRefusal::NotASaveFile
                           << notASave;
}

void TestSaveReader::refusals()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(SaveRefusal, refusal);
    QFETCH(QString, reason);
    const SaveFile read = bytes.isNull() ? ReadSaveFile(DataPath(file)) : ReadSave(bytes, file);
    QCOMPARE(read.Reason, reason);
    QCOMPARE(read.Refusal, refusal);
    CheckWhole(read);
}

void TestSaveReader::notAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
#ifndef Q_OS_WIN // Windows has no FIFOs
    const QString fifo = folder.filePath(u"fifo.d2s"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO with no writer would block a plain open: it is refused at once.
    QCOMPARE(ReadSaveFile(fifo).Reason, u"Not a file: a folder, a device or a pipe."_s);
#endif
    QVERIFY(QDir(folder.path()).mkdir(u"folder.d2s"_s));
    QCOMPARE(ReadSaveFile(folder.filePath(u"folder.d2s"_s)).Reason,
             u"Not a file: a folder, a device or a pipe."_s);
    QCOMPARE(ReadSaveFile(folder.filePath(u"none.d2s"_s)).Reason, u"No such file."_s);
    QFile large(folder.filePath(u"large.d2s"_s));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(SaveFileLimit + 1));
    large.close();
    QCOMPARE(ReadSaveFile(large.fileName()).Reason, u"Too large to be a save file of the game."_s);
    QVERIFY(large.resize(SaveFileLimit));
    QCOMPARE(ReadSaveFile(large.fileName()).Reason, u"Not a save file of the game."_s);
}

void TestSaveReader::version105Character()
{
    // Built, not real: a character of the 2026 tables (the new class, a UTF-8 name, the
    // expansion bit clear as in most such files) with runes in the inventory, the cube, the
    // stash and on the cursor; a rune with the count bit set and a count of 0, which outside the
    // materials section is one rune; a shield with a rune in its socket (not counted); a gem.
    Character105 character;
    character.Name = u"Zoë"_s;
    character.Hardcore = true;
    Item shield = Extended("uml", 1, 0); // equipped
    shield.Sockets = 2;
    shield.InSockets = {Simple("r30", 6, 0)};
    shield.Properties = {{31, 40}, {48, 5}}; // defence; fire damage (its maximum follows)
    character.Items = {
        Simple("r01", 0, 1, 0, 0),
        Simple("r01", 0, 1, 1, 0),
        Simple("r33", 0, 4, 0, 0, 0),
        Simple("r31", 0, 5, 3, 3),
        Simple("r08", 4, 0),
        Simple("gpw", 0, 5, 2, 2),
        shield,
    };
    for (const bool tail : {true, false}) {
        character.Tail = tail;
        const SaveFile read =
            ReadSave(Kept(tail ? u"built-105-tail.d2s"_s : u"built-105.d2s"_s, Build(character)));
        QCOMPARE(read.Reason, QString());
        QCOMPARE(read.Version, 105);
        QCOMPARE(read.Edition, SaveEdition::Resurrected);
        QCOMPARE(read.Name, u"Zoë"_s);
        QCOMPARE(read.ClassName, u"Warlock"_s);
        QCOMPARE(read.Level, 42);
        QVERIFY(read.Hardcore);
        QCOMPARE(Holdings(read),
                 QStringList({u"El inventory 2"_s, u"Jah stash 1"_s, u"Perfect Diamond stash 1"_s,
                              u"Ral cursor 1"_s, u"Zod cube 1"_s}));
        CheckWhole(read);
    }
}

void TestSaveReader::version105Refusals_data()
{
    QTest::addColumn<Item>("item");
    QTest::addColumn<QString>("reason");
    Item unidentified = Extended("rin", 0, 1);
    unidentified.ExtraFlags = 1u << 28;
    QTest::newRow("unidentified unique")
        << unidentified
        << u"An item the program cannot read in files of this version (an unidentified unique "
           u"item)."_s;
    Item ear = Simple("r01", 0, 1);
    ear.ExtraFlags = 1u << 16;
    QTest::newRow("ear") << ear
                         << u"An item the program cannot read in files of this version (an "
                            u"ear)."_s;
    Item unknownStat = Extended("rin", 0, 1);
    unknownStat.Properties = {{29, 0}}; // lastexp: never on an item
    QTest::newRow("unknown property")
        << unknownStat
        << u"A property the program does not know (number 29): the file may come from a mod or "
           u"a newer patch."_s;
}

void TestSaveReader::version105Refusals()
{
    QFETCH(Item, item);
    QFETCH(QString, reason);
    Character105 character;
    character.Items = {Simple("r10", 0, 1), item};
    QCOMPARE(ReadSave(Build(character)).Reason, reason);
}

void TestSaveReader::version105SharedStash()
{
    // Built, not real: a 2026 shared stash with two tabs, the materials section (Tal 30, Thul 25,
    // an Ort entry of 0, a Perfect Ruby of 4) and the chronicle.
    const QByteArray bytes =
        StashSection(105, 0, {Simple("r05", 0, 5), Simple("r05", 0, 5, 1, 0)}) +
        StashSection(105, 0, {Simple("r30", 0, 5)}) +
        StashSection(105, 1,
                     {Simple("r07", 0, 5, 10, 10, 30), Simple("r10", 0, 5, 9, 9, 25),
                      Simple("r09", 0, 5, 0, 0, 0), Simple("gpr", 0, 5, 4, 0, 4)}) +
        StashSection(105, 2, {});
    const SaveFile read =
        ReadSave(Kept(u"built-105-shared.d2i"_s, bytes), u"ModernSharedStashSoftCoreV2.d2i"_s);
    QCOMPARE(read.Reason, QString());
    QCOMPARE(read.Kind, SaveFileKind::SharedStash);
    QCOMPARE(read.Version, 105);
    QVERIFY(!read.Hardcore);
    QCOMPARE(Holdings(read),
             QStringList({u"Ber shared stash tab 2 1"_s, u"Eth shared stash tab 1 2"_s,
                          u"Perfect Ruby materials 4"_s, u"Tal materials 30"_s,
                          u"Thul materials 25"_s}));
    CheckWhole(read);
    // A section whose items end before its recorded length, or a length past the end.
    QByteArray padded = bytes;
    SetLe32(padded, 16, GetBits(padded, 16 * 8, 32) + 1);
    padded.insert(GetBits(bytes, 16 * 8, 32), '\0');
    QCOMPARE(ReadSave(padded).Reason,
             u"The file is damaged (its items do not end where the file does)."_s);
    QCOMPARE(ReadSave(bytes.chopped(1)).Reason, u"The file is cut short."_s);
}

void TestSaveReader::sharedStash_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hardcore");
    QTest::newRow("97") << 97 << u"SharedStashSoftCoreV2.d2i"_s << false;
    QTest::newRow("98") << 98 << u"SharedStashHardCoreV2.d2i"_s << true;
    QTest::newRow("99") << 99 << u"SharedStashHardCoreV2.d2i"_s << true;
}

void TestSaveReader::sharedStash()
{
    // Built, not real: three tabs, runes in the first and third, a gem in the second; a
    // socketed helm in the third with a rune in its socket, never counted.
    QFETCH(int, version);
    QFETCH(QString, name);
    QFETCH(bool, hardcore);
    Item helm = Extended("cap", 0, 5);
    helm.Sockets = 2;
    helm.InSockets = {Simple("r31", 6, 0)};
    const QByteArray bytes =
        StashSection(version, 0, {Simple("r12", 0, 5), Simple("r12", 0, 5, 1)}) +
        StashSection(version, 0, {Simple("gsw", 0, 5)}) +
        StashSection(version, 0, {helm, Simple("r33", 0, 5, 4, 4)});
    const SaveFile read = ReadSave(Kept(u"built-%1-shared.d2i"_s.arg(version), bytes), name);
    QCOMPARE(read.Reason, QString());
    QCOMPARE(read.Version, version);
    QCOMPARE(read.Hardcore, hardcore);
    QCOMPARE(Holdings(read),
             QStringList({u"Diamond shared stash tab 2 1"_s, u"Sol shared stash tab 1 2"_s,
                          u"Zod shared stash tab 3 1"_s}));
}

void TestSaveReader::everyByteChanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("classic, 29 runes") << u"d2ce/96/FukK_U.d2s"_s;
    QTest::newRow("remastered, 39 runes") << u"d2ce/98/Rui.d2s"_s;
}

void TestSaveReader::everyByteChanged()
{
    // Each byte in turn changed two ways, the checksum made right again, so that the reader
    // walks the changed data: a refusal or counts, never a crash or a hang.
    QFETCH(QString, file);
    const QByteArray original = ReadData(file);
    int read = 0;
    int refused = 0;
    for (qsizetype at = 0; at < original.size(); ++at) {
        for (const quint8 change : {quint8(0xFF), quint8(0x01)}) {
            QByteArray bytes = original;
            bytes[at] = char(quint8(bytes[at]) ^ change);
            if (at < 12 || at >= 16)
                FixChecksum(bytes);
            const SaveFile result = ReadSave(bytes);
            CheckWhole(result);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"byte %1 changed"_s.arg(at)));
            (result.IsRead() ? read : refused) += 1;
        }
    }
    // Both happen: a change in a value (a stat, an item's position or id) leaves a file that
    // reads; a change in what gives the walk its way (a code, a flag, a stat's number) does not.
    qInfo("%d changes read, %d refused", read, refused);
    QVERIFY(read > 0);
    QVERIFY(refused > 0);
}

void TestSaveReader::everyLengthCut_data() { everyByteChanged_data(); }

void TestSaveReader::everyLengthCut()
{
    // Cut at every length: as it is, and with its size and checksum made to fit the cut, so that
    // the walk meets the end of the data. A character file that is its header alone (a newly
    // made character) is the only cut that reads.
    QFETCH(QString, file);
    const QByteArray original = ReadData(file);
    for (qsizetype length = 0; length < original.size(); ++length) {
        QByteArray bytes = original.first(length);
        CheckWhole(ReadSave(bytes));
        QVERIFY(!ReadSave(bytes).IsRead());
        if (length >= 16) {
            SetLe32(bytes, 8, quint32(length));
            FixChecksum(bytes);
            const SaveFile result = ReadSave(bytes);
            CheckWhole(result);
            QCOMPARE(result.IsRead(), length == 765);
        }
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"cut at %1"_s.arg(length)));
    }
}

QTEST_GUILESS_MAIN(TestSaveReader)
#include "tst_save_reader.moc"
