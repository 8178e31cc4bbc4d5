/*
 * Holds the fixed table of runes and turns an entry into the texts the rune window shows.
 * AllRunes() builds the 33 entries once, in rune order, and every lookup and text builder reads
 * from that one array. An entry is found by its number or, ignoring case, by its name. It is then
 * turned into an information text of headed lists or a cube recipe built from the rune numbered
 * one below it. Every line the builders write ends in CR LF.
 */
#include "runes/modInfo.h"

using namespace Qt::Literals::StringLiterals;

// The switch names all three tiers; the empty string after it is only for a value outside them.
QString TierLampCaption(RuneTier tier)
{
    switch (tier) {
    case RuneTier::Low:
        return u"low lvl rune"_s;
    case RuneTier::Mid:
        return u"mid lvl rune"_s;
    case RuneTier::High:
        return u"hi lvl rune"_s;
    }
    return {};
}

// The array is a function-local static, so it is built on the first call and every caller shares
// it, and references into it stay valid for the whole run. Entries run from Number 1 to 33 in
// order, and Rune() and the window's picture slots rely on each entry sitting at index Number - 1.
// Runes 1 to 9 are low tier, 10 to 21 mid and 22 to 33 high. The recipe count is 0 for rune 1, 3
// up to rune 21 and 2 from rune 22 on, and runes 1 to 10 have no gem.
const std::array<RuneEntry, RuneCount> &AllRunes()
{
    // Number, name, tier, level; weapon lines; armour lines; rune words; recipe runes and gem.
    // clang-format off
    static const std::array<RuneEntry, RuneCount> runes{{
        {1, u"El"_s, RuneTier::Low, 11,
         {u"+50 to Attack Rating"_s, u"+1 to Light Radius"_s},
         {u"+15 Defense"_s, u" +1 Light Radius"_s},
         {u"Honor"_s, u"Malice"_s, u"Steel"_s, u"Breath of the Dying"_s, u"Wind"_s, u"Death"_s,
          u"Fortitude"_s, u"Voice of Reason"_s},
         0, std::nullopt, {}},
        {2, u"Eld"_s, RuneTier::Low, 11,
         {u"75% Damage to Undead"_s, u"+50 to Attack Rating Against Undead"_s},
         {u"15% Stamina Drained per Hit (Armor Only)"_s,
          u"15% Increased Chance of Blocking (Shields Only)"_s},
         {u"Silence"_s, u"Breath of the Dying"_s, u"Passion"_s, u"Faith"_s, u"Principle"_s},
         3, std::nullopt, {}},
        {3, u"Tir"_s, RuneTier::Low, 13,
         {u"+2 to mana per Kill"_s},
         {u"+2 Mana per Kill"_s},
         {u"Honor"_s, u"Leaf"_s, u"Nadir"_s, u"Silence"_s, u"Steel"_s, u"Strength"_s, u"Wealth"_s,
          u"Beast"_s, u"Cresent Moon"_s, u"Prudence"_s, u"Edge"_s, u"Grief"_s, u"Harmony"_s,
          u"Insight"_s},
         3, std::nullopt, {}},
        {4, u"Nef"_s, RuneTier::Low, 13,
         {u"Knockback"_s},
         {u"+30 Defence vs, Missiles"_s},
         {u"Black"_s, u"Melody"_s, u"Nadir"_s, u"Radiance"_s, u"Smoke"_s, u"Strength"_s},
         3, std::nullopt, {}},
        {5, u"Eth"_s, RuneTier::Low, 15,
         {u"-25% Target Defense"_s},
         {u"15% Regenerate Mana"_s},
         {u"Fury"_s, u"Holy Thunder"_s, u"Malice"_s, u"Memory"_s, u"Rhyme"_s, u"Stealth"_s,
          u"Zephyr"_s, u"Bramble"_s, u"Breath of the Dying"_s, u"Splendor"_s, u"Grief"_s,
          u"Obedience"_s},
         3, std::nullopt, {}},
        {6, u"Ith"_s, RuneTier::Low, 15,
         {u"+9 to Max Damage"_s},
         {u"15% Damage Goes to Mana"_s},
         {u"Honor"_s, u"Malice"_s, u"Radiance"_s, u"Enigma"_s, u"Harmony"_s, u"Rain"_s},
         3, std::nullopt, {}},
        {7, u"Tal"_s, RuneTier::Low, 17,
         {u"+75 Poison Damage Over for 5 Seconds"_s},
         {u"30% Poison Resist (Armor)"_s, u"35% Poison Resist (Shields)"_s},
         {u"Ancient's Pledge"_s, u"Holy Thunder"_s, u"Stealth"_s, u"Venom"_s, u"Edge"_s,
          u"Spirit"_s},
         3, std::nullopt, {}},
        {8, u"Ral"_s, RuneTier::Low, 19,
         {u"+5-30 Fire Damage"_s},
         {u"30% Fire Resist (Armor)"_s, u"35% Fire Resist (Shields)"_s},
         {u"Ancient's Pledge"_s, u"Holy Thunder"_s, u"King's Grace"_s, u"Leaf"_s, u"Bramble"_s,
          u"Call to Arms"_s},
         3, std::nullopt, {}},
        {9, u"Ort"_s, RuneTier::Low, 21,
         {u"+1-50 Lightning Damage"_s},
         {u"30% Lightning Resist (Armor)"_s, u"35% Lightning Resist (Shields)"_s},
         {u"Ancient's Pledge"_s, u"Holy Thunder"_s, u"Lore"_s, u"Zephyr"_s, u"Famine"_s,
          u"Passion"_s, u"Death"_s, u"Spirit"_s, u"Rain"_s},
         3, std::nullopt, {}},
        {10, u"Thul"_s, RuneTier::Mid, 23,
         {u"+3-14 Cold Damage"_s},
         {u"30% Cold Resist (Armor)"_s, u"35% Cold Resist (Shields)"_s},
         {u"Black"_s, u"King's Grace"_s, u"Heart Of The Oak"_s, u"Duress"_s, u"Obedience"_s,
          u"Spirit"_s, u"Peace"_s, u"Treachery"_s},
         3, std::nullopt, {}},
        {11, u"Amn"_s, RuneTier::Mid, 25,
         {u"7% Life Stolen Per hit"_s},
         {u"Attacker Takes Damage Of 14"_s},
         {u"Honor"_s, u"King's Grace"_s, u"Strength"_s, u"Call To Arms"_s, u"Eternity"_s,
          u"Hand Of Justice"_s, u"Edge"_s, u"Ice"_s, u"Lawbringer"_s, u"Spirit"_s, u"Myth"_s,
          u"Peace"_s},
         3, u"Chiped Topez"_s, u"Chipped Topaz"_s},
        {12, u"Sol"_s, RuneTier::Mid, 27,
         {u"+9 to Minimum Damage"_s},
         {u"Damage Reduced By 7"_s},
         {u"Honor"_s, u"Lore"_s, u"Memory"_s, u"Radiance"_s, u"Eternity"_s, u"Dragon"_s,
          u"Fortitude"_s, u"Harmony"_s, u"Enlightenment"_s},
         3, u"Chiped Amethist"_s, u"Chipped Amethyst"_s},
        {13, u"Shael"_s, RuneTier::Mid, 29,
         {u"20% Increased Attack Speed"_s},
         {u"20% Faster Hit Recovery (Armor)"_s, u"20% Faster Block (Shields)"_s},
         {u"Melody"_s, u"Rhyme"_s, u"Crescent Moon"_s, u"Stone"_s, u"Duress"_s, u"Ice"_s, u"Oath"_s,
          u"Peace"_s, u"Treachery"_s},
         3, u"Chiped Saphire"_s, u"Chipped Sapphire"_s},
        {14, u"Dol"_s, RuneTier::Mid, 31,
         {u"Hit causes Monster to Flee 25%"_s},
         {u"+7 Replenish Life"_s},
         {u"Silence"_s, u"Venom"_s, u"White"_s, u"Chains of Honor"_s, u"Exile"_s, u"Passion"_s,
          u"Fortitude"_s},
         3, u"Chiped Ruby"_s, u"Chipped Ruby"_s},
        {15, u"Hel"_s, RuneTier::Mid, 33,
         {u"-20% Requirements"_s},
         {u"-15% Requirements"_s},
         {u"Lionheart"_s, u"Silence"_s, u"Breath of the Dying"_s, u"Doom"_s, u"Death"_s,
          u"Obedience"_s, u"Rift"_s, u"Myth"_s},
         3, u"Chiped Emerald"_s, u"Chipped Emerald"_s},
        {16, u"Io"_s, RuneTier::Mid, 35,
         {u"+10 to Vitality"_s},
         {u"+10 to Vitality"_s},
         {u"Black"_s, u"Memory"_s, u"White"_s, u"Delirium"_s, u"Dream"_s, u"Pride"_s},
         3, u"Chiped Diamond"_s, u"Chipped Diamond"_s},
        {17, u"Lum"_s, RuneTier::Mid, 37,
         {u"+10 to Energy"_s},
         {u"+10 to Energy"_s},
         {u"Lionheart"_s, u"Memory"_s, u"Smoke"_s, u"Beast"_s, u"Stone"_s, u"Splendor"_s, u"Oath"_s,
          u"Wrath"_s},
         3, u"Flawed Topez"_s, u"Flawed Topaz"_s},
        {18, u"Ko"_s, RuneTier::Mid, 39,
         {u"+10 to Dexterity"_s},
         {u"+10 to Dexterity"_s},
         {u"Wealth"_s, u"Sanctuary"_s, u"Destruction"_s, u"Harmony"_s, u"Lawbringer"_s,
          u"Obedience"_s, u"Rift"_s, u"Voice fo Reason"_s},
         3, u"Flawed Amethist"_s, u"Flawed Amethyst"_s},
        {19, u"Fal"_s, RuneTier::Mid, 41,
         {u"+10 to Strength"_s},
         {u"+10 to Strength"_s},
         {u"Lionheart"_s, u"Chaos"_s, u"Famine"_s, u"Gloom"_s, u"Kingslayer"_s, u"Obedience"_s,
          u"Plague"_s},
         3, u"Flawed Saphire"_s, u"Flawed Sapphire"_s},
        {20, u"Lem"_s, RuneTier::Mid, 43,
         {u"75% Extra Gold from Monsters"_s},
         {u"50% Extra Gold from Monsters"_s},
         {u"Delirium"_s, u"Passion"_s, u"Faith"_s, u"Lawbringer"_s, u"Rift"_s, u"Treachery"_s},
         3, u"Flawed Ruby"_s, u"Flawed Ruby"_s},
        {21, u"Pul"_s, RuneTier::Mid, 45,
         {u"+75% Damage to Demons"_s, u"+100 Attack Rating agains Demons"_s},
         {u"+30% Enhanced Defense"_s},
         {u"Gloom"_s, u"Heart of the Oak"_s, u"Stone"_s, u"Dream"_s, u"Oath"_s, u"Wrath"_s,
          u"Enlightenment"_s},
         3, u"Flawed Emerald"_s, u"Flawed Emerald"_s},
        {22, u"Um"_s, RuneTier::High, 47,
         {u"25% Chance of Open Wounds"_s, u"+100 Attack Rating agains Demons"_s},
         {u"15% to all Resistances (Armor)"_s, u"22% to all Resistances (Shields"_s},
         {u"Beast"_s, u"Chaos"_s, u"Chains of Honor"_s, u"Creasent Moon"_s, u"Doom"_s, u"Gloom"_s,
          u"Kingslayer"_s, u"Stone"_s, u"Duress"_s, u"Bone"_s},
         2, u"Flawed Diamond"_s, u"Flawed Diamond"_s},
        {23, u"Mal"_s, RuneTier::High, 49,
         {u"Prevent Monster Heal"_s},
         {u"Magic Damage reduced by 7"_s},
         {u"Venom"_s, u"Beast"_s, u"Call to Arms"_s, u"Kingslayer"_s, u"Sanctuary"_s, u"Prudence"_s,
          u"Brand"_s, u"Grief"_s, u"Infinity"_s, u"Last Wish"_s, u"Oath"_s, u"Rain"_s},
         2, u"Topez"_s, u"Topaz"_s},
        {24, u"Ist"_s, RuneTier::High, 51,
         {u"P30% Chance of getting Magic Items"_s},
         {u"25% Chance of getting Magic Items"_s},
         {u"Silence"_s, u"Call to Arms"_s, u"Delirium"_s, u"Eternity"_s, u"Exile"_s, u"Infinity"_s},
         2, u"Amethist"_s, u"Amethyst"_s},
        {25, u"Gul"_s, RuneTier::High, 53,
         {u"+20% to Attack Rating"_s},
         {u"5% to Maximum Posion Resist"_s},
         {u"Fury"_s, u"Kingslayer"_s, u"Brand"_s, u"Death"_s, u"Rift"_s, u"Principal"_s},
         2, u"Saphire"_s, u"Sapphire"_s},
        {26, u"Vex"_s, RuneTier::High, 55,
         {u"7% Mana stolen per Hit"_s},
         {u"5% to Maximum Fire Resist"_s},
         {u"Silence"_s, u"Breath of the Dying"_s, u"Exile"_s, u"Heart of the Oak"_s, u"Death"_s,
          u"Destruction"_s, u"Pheonix"_s},
         2, u"Ruby"_s, u"Ruby"_s},
        {27, u"Ohm"_s, RuneTier::High, 57,
         {u"+50% Enhanced Damage"_s},
         {u"5% to Maximum Cold Resist"_s},
         {u"Bramble"_s, u"Call to Arms"_s, u"Chaos"_s, u"Doom"_s, u"Exile"_s, u"Faith"_s},
         2, u"Emerald"_s, u"Emerald"_s},
        {28, u"Lo"_s, RuneTier::High, 57,
         {u"20% Deadly Strike"_s},
         {u"5% to Maximum Lightning Resist"_s},
         {u"Doom"_s, u"Hand of Justice"_s, u"Brand"_s, u"Destruction"_s, u"Dragon"_s,
          u"Fortitude"_s, u"Grief"_s, u"Ice"_s, u"Pheonix"_s},
         2, u"Diamond"_s, u"Diamond"_s},
        {29, u"Sur"_s, RuneTier::High, 61,
         {u"Hit Blinds Target"_s},
         {u"+5% to Maximum Mana (Armor)"_s, u"+50 to Mana (Shields)"_s},
         {u"Bramble"_s, u"Eternity"_s, u"Wind"_s, u"Dragon"_s, u"Last Wish"_s, u"Pride"_s},
         2, u"Flawless Topez"_s, u"Flawless Topaz"_s},
        {30, u"Ber"_s, RuneTier::High, 63,
         {u"20% Chance of Crushing Blow"_s},
         {u"Damage reduced by 8%"_s},
         {u"Beast"_s, u"Chains of Honor"_s, u"Enigma"_s, u"Eternity"_s, u"Destruction"_s,
          u"Infinity"_s, u"Last Wish"_s, u"Wrath"_s},
         2, u"Flawless Amethist"_s, u"Flawless Amethyst"_s},
        {31, u"Jah"_s, RuneTier::High, 65,
         {u"Ignores Target's Defense"_s},
         {u"+5% to Maximum Life (Armor/Helms)"_s, u"+50 to Life (Shields)"_s},
         {u"Fury"_s, u"Enigma"_s, u"Famine"_s, u"Brand"_s, u"Destruction"_s, u"Dream"_s, u"Faith"_s,
          u"Ice"_s, u"Last Wish"_s, u"Pheonix"_s},
         2, u"Flawless Saphire"_s, u"Flawless Sapphire"_s},
        {32, u"Cham"_s, RuneTier::High, 67,
         {u"Freezes Target"_s},
         {u"Cannot be Frozen"_s},
         {u"Doom"_s, u"Hand of Justice"_s, u"Pride"_s, u"Plague"_s},
         2, u"Flawless Ruby"_s, u"Flawless Ruby"_s},
        {33, u"Zod"_s, RuneTier::High, 69,
         {u"Indestructible"_s},
         {u"Indestructible"_s},
         {u"Breath of the Dying"_s},
         2, u"Flawless Emerald"_s, u"Flawless Emerald"_s},
    }};
    // clang-format on
    return runes;
}

// Numbers run from 1 to 33. Any other number, including 0, falls outside the array, and at() then
// throws std::out_of_range instead of reading past the end.
const RuneEntry &Rune(int number) { return AllRunes().at(static_cast<std::size_t>(number - 1)); }

int RuneNumber(QStringView name)
{
    // The comparison ignores case, so "ith", "ITH" and "Ith" all give 6, and the first matching
    // entry is returned.
    for (const RuneEntry &rune : AllRunes()) {
        if (name.compare(rune.Name, Qt::CaseInsensitive) == 0)
            return rune.Number;
    }
    // No rune has the number 0, so 0 here means that no name matched.
    return 0;
}

namespace {

// Every built line ends with CR LF, so a blank line between sections is simply two breaks in a
// row.
const QString kBreak = u"\r\n"_s;

void AddLines(QString &text, const QStringList &lines)
{
    // Each line gets a break, the last one included, so an empty list adds nothing at all.
    for (const QString &line : lines)
        text += line + kBreak;
}

} // namespace

QString RuneInfoText(const RuneEntry &entry)
{
    // For Tir, the text starts with "Level Requirement: 13", a blank line, "Weapons:", sixteen
    // dashes and then "+2 to mana per Kill".
    QString text = u"Level Requirement: "_s + QString::number(entry.Level) + kBreak + kBreak;
    text += u"Weapons:"_s + kBreak + QString(16, u'-') + kBreak;
    AddLines(text, entry.WeaponLines);
    // The list's own final break plus these two leave two blank lines before the next heading.
    text += kBreak + kBreak;
    text += u"Helm / Armor / Shield:"_s + kBreak + QString(35, u'-') + kBreak;
    AddLines(text, entry.ArmorLines);
    text += kBreak + kBreak;
    text += u"Rune Words Used In:"_s + kBreak + QString(34, u'-') + kBreak;
    // The rune-word list closes the text with its own trailing break, and no blank lines follow
    // it.
    AddLines(text, entry.UsedIn);
    return text;
}

QString RuneRecipeText(const RuneEntry &entry)
{
    // Rune 1 has no rune below it, and an entry with a recipe count of zero or less has no recipe.
    // Both cases return an empty text, which leaves the window's recipe label blank.
    if (entry.RecipeRuneCount <= 0 || entry.Number <= 1)
        return {};
    // The cube joins runes of the entry just below this one.
    const QString rune = Rune(entry.Number - 1).Name + u" Rune"_s;
    // For Eld, rune 2, with a count of 3 and no gem, the text is this heading, its dashes, "El
    // Rune" three times, a blank line and "(Transmute)".
    QString text = u"} Recipie {"_s + kBreak + QString(11, u'-') + kBreak;
    // The rune line is repeated RecipeRuneCount times: three times for runes 2 to 21 and twice for
    // runes 22 to 33.
    for (int i = 0; i < entry.RecipeRuneCount; ++i)
        text += rune + kBreak;
    // The gem line is added only when the entry has one, so the recipes of runes 2 to 10 list
    // runes alone.
    if (entry.RecipeGem)
        text += *entry.RecipeGem + kBreak;
    // No break follows this closing line, so the text ends exactly on "(Transmute)".
    text += kBreak + u"(Transmute)"_s;
    return text;
}
