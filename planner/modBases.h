// The base items a rune word can be made in, from the game's own item tables of each edition:
// which bases can have exactly the word's number of sockets, and from which item level. The
// tables are built into the program and read once, the first time bases are asked for.
#pragma once

#include "runewords/modEdition.h"
#include "runewords/modWordInfo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The highest level a character reaches, and the highest level the game's tables give: the
// planner's level filter goes up to it.
constexpr int MaxLevel = 99;

// A rune word takes one rune a socket, 2 to 6; no item has more than 6 sockets.
constexpr int FewestSockets = 2;
constexpr int MostSockets = 6;

enum class BaseTier { Normal, Exceptional, Elite };

// The first item level of each socket bracket: 1-25, 26-40, 41 and above.
constexpr std::array<int, 3> ItemLevelBrackets{1, 26, 41};

struct BaseItem {
    QString Name;         // "Crystal Sword"
    QString Code;         // "crs"
    QString Type;         // its own item type: "swor"
    QStringList TypeTree; // its own type and every type above it, nearest first
    BaseTier Tier = BaseTier::Normal;
    int Level = 0;                   // the table's own level, that places it among the drops
    int RequiredLevel = 0;           // the character level it asks for
    int Strength = 0;                // required strength, 0 for none
    int Dexterity = 0;               // required dexterity, 0 for none
    int GemSockets = 0;              // the base's own socket limit
    std::array<int, 3> MaxSockets{}; // the most sockets at item level 1-25, 26-40, 41+
    QString ClassName;               // "Paladin" for a class's own bases, empty when any class
};

struct BaseFit {
    const BaseItem *Base = nullptr;
    int FromItemLevel = 0; // 1, 26 or 41: the lowest item level that gives enough sockets
};

// Every base of the edition, in the order of its table.
const std::vector<BaseItem> &AllBases(Edition edition);

// Every base of the word's own edition that can carry it with exactly its number of sockets in
// one of its item types, sorted by tier, then required level, then name.
std::vector<BaseFit> BasesFor(const RuneWordRecord &record);

// Every base of the edition that is of one of the item types (its own type or a type above it)
// and can have that many sockets at some item level, in the same order.
std::vector<BaseFit> BasesFor(const QStringList &itemTypes, int sockets, Edition edition);

// The problems met reading the edition's base and item type tables: none, unless the program's
// own data is faulty (a base with a problem is left out).
QStringList BaseTableProblems(Edition edition);

// "Normal", "Exceptional", "Elite".
QString TierName(BaseTier tier);
