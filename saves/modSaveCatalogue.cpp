/*
 * Finds, reads and tracks the game's save files. SearchSavePlaces gathers candidate folders for
 * the system (the user folder and install folders on Windows; Steam libraries' Proton prefixes and
 * any Wine drive_c under home otherwise), appends the user's existing folders, and lists the save
 * files in each, each folder and file once. SaveCatalogue keeps one entry per file in the order
 * first found, re-reading known paths rather than duplicating them, and decides each new entry's
 * check either from a restored list or from whether it was read. The text helpers turn the sum of
 * checked entries into labels, per-rune places and a source line. SaveWatcher watches files and
 * their folders, reads them once writes settle, and re-reads once any that may still be mid-write
 * before emitting Read.
 */
#include "saves/modSaveCatalogue.h"

#include "base/boundedfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <deque>

using namespace Qt::Literals::StringLiterals;

namespace {

// Steam's libraryfolders.vdf is a few kilobytes; more is no such file.
constexpr qint64 VdfLimit = 1024 * 1024;

// The game's folders inside a Windows user folder or a Wine prefix's user folder.
const QStringList GameFolders = {u"Saved Games/Diablo II"_s,
                                 u"Saved Games/Diablo II Resurrected"_s};

// The folders of a list, each once, in the order first given.
void AddOnce(QStringList &folders, const QString &folder)
{
    // cleanPath turns "a/./b/" and "a/b" into the same string, so one folder spelled two ways is
    // listed once; links are not resolved here.
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean))
        folders << clean;
}

// The subfolders of a folder, sorted by name; links are not followed (no loops).
QStringList Subfolders(const QString &folder)
{
    QStringList found;
    const QDir dir(folder);
    // Hidden folders are included so dot-folders such as ~/.wine are walked; QDir::Name keeps the
    // order stable from run to run.
    for (const QFileInfo &info : dir.entryInfoList(
             QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        found << info.filePath();
    return found;
}

// The game's save folders of one Windows user folder (inside Windows or a Wine prefix): those
// that exist, with the remastered edition's mods\<name> folders.
void AddUserFolders(QStringList &folders, const QString &user)
{
    for (const QString &game : GameFolders) {
        const QString folder = user + u'/' + game;
        // Only game folders that exist are added, each followed by its mods subfolders in name
        // order.
        if (!QFileInfo(folder).isDir())
            continue;
        AddOnce(folders, folder);
        for (const QString &mod : Subfolders(folder + u"/mods"_s))
            AddOnce(folders, mod);
    }
}

// The game's save folders in a Wine prefix's drive_c: every user's, and the classic game's Save
// folder in its install folder.
void AddDriveC(QStringList &folders, const QString &driveC)
{
    // A prefix without a users folder yields no subfolders and so adds nothing.
    for (const QString &user : Subfolders(driveC + u"/users"_s))
        AddUserFolders(folders, user);
    for (const QString &programs : {u"Program Files (x86)"_s, u"Program Files"_s}) {
        const QString save = driveC + u'/' + programs + u"/Diablo II/Save"_s;
        if (QFileInfo(save).isDir())
            AddOnce(folders, save);
    }
}

// Every Proton prefix of a Steam library: steamapps/compatdata/<number>/pfx (the game's own
// number, 2536520, or the one Steam made up for a game added to it).
void AddSteamLibrary(QStringList &folders, const QString &library)
{
    // Each compatdata entry is tried; one without pfx/drive_c adds nothing.
    for (const QString &game : Subfolders(library + u"/steamapps/compatdata"_s))
        AddDriveC(folders, game + u"/pfx/drive_c"_s);
}

// Every drive_c under the home folder to the given depth, breadth first, through at most so many
// folders. Returns whether it stopped at that bound.
bool FindDriveCs(const QString &home, SaveSearchBounds bounds, QStringList &driveCs)
{
    // Pairs of folder and depth, home at depth 0.
    std::deque<std::pair<QString, int>> queue{{home, 0}};
    int visited = 0;
    while (!queue.empty()) {
        const auto [folder, depth] = queue.front();
        queue.pop_front();
        // Counts folders whose subfolders get listed. With Folders at 3, home and two more are
        // listed and the fourth pop returns true, keeping the drive_c folders found so far.
        if (++visited > bounds.Folders)
            return true;
        for (const QString &sub : Subfolders(folder)) {
            // A drive_c is collected but not descended into.
            if (QFileInfo(sub).fileName() == u"drive_c"_s)
                driveCs << sub;
            else if (depth + 1 < bounds.Depth)
                queue.emplace_back(sub, depth + 1);
        }
    }
    // The queue ran out before the folder count passed its limit.
    return false;
}

void SearchLinux(const QString &home, SaveSearchBounds bounds, SaveSearch &search)
{
    // Steam's own folders first, and the libraries they name.
    QStringList libraries;
    for (const QString &steam : {u"/.local/share/Steam"_s, u"/.steam/steam"_s, u"/.steam/root"_s,
                                 u"/.var/app/com.valvesoftware.Steam/.local/share/Steam"_s,
                                 u"/.var/app/com.valvesoftware.Steam/data/Steam"_s}) {
        const QString root = home + steam;
        if (!QFileInfo(root).isDir())
            continue;
        // The same library can be reached through several links: each once.
        const QString canonical = QFileInfo(root).canonicalFilePath();
        if (!libraries.contains(canonical))
            libraries << canonical;
        const BoundedFile::Result vdf =
            BoundedFile::Read(root + u"/steamapps/libraryfolders.vdf"_s, VdfLimit);
        // A missing, unreadable or oversized file only skips this root's list of further
        // libraries; the root itself is already kept.
        if (vdf.outcome != BoundedFile::Outcome::Read)
            continue;
        for (const QString &library : SteamLibraryFolders(vdf.bytes)) {
            const QString libraryCanonical = QFileInfo(library).canonicalFilePath();
            // canonicalFilePath is empty for a path that does not exist, so libraries on missing
            // drives are dropped.
            if (!libraryCanonical.isEmpty() && !libraries.contains(libraryCanonical))
                libraries << libraryCanonical;
        }
    }
    for (const QString &library : libraries)
        AddSteamLibrary(search.Folders, library);
    // Plain Wine, Lutris, Bottles and any other prefix under the home folder.
    QStringList driveCs;
    // Bounded reflects only this home-folder scan.
    search.Bounded = FindDriveCs(home, bounds, driveCs);
    for (const QString &driveC : driveCs)
        AddDriveC(search.Folders, driveC);
}

void SearchWindows(const QString &home, SaveSearch &search)
{
    // On Windows the home folder is the Windows user folder itself.
    AddUserFolders(search.Folders, home);
    for (const QString &programs : {u"C:/Program Files (x86)"_s, u"C:/Program Files"_s}) {
        const QString save = programs + u"/Diablo II/Save"_s;
        if (QFileInfo(save).isDir())
            AddOnce(search.Folders, save);
    }
}

QString CountedText(int count, const QString &one, const QString &many)
{
    // CountedText(1, "Hero", "%1 characters") gives "Hero"; with 3 it gives "3 characters".
    return count == 1 ? one : many.arg(count);
}

} // namespace

bool IsSaveFileName(const QString &name)
{
    for (const QString &suffix : {u".d2s"_s, u".d2i"_s, u".sss"_s, u".d2x"_s}) {
        // The name must be longer than the suffix, so a file named just ".d2s" is no save;
        // "HERO.D2S" is one.
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            return true;
    }
    return false;
}

QStringList SaveFilesIn(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    // Only files directly in the folder, hidden ones too, in name order; subfolders are not
    // entered.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (IsSaveFileName(info.fileName()))
            files << info.filePath();
    }
    return files;
}

SaveSystem ThisSystem()
{
#if defined(Q_OS_WIN)
    return SaveSystem::Windows;
#else
    return SaveSystem::Linux;
#endif
}

SaveSearch SearchSavePlaces(const QString &home, SaveSystem system, const QStringList &added,
                            SaveSearchBounds bounds)
{
    SaveSearch search;
    if (system == SaveSystem::Windows)
        SearchWindows(home, search);
    else
        SearchLinux(home, bounds, search);
    for (const QString &folder : added) {
        // Added folders that no longer exist are skipped for this search.
        if (QFileInfo(folder).isDir())
            AddOnce(search.Folders, folder);
    }
    for (const QString &folder : std::as_const(search.Folders)) {
        for (const QString &file : SaveFilesIn(folder)) {
            // Files are listed folder by folder in the order the folders were gathered; a path
            // already listed is not added again.
            if (!search.Files.contains(file))
                search.Files << file;
        }
    }
    return search;
}

QStringList SteamLibraryFolders(const QByteArray &vdf)
{
    // "path"		"/mnt/games/SteamLibrary", with \\ for a backslash and \" for a quote.
    static const QRegularExpression path(uR"re("path"\s+"((?:[^"\\\n]|\\.)*)")re"_s);
    QStringList folders;
    // The file's bytes are taken as UTF-8 before matching.
    const QString text = QString::fromUtf8(vdf);
    for (auto match = path.globalMatch(text); match.hasNext();) {
        QString folder;
        const QString written = match.next().captured(1);
        // Each backslash is dropped and the character after it kept, so a written C:\\Games
        // becomes C:\Games and \" becomes a quote.
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (written[i] == u'\\' && i + 1 < written.size())
                ++i;
            folder += written[i];
        }
        // An empty "path" value is not a library.
        if (!folder.isEmpty())
            folders << folder;
    }
    return folders;
}

QString SaveEntryLabel(const SaveEntry &entry)
{
    const SaveFile &file = entry.File;
    const QString fileName = QFileInfo(entry.Path).fileName();
    // Unread files, and characters without a name, are shown by their file name.
    if (!file.IsRead())
        return fileName;
    const QString hardcore = file.Hardcore ? u"hardcore "_s : QString();
    switch (file.Kind) {
    case SaveFileKind::Character:
        return file.Name.isEmpty() ? fileName : file.Name;
    case SaveFileKind::SharedStash:
        // Whether a shared stash is the modern one is told only by its file name starting with
        // "Modern", in any case.
        return hardcore + (fileName.startsWith(u"Modern"_s, Qt::CaseInsensitive)
                               ? u"modern shared stash"_s
                               : u"shared stash"_s);
    case SaveFileKind::PlugYSharedStash:
        return hardcore + u"PlugY shared stash"_s;
    case SaveFileKind::PlugYPersonalStash:
        return u"%1's PlugY stash"_s.arg(file.Name);
    }
    // Reached only for a kind outside the cases above.
    return fileName;
}

SaveSum SumOfChosen(const std::vector<SaveEntry> &entries)
{
    SaveSum sum;
    for (const SaveEntry &entry : entries) {
        // Unchecked entries add nothing; checked but refused ones count only in Refused.
        if (!entry.Chosen)
            continue;
        if (!entry.File.IsRead()) {
            ++sum.Refused;
            continue;
        }
        const SaveFile &file = entry.File;
        (file.Kind == SaveFileKind::Character ? sum.Characters : sum.Stashes) += 1;
        (file.Edition == SaveEdition::Classic ? sum.Classic : sum.Resurrected) = true;
        for (std::size_t rune = 0; rune < sum.Runes.size(); ++rune)
            sum.Runes[rune] += file.Runes[rune];
        for (std::size_t gem = 0; gem < sum.Gems.size(); ++gem)
            sum.Gems[gem] += file.Gems[gem];
        const QString label = SaveEntryLabel(entry);
        // Each lot carries its file's label so SaveRunePlacesText can name where it lies.
        for (const SaveLot &lot : file.RuneLots)
            sum.RuneLots.emplace_back(label, lot);
    }
    return sum;
}

QString SaveRunePlacesText(const SaveSum &sum, int rune)
{
    // Runes are numbered from 1; 0, a number above RuneCount, or a rune none of the files hold
    // gives an empty text.
    if (rune < 1 || rune > RuneCount || sum.Runes[static_cast<std::size_t>(rune - 1)] == 0)
        return {};
    QStringList places;
    for (const auto &[label, lot] : sum.RuneLots) {
        if (lot.What != rune)
            continue;
        QString place;
        switch (lot.Where.Kind) {
        case SavePlaceKind::Inventory:
        case SavePlaceKind::Cube:
        case SavePlaceKind::Stash:
        case SavePlaceKind::Cursor:
            place = u"%1 (%2)"_s.arg(label, SavePlaceText(lot.Where));
            break;
        case SavePlaceKind::SharedStashTab:
        case SavePlaceKind::PlugYSharedPage:
        case SavePlaceKind::PlugYPersonalPage:
            // Numbered places read as, say, "shared stash tab 2" or "PlugY shared stash page 5".
            place = u"%1 %2 %3"_s.arg(
                label, lot.Where.Kind == SavePlaceKind::SharedStashTab ? u"tab"_s : u"page"_s,
                QString::number(lot.Where.Number));
            break;
        case SavePlaceKind::Materials:
            place = label + u" materials"_s;
            break;
        }
        // A lot of three adds " ×3"; a single rune adds nothing.
        if (lot.Count > 1)
            place += u" ×%1"_s.arg(lot.Count);
        places << place;
    }
    // The rune's name, its total, then every place, as "<name> 2: Hero (<place>), shared stash tab
    // 1".
    return u"%1 %2: %3"_s.arg(Rune(rune).Name)
        .arg(sum.Runes[static_cast<std::size_t>(rune - 1)])
        .arg(places.join(u", "_s));
}

QString SaveSourceText(const SaveSum &sum, const std::vector<SaveEntry> &entries, QTime at)
{
    QStringList parts;
    QString character;
    QString stash;
    for (const SaveEntry &entry : entries) {
        if (!entry.Chosen || !entry.File.IsRead())
            continue;
        (entry.File.Kind == SaveFileKind::Character ? character : stash) = SaveEntryLabel(entry);
    }
    if (sum.Characters > 0)
        parts << CountedText(sum.Characters, character, u"%1 characters"_s);
    if (sum.Stashes > 0)
        parts << CountedText(sum.Stashes, u"the "_s + stash, u"%1 stashes"_s);
    // Nothing counted gives, say, "Counted from no save file at 14:05"; otherwise "Counted from
    // Hero and 2 stashes at 09:30".
    if (parts.isEmpty())
        return u"Counted from no save file at %1"_s.arg(at.toString(u"HH:mm"_s));
    return u"Counted from %1 at %2"_s.arg(parts.join(u" and "_s), at.toString(u"HH:mm"_s));
}

void SaveCatalogue::Search(const QString &home, SaveSystem system)
{
    // The last search is replaced, but entries are kept: known paths are re-read and new ones
    // appended; files no longer found stay listed.
    m_search = SearchSavePlaces(home, system, m_added);
    ReadFiles(m_search.Files);
}

bool SaveCatalogue::AddFolder(const QString &folder)
{
    // A folder that does not exist changes nothing.
    if (!QFileInfo(folder).isDir())
        return false;
    const QString clean = QDir::cleanPath(folder);
    if (!m_added.contains(clean))
        m_added << clean;
    if (!m_search.Folders.contains(clean))
        m_search.Folders << clean;
    const QStringList files = SaveFilesIn(clean);
    for (const QString &file : files) {
        if (!m_search.Files.contains(file))
            m_search.Files << file;
    }
    // Only this folder's files are read; any already listed are read again in place.
    ReadFiles(files);
    return true;
}

void SaveCatalogue::RestoreChoice(const QStringList &chosen, const QStringList &added)
{
    // Once set, the restored list decides the check of every file first found from then on, not
    // just this search's.
    m_restored = QSet<QString>(chosen.cbegin(), chosen.cend());
    m_added.clear();
    for (const QString &folder : added)
        AddOnce(m_added, folder);
    // Entries already listed are checked again by the restored list straight away.
    for (SaveEntry &entry : m_entries)
        entry.Chosen = m_restored->contains(entry.Path);
}

void SaveCatalogue::SetChosen(const QString &path, bool chosen)
{
    for (SaveEntry &entry : m_entries) {
        // ReadFiles adds each path once, so at most one entry matches.
        if (entry.Path == path)
            entry.Chosen = chosen;
    }
}

QStringList SaveCatalogue::ChosenPaths() const
{
    QStringList paths;
    for (const SaveEntry &entry : m_entries) {
        if (entry.Chosen)
            paths << entry.Path;
    }
    return paths;
}

void SaveCatalogue::Update(const QString &path, const SaveFile &file)
{
    for (SaveEntry &entry : m_entries) {
        if (entry.Path == path)
            entry.File = file;
    }
}

void SaveCatalogue::ReadFiles(const QStringList &files)
{
    // Index of each listed path, so a file found again updates its entry instead of adding a
    // second.
    QHash<QString, std::size_t> known;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        known.insert(m_entries[i].Path, i);
    for (const QString &path : files) {
        SaveFile file = ReadSaveFile(path);
        if (const auto at = known.constFind(path); at != known.cend()) {
            m_entries[*at].File = std::move(file);
            continue;
        }
        // Without a restored list, files that were read start checked and refused ones unchecked.
        const bool chosen = m_restored ? m_restored->contains(path) : file.IsRead();
        known.insert(path, m_entries.size());
        m_entries.push_back({path, std::move(file), chosen});
    }
}

SaveWatcher::SaveWatcher(QObject *parent, std::function<SaveFile(const QString &)> read)
    : QObject(parent), m_read(std::move(read))
{
    // Both timers are single-shot: one reading per settle, one retry per reading.
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SaveWatcher::Changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SaveWatcher::Changed);
    connect(&m_settle, &QTimer::timeout, this, &SaveWatcher::ReadAll);
    connect(&m_retry, &QTimer::timeout, this, &SaveWatcher::Retry);
}

void SaveWatcher::Watch(const QStringList &paths)
{
    // Starting over: pending readings and timers are dropped and every earlier watch removed
    // before the new paths are watched.
    m_settle.stop();
    m_retry.stop();
    m_pending.clear();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_paths = paths;
    WatchAgain();
}

void SaveWatcher::WatchAgain()
{
    // The game replaces a file by a new one: the old one's watch goes with it, and the folder's
    // watch sees the new one come. Both are set again after each reading.
    QStringList missing;
    for (const QString &path : std::as_const(m_paths)) {
        const QString folder = QFileInfo(path).absolutePath();
        // A file is watched only while it exists; its folder is watched too, to see a replacement
        // arrive.
        if (!m_watcher.files().contains(path) && QFileInfo::exists(path))
            missing << path;
        // Checking missing as well keeps a folder shared by two files from being added twice in
        // one batch.
        if (!m_watcher.directories().contains(folder) && !missing.contains(folder) &&
            QFileInfo(folder).isDir())
            missing << folder;
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

void SaveWatcher::Changed()
{
    // A burst of writes is read once, after it settles.
    m_retry.stop();
    m_pending.clear();
    m_settle.start();
}

void SaveWatcher::ReadAll()
{
    std::vector<SaveEntry> entries;
    bool again = false;
    for (const QString &path : std::as_const(m_paths)) {
        SaveFile file = m_read(path);
        // One file that may still be mid-write holds back the whole batch.
        again = again || MayBeBeingWritten(file.Refusal);
        entries.push_back({path, std::move(file), true});
    }
    // The watches are renewed before either outcome, since a replaced file loses its watch.
    WatchAgain();
    if (again) {
        m_pending = std::move(entries);
        m_retry.start();
        return;
    }
    emit Read(entries);
}

void SaveWatcher::Retry()
{
    std::vector<SaveEntry> entries = std::move(m_pending);
    m_pending.clear();
    for (SaveEntry &entry : entries) {
        // Only the files flagged as possibly mid-write are read again; the others keep their first
        // reading.
        if (MayBeBeingWritten(entry.File.Refusal))
            entry.File = m_read(entry.Path);
    }
    WatchAgain();
    // Emitted after this one retry even if a file is still refused.
    emit Read(entries);
}
