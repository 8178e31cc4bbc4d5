/*
 * Builds the catalogue of rune word records and turns a record into the text the rune word window
 * shows. Each WordBuilders function takes a record by value, sets one group of fields and hands
 * the record back, so BuildRuneWords nests them around a Word or TwoSectionWord call, innermost
 * first. AllRuneWords builds that vector once and keeps it, so the record pointers FindByLabel
 * returns stay valid for the rest of the run. WordName and SocketCount read the parts of a label
 * such as "(3) Black", and InfoText lays out a record line by line according to its Layout.
 */
#include "runewords/modWordInfo.h"

#include "runewords/modWordBuilders.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace WordBuilders {

// Every record starts here with the Standard layout. Fields this leaves alone, such as Sections,
// Note, AliasLabel and ClosingBreaks, keep whatever defaults RuneWordRecord gives them. The texts
// are taken by value and moved into the record.
RuneWordRecord Word(QString label, QString title, QString runes, QString level, QStringList effects)
{
    RuneWordRecord record;
    record.Label = std::move(label);
    record.Title = std::move(title);
    record.Runes = std::move(runes);
    record.RequiredLevel = std::move(level);
    record.Layout = WordLayout::Standard;
    record.Effects = std::move(effects);
    return record;
}

// Goes through Word with an empty effect list, then switches to the TwoSections layout. InfoText
// then reads Sections[0] and Sections[1] and ignores Effects, so both sections are needed, and the
// first argument is printed first.
RuneWordRecord TwoSectionWord(QString label, QString title, QString runes, QString level,
                              WordSection first, WordSection second)
{
    RuneWordRecord record =
        Word(std::move(label), std::move(title), std::move(runes), std::move(level), {});
    record.Layout = WordLayout::TwoSections;
    record.Sections = {std::move(first), std::move(second)};
    return record;
}

// Only the layout changes. Wrapping a record that already has another layout replaces that layout:
// around a TwoSectionWord it would make InfoText print the empty Effects instead of the sections.
RuneWordRecord LevelAfterBlank(RuneWordRecord record)
{
    record.Layout = WordLayout::LevelAfterBlank;
    return record;
}

// Sets the layout as well as the note, so, like LevelAfterBlank, it replaces any earlier layout.
// closingBreaks is the number of CRLFs InfoText appends after the note: 3 leaves three line breaks
// after its last line.
RuneWordRecord WithNote(RuneWordRecord record, QString note, int closingBreaks)
{
    record.Layout = WordLayout::WithNote;
    record.Note = std::move(note);
    record.ClosingBreaks = closingBreaks;
    return record;
}

// The alias is a second text that FindByLabel accepts. WordName and SocketCount still read Label,
// never the alias.
RuneWordRecord Aliased(QString aliasLabel, RuneWordRecord record)
{
    record.AliasLabel = std::move(aliasLabel);
    return record;
}

// Kinds is assigned, not merged, so an outer Fits would replace an inner one. Kinds can hold
// several flags joined with |, as ItemKind::Armor | ItemKind::Shields, and itemTypes are short
// type codes such as "tors" or "weap", kept as given.
RuneWordRecord Fits(ItemKinds kinds, QStringList itemTypes, RuneWordRecord record)
{
    record.Kinds = kinds;
    record.ItemTypes = std::move(itemTypes);
    return record;
}

// Sets only LadderOnly; the season range that LadderSeasons sets is left as it was.
RuneWordRecord Ladder(RuneWordRecord record)
{
    record.LadderOnly = true;
    return record;
}

// Both bounds are stored as given. This does not set LadderOnly, so a record that needs the flag
// as well is also wrapped in Ladder.
RuneWordRecord LadderSeasons(int first, int last, RuneWordRecord record)
{
    record.FirstLadderSeason = first;
    record.LastLadderSeason = last;
    return record;
}

// Changes nothing but GameEdition. No record in BuildRuneWords passes through OfEdition or
// LadderSeasons, so they all keep the default values of those fields.
RuneWordRecord OfEdition(Edition edition, RuneWordRecord record)
{
    record.GameEdition = edition;
    return record;
}

} // namespace WordBuilders

namespace {

using namespace WordBuilders;

// The words in the order of the All list. Each effect line is one property of the finished
// word: its own properties and its runes' socket bonuses for that kind of item, equal stats
// summed; a few lines hold two closely related properties. A word made in several kinds of item
// shows the first kind its title names, unless it has a section for each. The item types are
// the allowed types of the game's rune word table (patch 1.14d); Plague, which that table leaves
// unfinished, takes the kind its title gives: axes.
std::vector<RuneWordRecord> BuildRuneWords()
{
    // The order of the push_back calls below is the order AllRuneWords gives and the order
    // FindByLabel searches.
    std::vector<RuneWordRecord> words;
    // 79 is exactly the number of push_back calls below, so the vector does not reallocate while
    // it is filled.
    words.reserve(79);
    // A plain Word: InfoText prints the title, a blank line, "RAL - ORT - TAL", "Required Level:
    // 21", a blank line and the six effects. The two leading spaces of the last effect reach the
    // text box as they stand, because InfoText adds and strips nothing inside a line.
    words.push_back(Fits(ItemKind::Shields, {u"shld"_s},
                         Word(u"(3) Ancient's Pledge"_s, u"Ancient's Pledge (3 Socket Shield)"_s,
                              u"RAL - ORT - TAL"_s, u"21"_s,
                              {
                                  u"+50% Enhanced Defense"_s,
                                  u"+48% Resistence to Fire"_s,
                                  u"+48% Resistence to Lightning"_s,
                                  u"+48% Resistence to Poison"_s,
                                  u"+43% Resistence to Cold"_s,
                                  u"  10% Damage Goes To Mana"_s,
                              })));
    // Three item types for one word, while Kinds holds the single flag Weapons. SocketCount reads
    // 5 from the label: CountEnd finds ')' at index 2, and sliced(1, 1) is "5".
    words.push_back(Fits(ItemKind::Weapons, {u"axe"_s, u"scep"_s, u"hamm"_s},
                         Word(u"(5) Beast"_s, u"Beast (5 Socket Axes, Scepters, Hammers)"_s,
                              u"BER - TIR - UM - MAL - LUM"_s, u"49"_s,
                              {
                                  u"+40% Increased Attack Speed"_s,
                                  u"Level 9 Fanaticism Aura When Equipped"_s,
                                  u"+240 - 270% Enhanced Damage"_s,
                                  u"+25 - 40 to Strength"_s,
                                  u"Level 13 Summon Grizzly (5 Charges)"_s,
                                  u"+3 to Werebear"_s,
                                  u"+3 to Lycanthropy"_s,
                                  u"20% Chance of Crushing Blow"_s,
                                  u"+2 to Mana after each Kill"_s,
                                  u"25% Chance of Open Wounds"_s,
                                  u"Prevent Monster Heal"_s,
                                  u"+10 to Energy"_s,
                              })));
    // Not wrapped in Ladder, so LadderOnly keeps its default. Compare Brand below, where the
    // Ladder wrapper is the only extra step.
    words.push_back(Fits(ItemKind::Weapons, {u"club"_s, u"hamm"_s, u"mace"_s},
                         Word(u"(3) Black"_s, u"Black (3 Socket Clubs, Hammers, Maces)"_s,
                              u"THUL - IO - NEF"_s, u"35"_s,
                              {
                                  u"40% Chance of Crushing Blow"_s,
                                  u"+120% Enhanced Damage"_s,
                                  u"+15% Increased Attack Speed"_s,
                                  u"Magic Damage Reduced by 2"_s,
                                  u"+200 to Attack Rating"_s,
                                  u"Level 4 Corpse Explosion (12 Charges)"_s,
                                  u"Adds 3 - 14 Cold Damage"_s,
                                  u"+10 to Vitality"_s,
                                  u"Knockback"_s,
                              })));
    // Words for body armour name the single type "tors". The level "47" is text and is printed
    // after "Required Level: " unchanged.
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Bone"_s, u"Bone (3 Socket Body Armor)"_s, u"SOL - UM - UM"_s, u"47"_s,
                  {
                      u"15% Chance to cast level 10 Bone Spear on striking"_s,
                      u"15% Chance to cast level 10 Bone Armor when struck"_s,
                      u"+2 to Necromancer Skill Levels"_s,
                      u"+100 - 150 to Mana"_s,
                      u"Damage Reduced by 7"_s,
                      u"All Resistances +30"_s,
                  })));
    // Eleven effect lines, each printed on its own line after the blank line that follows the
    // level.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(4) Bramble"_s, u"Bramble (4 Socket Body Armro)"_s,
                              u"RAL - OHM - SUR - ETH"_s, u"61"_s,
                              {
                                  u"+50% Faster Hit Recovery"_s,
                                  u"+300 Defense"_s,
                                  u"Level 15 - 21 Thorns Aura When Equipped"_s,
                                  u"+13 Life after each Kill"_s,
                                  u"+25 - 50% to Poison Skill Damage"_s,
                                  u"Poison Resist +100%"_s,
                                  u"Level 13 Spirit of Barbs (33 Charges)"_s,
                                  u"Fire Resist +30%"_s,
                                  u"+5% to Maximum Cold Resist"_s,
                                  u"Increase Maximum Mana 5%"_s,
                                  u"Regenerate Mana 15%"_s,
                              })));
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                    Word(u"(4) Brand"_s, u"Brand (4 Socket Missile Weapons)"_s,
                         u"JAH - LO - MAL - GUL"_s, u"??"_s,
                         {
                             u"+260 - 340% Enhanced Damage, +280 - 330% Damage to Demons"_s,
                             u"100% Chance to cast level 18 Bone Spear on striking"_s,
                             u"35% Chance to cast level 14 Amplify Damage when struck"_s,
                             u"Knockback"_s,
                             u"Prevent Monster Heal"_s,
                             u"Fires Level 15 Explosive Arrows or Bolts"_s,
                             u"Ignore Target's Defense, +20% Bonus to Attack Rating"_s,
                             u"20% Deadly Strike"_s,
                         }))));
    // The type "weap" is the general weapon code. The runes are one string, so InfoText keeps all
    // six on one line. SocketCount gives 6 from the label.
    words.push_back(
        Fits(ItemKind::Weapons, {u"weap"_s},
             Word(u"(6) Breath Of The Dying"_s, u"Breath of the Dying (6 Socket Weapons)"_s,
                  u"VEX - HEL - EL - ELD - ZOD - ETH"_s, u"69"_s,
                  {
                      u"+60% Increased Attack Speed"_s,
                      u"+200% Damage to Undead"_s,
                      u"12 - 15% Life Stolen per Hit"_s,
                      u"Prevent Monster Heal"_s,
                      u"50% Chance to cast level 20 Poison Nova when you Kill an Enemy"_s,
                      u"+350 - 400% Enhanced Damage"_s,
                      u"+30 to All Attributes"_s,
                      u"7% Mana Stolen per Hit"_s,
                      u"Requirements -20%"_s,
                      u"+1 to Light Radius"_s,
                      u"+50 to Attack Rating"_s,
                      u"+50 to Attack Rating against Undead"_s,
                      u"Indestructible"_s,
                      u"-25% Target Defense"_s,
                  })));
    // WithNote wraps Word inside Fits and sets Layout to WithNote. InfoText then puts two empty
    // lines between the last effect and the note, and the ClosingBreaks of 3 appends three CRLFs
    // after the note.
    words.push_back(Fits(
        ItemKind::Weapons, {u"weap"_s},
        WithNote(Word(u"(5) Call To Arms"_s, u"Call to Arms (5 Socket Weapons)"_s,
                      u"AMN - RAL - MAL - IST - OHM"_s, u"51"_s,
                      {
                          u"+1 to All Skills"_s,
                          u"+40% Increased Attack Speed"_s,
                          u"+250% - 290% Enhanced Damage"_s,
                          u"Adds 5 - 30 Fire Damage"_s,
                          u"7% Life Stolen Per Hit"_s,
                          u"+2 - 6 to Battle Command"_s,
                          u"+1 - 6 to Battle Orders"_s,
                          u"+1 - 4 Battle Cry"_s,
                          u"Prevent Monster Heal"_s,
                          u"+12 Replenish Life"_s,
                          u"30% Better Chance of Getting Magic Items"_s,
                      }),
                 u"Barbarians Are Capped At +3 to Battle Command, Battle Orders and, Battle Cry"_s,
                 3)));
    // The label's "(3)" is the only source of this word's socket count; the title's wording plays
    // no part in SocketCount.
    words.push_back(
        Fits(ItemKind::Weapons, {u"h2h"_s},
             Word(u"(3) Chaos"_s, u"Chaos (3 Socket Claws)"_s, u"FAL - OHM - UM"_s, u"57"_s,
                  {
                      u"+15 Life after each Demon Kill"_s,
                      u"+290 - 340% Enhanced Damage"_s,
                      u"Adds 216 - 471 Magic Damage"_s,
                      u"+1 to Whirlwind"_s,
                      u"+35% Increased Attack Speed"_s,
                      u"9% Chance to cast level 11 Frozen Orb on striking"_s,
                      u"11% Chance to cast level 9 Charged Bolt on striking"_s,
                      u"+10 to Strength"_s,
                      u"25% Chance of Open Wounds"_s,
                  })));
    // FindByLabel compares exactly, so this record is found by "(4) Chains Of Honor", and "(4)
    // Chains of Honor" with a small "of" would find nothing.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(4) Chains Of Honor"_s, u"Chains of Honor (4 Socket Body Armor)"_s,
                              u"DOL - UM - BER - IST"_s, u"63"_s,
                              {
                                  u"All Resistances +65"_s,
                                  u"+70% Enhanced Defense"_s,
                                  u"+200% Damage to Demons"_s,
                                  u"+100% Damage to Undead"_s,
                                  u"8% Life Stolen per Hit"_s,
                                  u"+2 to All Skills"_s,
                                  u"+20 to Strength"_s,
                                  u"Replenish Life +7"_s,
                                  u"Damage Reduced by 8%"_s,
                                  u"25% Better Chance of Getting Magic Items"_s,
                              })));
    // Three item types again, with the single Weapons flag. In the Standard layout the blank line
    // that InfoText inserts comes after the level, separating it from the first effect.
    words.push_back(
        Fits(ItemKind::Weapons, {u"axe"_s, u"swor"_s, u"pole"_s},
             Word(u"(3) Crescent Moon"_s, u"Crescent Moon (3 Socket Axes, Swords, Polearms)"_s,
                  u"SHAEL - UM - TIR"_s, u"47"_s,
                  {
                      u"-35% to Enemy Lightning Resistance"_s,
                      u"Ignore Target's Defense"_s,
                      u"+180 - 220% Enhanced Damage"_s,
                      u"+9 - 11 Magic Absorb"_s,
                      u"Level 18 Summon Spirit Wolf (30 Charges)"_s,
                      u"7% Chance to cast level 13 Static Field on striking"_s,
                      u"10% Chance to cast level 17 Chain Lightning on striking"_s,
                      u"+20% Increased Attack Speed"_s,
                      u"25% Chance of Open Wounds"_s,
                      u"+2 to Mana after each Kill"_s,
                  })));
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"swor"_s, u"axe"_s},
                    Word(u"(5) Death"_s, u"Death (5 Socket Swords, Axes)"_s,
                         u"HEL - EL - VEX - ORT - GUL"_s, u"??"_s,
                         {
                             u"+300 - 385% Enhanced Damage"_s,
                             u"+0.5% Deadly Strike per Character Level"_s,
                             u"Level 22 Blood Golem (15 Charges)"_s,
                             u"25% Chance to cast level 18 Glacial Spike on attack"_s,
                             u"100% Chance to cast level 44 Chain Lightning when you Die"_s,
                             u"50% Chance of Crushing Blow"_s,
                             u"Indestructible"_s,
                             u"Requirements -20%"_s,
                             u"+1 to Light Radius"_s,
                             u"+50 to Attack Rating"_s,
                             u"7% Mana Stolen per Hit"_s,
                             u"Adds 1 - 50 Lightning Damage"_s,
                             u"+20% Bonus to Attack Rating"_s,
                         }))));
    // Uses WithNote with 2 closing breaks, so the text ends with two CRLFs after the note, where
    // Call To Arms has three. The note is a single string and stays on one line however long it
    // is.
    words.push_back(Fits(
        ItemKind::Helms, {u"helm"_s},
        WithNote(
            Word(u"(3) Delirium"_s, u"Delirium (3 Socket Helms)"_s, u"LEM - IST - IO"_s, u"51"_s,
                 {
                     u"11% Chance to cast level 18 Confuse on striking"_s,
                     u"Level 17 Attract (60 Charges)"_s,
                     u"14% Chance to cast level 13 Terror when struck"_s,
                     u"+261 Defense"_s,
                     u"6% Chance to cast level 14 Mind Blast when struck"_s,
                     u"1% Chance to cast level 50 Delirium when struck"_s,
                     u"+2 to All Skills"_s,
                     u"50% Extra Gold from Monsters"_s,
                     u"25% Better Chance of Getting Magic Items"_s,
                     u"+10 to Vitality"_s,
                 }),
            u"Delirium Will Morph You Into a Bine Fetish. Once Morphed You cCan Use Regular Moves, "
            u"Druids May Also Be Able to Use Armageddon While a Bone Fetish"_s,
            2)));
    // Five runes and two item types. The item types are kept in the order given, "pole" before
    // "swor".
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"pole"_s, u"swor"_s},
                    Word(u"(5) Destruction"_s, u"Destruction (5 Socket Polearms, Swords)"_s,
                         u"VEX - LO - BER - JAH - KO"_s, u"??"_s,
                         {
                             u"+350% Enhanced Damage"_s,
                             u"Adds 100 - 180 Magic Damage"_s,
                             u"5% Chance to cast level 23 Molten Boulder on striking"_s,
                             u"100% Chance to cast level 45 Meteor when you Die"_s,
                             u"15% Chance to cast level 22 Nova on attack"_s,
                             u"23% Chance to cast level 12 Volcano on striking"_s,
                             u"Prevent Monster Heal"_s,
                             u"7% Mana Stolen per Hit"_s,
                             u"20% Deadly Strike"_s,
                             u"20% Chance of Crushing Blow"_s,
                             u"Ignore Target's Defense"_s,
                             u"+10 to Dexterity"_s,
                         }))));
    // Effect lines such as "-40 - 60% to Enemy Cold Resistance" are shown as written; InfoText
    // does no formatting of the numbers.
    words.push_back(Fits(ItemKind::Weapons, {u"axe"_s, u"pole"_s, u"hamm"_s},
                         Word(u"(5) Doom"_s, u"Doom (5 Socket Axes, Polearms, Hammers)"_s,
                              u"HEL - OHM - UM - LO - CHAM"_s, u"67"_s,
                              {
                                  u"+330 - 370% Enhanced Damage"_s,
                                  u"Level 12 Holy Freeze Aura When Equipped"_s,
                                  u"+45% Increased Attack Speed"_s,
                                  u"Prevent Monster Heal"_s,
                                  u"-40 - 60% to Enemy Cold Resistance"_s,
                                  u"+2 to All Skills"_s,
                                  u"5% Chance to cast level 18 Volcano on striking"_s,
                                  u"Requirements -20%"_s,
                                  u"25% Chance of Open Wounds"_s,
                                  u"20% Deadly Strike"_s,
                                  u"Freezes Target +3"_s,
                              })));
    // The first record whose Kinds combine two flags, Armor and Shields, with one item type for
    // each. It appears in both ArmorList and ShieldsList. SocketCount reads 3 from the label, and
    // SocketsList places it in the group of three.
    words.push_back(Ladder(Fits(ItemKind::Armor | ItemKind::Shields, {u"tors"_s, u"shld"_s},
                                Word(u"(3) Dragon"_s, u"Dragon (4 Socket Body Armor, Shield)"_s,
                                     u"SUR- LO - SOL"_s, u"??"_s,
                                     {
                                         u"+360 Defense"_s,
                                         u"+230 Defense vs. Missile"_s,
                                         u"+0.375 to Strength per Character Level"_s,
                                         u"12% Chance to cast level 15 Hydra on striking"_s,
                                         u"20% Chance to cast level 18 Venom when struck"_s,
                                         u"Level 14 Holy Fire Aura When Equipped"_s,
                                         u"+3 - 5 to All Attributes"_s,
                                         u"Increase Maximum Mana 5%"_s,
                                         u"+5% to Maximum Lightning Resist"_s,
                                         u"Damage Reduced by 7"_s,
                                     }))));
    // Helms and Shields combined. HelmsList and ShieldsList both hold this same label, so both
    // lead to this record.
    words.push_back(Ladder(Fits(ItemKind::Helms | ItemKind::Shields, {u"helm"_s, u"shld"_s},
                                Word(u"(3) Dream"_s, u"Dream (3 Socket Helms, Shields)"_s,
                                     u"IO - JAH - PUL"_s, u"??"_s,
                                     {
                                         u"+150 - 220 Defense"_s,
                                         u"10% Chance to cast level 15 Confuse when struck"_s,
                                         u"+0.625 to Mana per Character Level"_s,
                                         u"All Resistances +5 - 20"_s,
                                         u"+20 - 30% Faster Hit Recovery"_s,
                                         u"Level 15 Holy Shock Aura When Equipped"_s,
                                         u"12 - 25% Better Chance of Getting Magic Items"_s,
                                         u"+10 to Vitality"_s,
                                         u"Increase Maximum Life 5%"_s,
                                         u"+30% Enhanced Defense"_s,
                                     }))));
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Duress"_s, u"Duress (3 Socket Body Armor)"_s,
                              u"SHAEL - UM - THUL"_s, u"??"_s,
                              {
                                  u"Adds 37 - 133 Cold Damage"_s,
                                  u"+10 - 20% Enhanced Damage"_s,
                                  u"+150 - 200% Enhanced Defense"_s,
                                  u"+40% Faster Hit Recovery"_s,
                                  u"33% Chance of Open Wounds"_s,
                                  u"15% Chance of Crushing Blow"_s,
                                  u"-20% Slower Stamina Drain"_s,
                                  u"Fire Resist +15%"_s,
                                  u"Lightning Resist +15%"_s,
                                  u"Cold Resist +45%"_s,
                                  u"Poison Resist +15%"_s,
                              })));
    // A ladder-only word whose single allowed item type is "miss".
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                                Word(u"(3) Edge"_s, u"Edge (3 Socket Missile Weapons)"_s,
                                     u"TIR - TAL - AMN"_s, u"??"_s,
                                     {
                                         u"+320 - 380% Damage to Demons"_s,
                                         u"+280% Damage to Undead"_s,
                                         u"+35% Increased Attack Speed"_s,
                                         u"Prevent Monster Heal"_s,
                                         u"Level 15 Thorns Aura When Equipped"_s,
                                         u"+5 - 10 to All Attributes"_s,
                                         u"Reduces all Vendor Prices 15%"_s,
                                         u"+2 to Mana after each Kill"_s,
                                         u"+75 Poison Damage over 5 Seconds"_s,
                                         u"7% Life Stolen per Hit"_s,
                                     }))));
    // Standard layout: ten effect lines after the blank line under "Required Level: 65".
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Enigma"_s, u"Enigma (3 Socket Body Armor)"_s, u"JAH - ITH - BER"_s, u"65"_s,
                  {
                      u"+750 - 775 Defense"_s,
                      u"+14 Life after each Kill"_s,
                      u"+45% Faster Run/Walk"_s,
                      u"+0.75 to Strength per Character Level"_s,
                      u"+2 to All Skills"_s,
                      u"+1% Better Chance of Getting Magic Items per Character Level"_s,
                      u"+1 to Teleport"_s,
                      u"Increase Maximum Life 5%"_s,
                      u"15% Damage Taken Goes To Mana"_s,
                      u"Damage Reduced by 8%"_s,
                  })));
    // A short record of seven effects; nothing follows the last effect but whatever ClosingBreaks
    // the record's default gives.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Enlightenment"_s, u"Enlightenment (3 Socket Body Armor)"_s,
                              u"PUL - RAL - SOL"_s, u"45"_s,
                              {
                                  u"5% Chance to cast level 15 Fire Ball on striking"_s,
                                  u"5% Chance to cast level 15 Blaze when struck"_s,
                                  u"+2 to Sorceress Skill Levels"_s,
                                  u"+1 to Warmth"_s,
                                  u"+30% Enhanced Defense"_s,
                                  u"Fire Resist +30%"_s,
                                  u"Damage Reduced by 7"_s,
                              })));
    // The type "mele" is the single code allowed here. Replenish Life and Regenerate Mana share
    // one effect line and so one line of the text.
    words.push_back(Fits(ItemKind::Weapons, {u"mele"_s},
                         Word(u"(5) Eternity"_s, u"Eternity (5 Socket Melee Weapons)"_s,
                              u"AMN - BER - IST - SOL - SUR"_s, u"63"_s,
                              {
                                  u"+260 - 310% Enhanced Damage"_s,
                                  u"Indestructible"_s,
                                  u"Slows Target by 33%"_s,
                                  u"Level 8 Revive (88 Charges)"_s,
                                  u"Replenish Life +16, Regenerate Mana 16%"_s,
                                  u"Cannot Be Frozen"_s,
                                  u"7% Life Stolen per Hit"_s,
                                  u"20% Chance of Crushing Blow"_s,
                                  u"30% Better Chance of Getting Magic Items"_s,
                                  u"+9 to Minimum Damage"_s,
                                  u"Hit Blinds Target"_s,
                              })));
    // Kinds is Shields while the one item type is "pala" rather than "shld". Fits sets Kinds and
    // ItemTypes independently, taking both as given.
    words.push_back(Fits(ItemKind::Shields, {u"pala"_s},
                         Word(u"(4) Exile"_s, u"Exile (4 socket Paladin Shields)"_s,
                              u"VEX - OHM - IST - DOL"_s, u"57"_s,
                              {
                                  u"+30% Faster Block Rate"_s,
                                  u"Freezes Target"_s,
                                  u"+220 - 260% Enhanced Defense"_s,
                                  u"Level 13 - 16 Defiance Aura When Equipped"_s,
                                  u"+2 to Offensive Auras (Paladin Only)"_s,
                                  u"15% Chance to cast level 5 Life Tap on striking"_s,
                                  u"Repairs 1 Durability in 4 Seconds"_s,
                                  u"+5% to Maximum Fire Resist"_s,
                                  u"+5% to Maximum Cold Resist"_s,
                                  u"25% Better Chance of Getting Magic Items"_s,
                                  u"Replenish Life +7"_s,
                              })));
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                    Word(u"(4) Faith"_s, u"Faith (4 Socket Missile Weapons)"_s,
                         u"OHM - JAH - LEM - ELD"_s, u"??"_s,
                         {
                             u"+330% Enhanced Damage"_s,
                             u"+300% Bonus to Attack Rating"_s,
                             u"+120 Fire Damage"_s,
                             u"All Resistances +15"_s,
                             u"Level 12 - 15 Fanaticism Aura When Equipped"_s,
                             u"10% Reanimate as: Returned"_s,
                             u"+1 - 2 to All Skills"_s,
                             u"Ignore Target's Defense"_s,
                             u"75% Extra Gold from Monsters"_s,
                             u"+75% Damage to Undead, +50 to Attack Rating against Undead"_s,
                         }))));
    // Fire and lightning damage share one effect line, while cold damage has its own; each string
    // is one line of the text.
    words.push_back(Fits(ItemKind::Weapons, {u"axe"_s, u"hamm"_s},
                         Word(u"(4) Famine"_s, u"Famine (4 Socket Axes, Hammers)"_s,
                              u"FAL - OHM - ORT - JAH"_s, u"65"_s,
                              {
                                  u"+320 - 370% Enhanced Damage"_s,
                                  u"12% Life Stolen per Hit"_s,
                                  u"+30% Increased Attack Speed"_s,
                                  u"Prevent Monster Heal"_s,
                                  u"Adds 180 - 200 Magic Damage"_s,
                                  u"Adds 50 - 200 Fire Damage, Adds 51 - 250 Lightning Damage"_s,
                                  u"Adds 50 - 200 Cold Damage"_s,
                                  u"Indestructible"_s,
                                  u"+10 to Strength"_s,
                                  u"Ignore Target's Defense"_s,
                              })));
    // A TwoSectionWord. InfoText prints the title, a blank line, the runes, the level, a blank
    // line, "-= WEAPONS =-" and its eleven lines, a blank line, then "-= BODY ARMOR =-" and its
    // twelve lines. Effects stays empty. The weapon section comes first because it is the first
    // argument.
    words.push_back(Ladder(
        Fits(ItemKind::Armor | ItemKind::Weapons, {u"weap"_s, u"tors"_s},
             TwoSectionWord(u"(4) Fortitude"_s, u"Fortitude (4 Socket Weapons, Body Armor)"_s,
                            u"EL - SOL - DOL - LO"_s, u"59"_s,
                            {u"-= WEAPONS =-"_s,
                             {
                                 u"20% Chance to Cast a Level 15 Chilling Armor"_s,
                                 u"+25% Faster Cast Rate"_s,
                                 u"300% Enhanced Damage"_s,
                                 u"200% Enhanced Defense"_s,
                                 u"+9 to Minimum Damage"_s,
                                 u"+50 to Attack Rating"_s,
                                 u"20% Deadly Strike"_s,
                                 u"25% Hit Causes Monster to Flee"_s,
                                 u"+20 - 30 to All Resistences"_s,
                                 u"12% Damage Taken Goes to Mana"_s,
                                 u"+1 to Light Radius"_s,
                             }},
                            {u"-= BODY ARMOR =-"_s,
                             {
                                 u"20% Chance to Cast a Level 15 Chilling Armor"_s,
                                 u"+25% Faster Cast Rate"_s,
                                 u"300% Enhanced Damage"_s,
                                 u"200% Enhanced Defense"_s,
                                 u"+15 Defense"_s,
                                 u"1 Per Charcter Level to Life"_s,
                                 u"+7 Replensih Life"_s,
                                 u"+5% to Maximum Lightning Resistence"_s,
                                 u"+20 - 30 to All Resistences"_s,
                                 u"Damage Reduced by 7"_s,
                                 u"12% Damage Taken Goes to Mana"_s,
                                 u"+1 to Light Radius"_s,
                             }}))));
    // LevelAfterBlank: the text reads title, blank, runes, blank, "Required Level: 65", and then
    // the effects directly, with no blank line before them. The leading spaces in several effects
    // are kept as written.
    words.push_back(Fits(ItemKind::Weapons, {u"mele"_s},
                         LevelAfterBlank(Word(u"(3) Fury"_s, u"Fury (3 Socket Melee Weapons)"_s,
                                              u"JAH - GUL - ETH"_s, u"65"_s,
                                              {
                                                  u"+209% Enhanced Damage"_s,
                                                  u"  40% Incressed Attack Speed"_s,
                                                  u"  Prevent Monster Heal"_s,
                                                  u"  65% Chance Of Open Wounds"_s,
                                                  u"  33% Chance Of Deadly Strike"_s,
                                                  u"-25% Target Defense"_s,
                                                  u"  20% to Attack Rating"_s,
                                                  u"  6% Life Stolen Per Hit"_s,
                                                  u"  Ignore Targets Defense"_s,
                                                  u"+5 To Frenzy (Barbarian Only)"_s,
                                              }))));
    // Standard layout with eight effects; not ladder-only.
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Gloom"_s, u"Gloom (3 Socket Body Armor)"_s, u"FAL - UM - PUL"_s, u"47"_s,
                  {
                      u"+200 - 260% Enhanced Defense"_s,
                      u"All Resistances +45"_s,
                      u"15% Chance to cast level 3 Dim Vision when struck"_s,
                      u"+10% Faster Hit Recovery"_s,
                      u"5% Damage Taken Goes To Mana"_s,
                      u"-3 to Light Radius"_s,
                      u"Half Freeze Duration"_s,
                      u"+10 to Strength"_s,
                  })));
    // Ladder-only, for "swor" and "axe". SocketCount reads 5 from "(5) Grief".
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"swor"_s, u"axe"_s},
                                Word(u"(5) Grief"_s, u"Grief (5 Socket Swords, Axes)"_s,
                                     u"ETH - TIR - LO - MAL - RAL"_s, u"??"_s,
                                     {
                                         u"+1.875% Damage to Demons per Character Level"_s,
                                         u"+340 - 400 Damage"_s,
                                         u"+30 - 40% Increased Attack Speed"_s,
                                         u"35% Chance to cast level 15 Venom on striking"_s,
                                         u"-20 - 25% to Enemy Poison Resistance"_s,
                                         u"Ignore Target's Defense"_s,
                                         u"+10 - 15 Life after each Kill"_s,
                                         u"-25% Target Defense"_s,
                                         u"+2 to Mana after each Kill"_s,
                                         u"20% Deadly Strike"_s,
                                         u"Prevent Monster Heal"_s,
                                         u"Adds 5 - 30 Fire Damage"_s,
                                     }))));
    // Not ladder-only, with a numeric level "67". Its single type "weap" is the general weapon
    // code.
    words.push_back(Fits(ItemKind::Weapons, {u"weap"_s},
                         Word(u"(4) Hand Of Justice"_s, u"Hand of Justice (4 Socket Weapons)"_s,
                              u"SUR - CHAM - AMN - LO"_s, u"67"_s,
                              {
                                  u"+33% Increased Attack Speed"_s,
                                  u"+280 - 330% Enhanced Damage"_s,
                                  u"Level 16 Holy Fire Aura When Equipped"_s,
                                  u"100% Chance to cast level 36 Blaze when you Level-Up"_s,
                                  u"100% Chance to cast level 48 Meteor when you Die"_s,
                                  u"Ignore Target's Defense"_s,
                                  u"-20% to Enemy Fire Resistance"_s,
                                  u"Hit Blinds Target"_s,
                                  u"Freezes Target +3"_s,
                                  u"7% Life Stolen per Hit"_s,
                                  u"20% Deadly Strike"_s,
                              })));
    // Ladder-only missile word. The last-but-one line holds both damage bonuses and stays one
    // line.
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                                Word(u"(4) Harmony"_s, u"Harmony (4 Socket Missile Weapons)"_s,
                                     u"TIR - ITH - SOL - KO"_s, u"??"_s,
                                     {
                                         u"+200 - 275% Enhanced Damage"_s,
                                         u"Adds 55 - 160 Fire Damage"_s,
                                         u"Adds 55 - 160 Lightning Damage"_s,
                                         u"Adds 55 - 160 Cold Damage"_s,
                                         u"Level 20 Revive (25 Charges)"_s,
                                         u"Level 10 Vigor Aura When Equipped"_s,
                                         u"+2 - 6 to Valkyrie"_s,
                                         u"Regenerate Mana 20%"_s,
                                         u"+2 to Light Radius"_s,
                                         u"+2 to Mana after each Kill"_s,
                                         u"+9 to Minimum Damage, +9 to Maximum Damage"_s,
                                         u"+10 to Dexterity"_s,
                                     }))));
    // Thirteen effects under the Standard layout, for staves and maces, "staf" and "mace".
    words.push_back(
        Fits(ItemKind::Weapons, {u"staf"_s, u"mace"_s},
             Word(u"(4) Heart Of The Oak"_s, u"Heart of the Oak (4 Socket Staves, Maces)"_s,
                  u"KO - VEX - PUL - THUL"_s, u"55"_s,
                  {
                      u"+40% Faster Cast Rate"_s,
                      u"Level 4 Oak Sage (25 Charges)"_s,
                      u"Increase Maximum Mana 15%"_s,
                      u"+3 to All Skills"_s,
                      u"Replenish Life +20"_s,
                      u"All Resistances +30 - 40"_s,
                      u"Level 14 Raven (60 Charges)"_s,
                      u"+10 to Dexterity"_s,
                      u"7% Mana Stolen per Hit"_s,
                      u"+100 to Attack Rating against Demons"_s,
                      u"+75% Damage to Demons"_s,
                      u"Adds 3 - 14 Cold Damage"_s,
                      u"Cold Damage Lasts 3 Seconds"_s,
                  })));
    // Its only type is "scep". The level "21" is printed as given.
    words.push_back(Fits(ItemKind::Weapons, {u"scep"_s},
                         Word(u"(4) Holy Thunder"_s, u"Holy Thunder (4 Socket Septers)"_s,
                              u"ETH - RAL - ORT - TAL"_s, u"21"_s,
                              {
                                  u"+60% Enhanced Damage"_s,
                                  u"Adds 21 - 110 Lightning Damage"_s,
                                  u"+10 to Maximum Damage"_s,
                                  u"Lightning Resist +60%"_s,
                                  u"+5% to Maximum Lightning Resist"_s,
                                  u"+3 to Holy Shock (Paladin Only)"_s,
                                  u"Level 7 Chain Lightning (60 Charges)"_s,
                                  u"-25% Target Defense"_s,
                                  u"Adds 5 - 30 Fire Damage"_s,
                                  u"+75 Poison Damage over 5 Seconds"_s,
                              })));
    // Five runes; SocketCount gives 5, and SocketsList places this label in the group of five.
    words.push_back(Fits(ItemKind::Weapons, {u"mele"_s},
                         Word(u"(5) Honor"_s, u"Honor (5 Socket Melee Weapons)"_s,
                              u"AMN - EL - ITH - TIR - SOL"_s, u"27"_s,
                              {
                                  u"+160% Enhanced Damage"_s,
                                  u"Replenish Life +10"_s,
                                  u"+1 to All Skills"_s,
                                  u"+250 to Attack Rating"_s,
                                  u"25% Deadly Strike"_s,
                                  u"+10 to Strength"_s,
                                  u"7% Life Stolen per Hit"_s,
                                  u"+1 to Light Radius"_s,
                                  u"+9 to Maximum Damage"_s,
                                  u"+2 to Mana after each Kill"_s,
                                  u"+9 to Minimum Damage"_s,
                              })));
    // Ladder-only. Cold skill damage and the enemy cold resistance share one effect line.
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                    Word(u"(4) Ice"_s, u"Ice (4 Socket Missile Weapons)"_s,
                         u"AMN - SHAEL - JAH - LO"_s, u"??"_s,
                         {
                             u"+140 - 210% Enhanced Damage"_s,
                             u"Level 18 Holy Freeze Aura When Equipped"_s,
                             u"+25 - 30% to Cold Skill Damage, -20% to Enemy Cold Resistance"_s,
                             u"25% Chance to cast level 22 Frost Nova on striking"_s,
                             u"100% Chance to cast level 40 Blizzard when you Level-Up"_s,
                             u"+3.125% Extra Gold from Monsters per Character Level"_s,
                             u"7% Life Stolen per Hit"_s,
                             u"+20% Increased Attack Speed"_s,
                             u"Ignore Target's Defense"_s,
                             u"20% Deadly Strike"_s,
                         }))));
    // Ladder-only yet with a numeric level "63": LadderOnly and RequiredLevel are set
    // independently.
    words.push_back(Ladder(
        Fits(ItemKind::Weapons, {u"pole"_s},
             Word(u"(4) Infinity"_s, u"Infinity (4 Socket Polearms)"_s, u"BER - MAL - BER - IST"_s,
                  u"63"_s,
                  {
                      u"+255 - 325% Enhanced Damage"_s,
                      u"+35% Faster Run/Walk"_s,
                      u"+0.5 to Vitality per Character Level"_s,
                      u"Level 12 Conviction Aura When Equipped"_s,
                      u"50% Chance to cast level 20 Chain Lightning when you Kill an Enemy"_s,
                      u"-45 - 55% to Enemy Lightning Resistance"_s,
                      u"Level 21 Cyclone Armor (30 Charges)"_s,
                      u"40% Chance of Crushing Blow"_s,
                      u"Prevent Monster Heal"_s,
                      u"30% Better Chance of Getting Magic Items"_s,
                  }))));
    // Ladder-only, for "pole" and "staf", with eleven effects in the Standard layout.
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"pole"_s, u"staf"_s},
                                Word(u"(4) Insight"_s, u"Insight (4 Socket Polearm, Staves)"_s,
                                     u"RAL - TIR - TAL - SOL"_s, u"??"_s,
                                     {
                                         u"+200 - 260% Enhanced Damage"_s,
                                         u"+180 - 250% Bonus to Attack Rating"_s,
                                         u"23% Better Chance of Getting Magic Items"_s,
                                         u"+1 - 6 to Critical Strike"_s,
                                         u"+35% Faster Cast Rate"_s,
                                         u"Level 12 - 17 Meditation Aura When Equipped"_s,
                                         u"+5 to All Attributes"_s,
                                         u"Adds 5 - 30 Fire Damage"_s,
                                         u"+2 to Mana after each Kill"_s,
                                         u"+75 Poison Damage over 5 Seconds"_s,
                                         u"+9 to Minimum Damage"_s,
                                     }))));
    // WordName on this label keeps the apostrophe: CountEnd is 2, and sliced(3) trimmed gives
    // "King's Grace".
    words.push_back(Fits(ItemKind::Weapons, {u"swor"_s, u"scep"_s},
                         Word(u"(3) King's Grace"_s, u"King's Grace (3 Socket Swords, Speters)"_s,
                              u"AMN - RAL - THUL"_s, u"25"_s,
                              {
                                  u"+100% Enhanced Damage"_s,
                                  u"+150 to Attack Rating"_s,
                                  u"+100% Damage to Demons"_s,
                                  u"+50% Damage to Undead"_s,
                                  u"+100 to Attack Rating against Demons"_s,
                                  u"+100 to Attack Rating against Undead"_s,
                                  u"7% Life Stolen per Hit"_s,
                                  u"Adds 5 - 30 Fire Damage"_s,
                                  u"Adds 3 - 14 Cold Damage"_s,
                              })));
    // Four runes and two item types; not ladder-only.
    words.push_back(Fits(ItemKind::Weapons, {u"swor"_s, u"axe"_s},
                         Word(u"(4) Kingslayer"_s, u"Kingslayer (4 Socket Swords, Axes)"_s,
                              u"MAL - UM - GUL - FAL"_s, u"53"_s,
                              {
                                  u"+30% Increased Attack Speed"_s,
                                  u"+230 - 270% Enhanced Damage"_s,
                                  u"-25% Target Defense"_s,
                                  u"33% Chance of Crushing Blow"_s,
                                  u"50% Chance of Open Wounds"_s,
                                  u"+1 to Vengeance"_s,
                                  u"40% Extra Gold from Monsters"_s,
                                  u"Prevent Monster Heal"_s,
                                  u"+20% Bonus to Attack Rating"_s,
                                  u"+10 to Strength"_s,
                              })));
    // The runes text repeats JAH three times; it is one string, so nothing counts or checks the
    // runes against the socket count.
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"swor"_s, u"hamm"_s, u"axe"_s},
                    Word(u"(6) Last Wish"_s, u"Last Wish (6 Socket Swords, Hammers, Axes)"_s,
                         u"JAH - MAL - JAH - SUR - JAH - BER"_s, u"??"_s,
                         {
                             u"+330 - 375% Enhanced Damage"_s,
                             u"20% Chance to cast level 20 Charged Bolt on attack"_s,
                             u"10% Chance to cast level 18 Life Tap on striking"_s,
                             u"6% Chance to cast level 11 Fade when struck"_s,
                             u"60 - 70% Chance of Crushing Blow"_s,
                             u"+0.5% Better Chance of Getting Magic Items per Character Level"_s,
                             u"Level 17 Might Aura When Equipped"_s,
                             u"Ignore Target's Defense"_s,
                             u"Prevent Monster Heal"_s,
                             u"Hit Blinds Target"_s,
                         }))));
    // Aliased sits just outside Word. Label stays "(3) Lawbringer", which AllList shows, and
    // AliasLabel is "(3) Law Bringer", which SocketsList and WeaponsList show; FindByLabel accepts
    // either. SocketCount still reads Label and gives 3.
    words.push_back(Ladder(
        Fits(ItemKind::Weapons, {u"swor"_s, u"hamm"_s, u"scep"_s},
             Aliased(u"(3) Law Bringer"_s,
                     Word(u"(3) Lawbringer"_s, u"Lawbringer (3 Socket Swords, Hammers, Scepters)"_s,
                          u"AMN - LEM - KO"_s, u"??"_s,
                          {
                              u"Adds 130 - 180 Cold Damage"_s,
                              u"Adds 150 - 210 Fire Damage"_s,
                              u"Level 16 - 18 Sanctuary Aura When Equipped"_s,
                              u"20% Chance to cast level 15 Decrepify on striking"_s,
                              u"+200 - 250 Defense vs. Missile"_s,
                              u"Slain Monsters Rest in Peace"_s,
                              u"-50% Target Defense"_s,
                              u"7% Life Stolen per Hit"_s,
                              u"75% Extra Gold from Monsters"_s,
                              u"+10 to Dexterity"_s,
                          })))));
    // WordName gives "Leaf" from "(2) Leaf". The only allowed type is "staf".
    words.push_back(Fits(ItemKind::Weapons, {u"staf"_s},
                         Word(u"(2) Leaf"_s, u"Leaf (2 Socket Staves - Not Orbs or Wands)"_s,
                              u"TIR - RAL"_s, u"19"_s,
                              {
                                  u"+3 to Fire Skills"_s,
                                  u"+2 Defense per Character Level"_s,
                                  u"Cold Resist +33%"_s,
                                  u"+3 to Inferno (Sorceress Only)"_s,
                                  u"+3 to Fire Bolt (Sorceress Only)"_s,
                                  u"+3 to Warmth (Sorceress Only)"_s,
                                  u"+2 to Mana after each Kill"_s,
                                  u"Adds 5 - 30 Fire Damage"_s,
                              })));
    // Found in AllList and ArmorList under "(3) Lion Heart", its label; the title's spelling plays
    // no part in the lookup.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Lion Heart"_s, u"LionHeart (3 Socket Body Armor)"_s,
                              u"HEL - LUM - FAL"_s, u"41"_s,
                              {
                                  u"+25 to Strength"_s,
                                  u"+20 to Vitality"_s,
                                  u"+15 to Dexterity"_s,
                                  u"+20% Enhanced Damage"_s,
                                  u"+50 to Life"_s,
                                  u"All Resistances +30"_s,
                                  u"Requirements -15%"_s,
                                  u"+10 to Energy"_s,
                              })));
    // A two-socket helm word; "(2)" places it first in SocketsList's group of two.
    words.push_back(Fits(ItemKind::Helms, {u"helm"_s},
                         Word(u"(2) Lore"_s, u"Lore (2 Socket Helm)"_s, u"ORT - SOL"_s, u"27"_s,
                              {
                                  u"+10 to Energy"_s,
                                  u"+1 to All Skills"_s,
                                  u"+2 to Light Radius"_s,
                                  u"+2 to Mana after each Kill"_s,
                                  u"Lightning Resist +30%"_s,
                                  u"Damage Reduced by 7"_s,
                              })));
    // Level "15", the lowest level text in this catalogue, printed as given.
    words.push_back(Fits(ItemKind::Weapons, {u"mele"_s},
                         Word(u"(3) Malice"_s, u"Malice (3 Socket Melee Weapons)"_s,
                              u"ITH - EL - ETH"_s, u"15"_s,
                              {
                                  u"100% Chance of Open Wounds"_s,
                                  u"-100 to Monster Defense Per Hit"_s,
                                  u"Prevent Monster Heal"_s,
                                  u"+33% Enhanced Damage"_s,
                                  u"Drain Life -5"_s,
                                  u"+9 to Maximum Damage"_s,
                                  u"+50 to Attack Rating"_s,
                                  u"-25% Target Defense"_s,
                              })));
    // Missile word with nine effects; not ladder-only.
    words.push_back(Fits(ItemKind::Weapons, {u"miss"_s},
                         Word(u"(3) Melody"_s, u"Melody (3 Socket Missile Weapons)"_s,
                              u"SHAEL - KO - NEF"_s, u"39"_s,
                              {
                                  u"+50% Enhanced Damage"_s,
                                  u"+3 to Bow and Crossbow Skills (Amazon Only)"_s,
                                  u"+3 to Critical Strike (Amazon Only)"_s,
                                  u"+3 to Dodge (Amazon Only)"_s,
                                  u"+3 to Slow Missiles (Amazon Only)"_s,
                                  u"+300% Damage to Undead"_s,
                                  u"+20% Increased Attack Speed"_s,
                                  u"+10 to Dexterity"_s,
                                  u"Knockback"_s,
                              })));
    // For "staf" only, with eleven effects in the Standard layout.
    words.push_back(Fits(ItemKind::Weapons, {u"staf"_s},
                         Word(u"(4) Memory"_s, u"Memory (4 Socket Staff - No Orbs or Wands)"_s,
                              u"LUM - IO - SOL - ETH"_s, u"37"_s,
                              {
                                  u"Increase Maximum Mana 20%"_s,
                                  u"Magic Damage Reduced by 7"_s,
                                  u"+50% Enhanced Defense"_s,
                                  u"+33% Faster Cast Rate"_s,
                                  u"+3 to Sorceress Skill Levels"_s,
                                  u"+3 to Energy Shield (Sorceress Only)"_s,
                                  u"+2 to Static Field (Sorceress Only)"_s,
                                  u"+10 to Energy"_s,
                                  u"+10 to Vitality"_s,
                                  u"+9 to Minimum Damage"_s,
                                  u"-25% Target Defense"_s,
                              })));
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Myth"_s, u"Myth (3 Socket Body Armor)"_s, u"HEL - AMN - NEF"_s, u"??"_s,
                  {
                      u"10% Chance to cast level 1 Taunt on striking"_s,
                      u"3% Chance to cast level 1 Howl when struck"_s,
                      u"+2 to Barbarian Skill Levels"_s,
                      u"Replenish Life +10"_s,
                      u"Requirements -15%"_s,
                      u"Attacker Takes Damage of 14"_s,
                      u"+30 Defense vs. Missile"_s,
                  })));
    // Helm word, for "helm" only; SocketCount reads 2.
    words.push_back(Fits(ItemKind::Helms, {u"helm"_s},
                         Word(u"(2) Nadir"_s, u"Nadir (2 Socket Helms"_s, u"NEF - TIR"_s, u"13"_s,
                              {
                                  u"+50% Enhanced Defense"_s,
                                  u"+10 Defense"_s,
                                  u"-3 to Light Radius"_s,
                                  u"Level 13 Cloak of Shadows (9 Charges)"_s,
                                  u"-33% Extra Gold from Monsters"_s,
                                  u"+5 to Strength"_s,
                                  u"+30 Defense vs. Missile"_s,
                                  u"+2 to Mana after each Kill"_s,
                              })));
    // Ladder-only, for "swor", "axe" and "mace", with eleven effects.
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"swor"_s, u"axe"_s, u"mace"_s},
                                Word(u"(4) Oath"_s, u"Oath (4 Socket Swords, Axes, Maces)"_s,
                                     u"SHAEL - PUL - MAL - LUM"_s, u"??"_s,
                                     {
                                         u"+210 - 340% Enhanced Damage"_s,
                                         u"+50% Increased Attack Speed"_s,
                                         u"30% Chance to cast level 20 Bone Spirit on striking"_s,
                                         u"Level 17 Iron Golem (14 Charges)"_s,
                                         u"Level 16 Heart of Wolverine (20 Charges)"_s,
                                         u"+10 - 15 Magic Absorb"_s,
                                         u"Indestructible"_s,
                                         u"+100 to Attack Rating against Demons"_s,
                                         u"+75% Damage to Demons"_s,
                                         u"Prevent Monster Heal"_s,
                                         u"+10 to Energy"_s,
                                     }))));
    // Ladder-only polearm word with twelve effects; five runes and SocketCount 5.
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"pole"_s},
                    Word(u"(5) Obedience"_s, u"Obedience (5 Socket Polearms)"_s,
                         u"HEL - KO - THUL - ETH - FAL"_s, u"??"_s,
                         {
                             u"+370% Enhanced Damage"_s,
                             u"40% Chance of Crushing Blow"_s,
                             u"30% Chance to cast level 21 Enchant when you Kill an Enemy"_s,
                             u"-25% to Enemy Fire Resistance"_s,
                             u"+200 - 300 Defense"_s,
                             u"+40% Faster Hit Recovery"_s,
                             u"All Resistances +20 - 30"_s,
                             u"Requirements -20%"_s,
                             u"+10 to Dexterity"_s,
                             u"Adds 3 - 14 Cold Damage"_s,
                             u"-25% Target Defense"_s,
                             u"+10 to Strength"_s,
                         }))));
    // For "weap", with twelve effects; not ladder-only.
    words.push_back(Fits(ItemKind::Weapons, {u"weap"_s},
                         Word(u"(4) Passion"_s, u"Passion (4 Socket Weapons)"_s,
                              u"DOL - ORT - ELD - LEM"_s, u"43"_s,
                              {
                                  u"+160 - 210% Enhanced Damage"_s,
                                  u"+1 to Zeal"_s,
                                  u"+50 - 80% Bonus to Attack Rating"_s,
                                  u"+1 to Berserk"_s,
                                  u"+25% Increased Attack Speed"_s,
                                  u"Level 3 Heart of Wolverine (12 Charges)"_s,
                                  u"Hit Blinds Target +10"_s,
                                  u"Hit Causes Monster to Flee 25%"_s,
                                  u"Adds 1 - 50 Lightning Damage"_s,
                                  u"+50 to Attack Rating against Undead"_s,
                                  u"+75% Damage to Undead"_s,
                                  u"75% Extra Gold from Monsters"_s,
                              })));
    // Armour word, for "tors", with seven effects.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Peace"_s, u"Peace (3 Socket Body Armor)"_s,
                              u"SHAEL - THUL - AMN"_s, u"29"_s,
                              {
                                  u"2% Chance to cast level 15 Valkyrie on striking"_s,
                                  u"4% Chance to cast level 5 Slow Missiles when struck"_s,
                                  u"+2 to Amazon Skill Levels"_s,
                                  u"+2 to Critical Strike"_s,
                                  u"+20% Faster Hit Recovery"_s,
                                  u"Cold Resist +30%"_s,
                                  u"Attacker Takes Damage of 14"_s,
                              })));
    // The second TwoSectionWord. Both sections hold ten lines and share their first seven; each is
    // printed in full under its own header, as InfoText does not merge repeated lines. Kinds
    // combines Shields and Weapons.
    words.push_back(
        Ladder(Fits(ItemKind::Shields | ItemKind::Weapons, {u"weap"_s, u"shld"_s},
                    TwoSectionWord(u"(4) Phoenix"_s, u"Phoenix (4 Socket Weapons, Shields)"_s,
                                   u"VEX - VEX - LO - JAH"_s, u"??"_s,
                                   {u"-= WEAPONS =-"_s,
                                    {
                                        u"+350 - 400% Enhanced Damage"_s,
                                        u"+350 - 400 Defense vs. Missile"_s,
                                        u"40% Chance to cast level 22 Firestorm on striking"_s,
                                        u"100% Chance to cast level 40 Blaze when you Level-Up"_s,
                                        u"-28% to Enemy Fire Resistance"_s,
                                        u"Level 10 - 15 Redemption Aura When Equipped"_s,
                                        u"+15 - 21 Fire Absorb"_s,
                                        u"14% Mana Stolen per Hit"_s,
                                        u"20% Deadly Strike"_s,
                                        u"Ignore Target's Defense"_s,
                                    }},
                                   {u"-= SHIELDS =-"_s,
                                    {
                                        u"+350 - 400% Enhanced Damage"_s,
                                        u"+350 - 400 Defense vs. Missile"_s,
                                        u"40% Chance to cast level 22 Firestorm on striking"_s,
                                        u"100% Chance to cast level 40 Blaze when you Level-Up"_s,
                                        u"-28% to Enemy Fire Resistance"_s,
                                        u"Level 10 - 15 Redemption Aura When Equipped"_s,
                                        u"+15 - 21 Fire Absorb"_s,
                                        u"+10% to Maximum Fire Resist"_s,
                                        u"+5% to Maximum Lightning Resist"_s,
                                        u"+50 to Life"_s,
                                    }}))));
    // Standard layout with ten effects; the level text "67" is printed as given.
    words.push_back(
        Fits(ItemKind::Weapons, {u"axe"_s},
             Word(u"(3) Plague"_s, u"Plague (3 Socket Axes)"_s, u"CHAM - FAL - UM"_s, u"67"_s,
                  {
                      u"+260 - 380% Damage to Demons"_s,
                      u"20% Chance to cast level 12 Lower Resist when struck"_s,
                      u"25% Chance to cast level 15 Poison Nova on striking"_s,
                      u"-23% to Enemy Poison Resistance"_s,
                      u"+0.375% Deadly Strike per Character Level"_s,
                      u"Level 13 - 17 Cleansing Aura When Equipped"_s,
                      u"+1 - 2 to All Skills"_s,
                      u"Freezes Target +3"_s,
                      u"+10 to Strength"_s,
                      u"25% Chance of Open Wounds"_s,
                  })));
    // Ladder-only polearm word with eleven effects.
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"pole"_s},
                                Word(u"(4) Pride"_s, u"Pride (4 Socket Polearms)"_s,
                                     u"CHAM - SUR - IO - LO"_s, u"??"_s,
                                     {
                                         u"+1% Damage to Demons per Character Level"_s,
                                         u"Adds 50 - 280 Lightning Damage"_s,
                                         u"+260 - 300% Bonus to Attack Rating"_s,
                                         u"Level 16 - 20 Concentration Aura When Equipped"_s,
                                         u"25% Chance to cast level 17 Fire Wall when struck"_s,
                                         u"Replenish Life +8"_s,
                                         u"+1.875% Extra Gold from Monsters per Character Level"_s,
                                         u"Freezes Target +3"_s,
                                         u"Hit Blinds Target"_s,
                                         u"+10 to Vitality"_s,
                                         u"20% Deadly Strike"_s,
                                     }))));
    // Only four effect lines. With the Standard layout the text is nine lines long before any
    // ClosingBreaks.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Principal"_s, u"Principal (3 Socket Body Armor)"_s,
                              u"RAL - GUL - ELD"_s, u"53"_s,
                              {
                                  u"100% Chance to cast level 5 Holy Bolt on striking"_s,
                                  u"+2 to Paladin Skill Levels"_s,
                                  u"+100 - 150 to Life"_s,
                                  u"+50% Damage to Undead"_s,
                              })));
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(2) Prudence"_s, u"Prudence (2 Socket Body Armor)"_s, u"MAL - TIR"_s, u"??"_s,
                  {
                      u"+140 - 170% Enhanced Defense"_s,
                      u"Magic Damage Reduced by 17"_s,
                      u"Damage Reduced by 3"_s,
                      u"All Resistances +25 - 35"_s,
                      u"+25% Faster Hit Recovery"_s,
                      u"Repairs 1 Durability in 4 Seconds"_s,
                      u"+1 to Light Radius"_s,
                      u"+2 to Mana after each Kill"_s,
                  })));
    // Helm word with nine effects, for "helm" only.
    words.push_back(
        Fits(ItemKind::Helms, {u"helm"_s},
             Word(u"(3) Radiance"_s, u"Radiance (3 Socket Helms)"_s, u"NEF - SOL - ITH"_s, u"27"_s,
                  {
                      u"+5 to Light Radius"_s,
                      u"+10 to Energy"_s,
                      u"+10 to Vitality"_s,
                      u"Magic Damage Reduced by 3"_s,
                      u"+33 to Mana"_s,
                      u"+75% Enhanced Defense"_s,
                      u"+30 Defense vs. Missile"_s,
                      u"Damage Reduced by 7"_s,
                      u"15% Damage Taken Goes To Mana"_s,
                  })));
    // Armour word with seven effects, for "tors".
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Rain"_s, u"Rain (3 Socket Body Armor)"_s, u"ORT - MAL - ITH"_s, u"49"_s,
                  {
                      u"5% Chance to cast level 15 Twister on striking"_s,
                      u"5% Chance to cast level 15 Cyclone Armor when struck"_s,
                      u"+2 to Druid Skill Levels"_s,
                      u"+100 - 150 to Mana"_s,
                      u"Lightning Resist +30%"_s,
                      u"Magic Damage Reduced by 7"_s,
                      u"15% Damage Taken Goes To Mana"_s,
                  })));
    // Shield word for "shld"; SocketCount reads 2 from the label.
    words.push_back(
        Fits(ItemKind::Shields, {u"shld"_s},
             Word(u"(2) Rhyme"_s, u"Rhyme (2 Socket Shields)"_s, u"SHAEL - ETH"_s, u"29"_s,
                  {
                      u"+40% Faster Block Rate"_s,
                      u"+20% Increased Chance of Blocking"_s,
                      u"All Resistances +25"_s,
                      u"Cannot Be Frozen"_s,
                      u"50% Extra Gold from Monsters"_s,
                      u"25% Better Chance of Getting Magic Items"_s,
                      u"Regenerate Mana 15%"_s,
                  })));
    // Ladder-only. The first line joins magic and fire damage and stays one line.
    words.push_back(
        Ladder(Fits(ItemKind::Weapons, {u"pole"_s, u"scep"_s},
                    Word(u"(4) Rift"_s, u"Rift (4 Socket Polearms, Scepters)"_s,
                         u"HEL - KO - LEM - GUL"_s, u"??"_s,
                         {
                             u"Adds 160 - 250 Magic Damage, Adds 60 - 180 Fire Damage"_s,
                             u"38% Damage Taken Goes To Mana"_s,
                             u"20% Chance to cast level 16 Tornado on striking"_s,
                             u"16% Chance to cast level 21 Frozen Orb on attack"_s,
                             u"Level 15 Iron Maiden (40 Charges)"_s,
                             u"+5 - 10 to All Attributes"_s,
                             u"Requirements -20%"_s,
                             u"+10 to Dexterity"_s,
                             u"75% Extra Gold from Monsters"_s,
                             u"+20% Bonus to Attack Rating"_s,
                         }))));
    // The runes "KO - KO - MAL" repeat a rune; the runes text is kept as one string.
    words.push_back(Fits(ItemKind::Shields, {u"shld"_s},
                         Word(u"(3) Sanctuary"_s, u"Sanctuary (3 Socket Shields)"_s,
                              u"KO - KO - MAL"_s, u"49"_s,
                              {
                                  u"+20% Increased Chance of Blocking"_s,
                                  u"+20% Faster Block Rate"_s,
                                  u"+130 - 160% Enhanced Defense"_s,
                                  u"+250 Defense vs. Missile"_s,
                                  u"All Resistances +50 - 70"_s,
                                  u"+20% Faster Hit Recovery"_s,
                                  u"Level 12 Slow Missiles (60 Charges)"_s,
                                  u"+20 to Dexterity"_s,
                                  u"Magic Damage Reduced by 7"_s,
                              })));
    // Six runes and thirteen effects; SocketCount gives 6.
    words.push_back(Fits(ItemKind::Weapons, {u"weap"_s},
                         Word(u"(6) Silence"_s, u"Silence (6 Socket Weapons)"_s,
                              u"DOL - ELD - HEL - IST - TIR - VEX"_s, u"55"_s,
                              {
                                  u"11% Mana Stolen per Hit"_s,
                                  u"Hit Blinds Target +33"_s,
                                  u"+200% Enhanced Damage"_s,
                                  u"+20% Increased Attack Speed"_s,
                                  u"All Resistances +75"_s,
                                  u"+2 to All Skills"_s,
                                  u"+20% Faster Hit Recovery"_s,
                                  u"Hit Causes Monster to Flee 25%"_s,
                                  u"+50 to Attack Rating against Undead"_s,
                                  u"+75% Damage to Undead"_s,
                                  u"Requirements -20%"_s,
                                  u"30% Better Chance of Getting Magic Items"_s,
                                  u"+2 to Mana after each Kill"_s,
                              })));
    // Armour word with seven effects; not ladder-only.
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(2) Smoke"_s, u"Smoke (2 Socket Body Armor)"_s, u"NEF - LUM"_s, u"37"_s,
                  {
                      u"+280 Defense vs. Missile"_s,
                      u"+75% Enhanced Defense"_s,
                      u"All Resistances +50"_s,
                      u"+20% Faster Hit Recovery"_s,
                      u"-1 to Light Radius"_s,
                      u"Level 6 Weaken (18 Charges)"_s,
                      u"+10 to Energy"_s,
                  })));
    // The third TwoSectionWord, with headers "-= SWORDS =-" and "-= SHIELDS =-" over eleven and
    // twelve lines. Kinds holds Shields and Weapons, while the item types are "swor" and "shld";
    // the same Fits call sets both.
    words.push_back(Ladder(
        Fits(ItemKind::Shields | ItemKind::Weapons, {u"swor"_s, u"shld"_s},
             TwoSectionWord(u"(4) Spirit"_s, u"Spirit (4 Socket Swords, Shields)"_s,
                            u"TAL - THUL - ORT - AMN"_s, u"54"_s,
                            {u"-= SWORDS =-"_s,
                             {
                                 u"+55% Faster Hit Recovery"_s,
                                 u"+89 - 112 to Mana"_s,
                                 u"+250 Defense vs. Missile"_s,
                                 u"+22 to Vitality"_s,
                                 u"+25 - 35% Faster Cast Rate"_s,
                                 u"+3 - 8 Magic Absorb"_s,
                                 u"+2 to All Skills"_s,
                                 u"+75 Poison Damage over 5 Seconds"_s,
                                 u"Adds 3 - 14 Cold Damage"_s,
                                 u"Adds 1 - 50 Lightning Damage"_s,
                                 u"7% Life Stolen per Hit"_s,
                             }},
                            {u"-= SHIELDS =-"_s,
                             {
                                 u"+55% Faster Hit Recovery"_s,
                                 u"+89 - 112 to Mana"_s,
                                 u"+250 Defense vs. Missile"_s,
                                 u"+22 to Vitality"_s,
                                 u"+25 - 35% Faster Cast Rate"_s,
                                 u"+3 - 8 Magic Absorb"_s,
                                 u"+2 to All Skills"_s,
                                 u"Poison Resist +35%"_s,
                                 u"Cold Resist +35%"_s,
                                 u"Lightning Resist +35%"_s,
                                 u"Attacker Takes Damage of 14"_s,
                                 u"Any Shield, Paladin Shields and Shrunken Heads Included"_s,
                             }}))));
    words.push_back(
        Fits(ItemKind::Shields, {u"shld"_s},
             Word(u"(2) Splendor"_s, u"Splendor (2 Socket Shields)"_s, u"ETH - LUM"_s, u"??"_s,
                  {
                      u"+3 to Light Radius"_s,
                      u"50% Extra Gold from Monsters"_s,
                      u"20% Better Chance of Getting Magic Items"_s,
                      u"+60 - 100% Enhanced Defense"_s,
                      u"+20% Faster Block Rate"_s,
                      u"+10% Faster Cast Rate"_s,
                      u"+1 to All Skills"_s,
                      u"Regenerate Mana 15%"_s,
                      u"+10 to Energy"_s,
                      u"Any Shield, Paladin Shields and Shrunken Heads Included"_s,
                  })));
    // Armour word with eight effects; the level "17" is printed as given.
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(2) Stealth"_s, u"Stealth (2 Socket Body Armor)"_s, u"TAL - ETH"_s, u"17"_s,
                  {
                      u"Magic Damage Reduced by 3"_s,
                      u"+6 to Dexterity"_s,
                      u"+15 Maximum Stamina"_s,
                      u"+25% Faster Run/Walk"_s,
                      u"+25% Faster Cast Rate"_s,
                      u"+25% Faster Hit Recovery"_s,
                      u"Poison Resist +30%"_s,
                      u"Regenerate Mana 15%"_s,
                  })));
    // For "swor", "axe" and "mace"; the minimum and maximum damage bonuses take separate lines.
    words.push_back(
        Fits(ItemKind::Weapons, {u"swor"_s, u"axe"_s, u"mace"_s},
             Word(u"(2) Steel"_s, u"Steel (2 Socket Swords, Axes, Maces)"_s, u"TIR - EL"_s, u"13"_s,
                  {
                      u"+25% Increased Attack Speed"_s,
                      u"+3 to Minimum Damage"_s,
                      u"+3 to Maximum Damage"_s,
                      u"50% Chance of Open Wounds"_s,
                      u"+20% Enhanced Damage"_s,
                      u"+2 to Mana after each Kill"_s,
                      u"+1 to Light Radius"_s,
                      u"+50 to Attack Rating"_s,
                  })));
    // Four runes for body armour; SocketCount gives 4.
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(4) Stone"_s, u"Stone (4 Socket Body Armor)"_s,
                              u"SHAEL - UM - PUL - LUM"_s, u"47"_s,
                              {
                                  u"+250 - 290% Enhanced Defense"_s,
                                  u"Level 16 Clay Golem (16 Charges)"_s,
                                  u"+300 Defense vs. Missile"_s,
                                  u"Level 16 Molten Boulder (80 Charges)"_s,
                                  u"+16 to Strength"_s,
                                  u"+16 to Vitality"_s,
                                  u"+60% Faster Hit Recovery"_s,
                                  u"All Resistances +15"_s,
                                  u"+10 to Energy"_s,
                              })));
    // For "mele", with six effects in the Standard layout.
    words.push_back(Fits(ItemKind::Weapons, {u"mele"_s},
                         Word(u"(2) Strength"_s, u"Strength (2 Socket Melee Weapons)"_s,
                              u"AMN - TIR"_s, u"25"_s,
                              {
                                  u"+20 to Strength"_s,
                                  u"+35% Enhanced Damage"_s,
                                  u"+10 to Vitality"_s,
                                  u"25% Chance of Crushing Blow"_s,
                                  u"7% Life Stolen per Hit"_s,
                                  u"+2 to Mana after each Kill"_s,
                              })));
    // Armour word with seven effects, for "tors".
    words.push_back(Fits(ItemKind::Armor, {u"tors"_s},
                         Word(u"(3) Treachery"_s, u"Treachery (3 Socket Body Armor)"_s,
                              u"SHAEL - THUL - LEM"_s, u"43"_s,
                              {
                                  u"25% Chance to cast level 15 Venom on striking"_s,
                                  u"5% Chance to cast level 15 Fade when struck"_s,
                                  u"+2 to Assassin Skill Levels"_s,
                                  u"+45% Increased Attack Speed"_s,
                                  u"+20% Faster Hit Recovery"_s,
                                  u"Cold Resist +30%"_s,
                                  u"50% Extra Gold from Monsters"_s,
                              })));
    // For "weap", with seven effects; not ladder-only.
    words.push_back(
        Fits(ItemKind::Weapons, {u"weap"_s},
             Word(u"(3) Venom"_s, u"Venom (3 Socket Weapons)"_s, u"TAL - DOL - MAL"_s, u"49"_s,
                  {
                      u"+273 Poison Damage over 6 Seconds"_s,
                      u"Ignore Target's Defense"_s,
                      u"Level 15 Poison Explosion (27 Charges)"_s,
                      u"Level 13 Poison Nova (11 Charges)"_s,
                      u"7% Mana Stolen per Hit"_s,
                      u"Hit Causes Monster to Flee 25%"_s,
                      u"Prevent Monster Heal"_s,
                  })));
    // The alias "(4) Voice of Reason" differs from the label "(4) Voice Of Reason" only in case.
    // QString comparison is case-sensitive, so the lists that use the small "of" reach this record
    // only through AliasLabel.
    words.push_back(Ladder(
        Fits(ItemKind::Weapons, {u"swor"_s, u"mace"_s},
             Aliased(u"(4) Voice of Reason"_s,
                     Word(u"(4) Voice Of Reason"_s, u"Voice of Reason (4 Socket Swords, Maces)"_s,
                          u"LEM - KO - EL - ELD"_s, u"??"_s,
                          {
                              u"+220 - 350% Damage to Demons"_s,
                              u"+355 - 375% Damage to Undead"_s,
                              u"Adds 100 - 220 Cold Damage"_s,
                              u"-24% to Enemy Cold Resistance"_s,
                              u"18% Chance to cast level 20 Ice Blast on striking"_s,
                              u"15% Chance to cast level 13 Frozen Orb on striking"_s,
                              u"Cannot Be Frozen"_s,
                              u"75% Extra Gold from Monsters"_s,
                              u"+10 to Dexterity"_s,
                              u"+1 to Light Radius"_s,
                              u"+50 to Attack Rating"_s,
                              u"+50 to Attack Rating against Undead"_s,
                          })))));
    // Only four effects. In the Standard layout the text has nine lines before any ClosingBreaks.
    words.push_back(
        Fits(ItemKind::Armor, {u"tors"_s},
             Word(u"(3) Wealth"_s, u"Wealth (3 Socket Body Armor)"_s, u"LEM - KO - TIR"_s, u"43"_s,
                  {
                      u"300% Extra Gold from Monsters"_s,
                      u"100% Better Chance of Getting Magic Items"_s,
                      u"+10 to Dexterity"_s,
                      u"+2 to Mana after each Kill"_s,
                  })));
    // Its only type is "wand". Kinds is Weapons.
    words.push_back(Fits(ItemKind::Weapons, {u"wand"_s},
                         Word(u"(2) White"_s, u"White (2 Socket Wands)"_s, u"DOL - IO"_s, u"35"_s,
                              {
                                  u"+3 to Poison and Bone Skills (Necromancer Only)"_s,
                                  u"Magic Damage Reduced by 4"_s,
                                  u"+20% Faster Cast Rate"_s,
                                  u"+13 to Mana"_s,
                                  u"+3 to Bone Armor (Necromancer Only)"_s,
                                  u"+2 to Bone Spear (Necromancer Only)"_s,
                                  u"+4 to Skeleton Mastery (Necromancer Only)"_s,
                                  u"Hit Causes Monster to Flee 25%"_s,
                                  u"+10 to Vitality"_s,
                              })));
    words.push_back(
        Fits(ItemKind::Weapons, {u"mele"_s},
             Word(u"(2) Wind"_s, u"Wind (2 Socket Missile Weapons)"_s, u"SUR - EL"_s, u"??"_s,
                  {
                      u"+120 - 160% Enhanced Damage"_s,
                      u"+40% Increased Attack Speed"_s,
                      u"+20% Faster Run/Walk"_s,
                      u"-50% Target Defense"_s,
                      u"10% Chance to cast level 9 Tornado on striking"_s,
                      u"Level 13 Twister (127 Charges)"_s,
                      u"+15% Faster Hit Recovery"_s,
                      u"Hit Blinds Target"_s,
                      u"+1 to Light Radius"_s,
                      u"+50 to Attack Rating"_s,
                  })));
    // Ladder-only with eleven effects, for "miss" only.
    words.push_back(Ladder(Fits(ItemKind::Weapons, {u"miss"_s},
                                Word(u"(4) Wrath"_s, u"Wrath (4 Socket Missile Weapons)"_s,
                                     u"PUL - LUM - BER - MAL"_s, u"??"_s,
                                     {
                                         u"+375% Damage to Demons"_s,
                                         u"+250 - 300% Damage to Undead"_s,
                                         u"Adds 41 - 240 Lightning Damage"_s,
                                         u"Adds 85 - 120 Magic Damage"_s,
                                         u"5% Chance to cast level 10 Life Tap on striking"_s,
                                         u"30% Chance to cast level 1 Decrepify on striking"_s,
                                         u"Cannot Be Frozen"_s,
                                         u"+100 to Attack Rating against Demons"_s,
                                         u"+10 to Energy"_s,
                                         u"20% Chance of Crushing Blow"_s,
                                         u"Prevent Monster Heal"_s,
                                     }))));
    // The last record, matching the last entry of AllList.
    words.push_back(
        Fits(ItemKind::Weapons, {u"miss"_s},
             Word(u"(2) Zephyr"_s, u"Zephyr (2 Socket Missile Weapons)"_s, u"ORT - ETH"_s, u"21"_s,
                  {
                      u"+25% Faster Run/Walk"_s,
                      u"+25% Increased Attack Speed"_s,
                      u"+33% Enhanced Damage"_s,
                      u"+66 to Attack Rating"_s,
                      u"7% Chance to cast level 1 Twister when struck"_s,
                      u"+25 Defense"_s,
                      u"Adds 1 - 50 Lightning Damage"_s,
                      u"-25% Target Defense"_s,
                  })));
    // The local vector is returned by value, so it is moved or elided into the static that
    // AllRuneWords keeps.
    return words;
}

} // namespace

// The function-local static is initialised on the first call only, and C++ runs that
// initialisation once even if several threads make the first call. Later calls return the same
// vector, which is never changed.
const std::vector<RuneWordRecord> &AllRuneWords()
{
    static const std::vector<RuneWordRecord> records = BuildRuneWords();
    return records;
}

// An overload for the built catalogue; the QString converts to a QStringView for the search below.
const RuneWordRecord *FindByLabel(const QString &text) { return FindByLabel(AllRuneWords(), text); }

// A linear search in catalogue order that returns the first record whose Label, or else whose
// non-empty AliasLabel, equals the text exactly and case-sensitively. The isEmpty test keeps an
// empty text, such as a separator row, from matching records that have no alias. Since no label in
// this catalogue is empty, such a text yields nullptr.
const RuneWordRecord *FindByLabel(const std::vector<RuneWordRecord> &records, QStringView text)
{
    for (const RuneWordRecord &record : records) {
        if (record.Label == text || (!record.AliasLabel.isEmpty() && record.AliasLabel == text))
            return &record;
    }
    // nullptr when nothing matches; the rune word window treats that as nothing to show.
    return nullptr;
}

namespace {

// Where the socket count's closing bracket stands in the label, or -1 when it has none.
qsizetype CountEnd(QStringView label) { return label.startsWith(u'(') ? label.indexOf(u')') : -1; }

} // namespace

// Drops everything up to and including the closing bracket, then trims: in "(3) King's Grace"
// CountEnd is 2, sliced(3) is " King's Grace", and trimming gives "King's Grace". With no leading
// '(', or a '(' without a ')', CountEnd is -1 and sliced(0) keeps the whole label. The view points
// into label and lives only as long as that text.
QStringView WordName(QStringView label) { return label.sliced(CountEnd(label) + 1).trimmed(); }

// Reads the text between '(' and ')': for "(4) Rift" end is 2 and sliced(1, 1) is "4". Without a
// count the result is 0. Non-digits between the brackets, or "()" with its empty slice, also give
// 0, because toInt returns 0 when it fails.
int SocketCount(QStringView label)
{
    const qsizetype end = CountEnd(label);
    return end < 0 ? 0 : label.sliced(1, end - 1).toInt();
}

// Reads Label only, so an alias's own prefix never counts.
int SocketCount(const RuneWordRecord &record) { return SocketCount(record.Label); }

// Builds the lines, joins them with CRLF and appends ClosingBreaks more CRLFs. Every layout begins
// with the title, an empty line and the runes. The join puts no break after the last line, so a
// text with no ClosingBreaks ends on its last effect or note.
QString InfoText(const RuneWordRecord &record)
{
    const QString level = u"Required Level: "_s + record.RequiredLevel;
    QStringList lines{record.Title, QString(), record.Runes};
    // No default branch: each layout adds its own lines, and a Layout value outside the four would
    // leave only the first three lines.
    switch (record.Layout) {
    case WordLayout::Standard:
        // For Ancient's Pledge: title, "", runes, "Required Level: 21", "", then six effects,
        // which makes eleven lines with ten CRLFs between them.
        lines << level << QString() << record.Effects;
        break;
    case WordLayout::LevelAfterBlank:
        // The empty line moves above the level, and the effects follow the level directly.
        lines << QString() << level << record.Effects;
        break;
    case WordLayout::TwoSections:
        lines << level << QString();
        // Reads two entries of Sections; TwoSectionWord fills exactly two, and the other layouts
        // never reach this branch.
        lines << record.Sections[0].Header << record.Sections[0].Lines;
        lines << QString();
        lines << record.Sections[1].Header << record.Sections[1].Lines;
        break;
    case WordLayout::WithNote:
        lines << level << QString() << record.Effects;
        // Two empty lines between the effects and the note: the first empty string follows the
        // last effect's CRLF, and the second completes the gap.
        lines << QString() << QString() << record.Note;
        break;
    }
    // repeated(0) gives the empty text, so a ClosingBreaks of 0 adds nothing. Call To Arms, with
    // 3, ends "...Battle Cry\r\n\r\n\r\n".
    return lines.join(u"\r\n"_s) + u"\r\n"_s.repeated(record.ClosingBreaks);
}
