// The save files' catalogue without a display: the save files of a folder, the search of the
// places the game keeps them on Linux (Steam, Flatpak Steam, other Steam libraries, Wine prefixes)
// and Windows in a made-up home folder, the list of files with their readings and choices, the
// runes of the chosen files together with the texts that say where they lie, and the watcher
// that reads the chosen files again when the game writes them.
#include "savebuilder.h"

#include "saves/modSaveCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace SaveBuilder;

Q_DECLARE_METATYPE(std::vector<SaveEntry>)

namespace {

// Paths relative to a folder, for comparing.
QStringList Relative(const QString &folder, const QStringList &paths)
{
    QStringList relative;
    for (const QString &path : paths)
        relative << QDir(folder).relativeFilePath(path);
    return relative;
}

// A built shared stash with a Ber in tab 2 and a Tal in tab 1 (no real one is licensed).
QByteArray BuiltStash()
{
    return StashSection(99, 0, {Simple("r07", 0, 5)}) + StashSection(99, 0, {Simple("r30", 0, 5)});
}

} // namespace

class TestSaveCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<std::vector<SaveEntry>>(); }
    void saveFilesInFolder();
    // The places of each system, in a made-up home folder.
    void searchLinux();
    void searchBounds();
    void searchWindows();
    void steamLibraryFolders_data();
    void steamLibraryFolders();

    // The list: every file found read, those read chosen; the sum over the chosen ones; a
    // restored choice; an added folder.
    void catalogue();
    // Where the counts come from, and where a rune's copies lie.
    void texts();

    // Keep in Step: a file replaced by another is read again; a checksum that does not match is
    // read once more half a second later.
    void watcherReadsReplacedFile();
    void watcherRetriesOnce();
};

void TestSaveCatalogue::saveFilesInFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : {u"a.d2s"_s, u"B.D2S"_s, u"c.d2i"_s, u"d.sss"_s, u"e.d2x"_s,
                                u"notes.txt"_s, u"f.d2s.bak"_s, u".d2s"_s})
        WriteWhole(folder.filePath(name), "x");
    QVERIFY(QDir(folder.path()).mkdir(u"folder.d2s"_s));
    QVERIFY(QFile::link(folder.filePath(u"a.d2s"_s), folder.filePath(u"link.d2s"_s)));
    QCOMPARE(
        Relative(folder.path(), SaveFilesIn(folder.path())),
        QStringList({u"B.D2S"_s, u"a.d2s"_s, u"c.d2i"_s, u"d.sss"_s, u"e.d2x"_s, u"link.d2s"_s}));
    QVERIFY(SaveFilesIn(folder.filePath(u"none"_s)).isEmpty());
}

void TestSaveCatalogue::searchLinux()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString home = root.filePath(u"home"_s);
    const QString game = u"drive_c/users/steamuser/Saved Games/Diablo II Resurrected"_s;
    const QString steam = home + u"/.local/share/Steam"_s;
    // Steam's own release and a game added to Steam by hand (a made-up number), with a mod.
    WriteWhole(steam + u"/steamapps/compatdata/2536520/pfx/"_s + game + u"/Mybarb.d2s"_s, "x");
    WriteWhole(steam + u"/steamapps/compatdata/2536520/pfx/"_s + game +
                   u"/SharedStashSoftCoreV2.d2i"_s,
               "x");
    WriteWhole(steam + u"/steamapps/compatdata/2536520/pfx/"_s + game + u"/mods/Mine/Modded.d2s"_s,
               "x");
    WriteWhole(steam + u"/steamapps/compatdata/3912345678/pfx/"_s + game + u"/Added.d2s"_s, "x");
    // ~/.steam/steam leads to the same library: looked in once.
    QVERIFY(QDir().mkpath(home + u"/.steam"_s));
    QVERIFY(QFile::link(steam, home + u"/.steam/steam"_s));
    // Another library, outside the home folder, named by Steam's libraryfolders.vdf.
    const QString library = root.filePath(u"games/SteamLibrary"_s);
    WriteWhole(library + u"/steamapps/compatdata/2536520/pfx/"_s + game + u"/Other.d2s"_s, "x");
    WriteWhole(steam + u"/steamapps/libraryfolders.vdf"_s,
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.toUtf8() +
                   "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.toUtf8() + "\"\n\t}\n}\n");
    // Flatpak Steam, with the classic game.
    WriteWhole(home + u"/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/"
                      u"2536520/pfx/drive_c/users/steamuser/Saved Games/Diablo II/Flat.d2s"_s,
               "x");
    // Plain Wine with the classic game in its install folder, and a Lutris prefix.
    WriteWhole(home + u"/.wine/drive_c/users/me/Saved Games/Diablo II/Wine.d2s"_s, "x");
    WriteWhole(home + u"/.wine/drive_c/Program Files (x86)/Diablo II/Save/Old.d2s"_s, "x");
    WriteWhole(
        home + u"/Games/diablo-ii/drive_c/users/me/Saved Games/Diablo II Resurrected/Lutris.d2s"_s,
        "x");
    // A prefix five folders down is found; one six folders down is not.
    WriteWhole(home + u"/a/b/c/d/drive_c/users/me/Saved Games/Diablo II/Deep.d2s"_s, "x");
    WriteWhole(home + u"/a/b/c/d/e/drive_c/users/me/Saved Games/Diablo II/TooDeep.d2s"_s, "x");
    // A folder the user added, and one that is gone.
    WriteWhole(root.filePath(u"mine/Backup.d2s"_s), "x");

    const SaveSearch search = SearchSavePlaces(
        home, SaveSystem::Linux, {root.filePath(u"mine"_s), root.filePath(u"gone"_s)});
    QVERIFY(!search.Bounded);
    const QString pfx = u"/pfx/"_s + game;
    QCOMPARE(Relative(root.path(), search.Folders),
             QStringList({
                 u"home/.local/share/Steam/steamapps/compatdata/2536520"_s + pfx,
                 u"home/.local/share/Steam/steamapps/compatdata/2536520"_s + pfx + u"/mods/Mine"_s,
                 u"home/.local/share/Steam/steamapps/compatdata/3912345678"_s + pfx,
                 u"games/SteamLibrary/steamapps/compatdata/2536520"_s + pfx,
                 u"home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                 u"compatdata/2536520/pfx/drive_c/users/steamuser/Saved Games/Diablo II"_s,
                 u"home/.wine/drive_c/users/me/Saved Games/Diablo II"_s,
                 u"home/.wine/drive_c/Program Files (x86)/Diablo II/Save"_s,
                 u"home/Games/diablo-ii/drive_c/users/me/Saved Games/Diablo II Resurrected"_s,
                 u"home/a/b/c/d/drive_c/users/me/Saved Games/Diablo II"_s,
                 u"mine"_s,
             }));
    QStringList names;
    for (const QString &file : search.Files)
        names << QFileInfo(file).fileName();
    QCOMPARE(names, QStringList({u"Mybarb.d2s"_s, u"SharedStashSoftCoreV2.d2i"_s, u"Modded.d2s"_s,
                                 u"Added.d2s"_s, u"Other.d2s"_s, u"Flat.d2s"_s, u"Wine.d2s"_s,
                                 u"Old.d2s"_s, u"Lutris.d2s"_s, u"Deep.d2s"_s, u"Backup.d2s"_s}));
}

void TestSaveCatalogue::searchBounds()
{
    // The search of the home folder stops after so many folders and says so.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    for (int i = 0; i < 30; ++i)
        QVERIFY(QDir(home.path()).mkpath(u"many/%1"_s.arg(i, 2, 10, QChar(u'0'))));
    WriteWhole(home.filePath(u"zz/deep/drive_c/users/me/Saved Games/Diablo II/Late.d2s"_s), "x");
    const SaveSearch bounded = SearchSavePlaces(home.path(), SaveSystem::Linux, {}, {5, 10});
    QVERIFY(bounded.Bounded);
    QVERIFY(bounded.Files.isEmpty());
    const SaveSearch whole = SearchSavePlaces(home.path(), SaveSystem::Linux, {}, {5, 100});
    QVERIFY(!whole.Bounded);
    QCOMPARE(whole.Files.size(), 1);
}

void TestSaveCatalogue::searchWindows()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteWhole(home.filePath(u"Saved Games/Diablo II Resurrected/Sorc.d2s"_s), "x");
    WriteWhole(home.filePath(u"Saved Games/Diablo II Resurrected/mods/Other/Modded.d2s"_s), "x");
    WriteWhole(home.filePath(u"Saved Games/Diablo II/Classic.d2s"_s), "x");
    WriteWhole(home.filePath(u"Documents/drive_c/users/me/Saved Games/Diablo II/NotHere.d2s"_s),
               "x");
    const SaveSearch search = SearchSavePlaces(home.path(), SaveSystem::Windows);
    QCOMPARE(Relative(home.path(), search.Folders),
             QStringList({u"Saved Games/Diablo II"_s, u"Saved Games/Diablo II Resurrected"_s,
                          u"Saved Games/Diablo II Resurrected/mods/Other"_s}));
    QCOMPARE(search.Files.size(), 3);
}

void TestSaveCatalogue::steamLibraryFolders_data()
{
    QTest::addColumn<QByteArray>("vdf");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("two libraries")
        << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/deck/.local/"
                      "share/Steam\"\n\t\t\"label\"\t\t\"\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t"
                      "\"/run/media/mmcblk0p1\"\n\t}\n}\n")
        << QStringList({u"/home/deck/.local/share/Steam"_s, u"/run/media/mmcblk0p1"_s});
    QTest::newRow("escaped") << QByteArray("\"path\" \"D:\\\\Steam \\\"Games\\\"\"")
                             << QStringList({u"D:\\Steam \"Games\""_s});
    QTest::newRow("none") << QByteArray("\"path\" \"\"\n\"paths\" \"/x\"\n\"path\" \"/unended")
                          << QStringList();
    QTest::newRow("not text") << QByteArray("\0\xff\xfe\"path\"", 8) << QStringList();
}

void TestSaveCatalogue::steamLibraryFolders()
{
    QFETCH(QByteArray, vdf);
    QFETCH(QStringList, folders);
    QCOMPARE(SteamLibraryFolders(vdf), folders);
}

void TestSaveCatalogue::catalogue()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(u".wine/drive_c/users/me/Saved Games/Diablo II"_s);
    WriteWhole(folder + u"/Walter.d2s"_s, ReadData(u"d2ce/96/Walter.d2s"_s));
    WriteWhole(folder + u"/Merlina.d2s"_s, ReadData(u"d2ce/96/Merlina.d2s"_s));
    WriteWhole(folder + u"/Broken.d2s"_s, ReadData(u"d2itemreader/err-eof.d2s"_s));
    const QString added = home.filePath(u"backup"_s);
    WriteWhole(added + u"/Rose.d2s"_s, ReadData(u"d2ce/98/Rose.d2s"_s));

    SaveCatalogue catalogue;
    catalogue.Search(home.path(), SaveSystem::Linux);
    QCOMPARE(catalogue.LastSearch().Folders, QStringList{folder});
    QCOMPARE(Relative(folder, catalogue.ChosenPaths()),
             QStringList({u"Merlina.d2s"_s, u"Walter.d2s"_s}));
    QCOMPARE(catalogue.Entries().size(), std::size_t(3));
    QCOMPARE(catalogue.Entries()[0].File.Reason, u"The file is cut short."_s);
    SaveSum sum = catalogue.Sum();
    QCOMPARE(sum.Characters, 2);
    QCOMPARE(sum.Stashes, 0);
    QCOMPARE(sum.Refused, 0);
    QVERIFY(sum.Classic && !sum.Resurrected);
    QCOMPARE(sum.Runes[2], 1 + 1);        // Tir: Walter's and Merlina's
    QCOMPARE(sum.Runes[6], 3 + 1);        // Tal
    QCOMPARE(sum.Gems[4 * 5 + 4], 3 + 3); // Perfect Ruby

    // An added folder: its files read, chosen, and looked in again by the next search.
    QVERIFY(catalogue.AddFolder(added));
    QVERIFY(!catalogue.AddFolder(home.filePath(u"gone"_s)));
    QCOMPARE(catalogue.Entries().size(), std::size_t(4));
    sum = catalogue.Sum();
    QVERIFY(sum.Classic && sum.Resurrected);
    QCOMPARE(sum.Runes[6], 3 + 1 + 1);
    catalogue.SetChosen(folder + u"/Walter.d2s"_s, false);
    catalogue.SetChosen(folder + u"/Broken.d2s"_s, true);
    sum = catalogue.Sum();
    QCOMPARE(sum.Runes[6], 1 + 1);
    QCOMPARE(sum.Refused, 1);
    catalogue.Search(home.path(), SaveSystem::Linux);
    QCOMPARE(catalogue.Entries().size(), std::size_t(4));
    QCOMPARE(catalogue.LastSearch().Folders, QStringList({folder, added}));
    QCOMPARE(Relative(home.path(), catalogue.ChosenPaths()),
             QStringList({u".wine/drive_c/users/me/Saved Games/Diablo II/Broken.d2s"_s,
                          u".wine/drive_c/users/me/Saved Games/Diablo II/Merlina.d2s"_s,
                          u"backup/Rose.d2s"_s}));

    // A fresh catalogue with the choice the planner kept: exactly those files chosen.
    SaveCatalogue restored;
    restored.RestoreChoice({folder + u"/Walter.d2s"_s, added + u"/Rose.d2s"_s}, {added});
    restored.Search(home.path(), SaveSystem::Linux);
    QCOMPARE(restored.AddedFolders(), QStringList{added});
    QCOMPARE(Relative(home.path(), restored.ChosenPaths()),
             QStringList({u".wine/drive_c/users/me/Saved Games/Diablo II/Walter.d2s"_s,
                          u"backup/Rose.d2s"_s}));
}

void TestSaveCatalogue::texts()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::vector<SaveEntry> entries;
    for (const auto &[name, bytes] :
         {std::pair{u"Walter.d2s"_s, ReadData(u"d2ce/96/Walter.d2s"_s)},
          std::pair{u"Rose.d2s"_s, ReadData(u"d2ce/98/Rose.d2s"_s)},
          std::pair{u"SharedStashHardCoreV2.d2i"_s, BuiltStash()},
          std::pair{u"Merlina.d2s"_s, ReadData(u"d2ce/96/Merlina.d2s"_s)}}) {
        WriteWhole(folder.filePath(name), bytes);
        entries.push_back({folder.filePath(name), ReadSaveFile(folder.filePath(name)), true});
    }
    entries[3].Chosen = false;
    const SaveSum sum = SumOfChosen(entries);
    QCOMPARE(SaveRunePlacesText(sum, 7),
             u"Tal 5: Walter (cube), Walter (stash) ×2, Rose (inventory), hardcore shared stash "
             u"tab 1"_s);
    QCOMPARE(SaveRunePlacesText(sum, 30), u"Ber 1: hardcore shared stash tab 2"_s);
    QCOMPARE(SaveRunePlacesText(sum, 31), QString());
    QCOMPARE(SaveSourceText(sum, entries, QTime(14, 5)),
             u"Counted from 2 characters and the hardcore shared stash at 14:05"_s);
    for (SaveEntry &entry : entries)
        entry.Chosen = entry.Path.endsWith(u"Merlina.d2s"_s);
    QCOMPARE(SaveSourceText(SumOfChosen(entries), entries, QTime(9, 30)),
             u"Counted from Merlina at 09:30"_s);
    for (SaveEntry &entry : entries)
        entry.Chosen = false;
    QCOMPARE(SaveSourceText(SumOfChosen(entries), entries, QTime(9, 30)),
             u"Counted from no save file at 09:30"_s);
}

void TestSaveCatalogue::watcherReadsReplacedFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Mybarb.d2s"_s);
    const QString other = folder.filePath(u"Other.d2s"_s);
    WriteWhole(path, ReadData(u"d2ce/96/Walter.d2s"_s));
    WriteWhole(other, ReadData(u"d2ce/96/Merlina.d2s"_s));
    SaveWatcher watcher;
    QSignalSpy read(&watcher, &SaveWatcher::Read);
    watcher.Watch({path, other});
    QCOMPARE(watcher.Watched(), QStringList({path, other}));
    const auto lastRunes = [&read](int file) {
        const auto entries = read.last().at(0).value<std::vector<SaveEntry>>();
        return entries.at(static_cast<std::size_t>(file)).File.RuneTotal();
    };

    // The game writes a new file and puts it in the old one's place, as QSaveFile does.
    WriteWhole(path, ReadData(u"d2ce/98/Rui.d2s"_s));
    QTRY_VERIFY_WITH_TIMEOUT(read.count() >= 1 && lastRunes(0) == 39, 2000);
    QCOMPARE(lastRunes(1), 2);
    // And again: the watch was set again on the new file.
    WriteWhole(path, ReadData(u"d2ce/97/Scroll_Test.d2s"_s));
    QTRY_VERIFY_WITH_TIMEOUT(lastRunes(0) == 13, 2000);
    // Written in place: the replaced file (its watch is now the new file's), then the other.
    // Any change reads every watched file, so each is written alone.
    const auto writeInPlace = [](const QString &file, const QByteArray &bytes) {
        QFile inPlace(file);
        QVERIFY(inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate));
        inPlace.write(bytes);
    };
    writeInPlace(path, ReadData(u"d2ce/96/Summon.d2s"_s));
    QTRY_VERIFY_WITH_TIMEOUT(lastRunes(0) == 5, 2000);
    writeInPlace(other, ReadData(u"d2ce/98/Rose.d2s"_s));
    QTRY_VERIFY_WITH_TIMEOUT(lastRunes(1) == 3, 2000);
    // No files, no watching.
    watcher.Watch({});
    const qsizetype count = read.count();
    WriteWhole(path, ReadData(u"d2ce/96/Walter.d2s"_s));
    QTest::qWait(SaveWatcher::SettleMs * 2);
    QCOMPARE(read.count(), count);
}

void TestSaveCatalogue::watcherRetriesOnce()
{
    // A reader that finds the checksum wrong the first time (the game still writing), then
    // what it finds the next time: the watcher reads again once, and hands on only that.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Mybarb.d2s"_s);
    WriteWhole(path, ReadData(u"d2ce/96/Walter.d2s"_s));
    int reads = 0;
    bool stillWriting = false;
    SaveWatcher watcher(nullptr, [&](const QString &file) {
        ++reads;
        SaveFile read = ReadSaveFile(file);
        if (reads == 1 || stillWriting) {
            read = SaveFile{};
            read.Refusal = SaveRefusal::Checksum;
            read.Reason = SaveRefusalText(SaveRefusal::Checksum);
        }
        return read;
    });
    QSignalSpy read(&watcher, &SaveWatcher::Read);
    watcher.Watch({path});
    WriteWhole(path, ReadData(u"d2ce/98/Rose.d2s"_s));
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, 3000);
    QCOMPARE(reads, 2);
    auto entries = read.last().at(0).value<std::vector<SaveEntry>>();
    QCOMPARE(entries.at(0).File.RuneTotal(), 3);
    // Still wrong the second time: the refusal stands, after that one more reading.
    stillWriting = true;
    WriteWhole(path, ReadData(u"d2ce/96/Walter.d2s"_s));
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 2, 3000);
    QCOMPARE(reads, 4);
    entries = read.last().at(0).value<std::vector<SaveEntry>>();
    QCOMPARE(entries.at(0).File.Refusal, SaveRefusal::Checksum);
}

QTEST_GUILESS_MAIN(TestSaveCatalogue)
#include "tst_save_catalogue.moc"
