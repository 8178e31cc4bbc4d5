#include "planner/modEditions.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// A word the remastered edition added, laid out as the book's usual words: title, runes,
// level, effects.
RuneWordRecord NewWord(QString label, QString title, QString runes, QString level,
                       QStringList itemTypes, ItemKinds kinds, int firstLadderSeason,
                       int lastLadderSeason, QStringList effects)
{
    RuneWordRecord record;
    record.Label = std::move(label);
    record.Title = std::move(title);
    record.Runes = std::move(runes);
    record.RequiredLevel = std::move(level);
    record.Layout = WordLayout::Standard;
    record.Effects = std::move(effects);
    record.ItemTypes = std::move(itemTypes);
    record.Kinds = kinds;
    record.FirstLadderSeason = firstLadderSeason;
    record.LastLadderSeason = lastLadderSeason;
    return record;
}

// The 21 words complete only in the remastered tables, Plague in its finished form among them,
// in the order of their patches: 2.4, 2.6, then the latest tables. Each effect line is one
// property of the finished word, built as the book's: its own properties, then its runes'
// socket bonuses for that kind of item, equal stats summed; the lines keep the tables' wording
// and their "a-b" ranges. The titles name the item types as the book's titles do (the auric
// shields as Exile's title does, "Paladin Shields"), and the types the book never names by
// their plural: Knives, Grimoires, Voodoo Heads. The item types are the game's codes; the
// ladder seasons are those of the latest tables.
std::vector<RuneWordRecord> ResurrectedOnlyWords()
{
    std::vector<RuneWordRecord> words;
    words.reserve(21);
    words.push_back(NewWord(u"(3) Flickering Flame"_s, u"Flickering Flame (3 Socket Helms)"_s,
                            u"NEF - PUL - VEX"_s, u"55"_s, {u"helm"_s}, ItemKind::Helms, 1, 2,
                            {
                                u"+3 to Fire Skills"_s,
                                u"Level 4-8 Resist Fire Aura When Equipped"_s,
                                u"-10-15% to Enemy Fire Resistance"_s,
                                u"+50-75 to Mana"_s,
                                u"Half Freeze Duration"_s,
                                u"Poison Length Reduced by 50%"_s,
                                u"+30 Defense vs. Missile"_s,
                                u"+30% Enhanced Defense"_s,
                                u"+5% to Maximum Fire Resist"_s,
                            }));
    words.push_back(NewWord(u"(5) Mist"_s, u"Mist (5 Socket Missile Weapons)"_s,
                            u"CHAM - SHAEL - GUL - THUL - ITH"_s, u"67"_s, {u"miss"_s},
                            ItemKind::Weapons, 1, 2,
                            {
                                u"+3 to All Skills"_s,
                                u"+325-375% Enhanced Damage"_s,
                                u"Level 8-12 Concentration Aura When Equipped"_s,
                                u"Piercing Attack"_s,
                                u"+24 to Vitality"_s,
                                u"All Resistances +40"_s,
                                u"Freezes Target +3"_s,
                                u"+20% Increased Attack Speed"_s,
                                u"+20% Bonus to Attack Rating"_s,
                                u"Adds 3-14 Cold Damage (cold length 3 sec)"_s,
                                u"+9 to Maximum Damage"_s,
                            }));
    words.push_back(NewWord(u"(6) Obsession"_s, u"Obsession (6 Socket Staves)"_s,
                            u"ZOD - IST - LEM - LUM - IO - NEF"_s, u"69"_s, {u"staf"_s},
                            ItemKind::Weapons, 1, 2,
                            {
                                u"+4 to All Skills"_s,
                                u"24% Chance to cast level 10 Weaken when struck"_s,
                                u"+65% Faster Cast Rate"_s,
                                u"+60% Faster Hit Recovery"_s,
                                u"All Resistances +60-70"_s,
                                u"Increase Maximum Life 15-25%"_s,
                                u"Regenerate Mana 15-30%"_s,
                                u"Indestructible"_s,
                                u"30% Better Chance of Getting Magic Items"_s,
                                u"75% Extra Gold from Monsters"_s,
                                u"+10 to Energy"_s,
                                u"+10 to Vitality"_s,
                                u"Knockback"_s,
                            }));
    words.push_back(NewWord(u"(3) Pattern"_s, u"Pattern (3 Socket Claws)"_s, u"TAL - ORT - THUL"_s,
                            u"23"_s, {u"h2h"_s}, ItemKind::Weapons, 1, 2,
                            {
                                u"+10% Bonus to Attack Rating"_s,
                                u"+40-80% Enhanced Damage"_s,
                                u"Adds 12-32 Fire Damage"_s,
                                u"All Resistances +15"_s,
                                u"+6 to Strength"_s,
                                u"+6 to Dexterity"_s,
                                u"+30% Faster Block Rate"_s,
                                u"+75 Poison Damage over 5 Seconds"_s,
                                u"Adds 1-50 Lightning Damage"_s,
                                u"Adds 3-14 Cold Damage (cold length 3 sec)"_s,
                            }));
    words.push_back(NewWord(
        u"(3) Plague"_s, u"Plague (3 Socket Swords, Knives, Claws)"_s, u"CHAM - SHAEL - UM"_s,
        u"67"_s, {u"swor"_s, u"knif"_s, u"h2h"_s}, ItemKind::Weapons, 1, 2,
        {
            u"+220-320% Enhanced Damage"_s,
            u"20% Chance to cast level 12 Lower Resist when struck"_s,
            u"25% Chance to cast level 15 Poison Nova on striking"_s,
            u"-23% to Enemy Poison Resistance"_s,
            u"+(0.375 per Character Level)% Deadly Strike (= 0-37 at clvl 1-99)"_s,
            u"Level 13-17 Cleansing Aura When Equipped"_s,
            u"+1-2 to All Skills"_s,
            u"Freezes Target +3"_s,
            u"+20% Increased Attack Speed"_s,
            u"25% Chance of Open Wounds"_s,
        }));
    words.push_back(NewWord(u"(6) Unbending Will"_s, u"Unbending Will (6 Socket Swords)"_s,
                            u"FAL - IO - ITH - ELD - EL - HEL"_s, u"41"_s, {u"swor"_s},
                            ItemKind::Weapons, 1, 2,
                            {
                                u"+3 to Combat Skills (Barbarian Only)"_s,
                                u"18% Chance to cast level 18 Taunt on striking"_s,
                                u"+20-30% Increased Attack Speed"_s,
                                u"+300-350% Enhanced Damage"_s,
                                u"Damage Reduced by 8"_s,
                                u"Prevent Monster Heal"_s,
                                u"8-10% Life Stolen per Hit"_s,
                                u"+10 to Strength"_s,
                                u"+10 to Vitality"_s,
                                u"+9 to Maximum Damage"_s,
                                u"+50 to Attack Rating against Undead"_s,
                                u"+75% Damage to Undead"_s,
                                u"+1 to Light Radius"_s,
                                u"+50 to Attack Rating"_s,
                                u"Requirements -20%"_s,
                            }));
    words.push_back(NewWord(u"(3) Wisdom"_s, u"Wisdom (3 Socket Helms)"_s, u"PUL - ITH - ELD"_s,
                            u"45"_s, {u"helm"_s}, ItemKind::Helms, 1, 2,
                            {
                                u"Piercing Attack"_s,
                                u"4-8% Mana Stolen per Hit"_s,
                                u"+15-25% Bonus to Attack Rating"_s,
                                u"+5 to Mana after each Kill"_s,
                                u"Cannot Be Frozen"_s,
                                u"+10 to Energy"_s,
                                u"+30% Enhanced Defense"_s,
                                u"15% Damage Taken Goes To Mana"_s,
                                u"15% Slower Stamina Drain"_s,
                            }));
    words.push_back(NewWord(u"(3) Bulwark"_s, u"Bulwark (3 Socket Helms)"_s, u"SHAEL - IO - SOL"_s,
                            u"35"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"Increase Maximum Life 5%"_s,
                                u"+75-100% Enhanced Defense"_s,
                                u"Damage Reduced by 10-15%"_s,
                                u"Replenish Life +30"_s,
                                u"4-6% Life Stolen per Hit"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Vitality"_s,
                                u"Damage Reduced by 7"_s,
                            }));
    words.push_back(NewWord(u"(3) Cure"_s, u"Cure (3 Socket Helms)"_s, u"SHAEL - IO - TAL"_s,
                            u"35"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"Increase Maximum Life 5%"_s,
                                u"+75-100% Enhanced Defense"_s,
                                u"Poison Resist +40-60%"_s,
                                u"Poison Length Reduced by 50%"_s,
                                u"Level 1 Cleansing Aura When Equipped"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Vitality"_s,
                            }));
    words.push_back(NewWord(u"(3) Ground"_s, u"Ground (3 Socket Helms)"_s, u"SHAEL - IO - ORT"_s,
                            u"35"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"Increase Maximum Life 5%"_s,
                                u"+75-100% Enhanced Defense"_s,
                                u"Lightning Resist +40-60%"_s,
                                u"Lightning Absorb 10-15%"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Vitality"_s,
                            }));
    words.push_back(NewWord(u"(3) Hearth"_s, u"Hearth (3 Socket Helms)"_s, u"SHAEL - IO - THUL"_s,
                            u"35"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"Increase Maximum Life 5%"_s,
                                u"+75-100% Enhanced Defense"_s,
                                u"Cold Resist +40-60%"_s,
                                u"Cold Absorb 10-15%"_s,
                                u"Cannot Be Frozen"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Vitality"_s,
                            }));
    words.push_back(NewWord(u"(3) Hustle (Armor)"_s, u"Hustle (3 Socket Body Armor)"_s,
                            u"SHAEL - KO - ELD"_s, u"39"_s, {u"tors"_s}, ItemKind::Armor, 3, 0,
                            {
                                u"+65% Faster Run/Walk"_s,
                                u"50% Slower Stamina Drain"_s,
                                u"+40% Increased Attack Speed"_s,
                                u"All Resistances +10"_s,
                                u"+6 to Evade"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Dexterity"_s,
                            }));
    words.push_back(NewWord(u"(3) Hustle (Weapon)"_s, u"Hustle (3 Socket Weapons)"_s,
                            u"SHAEL - KO - ELD"_s, u"39"_s, {u"weap"_s}, ItemKind::Weapons, 3, 0,
                            {
                                u"5% Chance to cast level 1 Burst of Speed on striking"_s,
                                u"+30% Increased Attack Speed"_s,
                                u"+180-200% Enhanced Damage"_s,
                                u"Level 1 Fanaticism Aura When Equipped"_s,
                                u"+10 to Dexterity"_s,
                                u"+50 to Attack Rating against Undead"_s,
                                u"+75% Damage to Undead"_s,
                            }));
    words.push_back(NewWord(u"(3) Metamorphosis"_s, u"Metamorphosis (3 Socket Helms)"_s,
                            u"IO - CHAM - FAL"_s, u"67"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"100% Chance to cast level 1 Mark of the Bear on striking"_s,
                                u"100% Chance to cast level 1 Mark of the Wolf on striking"_s,
                                u"+5 to Shape Shifting Skills (Druid Only)"_s,
                                u"+50-80% Enhanced Defense"_s,
                                u"All Resistances +10"_s,
                                u"25% Chance of Crushing Blow"_s,
                                u"+10 to Vitality"_s,
                                u"Cannot Be Frozen"_s,
                                u"+10 to Strength"_s,
                            }));
    words.push_back(NewWord(u"(3) Mosaic"_s, u"Mosaic (3 Socket Claws)"_s, u"MAL - GUL - AMN"_s,
                            u"53"_s, {u"h2h"_s}, ItemKind::Weapons, 3, 12,
                            {
                                u"+2 to Martial Arts (Assassin Only)"_s,
                                u"+50% chance for finishing moves to not consume charges"_s,
                                u"+20% Increased Attack Speed"_s,
                                u"+200-250% Enhanced Damage"_s,
                                u"+8-15% to Fire Skill Damage"_s,
                                u"+8-15% to Cold Skill Damage"_s,
                                u"+8-15% to Lightning Skill Damage"_s,
                                u"Prevent Monster Heal"_s,
                                u"+20% Bonus to Attack Rating"_s,
                                u"7% Life Stolen per Hit"_s,
                            }));
    words.push_back(NewWord(u"(3) Temper"_s, u"Temper (3 Socket Helms)"_s, u"SHAEL - IO - RAL"_s,
                            u"35"_s, {u"helm"_s}, ItemKind::Helms, 3, 0,
                            {
                                u"Increase Maximum Life 5%"_s,
                                u"+75-100% Enhanced Defense"_s,
                                u"Fire Resist +40-60%"_s,
                                u"Fire Absorb 10-15%"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"+10 to Vitality"_s,
                            }));
    words.push_back(NewWord(u"(3) Authority"_s, u"Authority (3 Socket Body Armor)"_s,
                            u"HEL - SHAEL - RAL"_s, u"29"_s, {u"tors"_s}, ItemKind::Armor, 0, 0,
                            {
                                u"2% Chance to cast level 10 Psychic Ward when struck"_s,
                                u"10% Chance to cast level 15 Miasma Chains on striking"_s,
                                u"+2 to Warlock Skill Levels"_s,
                                u"+40-60% Enhanced Damage"_s,
                                u"Requirements -15%"_s,
                                u"+20% Faster Hit Recovery"_s,
                                u"Fire Resist +30%"_s,
                            }));
    words.push_back(NewWord(u"(3) Coven"_s, u"Coven (3 Socket Helms)"_s, u"IST - RAL - IO"_s,
                            u"51"_s, {u"helm"_s}, ItemKind::Helms, 0, 0,
                            {
                                u"5% Chance to cast level 10 Sigil Lethargy when struck"_s,
                                u"+1 to All Skills"_s,
                                u"+20% Faster Cast Rate"_s,
                                u"+30-50% Enhanced Defense"_s,
                                u"26-40% Better Chance of Getting Magic Items"_s,
                                u"+1-5 Life after each Kill"_s,
                                u"Fire Resist +30%"_s,
                                u"+10 to Vitality"_s,
                            }));
    words.push_back(NewWord(u"(3) Ritual"_s, u"Ritual (3 Socket Knives)"_s, u"AMN - SHAEL - OHM"_s,
                            u"57"_s, {u"knif"_s}, ItemKind::Weapons, 0, 0,
                            {
                                u"13% Chance to cast level 1 Sigil Death when struck"_s,
                                u"+40% Increased Attack Speed"_s,
                                u"+250-320% Enhanced Damage"_s,
                                u"+150-250% Damage to Demons"_s,
                                u"+200-260% Bonus to Attack Rating"_s,
                                u"+3-5 Life after each Kill"_s,
                                u"Slain Monsters Rest in Peace"_s,
                                u"7% Life Stolen per Hit"_s,
                            }));
    words.push_back(NewWord(
        u"(2) Vigilance"_s,
        u"Vigilance (2 Socket Grimoires, Shields, Voodoo Heads, Paladin Shields)"_s, u"DOL - GUL"_s,
        u"53"_s, {u"grim"_s, u"shld"_s, u"head"_s, u"ashd"_s}, ItemKind::Shields, 0, 0,
        {
            u"5% Chance to cast level 10 Ring of Fire when struck"_s,
            u"+10% Faster Run/Walk"_s,
            u"+30% Faster Block Rate"_s,
            u"+20-40 to Life"_s,
            u"+20-40 to Mana"_s,
            u"All Resistances +25-35"_s,
            u"+75-100% Enhanced Defense"_s,
            u"Replenish Life +7"_s,
            u"+5% to Maximum Poison Resist"_s,
        }));
    words.push_back(NewWord(u"(3) Void"_s, u"Void (3 Socket Knives)"_s, u"THUL - ZOD - IST"_s,
                            u"69"_s, {u"knif"_s}, ItemKind::Weapons, 0, 0,
                            {
                                u"+2 to All Skills"_s,
                                u"+40% Faster Cast Rate"_s,
                                u"+10-15% to Magic Skill Damage"_s,
                                u"+1-3 to Abyss"_s,
                                u"+8-12 to All Attributes"_s,
                                u"Level 4 Decrepify (35 Charges)"_s,
                                u"Adds 3-14 Cold Damage (cold length 3 sec)"_s,
                                u"Indestructible"_s,
                                u"30% Better Chance of Getting Magic Items"_s,
                            }));
    return words;
}

// A word's name: its label without the socket count in front.
QStringView NameOf(const RuneWordRecord &record)
{
    const QStringView label(record.Label);
    const qsizetype close = label.startsWith(u'(') ? label.indexOf(u')') : -1;
    return label.sliced(close + 1).trimmed();
}

bool NameBefore(const RuneWordRecord &a, const RuneWordRecord &b)
{
    return NameOf(a).compare(NameOf(b), Qt::CaseInsensitive) < 0;
}

// A classic word as the remastered tables have it: made in every game, and four words in more
// item types, which their titles then name too. Famine's cold damage lost its length (4
// seconds) there, but the book's line never gave it ("Adds 50 - 200 Cold Damage"), so the line
// stays as it is.
RuneWordRecord Remastered(const RuneWordRecord &classic)
{
    RuneWordRecord record = classic;
    record.LadderOnly = false;
    const auto widen = [&record](const QString &itemType, const QString &name) {
        record.ItemTypes << itemType;
        record.Title.insert(record.Title.lastIndexOf(u')'), u", "_s + name);
    };
    const QStringView name = NameOf(record);
    if (name == u"Insight")
        widen(u"miss"_s, u"Missile Weapons"_s);
    else if (name == u"Infinity" || name == u"Pride" || name == u"Obedience")
        widen(u"spea"_s, u"Spears"_s);
    return record;
}

// The classic words but Plague, each as the remastered tables have it, and the remastered
// edition's own words, each placed before the first classic word whose name comes after its
// own; Plague in its finished form so takes the place of the unfinished one.
std::vector<RuneWordRecord> BuildResurrected()
{
    std::vector<RuneWordRecord> added = ResurrectedOnlyWords();
    std::stable_sort(added.begin(), added.end(), NameBefore);
    std::vector<RuneWordRecord> words;
    words.reserve(AllRuneWords().size() + added.size() - 1);
    auto next = added.begin();
    for (const RuneWordRecord &classic : AllRuneWords()) {
        while (next != added.end() && NameBefore(*next, classic))
            words.push_back(std::move(*next++));
        if (NameOf(classic) != u"Plague")
            words.push_back(Remastered(classic));
    }
    std::move(next, added.end(), std::back_inserter(words));
    return words;
}

} // namespace

const std::vector<RuneWordRecord> &EditionRuneWords(Edition edition)
{
    if (edition == Edition::Classic)
        return AllRuneWords();
    static const std::vector<RuneWordRecord> resurrected = BuildResurrected();
    return resurrected;
}

const RuneWordRecord *FindInEdition(Edition edition, const QString &label)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
    const auto found =
        std::find_if(records.begin(), records.end(), [&label](const RuneWordRecord &record) {
            return record.Label == label ||
                   (!record.AliasLabel.isEmpty() && record.AliasLabel == label);
        });
    return found == records.end() ? nullptr : &*found;
}

QString EditionName(Edition edition)
{
    return edition == Edition::Classic ? u"Classic"_s : u"Resurrected"_s;
}

QString LadderSeasonText(const RuneWordRecord &record)
{
    const int first = record.FirstLadderSeason;
    const int last = record.LastLadderSeason;
    if (first <= 0)
        return {};
    if (last <= 0)
        return u"Ladder only from season %1"_s.arg(first);
    if (last == first)
        return u"Ladder only in season %1"_s.arg(first);
    return u"Ladder only in seasons %1–%2"_s.arg(first).arg(last);
}
