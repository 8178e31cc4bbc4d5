// The save files a player has: where the game keeps them on this system, every file found with
// what it gave, the runes of the chosen ones together, and a watcher that reads the chosen files
// again whenever the game writes them. Qt Core alone; nothing here runs before it is asked for.
#pragma once

#include "saves/modSaveFile.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Whether the name is that of a file the reader reads: .d2s, .d2i, .sss or .d2x, in any case.
bool IsSaveFileName(const QString &name);

// The save files directly in a folder (regular files, links to them followed), sorted by name.
QStringList SaveFilesIn(const QString &folder);

// Whose places to look in.
enum class SaveSystem { Linux, Windows };
SaveSystem ThisSystem();

// Where the search looked and what it found.
struct SaveSearch {
    QStringList Folders;  // the folders looked in that exist, each once, in the order looked in
    QStringList Files;    // the save files directly in them, each once
    bool Bounded = false; // the search of the home folder stopped at its bound before its end
};

// How far the search of the home folder for Wine prefixes goes: a drive_c at most so many folders
// below the home folder, and so many folders looked into in all.
struct SaveSearchBounds {
    int Depth = 5;
    int Folders = 20000;
};

// The folders where the game keeps its save files, under the home folder of the system, and the
// added folders after them:
// - Windows: Saved Games\Diablo II and Saved Games\Diablo II Resurrected (with its mods\<name>);
//   the classic game's Save folder in its install folder.
// - Linux: the same folders inside Wine prefixes: Steam's (~/.local/share/Steam, ~/.steam/steam,
//   Flatpak Steam's ~/.var/app/com.valvesoftware.Steam/.local/share/Steam, and the other Steam
//   library folders its libraryfolders.vdf names), every steamapps/compatdata/<number>/pfx, and
//   every drive_c under the home folder within the bounds (~/.wine, Lutris', Bottles' prefixes).
SaveSearch SearchSavePlaces(const QString &home, SaveSystem system, const QStringList &added = {},
                            SaveSearchBounds bounds = {});

// The library folders a Steam libraryfolders.vdf names ("path" "/mnt/games/SteamLibrary"),
// as written, unescaped; nothing for text that is not such a file.
QStringList SteamLibraryFolders(const QByteArray &vdf);

// One file of the list: its path, what it gave, and whether its runes are counted.
struct SaveEntry {
    QString Path;
    SaveFile File;
    bool Chosen = false;
};

// The entry as a short name for the texts: the character's name, "shared stash",
// "hardcore shared stash", "PlugY shared stash", "Mybarb's PlugY stash".
QString SaveEntryLabel(const SaveEntry &entry);

// The runes and gems of the chosen files that were read, together.
struct SaveSum {
    std::array<int, RuneCount> Runes{};
    std::array<int, SaveGemCount> Gems{};
    int Characters = 0;       // character files counted
    int Stashes = 0;          // stash files counted
    int Refused = 0;          // chosen files not read
    bool Classic = false;     // a classic file among those counted
    bool Resurrected = false; // a remastered file among them
    // Where each rune lies: the file's label and the lot, by file in the list's order.
    std::vector<std::pair<QString, SaveLot>> RuneLots;
};
SaveSum SumOfChosen(const std::vector<SaveEntry> &entries);

// Where one rune's copies lie, for a count's tooltip: "Ber 2: Mybarb (inventory), shared stash
// tab 2" (a stash's places name the stash itself). Empty when the files hold none.
QString SaveRunePlacesText(const SaveSum &sum, int rune);

// Where the counts come from: "Counted from 3 characters and the shared stash at 14:05",
// "Counted from Mybarb at 14:05" for a single file.
QString SaveSourceText(const SaveSum &sum, const std::vector<SaveEntry> &entries, QTime at);

// What the user chose in the list of save files, as a whole: the chosen files, the added
// folders and whether the counts keep in step with the game (what the planner keeps), with the
// chosen files' entries (in the list's order) and their sum.
struct SaveChoice {
    QStringList Chosen;
    QStringList Added;
    bool Follow = false;
    std::vector<SaveEntry> Entries;
    SaveSum Sum;
};

// The files found and added, read, and which of them are chosen.
class SaveCatalogue {
public:
    // Looks in the places of the system under the home folder and in the added folders, and
    // reads every file found. A file read for the first time is chosen when it was read, unless
    // a choice was restored (RestoreChoice): then exactly the restored paths are chosen.
    void Search(const QString &home, SaveSystem system);

    // Adds a folder (once) and reads its files; false for a folder that does not exist.
    bool AddFolder(const QString &folder);
    const QStringList &AddedFolders() const { return m_added; }

    // The choice and the added folders as the planner saved them.
    void RestoreChoice(const QStringList &chosen, const QStringList &added);

    void SetChosen(const QString &path, bool chosen);
    QStringList ChosenPaths() const;

    // The folders the last search looked in, and whether it stopped at its bound.
    const SaveSearch &LastSearch() const { return m_search; }

    const std::vector<SaveEntry> &Entries() const { return m_entries; }

    // A file's new reading (from the watcher), kept if the file is in the list.
    void Update(const QString &path, const SaveFile &file);

    SaveSum Sum() const { return SumOfChosen(m_entries); }

private:
    void ReadFiles(const QStringList &files);

    QStringList m_added;
    std::optional<QSet<QString>> m_restored;
    SaveSearch m_search;
    std::vector<SaveEntry> m_entries;
};

// Keeps the chosen files in step with the game: watches each file and its folder, and reads the
// files again SettleMs after the last change of a burst (well within two seconds of the game's
// write). A file whose reading looks like a write in progress (MayBeBeingWritten) is read once
// more RetryMs later; what that gives stands.
class SaveWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMs = 250;
    static constexpr int RetryMs = 500;

    // Reads the files with `read` (the bounded reader and ReadSave, unless a test gives another).
    explicit SaveWatcher(QObject *parent = nullptr,
                         std::function<SaveFile(const QString &)> read = ReadSaveFile);

    // Watches these files from now on; no files, no watching.
    void Watch(const QStringList &paths);
    const QStringList &Watched() const { return m_paths; }

signals:
    // The watched files read again, each with what it gave, in the order they were given.
    void Read(const std::vector<SaveEntry> &entries);

private:
    void Changed();
    void ReadAll();
    void Retry();
    void WatchAgain();

    std::function<SaveFile(const QString &)> m_read;
    QStringList m_paths;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_retry;
    std::vector<SaveEntry> m_pending; // the round waiting for its second reading
};
