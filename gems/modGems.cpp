/*
 * Builds the 35-entry gem table once and hands out read-only access to it. The table lives in a
 * function-local static array that lasts for the program's run. AllGems returns the whole array in
 * cell order. GemAt turns a 1-based board cell number into a pointer to its entry, checking the
 * range first, so the window's click handler can pass any integer and gets null for a number
 * outside the board.
 */
#include "gems/modGems.h"

namespace {

// Packs six narrow literals into one entry, decoding each text as Latin-1. The cell number is
// stored as given and is not checked against the slot the entry ends up in.
GemEntry Gem(int cell, const char *name, const char *sell, const char *armor, const char *shield,
             const char *weapon)
{
    return {cell,
            QString::fromLatin1(name),
            QString::fromLatin1(sell),
            QString::fromLatin1(armor),
            QString::fromLatin1(shield),
            QString::fromLatin1(weapon)};
}

} // namespace

// The array is brace-initialised in a static, so it is built on the first call only, with C++11's
// thread-safe static initialisation, and every later call returns the same reference. The order of
// the Gem calls decides which slot an entry lands in, not their first argument. So entry i must
// carry cell i + 1 for GemAt and the board to agree.
const std::array<GemEntry, GemCount> &AllGems()
{
    // Row by row: chipped, flawed, plain, flawless and perfect gems in the columns amethyst,
    // diamond, emerald, ruby, sapphire and topaz; then the five skulls.
    static const std::array<GemEntry, GemCount> gems{{
        Gem(1, "Chipped Amethist", "250", "+3 to Strength", "+8 to Defense",
            "+40 to Attack Rating"),
        Gem(2, "Chipped Diamond", "250", "+20 to Attack Rating", "6% to All Resistances",
            "+28% Damage vs. Undead"),
        Gem(3, "Chipped Emerald", "250", "+3 to Dexterity", "12% Resist Poison",
            "+10 Poison Damage"),
        Gem(4, "Chipped Ruby", "250", "+10 to Max Hit Points", "12% Resist Fire",
            "+3-4 Fire Damage"),
        Gem(5, "Chipped Saphire", "250", "+10 to Max Mana", "12% Resist Cold", "1-3 Cold Damage"),
        Gem(6, "Chipped Topez", "250", "+9% Chance to Find Magic Items", "12% Resist Lightning",
            "1-8 Lightning Damage"),

        Gem(7, "Flawed Amethist", "750", "+4 to Strength", "+12 to Defense",
            "+60 to Attack Rating"),
        Gem(8, "Flawed Diamond", "750", "+40 to Attack Rating", "7% to All Resistances",
            "+34% Damage vs. Undead"),
        Gem(9, "Flawed Emerald", "750", "+4 to Dexterity", "16% Resist Poison",
            "+20 Poison Damage"),
        Gem(10, "Flawed Ruby", "750", "+17 to Max Hit Points", "15% Resist Fire",
            "+5-8 Fire Damage"),
        Gem(11, "Flawed Saphire", "750", "+17 to Max Mana", "16% Resist Cold", "3-5 Cold Damage"),
        Gem(12, "Flawed Topez", "750", "+13% Chance to Find Magic Items", "16% Resist Lightning",
            "1-14 Lightning Damage"),

        Gem(13, "Amethist", "2500", "+6 to Strength", "+18 to Defense", "+80 to Attack Rating"),
        Gem(14, "Diamond", "2500", "+60 to Attack Rating", "11% to All Resistances",
            "+44% Damage vs. Undead"),
        Gem(15, "Emerald", "2500", "+6 to Dexterity", "22% Resist Poison", "+40 Poison Damage"),
        Gem(16, "Ruby", "2500", "+24 to Max Hit Points", "22% Resist Fire", "+8-12 Fire Damage"),
        Gem(17, "Saphire", "2500", "+24 to Max Mana", "22% Resist Cold", "4-7 Cold Damage"),
        Gem(18, "Topez", "2500", "+16% Chance to Find Magic Items", "22% Resist Lightning",
            "1-22 Lightning Damage"),

        Gem(19, "Flawless Amethist", "7500", "+8 to Strength", "+24 to Defense",
            "+100 to Attack Rating"),
        Gem(20, "Flawless Diamond", "7500", "+80 to Attack Rating", "14% to All Resistances",
            "+54% Damage vs. Undead"),
        Gem(21, "Flawless Emerald", "7500", "+8 to Dexterity", "28% Resist Poison",
            "+60 Poison Damage"),
        Gem(22, "Flawless Ruby", "7500", "+31 to Max Hit Points", "28% Resist Fire",
            "+10-16 Fire Damage"),
        Gem(23, "Flawless Saphire", "7500", "+31 to Max Mana", "28% Resist Cold",
            "6-10 Cold Damage"),
        Gem(24, "Flawless Topez", "7500", "+20% Chance to Find Magic Items", "28% Resist Lightning",
            "1-30 Lightning Damage"),

        Gem(25, "Perfect Amethist", "15000", "+10 to Strength", "+30 to Defense",
            "+150 to Attack Rating"),
        Gem(26, "Perfect Diamond", "15000", "+100 to Attack Rating", "19% to All Resistances",
            "+60% Damage vs. Undead"),
        Gem(27, "Perfect Emerald", "15000", "+10 to Dexterity", "40% Resist Poison",
            "+100 Poison Damage"),
        Gem(28, "Perfect Ruby", "15000", "+38 to Max Hit Points", "40% Resist Fire",
            "+15-20 Fire Damage"),
        Gem(29, "Perfect Saphire", "15000", "+38 to Max Mana", "40% Resist Cold",
            "10-14 Cold Damage"),
        Gem(30, "Perfect Topez", "15000", "+24% Chance to Find Magic Items", "40% Resist Lightning",
            "1-40 Lightning Damage"),

        Gem(31, "Chipped Skull", "500", "Replenish Life +2, Regenerate Mana 8%",
            "Attacker Takes 4 Damage", "Hit Steals 2% Life, 1% Mana"),
        Gem(32, "Flawed Skull", "1500", "Replenish Life +3, Regenerate Mana 8%",
            "Attacker Takes 8 Damage", "Hit Steals 2% Life, 2% Mana"),
        Gem(33, "Skull", "5000", "Replenish Life +3, Regenerate Mana 12%",
            "Attacker Takes 8 Damage", "Hit Steals 3% Life, 2% Mana"),
        Gem(34, "Flawless Skull", "15000", "Replenish Life +4, Regenerate Mana 12%",
            "Attacker Takes 16 Damage", "Hit Steals 3% Life, 3% Mana"),
        Gem(35, "Perfect Skull", "30000", "Replenish Life +5, Regenerate Mana 19%",
            "Attacker Takes 20 Damage", "Hit Steals 4% Life, 3% Mana"),
    }};
    // The reference stays valid for the rest of the program, so pointers handed out by GemAt can
    // be kept.
    return gems;
}

const GemEntry *GemAt(int cell)
{
    // Zero, negative numbers and anything past 35 are rejected before an index is formed, so the
    // subtraction below never yields a slot outside the array.
    if (cell < 1 || cell > GemCount)
        return nullptr;
    // Cells start at 1 and slots at 0, so cell 1 reads slot 0 and cell 35 reads slot 34. On the
    // six-column board that is row (34 / 6) + 1 = 6 and column (34 % 6) + 1 = 5.
    return &AllGems()[static_cast<std::size_t>(cell - 1)];
}
