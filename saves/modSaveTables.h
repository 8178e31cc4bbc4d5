// The game's tables a save file is read with: which item codes exist and what each is (armour,
// weapon, stackable, quest item, tome, rune, gem), and how many bits each stat takes in a save.
// Built in unchanged (saves/data/, the game's own tables exported per patch) and read once, the
// first time a file of their version is read. Plain data on Qt Core.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>

// The tables of one patch, chosen by a file's save version.
enum class SaveTableSet {
    Classic114,      // save version 96: patches 1.10 to 1.14d
    Resurrected24,   // 97 and 98: the remastered edition to patch 2.4
    Resurrected27,   // 99: patches 2.5 to 2.7
    Resurrected2026, // 105: the tables of 2026
};

// What the reader needs to know of an item code.
struct SaveItemKind {
    bool Armor = false;     // of the armour table: it stores its defence
    bool Weapon = false;    // of the weapon table
    bool Stackable = false; // it stores a quantity
    bool Quest = false;     // a quest item: a simple one stores its difficulty
    bool Tome = false;      // a tome of scrolls
    int Rune = 0;           // 1 to 33, the rune's number in the rune catalogue; 0 for no rune
    int Gem = -1;           // the gem's index (SaveGemName()); -1 for no gem
};

// The widths of one stat, in bits; 0 where the table gives none.
struct SaveStatWidths {
    int CharacterBits = 0; // in the character's own stats (CSvBits); 0: never saved there
    int ValueBits = 0;     // on an item (Save Bits); 0: never saved on an item
    int ParamBits = 0;     // the parameter in front of the value on an item (Save Param Bits)
};

constexpr int SaveStatIds = 512; // a stat id is 9 bits; 0x1FF ends a list

struct SaveTables {
    QHash<quint32, SaveItemKind> Items; // by SaveItemCode()
    std::array<SaveStatWidths, SaveStatIds> Stats{};
    QString Error; // empty when both tables were read whole; else the table, line and fault
};

// An item code as a number: its characters (at most four, trailing blanks dropped) in order from
// the lowest byte. "r01" and "r01 " give the same number.
quint32 SaveItemCode(QByteArrayView code);

// The code's characters again, blanks dropped: "r01".
QString SaveItemCodeText(quint32 code);

// The tables of the text of an item table and a stat table (tab-separated, as saves/data/ holds
// them: a comment line, the header, then one row per item or stat). The names are for Error. A
// table that does not read whole gives Error and no items or stats.
SaveTables ParseSaveTables(const QByteArray &items, const QString &itemsName,
                           const QByteArray &stats, const QString &statsName);

// The built-in tables of the set, read the first time they are asked for.
const SaveTables &BuiltInSaveTables(SaveTableSet set);

// The gems and skulls: seven kinds (Amethyst, Topaz, Sapphire, Emerald, Ruby, Diamond, Skull) in
// five grades each (chipped to perfect), gem 5 * kind + grade, by the game's names as the planner
// names them: "Chipped Topaz", "Flawless Amethyst", "Diamond", "Perfect Skull".
constexpr int SaveGemCount = 35;
QString SaveGemName(int gem);
