// The gem catalogue: the 35 gems of the board, in cell order, each with its name, its sell value
// and what it gives socketed into armour or a helm, into a shield and into a weapon.
#pragma once

#include <QString>

#include <array>

struct GemEntry {
    int Cell;      // the board cell, 1 to 35
    QString Name;  // "Chipped Amethist"
    QString Sell;  // the sell value in gold, plain digits: "250"
    QString Armor; // socketed into body armour or a helm
    QString Shield;
    QString Weapon;
};

// The board is six columns wide; its last row holds five skulls and an empty tile.
constexpr int BoardColumns = 6;
constexpr int BoardRows = 6;
constexpr int GemCount = 35;

// The board row and column (both from 1, counted from the top left) of a cell.
constexpr int BoardRow(int cell) { return (cell - 1) / BoardColumns + 1; }
constexpr int BoardColumn(int cell) { return (cell - 1) % BoardColumns + 1; }

// The 35 entries, read only; entry i belongs to cell i + 1.
const std::array<GemEntry, GemCount> &AllGems();

// The entry of a board cell (1 to 35), or nullptr for any other number.
const GemEntry *GemAt(int cell);
