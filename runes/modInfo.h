// The rune catalogue: the 33 runes in rune order, and the two texts the rune window shows for
// a rune, its recipe and its information. Plain data; nothing here changes at run time.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

enum class RuneTier { Low, Mid, High };

// The caption under the tier's lamp: "low lvl rune", "mid lvl rune", "hi lvl rune".
QString TierLampCaption(RuneTier tier);

struct RuneEntry {
    int Number;   // 1 to 33, the place in the table
    QString Name; // "El"
    RuneTier Tier;
    int Level;                        // the level requirement
    QStringList WeaponLines;          // under "Weapons:"
    QStringList ArmorLines;           // under "Helm / Armor / Shield:"
    QStringList UsedIn;               // under "Rune Words Used In:"
    int RecipeRuneCount;              // runes of the previous entry the cube takes: 0, 2 or 3
    std::optional<QString> RecipeGem; // the gem the cube takes with them, if any, as the rune
                                      // window spells it ("Flawless Topez")
    QString RecipeGemGameName;        // the same gem as the game names it ("Flawless Topaz"),
                                      // empty without one
};

constexpr int RuneCount = 33;

// All runes in rune order: AllRunes()[n - 1] is rune n.
const std::array<RuneEntry, RuneCount> &AllRunes();

// Rune number 1 to 33.
const RuneEntry &Rune(int number);

// The number (1 to 33) of the rune of that name, in any case: 31 for "Jah" or "JAH"; 0 for any
// other text.
int RuneNumber(QStringView name);

// Level requirement, weapon and armour effects and the rune words, each line followed by CRLF.
QString RuneInfoText(const RuneEntry &entry);

// The cube recipe that makes the rune, lines joined by CRLF and no line break after the last;
// the empty text for "El", which no recipe makes.
QString RuneRecipeText(const RuneEntry &entry);
