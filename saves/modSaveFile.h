// The game's save files read for the runes and gems a player owns: character files (.d2s) of
// the classic game (1.10 to 1.14d) and of the remastered edition, the remastered shared stash
// (.d2i) and the PlugY mod's shared and personal stash (.sss, .d2x). A file is read once, whole,
// into memory, never written, and walked item by item exactly to its end; a file that cannot be
// walked so is refused as a whole with the reason, never counted in part. Plain data on Qt Core.
#pragma once

#include "runes/modInfo.h"
#include "saves/modSaveTables.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

enum class SaveFileKind {
    Character,          // <Name>.d2s
    SharedStash,        // the remastered edition's shared stash, SharedStash…V2.d2i
    PlugYSharedStash,   // PlugY's _LOD_SharedStashSave.sss
    PlugYPersonalStash, // PlugY's <Name>.d2x
};

enum class SaveEdition { Classic, Resurrected };

// Where a rune or gem lies.
enum class SavePlaceKind {
    Inventory,
    Cube,
    Stash,
    Cursor,           // held on the mouse cursor
    SharedStashTab,   // Number: the tab, from 1
    Materials,        // the materials section of the 2026 shared stash
    PlugYSharedPage,  // Number: the page, from 1
    PlugYPersonalPage // Number: the page, from 1
};

struct SavePlace {
    SavePlaceKind Kind = SavePlaceKind::Inventory;
    int Number = 0;
    friend auto operator<=>(const SavePlace &, const SavePlace &) = default;
};

// "inventory", "cube", "stash", "cursor", "shared stash tab 2", "materials",
// "shared stash page 3", "personal stash page 3".
QString SavePlaceText(SavePlace place);

// So many of one rune (or gem) in one place.
struct SaveLot {
    int What = 0; // the rune's number (1 to 33), or the gem's index
    SavePlace Where;
    int Count = 0;
    friend bool operator==(const SaveLot &, const SaveLot &) = default;
};

// Why a file was not read. Every refusal is of the whole file.
enum class SaveRefusal {
    None,
    Missing,         // no file of that name
    NotAFile,        // a folder, a FIFO, a device
    TooLarge,        // larger than any save file
    Unreadable,      // the system would not read it
    NotASaveFile,    // none of the files the program reads
    OtherTool,       // a stash file of another tool (ATMA, GoMule)
    SingleItem,      // one item exported on its own
    OlderVersion,    // a version before the classic 1.10
    NewerVersion,    // a version the program does not know yet
    CutShort,        // it ends before its own data does
    Checksum,        // its checksum does not match: being written, or damaged
    Damaged,         // it does not hold together
    UnknownItem,     // an item code the tables do not have
    UnknownProperty, // a stat the tables do not have
    UnreadableItem,  // an item of a kind the program cannot read in files of that version
    BrokenTable,     // a built-in table did not read: the program's own fault
};

// Whether the refusal may come from the game writing the file just then: read it again a
// moment later before taking the refusal.
bool MayBeBeingWritten(SaveRefusal refusal);

// What was read of one file.
struct SaveFile {
    SaveRefusal Refusal = SaveRefusal::None;
    QString Reason; // the refusal in the player's words; empty when the file was read

    SaveFileKind Kind = SaveFileKind::Character;
    SaveEdition Edition = SaveEdition::Classic;
    int Version = 0;   // the save version: 96, 97, 98, 99 or 105; 0 for PlugY's files
    QString Name;      // the character's name; for a personal stash the file's name
    QString ClassName; // "Amazon" … "Assassin", "Warlock"; empty for a stash
    int Level = 0;     // 0 for a stash
    bool Hardcore = false;

    std::array<int, RuneCount> Runes{};   // Runes[n - 1] for rune n
    std::vector<SaveLot> RuneLots;        // by rune, then by place
    std::array<int, SaveGemCount> Gems{}; // by SaveGemName()'s index
    std::vector<SaveLot> GemLots;         // by gem, then by place

    bool IsRead() const { return Refusal == SaveRefusal::None; }
    int RuneTotal() const;
};

// Files larger than this are refused unread (the largest save file is far smaller).
constexpr qint64 SaveFileLimit = 8 * 1024 * 1024;

// The file's bytes read. The file's name (without its folder) gives what the bytes do not: a
// personal stash's character, a shared stash's hardcore.
SaveFile ReadSave(const QByteArray &bytes, const QString &fileName = {});

// The file at path read: a regular file of at most SaveFileLimit bytes, read whole through the
// bounded reader, then as ReadSave().
SaveFile ReadSaveFile(const QString &path);

// The text of a refusal, with its detail where it has one (the item code, the stat's number, the
// system's words, the patch).
QString SaveRefusalText(SaveRefusal refusal, const QString &detail = {});

// The checksum of a character file as the game computes it, bytes 12 to 15 taken as zero.
quint32 SaveChecksum(const QByteArray &bytes);
