// The rune word catalogue and the six word lists, without windows: the information texts, the
// label lookup and the sort entries that choose the lists.
#include "testsupport.h"

#include "app/windows.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// Checks the rune word catalogue without opening any window. It compares each record's generated
// information text against exact examples and against a line frame derived from the record's
// layout. It also tests exact label and alias lookup, and the six word lists chosen by sort-entry
// text, which are cross-checked against AllRuneWords and FindByLabel. Most tests are data-driven,
// and several use the QTest row tag as the label to look up, so a tag must equal a catalogue label
// character for character. The metatype declaration lets WordLayout be a QTest data column, and
// init and cleanup call the support helpers around every test function.
Q_DECLARE_METATYPE(WordLayout)

namespace {

// Line separator of every information text. LinesOf and the layout test split on it, and they
// count closing breaks in units of its two characters.
const QString Crlf = u"\r\n"_s;

// Stands in the frame of a text for a line that must be there and must not be empty.
const QString AnyLine = u"<any line>"_s;

// Turns a null record into an empty string, so findByLabel rows can give an empty label for "no
// match" and compare with one QCOMPARE instead of testing the pointer separately.
QString LabelOf(const RuneWordRecord *record) { return record ? record->Label : QString(); }

// Reserves count effect-line slots in a layout frame. A count of zero yields an empty list and so
// adds no slots.
QStringList Repeated(const QString &line, int count) { return QStringList(count, line); }

// The lines of a text without its closing CRLFs.
QStringList LinesOf(const QString &text, int closingBreaks)
{
    // Each closing break is two characters, so with closingBreaks 2 the last four characters are
    // dropped before splitting. For example, "A\r\nB\r\n\r\n" with 2 gives ["A","B"], while with 1
    // it would give ["A","B",""], leaving a trailing empty line.
    return text.chopped(2 * closingBreaks).split(Crlf);
}

// Returns a reference to a function-local static, so the list is built once and the reference
// stays valid for every caller.
const QStringList &TypeListEntries()
{
    // Order matters: recordKindsAreTheListsItIsIn pairs entry k with the k-th of Armor, Helms,
    // Shields and Weapons, so reordering here would compare a record's kinds with the wrong list.
    static const QStringList entries{u"Sorted By: Armor"_s, u"Sorted By: Helms"_s,
                                     u"Sorted By: Shields"_s, u"Sorted By: Weapons"_s};
    return entries;
}

} // namespace

// Qt Test class. Each private slot is a test function, and each slot ending in _data feeds rows to
// the slot of the same name without that suffix.
class TestRuneWordCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row of a data-driven one.
    void init() { FailOnWarnings(); }
    // Runs after each row, so window state from one row cannot reach the next.
    void cleanup() { Windows::UnloadAll(); }

    // Full expected texts for five words, covering every layout. Ancient's Pledge and Famine are
    // Standard, Fury puts its level after the blank line, Fortitude has two sections, and Call To
    // Arms ends with a note and three closing CRLFs. Every character, spelling and spacing
    // included, must match InfoText.
    void workedExamplesAreExact_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Standard layout: title, blank, runes, level, blank, then six effect lines and two
        // closing CRLFs. This agrees with its row in everyWordFollowsItsLayout_data (6, 0, 2).
        QTest::newRow("(3) Ancient's Pledge") << u"(3) Ancient's Pledge"_s
                                              << u"Ancient's Pledge (3 Socket Shield)\r\n"
                                                 u"\r\n"
                                                 u"RAL - ORT - TAL\r\n"
                                                 u"Required Level: 21\r\n"
                                                 u"\r\n"
                                                 u"+50% Enhanced Defense\r\n"
                                                 u"+48% Resistence to Fire\r\n"
                                                 u"+48% Resistence to Lightning\r\n"
                                                 u"+48% Resistence to Poison\r\n"
                                                 u"+43% Resistence to Cold\r\n"
                                                 u"  10% Damage Goes To Mana\r\n\r\n"_s;
        // The blank line comes before "Required Level", and the ten effect lines follow the level
        // with no blank between them.
        QTest::newRow("(3) Fury") << u"(3) Fury"_s
                                  << u"Fury (3 Socket Melee Weapons)\r\n"
                                     u"\r\n"
                                     u"JAH - GUL - ETH\r\n"
                                     u"\r\n"
                                     u"Required Level: 65\r\n"
                                     u"+209% Enhanced Damage\r\n"
                                     u"  40% Incressed Attack Speed\r\n"
                                     u"  Prevent Monster Heal\r\n"
                                     u"  65% Chance Of Open Wounds\r\n"
                                     u"  33% Chance Of Deadly Strike\r\n"
                                     u"-25% Target Defense\r\n"
                                     u"  20% to Attack Rating\r\n"
                                     u"  6% Life Stolen Per Hit\r\n"
                                     u"  Ignore Targets Defense\r\n"
                                     u"+5 To Frenzy (Barbarian Only)\r\n\r\n"_s;
        // Two sections, each opened by a header line. The first header is followed by 11 lines and
        // the second by 12, separated by one blank line; these are the 11 and 12 of its layout
        // row.
        QTest::newRow("(4) Fortitude") << u"(4) Fortitude"_s
                                       << u"Fortitude (4 Socket Weapons, Body Armor)\r\n"
                                          u"\r\n"
                                          u"EL - SOL - DOL - LO\r\n"
                                          u"Required Level: 59\r\n"
                                          u"\r\n"
                                          u"-= WEAPONS =-\r\n"
                                          u"20% Chance to Cast a Level 15 Chilling Armor\r\n"
                                          u"+25% Faster Cast Rate\r\n"
                                          u"300% Enhanced Damage\r\n"
                                          u"200% Enhanced Defense\r\n"
                                          u"+9 to Minimum Damage\r\n"
                                          u"+50 to Attack Rating\r\n"
                                          u"20% Deadly Strike\r\n"
                                          u"25% Hit Causes Monster to Flee\r\n"
                                          u"+20 - 30 to All Resistences\r\n"
                                          u"12% Damage Taken Goes to Mana\r\n"
                                          u"+1 to Light Radius\r\n"
                                          u"\r\n"
                                          u"-= BODY ARMOR =-\r\n"
                                          u"20% Chance to Cast a Level 15 Chilling Armor\r\n"
                                          u"+25% Faster Cast Rate\r\n"
                                          u"300% Enhanced Damage\r\n"
                                          u"200% Enhanced Defense\r\n"
                                          u"+15 Defense\r\n"
                                          u"1 Per Charcter Level to Life\r\n"
                                          u"+7 Replensih Life\r\n"
                                          u"+5% to Maximum Lightning Resistence\r\n"
                                          u"+20 - 30 to All Resistences\r\n"
                                          u"Damage Reduced by 7\r\n"
                                          u"12% Damage Taken Goes to Mana\r\n"
                                          u"+1 to Light Radius\r\n\r\n"_s;
        // Eleven effect lines, two blank lines, the note, then three closing CRLFs instead of two.
        // The title writes "to" in lower case while the label keeps "To".
        QTest::newRow("(5) Call To Arms")
            << u"(5) Call To Arms"_s
            << u"Call to Arms (5 Socket Weapons)\r\n"
               u"\r\n"
               u"AMN - RAL - MAL - IST - OHM\r\n"
               u"Required Level: 51\r\n"
               u"\r\n"
               u"+1 to All Skills\r\n"
               u"+40% Increased Attack Speed\r\n"
               u"+250% - 290% Enhanced Damage\r\n"
               u"Adds 5 - 30 Fire Damage\r\n"
               u"7% Life Stolen Per Hit\r\n"
               u"+2 - 6 to Battle Command\r\n"
               u"+1 - 6 to Battle Orders\r\n"
               u"+1 - 4 Battle Cry\r\n"
               u"Prevent Monster Heal\r\n"
               u"+12 Replenish Life\r\n"
               u"30% Better Chance of Getting Magic Items\r\n"
               u"\r\n"
               u"\r\n"
               u"Barbarians Are Capped At +3 to Battle Command, Battle Orders and, Battle Cry"
               u"\r\n\r\n\r\n"_s;
        // Every property the game shows, "Indestructible" among them, in the table's ten lines.
        QTest::newRow("(4) Famine")
            << u"(4) Famine"_s
            << u"Famine (4 Socket Axes, Hammers)\r\n"
               u"\r\n"
               u"FAL - OHM - ORT - JAH\r\n"
               u"Required Level: 65\r\n"
               u"\r\n"
               u"+320 - 370% Enhanced Damage\r\n"
               u"12% Life Stolen per Hit\r\n"
               u"+30% Increased Attack Speed\r\n"
               u"Prevent Monster Heal\r\n"
               u"Adds 180 - 200 Magic Damage\r\n"
               u"Adds 50 - 200 Fire Damage, Adds 51 - 250 Lightning Damage\r\n"
               u"Adds 50 - 200 Cold Damage\r\n"
               u"Indestructible\r\n"
               u"+10 to Strength\r\n"
               u"Ignore Target's Defense\r\n\r\n"_s;
    }

    // Compares the whole generated text, so any change in spacing, line order, spelling or the
    // number of closing CRLFs fails here even where the looser layout check would still pass.
    void workedExamplesAreExact()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        const RuneWordRecord *record = FindByLabel(label);
        // The record is dereferenced next, so the lookup must succeed first. QVERIFY returns from
        // the test function on failure.
        QVERIFY(record);
        QCOMPARE(InfoText(*record), text);
    }

    // Each word's text has its title, rune line and level line where its layout puts them, the
    // table's number of effect lines, empty lines only where the layout wants them and exactly
    // its closing CRLFs.
    void everyWordFollowsItsLayout_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("runes");
        QTest::addColumn<QString>("level");
        QTest::addColumn<WordLayout>("layout");
        QTest::addColumn<int>("firstCount");  // effect lines, or the first section's
        QTest::addColumn<int>("secondCount"); // the second section's lines
        // Number of CRLF pairs after the last visible line. It is 2 in every row except Call To
        // Arms, which has 3.
        QTest::addColumn<int>("closingBreaks");
        // Row tags are catalogue labels. The test function passes the tag to FindByLabel, so a tag
        // spelled unlike its label fails at QVERIFY(record) before any text is checked.
        QTest::newRow("(3) Ancient's Pledge")
            << u"Ancient's Pledge (3 Socket Shield)"_s << u"RAL - ORT - TAL"_s << u"21"_s
            << WordLayout::Standard << 6 << 0 << 2;
        QTest::newRow("(5) Beast")
            << u"Beast (5 Socket Axes, Scepters, Hammers)"_s << u"BER - TIR - UM - MAL - LUM"_s
            << u"49"_s << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(3) Black")
            << u"Black (3 Socket Clubs, Hammers, Maces)"_s << u"THUL - IO - NEF"_s << u"35"_s
            << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(3) Bone") << u"Bone (3 Socket Body Armor)"_s << u"SOL - UM - UM"_s
                                  << u"47"_s << WordLayout::Standard << 6 << 0 << 2;
        QTest::newRow("(4) Bramble")
            << u"Bramble (4 Socket Body Armro)"_s << u"RAL - OHM - SUR - ETH"_s << u"61"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(4) Brand")
            << u"Brand (4 Socket Missile Weapons)"_s << u"JAH - LO - MAL - GUL"_s << u"??"_s
            << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(6) Breath Of The Dying")
            << u"Breath of the Dying (6 Socket Weapons)"_s << u"VEX - HEL - EL - ELD - ZOD - ETH"_s
            << u"69"_s << WordLayout::Standard << 14 << 0 << 2;
        // For WithNote, secondCount is unused. Instead the frame adds two blank lines and one note
        // line after the effect lines.
        QTest::newRow("(5) Call To Arms")
            << u"Call to Arms (5 Socket Weapons)"_s << u"AMN - RAL - MAL - IST - OHM"_s << u"51"_s
            << WordLayout::WithNote << 11 << 0 << 3;
        QTest::newRow("(3) Chaos") << u"Chaos (3 Socket Claws)"_s << u"FAL - OHM - UM"_s << u"57"_s
                                   << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(4) Chains Of Honor")
            << u"Chains of Honor (4 Socket Body Armor)"_s << u"DOL - UM - BER - IST"_s << u"63"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Crescent Moon")
            << u"Crescent Moon (3 Socket Axes, Swords, Polearms)"_s << u"SHAEL - UM - TIR"_s
            << u"47"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(5) Death")
            << u"Death (5 Socket Swords, Axes)"_s << u"HEL - EL - VEX - ORT - GUL"_s << u"??"_s
            << WordLayout::Standard << 13 << 0 << 2;
        // A WithNote word with two closing breaks. The closing count is therefore a separate field
        // of the record and does not follow from the layout.
        QTest::newRow("(3) Delirium") << u"Delirium (3 Socket Helms)"_s << u"LEM - IST - IO"_s
                                      << u"51"_s << WordLayout::WithNote << 10 << 0 << 2;
        QTest::newRow("(5) Destruction")
            << u"Destruction (5 Socket Polearms, Swords)"_s << u"VEX - LO - BER - JAH - KO"_s
            << u"??"_s << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(5) Doom") << u"Doom (5 Socket Axes, Polearms, Hammers)"_s
                                  << u"HEL - OHM - UM - LO - CHAM"_s << u"67"_s
                                  << WordLayout::Standard << 11 << 0 << 2;
        // The label says 3 while the title says 4 Socket. The title is compared as given and the
        // record is found by its label, so the two digits need not agree; findByLabel checks that
        // "(4) Dragon" finds nothing.
        QTest::newRow("(3) Dragon")
            << u"Dragon (4 Socket Body Armor, Shield)"_s << u"SUR- LO - SOL"_s << u"??"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Dream") << u"Dream (3 Socket Helms, Shields)"_s << u"IO - JAH - PUL"_s
                                   << u"??"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Duress") << u"Duress (3 Socket Body Armor)"_s << u"SHAEL - UM - THUL"_s
                                    << u"??"_s << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(3) Edge") << u"Edge (3 Socket Missile Weapons)"_s << u"TIR - TAL - AMN"_s
                                  << u"??"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Enigma") << u"Enigma (3 Socket Body Armor)"_s << u"JAH - ITH - BER"_s
                                    << u"65"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Enlightenment")
            << u"Enlightenment (3 Socket Body Armor)"_s << u"PUL - RAL - SOL"_s << u"45"_s
            << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(5) Eternity")
            << u"Eternity (5 Socket Melee Weapons)"_s << u"AMN - BER - IST - SOL - SUR"_s << u"63"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(4) Exile")
            << u"Exile (4 socket Paladin Shields)"_s << u"VEX - OHM - IST - DOL"_s << u"57"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(4) Faith")
            << u"Faith (4 Socket Missile Weapons)"_s << u"OHM - JAH - LEM - ELD"_s << u"??"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(4) Famine")
            << u"Famine (4 Socket Axes, Hammers)"_s << u"FAL - OHM - ORT - JAH"_s << u"65"_s
            << WordLayout::Standard << 10 << 0 << 2;
        // For TwoSections, firstCount and secondCount count the lines after each header, not the
        // header itself. The frame adds one AnyLine per header.
        QTest::newRow("(4) Fortitude")
            << u"Fortitude (4 Socket Weapons, Body Armor)"_s << u"EL - SOL - DOL - LO"_s << u"59"_s
            << WordLayout::TwoSections << 11 << 12 << 2;
        // The only row using LevelAfterBlank.
        QTest::newRow("(3) Fury") << u"Fury (3 Socket Melee Weapons)"_s << u"JAH - GUL - ETH"_s
                                  << u"65"_s << WordLayout::LevelAfterBlank << 10 << 0 << 2;
        QTest::newRow("(3) Gloom") << u"Gloom (3 Socket Body Armor)"_s << u"FAL - UM - PUL"_s
                                   << u"47"_s << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(5) Grief")
            << u"Grief (5 Socket Swords, Axes)"_s << u"ETH - TIR - LO - MAL - RAL"_s << u"??"_s
            << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(4) Hand Of Justice")
            << u"Hand of Justice (4 Socket Weapons)"_s << u"SUR - CHAM - AMN - LO"_s << u"67"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(4) Harmony")
            << u"Harmony (4 Socket Missile Weapons)"_s << u"TIR - ITH - SOL - KO"_s << u"??"_s
            << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(4) Heart Of The Oak")
            << u"Heart of the Oak (4 Socket Staves, Maces)"_s << u"KO - VEX - PUL - THUL"_s
            << u"55"_s << WordLayout::Standard << 13 << 0 << 2;
        QTest::newRow("(4) Holy Thunder")
            << u"Holy Thunder (4 Socket Septers)"_s << u"ETH - RAL - ORT - TAL"_s << u"21"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(5) Honor")
            << u"Honor (5 Socket Melee Weapons)"_s << u"AMN - EL - ITH - TIR - SOL"_s << u"27"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(4) Ice") << u"Ice (4 Socket Missile Weapons)"_s
                                 << u"AMN - SHAEL - JAH - LO"_s << u"??"_s << WordLayout::Standard
                                 << 10 << 0 << 2;
        QTest::newRow("(4) Infinity")
            << u"Infinity (4 Socket Polearms)"_s << u"BER - MAL - BER - IST"_s << u"63"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(4) Insight")
            << u"Insight (4 Socket Polearm, Staves)"_s << u"RAL - TIR - TAL - SOL"_s << u"??"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(3) King's Grace")
            << u"King's Grace (3 Socket Swords, Speters)"_s << u"AMN - RAL - THUL"_s << u"25"_s
            << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(4) Kingslayer")
            << u"Kingslayer (4 Socket Swords, Axes)"_s << u"MAL - UM - GUL - FAL"_s << u"53"_s
            << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(6) Last Wish") << u"Last Wish (6 Socket Swords, Hammers, Axes)"_s
                                       << u"JAH - MAL - JAH - SUR - JAH - BER"_s << u"??"_s
                                       << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(3) Lawbringer")
            << u"Lawbringer (3 Socket Swords, Hammers, Scepters)"_s << u"AMN - LEM - KO"_s
            << u"??"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(2) Leaf") << u"Leaf (2 Socket Staves - Not Orbs or Wands)"_s
                                  << u"TIR - RAL"_s << u"19"_s << WordLayout::Standard << 8 << 0
                                  << 2;
        // The label splits the name in two while the title writes "LionHeart". findByLabel checks
        // that the title's spelling finds no record.
        QTest::newRow("(3) Lion Heart")
            << u"LionHeart (3 Socket Body Armor)"_s << u"HEL - LUM - FAL"_s << u"41"_s
            << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(2) Lore") << u"Lore (2 Socket Helm)"_s << u"ORT - SOL"_s << u"27"_s
                                  << WordLayout::Standard << 6 << 0 << 2;
        QTest::newRow("(3) Malice") << u"Malice (3 Socket Melee Weapons)"_s << u"ITH - EL - ETH"_s
                                    << u"15"_s << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(3) Melody")
            << u"Melody (3 Socket Missile Weapons)"_s << u"SHAEL - KO - NEF"_s << u"39"_s
            << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(4) Memory")
            << u"Memory (4 Socket Staff - No Orbs or Wands)"_s << u"LUM - IO - SOL - ETH"_s
            << u"37"_s << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(3) Myth") << u"Myth (3 Socket Body Armor)"_s << u"HEL - AMN - NEF"_s
                                  << u"??"_s << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(2) Nadir") << u"Nadir (2 Socket Helms"_s << u"NEF - TIR"_s << u"13"_s
                                   << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(4) Oath") << u"Oath (4 Socket Swords, Axes, Maces)"_s
                                  << u"SHAEL - PUL - MAL - LUM"_s << u"??"_s << WordLayout::Standard
                                  << 11 << 0 << 2;
        QTest::newRow("(5) Obedience")
            << u"Obedience (5 Socket Polearms)"_s << u"HEL - KO - THUL - ETH - FAL"_s << u"??"_s
            << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(4) Passion")
            << u"Passion (4 Socket Weapons)"_s << u"DOL - ORT - ELD - LEM"_s << u"43"_s
            << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(3) Peace") << u"Peace (3 Socket Body Armor)"_s << u"SHAEL - THUL - AMN"_s
                                   << u"29"_s << WordLayout::Standard << 7 << 0 << 2;
        // A second two-section word, with ten lines in each section.
        QTest::newRow("(4) Phoenix")
            << u"Phoenix (4 Socket Weapons, Shields)"_s << u"VEX - VEX - LO - JAH"_s << u"??"_s
            << WordLayout::TwoSections << 10 << 10 << 2;
        QTest::newRow("(3) Plague") << u"Plague (3 Socket Axes)"_s << u"CHAM - FAL - UM"_s
                                    << u"67"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(4) Pride") << u"Pride (4 Socket Polearms)"_s << u"CHAM - SUR - IO - LO"_s
                                   << u"??"_s << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(3) Principal")
            << u"Principal (3 Socket Body Armor)"_s << u"RAL - GUL - ELD"_s << u"53"_s
            << WordLayout::Standard << 4 << 0 << 2;
        QTest::newRow("(2) Prudence") << u"Prudence (2 Socket Body Armor)"_s << u"MAL - TIR"_s
                                      << u"??"_s << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(3) Radiance") << u"Radiance (3 Socket Helms)"_s << u"NEF - SOL - ITH"_s
                                      << u"27"_s << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(3) Rain") << u"Rain (3 Socket Body Armor)"_s << u"ORT - MAL - ITH"_s
                                  << u"49"_s << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(2) Rhyme") << u"Rhyme (2 Socket Shields)"_s << u"SHAEL - ETH"_s << u"29"_s
                                   << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(4) Rift") << u"Rift (4 Socket Polearms, Scepters)"_s
                                  << u"HEL - KO - LEM - GUL"_s << u"??"_s << WordLayout::Standard
                                  << 10 << 0 << 2;
        QTest::newRow("(3) Sanctuary") << u"Sanctuary (3 Socket Shields)"_s << u"KO - KO - MAL"_s
                                       << u"49"_s << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(6) Silence")
            << u"Silence (6 Socket Weapons)"_s << u"DOL - ELD - HEL - IST - TIR - VEX"_s << u"55"_s
            << WordLayout::Standard << 13 << 0 << 2;
        QTest::newRow("(2) Smoke") << u"Smoke (2 Socket Body Armor)"_s << u"NEF - LUM"_s << u"37"_s
                                   << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(4) Spirit")
            << u"Spirit (4 Socket Swords, Shields)"_s << u"TAL - THUL - ORT - AMN"_s << u"54"_s
            << WordLayout::TwoSections << 11 << 12 << 2;
        QTest::newRow("(2) Splendor") << u"Splendor (2 Socket Shields)"_s << u"ETH - LUM"_s
                                      << u"??"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(2) Stealth") << u"Stealth (2 Socket Body Armor)"_s << u"TAL - ETH"_s
                                     << u"17"_s << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(2) Steel") << u"Steel (2 Socket Swords, Axes, Maces)"_s << u"TIR - EL"_s
                                   << u"13"_s << WordLayout::Standard << 8 << 0 << 2;
        QTest::newRow("(4) Stone")
            << u"Stone (4 Socket Body Armor)"_s << u"SHAEL - UM - PUL - LUM"_s << u"47"_s
            << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(2) Strength") << u"Strength (2 Socket Melee Weapons)"_s << u"AMN - TIR"_s
                                      << u"25"_s << WordLayout::Standard << 6 << 0 << 2;
        QTest::newRow("(3) Treachery")
            << u"Treachery (3 Socket Body Armor)"_s << u"SHAEL - THUL - LEM"_s << u"43"_s
            << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(3) Venom") << u"Venom (3 Socket Weapons)"_s << u"TAL - DOL - MAL"_s
                                   << u"49"_s << WordLayout::Standard << 7 << 0 << 2;
        QTest::newRow("(4) Voice Of Reason")
            << u"Voice of Reason (4 Socket Swords, Maces)"_s << u"LEM - KO - EL - ELD"_s << u"??"_s
            << WordLayout::Standard << 12 << 0 << 2;
        QTest::newRow("(3) Wealth") << u"Wealth (3 Socket Body Armor)"_s << u"LEM - KO - TIR"_s
                                    << u"43"_s << WordLayout::Standard << 4 << 0 << 2;
        QTest::newRow("(2) White") << u"White (2 Socket Wands)"_s << u"DOL - IO"_s << u"35"_s
                                   << WordLayout::Standard << 9 << 0 << 2;
        QTest::newRow("(2) Wind") << u"Wind (2 Socket Missile Weapons)"_s << u"SUR - EL"_s
                                  << u"??"_s << WordLayout::Standard << 10 << 0 << 2;
        QTest::newRow("(4) Wrath")
            << u"Wrath (4 Socket Missile Weapons)"_s << u"PUL - LUM - BER - MAL"_s << u"??"_s
            << WordLayout::Standard << 11 << 0 << 2;
        QTest::newRow("(2) Zephyr") << u"Zephyr (2 Socket Missile Weapons)"_s << u"ORT - ETH"_s
                                    << u"21"_s << WordLayout::Standard << 8 << 0 << 2;
    }

    // Builds the expected frame of lines for the record's layout and walks it beside the real
    // text. Fixed entries (title, runes, level, blanks) must match exactly, and AnyLine slots only
    // need visible content. Layout and closing count are first checked against the record fields,
    // so each row pins both the catalogue data and the generated text.
    void everyWordFollowsItsLayout()
    {
        QFETCH(QString, title);
        QFETCH(QString, runes);
        QFETCH(QString, level);
        QFETCH(WordLayout, layout);
        QFETCH(int, firstCount);
        QFETCH(int, secondCount);
        QFETCH(int, closingBreaks);

        // currentDataTag is the row name, used here as the label to look up.
        const RuneWordRecord *record = FindByLabel(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(record);
        // Layout and closing count come from the record, so a row that disagrees with the
        // catalogue fails before the text is examined.
        QVERIFY(record->Layout == layout);
        QCOMPARE(record->ClosingBreaks, closingBreaks);

        const QString text = InfoText(*record);
        // Exactly closingBreaks pairs are required. endsWith proves at least that many, and the
        // body check below rejects more. For example, with 2 expected, a text ending in three
        // pairs passes endsWith but leaves "\r\n" at the end of the body.
        QVERIFY(text.endsWith(Crlf.repeated(closingBreaks)));
        const QString body = text.chopped(2 * closingBreaks);
        QVERIFY2(!body.endsWith(u'\n') && !body.endsWith(u'\r'), "too many closing line breaks");
        // Splitting on CRLF would hide a lone CR or LF inside a line, which would be a line break
        // the frame cannot count, so each line is searched for both.
        const QStringList lines = body.split(Crlf);
        for (const QString &line : lines)
            QVERIFY2(!line.contains(u'\r') && !line.contains(u'\n'), qPrintable(line));

        const QString levelLine = u"Required Level: "_s + level;
        // Every layout opens with the title, one blank line and the rune line; the switch appends
        // the rest.
        QStringList frame{title, QString(), runes};
        switch (layout) {
        // Level, blank, then the effect lines. Ancient's Pledge gives 3 + 2 + 6 = 11 lines.
        case WordLayout::Standard:
            frame << levelLine << QString() << Repeated(AnyLine, firstCount);
            break;
        // Blank and level swap places compared with Standard, and no blank follows the level.
        case WordLayout::LevelAfterBlank:
            frame << QString() << levelLine << Repeated(AnyLine, firstCount);
            break;
        // The AnyLine before each Repeated block stands for the section header, whose text
        // sectionHeadersAndNotes checks. Fortitude gives 3 + 2 + 1 + 11 + 2 + 12 = 31 lines.
        case WordLayout::TwoSections:
            frame << levelLine << QString() << AnyLine << Repeated(AnyLine, firstCount);
            frame << QString() << AnyLine << Repeated(AnyLine, secondCount);
            break;
        // Effect lines, then two blank lines and a single note line. Call To Arms gives 3 + 2 + 11
        // + 3 = 19 lines.
        case WordLayout::WithNote:
            frame << levelLine << QString() << Repeated(AnyLine, firstCount);
            frame << QString() << QString() << AnyLine;
            break;
        }
        // Comparing sizes first keeps the loop below from indexing lines past its end, because
        // QCOMPARE returns on failure. A size mismatch also points straight at a missing or extra
        // line.
        QCOMPARE(lines.size(), frame.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // trimmed() makes a line of only spaces count as empty, so effect lines need real
            // content. Fixed lines, including required blanks, must be equal.
            if (frame[i] == AnyLine)
                QVERIFY2(!lines[i].trimmed().isEmpty(),
                         qPrintable(u"line %1 is empty"_s.arg(i + 1)));
            else
                QCOMPARE(lines[i], frame[i]);
        }
    }

    // Rows with an empty note check the two headers of a two-section word. Rows with a note check
    // only the final visible line of a WithNote word.
    void sectionHeadersAndNotes_data()
    {
        QTest::addColumn<QString>("firstHeader");
        QTest::addColumn<QString>("secondHeader");
        QTest::addColumn<QString>("note");
        QTest::newRow("(4) Fortitude") << u"-= WEAPONS =-"_s << u"-= BODY ARMOR =-"_s << QString();
        QTest::newRow("(4) Phoenix") << u"-= WEAPONS =-"_s << u"-= SHIELDS =-"_s << QString();
        QTest::newRow("(4) Spirit") << u"-= SWORDS =-"_s << u"-= SHIELDS =-"_s << QString();
        QTest::newRow("(3) Delirium")
            << QString() << QString()
            << u"Delirium Will Morph You Into a Bine Fetish. Once Morphed You cCan Use Regular "
               u"Moves, Druids May Also Be Able to Use Armageddon While a Bone Fetish"_s;
        QTest::newRow("(5) Call To Arms")
            << QString() << QString()
            << u"Barbarians Are Capped At +3 to Battle Command, Battle Orders and, Battle Cry"_s;
    }

    void sectionHeadersAndNotes()
    {
        QFETCH(QString, firstHeader);
        QFETCH(QString, secondHeader);
        QFETCH(QString, note);
        const RuneWordRecord *record = FindByLabel(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(record);
        // Closing CRLFs are removed using the record's own count, so lines.last() is the final
        // visible line and not an empty string.
        const QStringList lines = LinesOf(InfoText(*record), record->ClosingBreaks);
        if (note.isEmpty()) {
            // Index 5 is the first header, because title, blank, runes, level and blank occupy
            // indices 0 to 4. value() returns an empty string past the end, so a short text fails
            // the comparison instead of aborting.
            QCOMPARE(lines.value(5), firstHeader);
            // The second header follows the first header, the first section's lines and one blank.
            // For Fortitude, with 11 first-section lines, that gives 5 + 1 + 11 + 1 = 18, and
            // index 17 must be blank.
            const qsizetype second = 5 + 1 + record->Sections[0].Lines.size() + 1;
            QCOMPARE(lines.value(second - 1), QString());
            QCOMPARE(lines.value(second), secondHeader);
        } else {
            // For WithNote words the note is the last visible line, after the two blank lines the
            // layout test requires.
            QCOMPARE(lines.last(), note);
        }
    }

    // Checks the catalogue size, the shape of every label and alias, and that lookup returns the
    // very element of AllRuneWords for each spelling. It also checks that all spellings differ
    // from one another.
    void labelsAndAliasesAreDistinct()
    {
        const std::vector<RuneWordRecord> &words = AllRuneWords();
        QCOMPARE(words.size(), std::size_t(79));
        // A socket count from 2 to 6 in parentheses, one space, then text that starts and ends
        // with a non-space character, so a name needs at least two characters. "(3) Fury" matches,
        // while "(3) Fury " and "(7) Fury" do not.
        static const QRegularExpression shape(u"^\\([2-6]\\) \\S.*\\S$"_s);
        QSet<QString> labels;
        int aliases = 0;
        for (const RuneWordRecord &word : words) {
            QVERIFY2(shape.match(word.Label).hasMatch(), qPrintable(word.Label));
            labels.insert(word.Label);
            // Comparing addresses shows that FindByLabel returns this element of the vector, not
            // another record with the same label.
            QCOMPARE(FindByLabel(word.Label), &word);
            if (!word.AliasLabel.isEmpty()) {
                ++aliases;
                QVERIFY2(shape.match(word.AliasLabel).hasMatch(), qPrintable(word.AliasLabel));
                labels.insert(word.AliasLabel);
                QCOMPARE(FindByLabel(word.AliasLabel), &word);
            }
        }
        // Exactly two records carry an alias. Because the set drops duplicates, 79 labels plus 2
        // aliases giving 81 entries proves that no spelling repeats another.
        QCOMPARE(aliases, 2);
        QCOMPARE(labels.size(), 81);
    }

    // Exact labels and aliases succeed, and near misses must fail. Lookup is case-sensitive and
    // does not trim, and neither the title nor the bare name is accepted.
    void findByLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label"); // of the record found, empty for none
        QTest::newRow("label") << u"(3) Lawbringer"_s << u"(3) Lawbringer"_s;
        QTest::newRow("alias") << u"(3) Law Bringer"_s << u"(3) Lawbringer"_s;
        QTest::newRow("label 2") << u"(4) Voice Of Reason"_s << u"(4) Voice Of Reason"_s;
        QTest::newRow("alias 2") << u"(4) Voice of Reason"_s << u"(4) Voice Of Reason"_s;
        QTest::newRow("socket count unlike the title") << u"(3) Dragon"_s << u"(3) Dragon"_s;
        // An empty text finds nothing, so lookup never matches the empty AliasLabel that most
        // records have.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("title") << u"Fury (3 Socket Melee Weapons)"_s << QString();
        QTest::newRow("name alone") << u"Fury"_s << QString();
        QTest::newRow("wrong case") << u"(3) fury"_s << QString();
        // Aliases are matched as exactly as labels: changing only the case of the last word finds
        // nothing.
        QTest::newRow("alias in wrong case") << u"(4) Voice of reason"_s << QString();
        QTest::newRow("trailing space") << u"(3) Fury "_s << QString();
        QTest::newRow("leading space") << u" (3) Fury"_s << QString();
        QTest::newRow("other socket count") << u"(4) Dragon"_s << QString();
        QTest::newRow("name as the title writes it") << u"(3) LionHeart"_s << QString();
    }

    // LabelOf reports the found record's main label, so an alias row expects the main label back.
    void findByLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        // The comparison is against the main label, so a lookup that landed on a different record
        // with a similar name would still fail.
        QCOMPARE(LabelOf(FindByLabel(text)), label);
    }

    // The six entries in alphabetical order. The four type entries are those in TypeListEntries,
    // and Sockets is the only list with separators.
    void sortEntriesStandInOrder()
    {
        const QStringList expected{u"Sorted By: All"_s,     u"Sorted By: Armor"_s,
                                   u"Sorted By: Helms"_s,   u"Sorted By: Shields"_s,
                                   u"Sorted By: Sockets"_s, u"Sorted By: Weapons"_s};
        QCOMPARE(SortEntries(), expected);
    }

    // Each list has its size, holds no entry twice and names a word with every entry but the
    // separators, which only the Sockets list has.
    void listEntriesNameWords_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("separators");
        // One entry per record, 79 in all.
        QTest::newRow("All") << u"Sorted By: All"_s << 79 << 0;
        // Type list sizes 20 + 5 + 9 + 50 = 84, five more than the 79 records.
        // typeListsCoverEveryWordOnceOrTwice accounts for these as double listings.
        QTest::newRow("Armor") << u"Sorted By: Armor"_s << 20 << 0;
        QTest::newRow("Helms") << u"Sorted By: Helms"_s << 5 << 0;
        QTest::newRow("Shields") << u"Sorted By: Shields"_s << 9 << 0;
        // 79 labels plus 4 empty separators gives 83 entries.
        QTest::newRow("Sockets") << u"Sorted By: Sockets"_s << 83 << 4;
        QTest::newRow("Weapons") << u"Sorted By: Weapons"_s << 50 << 0;
    }

    // Empty strings are counted as separators and skipped. Every other entry must resolve to a
    // record not yet seen, so listing a word under both its label and its alias counts as a
    // duplicate.
    void listEntriesNameWords()
    {
        QFETCH(QString, entry);
        QFETCH(int, size);
        QFETCH(int, separators);
        const QStringList *list = WordListFor(entry);
        QVERIFY(list);
        QCOMPARE(list->size(), size);
        QSet<const RuneWordRecord *> words;
        int empty = 0;
        for (const QString &text : *list) {
            if (text.isEmpty()) {
                ++empty;
                continue;
            }
            // Every non-empty entry must find a record, whether it is written as a main label or
            // an alias.
            const RuneWordRecord *record = FindByLabel(text);
            QVERIFY2(record, qPrintable(text));
            QVERIFY2(!words.contains(record), qPrintable(text));
            words.insert(record);
        }
        QCOMPARE(empty, separators);
    }

    // Sorting both sides compares contents without regard to order. All may list words in any
    // order, but must hold each main label once and no alias.
    void allListHoldsEveryLabelOnce()
    {
        QStringList labels;
        for (const RuneWordRecord &word : AllRuneWords())
            labels << word.Label;
        // The All list is copied so it can be sorted without touching the catalogue's list.
        QStringList all = *WordListFor(u"Sorted By: All"_s);
        all.sort();
        labels.sort();
        QCOMPARE(all, labels);
    }

    void socketsListGroupsBySocketCount()
    {
        // Separator positions are kept one-based. 14, 44, 70 and 80 mean positions 1 to 13 hold
        // two-socket words, 15 to 43 three-socket, 45 to 69 four-socket, 71 to 79 five-socket and
        // 81 to 83 six-socket: 13 + 29 + 25 + 9 + 3 = 79.
        const QStringList &sockets = *WordListFor(u"Sorted By: Sockets"_s);
        QList<qsizetype> separators;
        for (qsizetype i = 0; i < sockets.size(); ++i) {
            if (sockets[i].isEmpty())
                separators << i + 1;
        }
        // Position 80 being the fourth separator leaves exactly three six-socket entries after it.
        QCOMPARE(separators, (QList<qsizetype>{14, 44, 70, 80}));

        // Between two separators the labels share their digit, rising from 2 to 6.
        QChar digit = u'2';
        QSet<const RuneWordRecord *> words;
        for (const QString &text : sockets) {
            if (text.isEmpty()) {
                // Each separator advances the expected digit by one, so after the four separators
                // it must end at '6'.
                digit = QChar(digit.unicode() + 1);
                continue;
            }
            // at(1) is the digit inside the parentheses of a label such as "(3) Fury", so aliases
            // must carry the same digit.
            QCOMPARE(text.at(1), digit);
            words.insert(FindByLabel(text));
        }
        QCOMPARE(digit, QChar(u'6'));
        // 79 distinct records and no null show that every word appears once, with aliases
        // resolving to their records.
        QCOMPARE(words.size(), 79);
        QVERIFY(!words.contains(nullptr));
    }

    // In the Weapons and Sockets lists, Lawbringer and Voice Of Reason appear only under their
    // alias spellings, while All uses the main labels. Lookup maps both spellings to the same
    // record.
    void twoWordsListedUnderTheirAliases()
    {
        const QStringList &all = *WordListFor(u"Sorted By: All"_s);
        for (const QString &entry : {u"Sorted By: Weapons"_s, u"Sorted By: Sockets"_s}) {
            const QStringList &list = *WordListFor(entry);
            QVERIFY(list.contains(u"(3) Law Bringer"_s));
            QVERIFY(list.contains(u"(4) Voice of Reason"_s));
            QVERIFY(!list.contains(u"(3) Lawbringer"_s));
            QVERIFY(!list.contains(u"(4) Voice Of Reason"_s));
        }
        QVERIFY(all.contains(u"(3) Lawbringer"_s));
        QVERIFY(all.contains(u"(4) Voice Of Reason"_s));
        QVERIFY(!all.contains(u"(3) Law Bringer"_s));
        QVERIFY(!all.contains(u"(4) Voice of Reason"_s));
    }

    // Armor, Helms, Shields and Weapons together name every word, five of them twice.
    void typeListsCoverEveryWordOnceOrTwice()
    {
        // Counts how many of the four type lists name each record. A failed lookup would be
        // counted under a null key, which is checked below.
        QHash<const RuneWordRecord *, int> seen;
        qsizetype total = 0;
        for (const QString &entry : TypeListEntries()) {
            const QStringList &list = *WordListFor(entry);
            total += list.size();
            for (const QString &text : list)
                ++seen[FindByLabel(text)];
        }
        // 84 entries for 79 records leaves five double listings. The checks below require every
        // record to appear, none more than twice, and the doubled ones to be exactly the five
        // named.
        QCOMPARE(total, 84);
        QVERIFY(!seen.contains(nullptr));
        QCOMPARE(seen.size(), 79);
        QStringList twice;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            QVERIFY(it.value() <= 2);
            if (it.value() == 2)
                twice << it.key()->Label;
        }
        twice.sort();
        QCOMPARE(twice, (QStringList{u"(3) Dragon"_s, u"(3) Dream"_s, u"(4) Fortitude"_s,
                                     u"(4) Phoenix"_s, u"(4) Spirit"_s}));
    }

    // Only an exact sort entry chooses a list: the window ignores any other text.
    void unknownSortTextChoosesNoList_data()
    {
        QTest::addColumn<QString>("text");
        // Text that is not one of the six sort entries must choose no list.
        QTest::newRow("combo's first text") << u"Sort List By: All"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("wrong case") << u"sorted by: all"_s;
        QTest::newRow("trailing space") << u"Sorted By: Weapons "_s;
        QTest::newRow("list name alone") << u"Helms"_s;
        QTest::newRow("a word's label") << u"(3) Fury"_s;
    }

    void unknownSortTextChoosesNoList()
    {
        QFETCH(QString, text);
        // A null result means no list, so the window has nothing to show for this text.
        QVERIFY(!WordListFor(text));
    }
    // Each record's item kinds are the kind lists it is in, under either of its labels.
    void recordKindsAreTheListsItIsIn()
    {
        // Same order as TypeListEntries, so index k pairs a kind with its list.
        const std::array<ItemKind, 4> kinds{ItemKind::Armor, ItemKind::Helms, ItemKind::Shields,
                                            ItemKind::Weapons};
        for (const RuneWordRecord &record : AllRuneWords()) {
            // Every record has at least one kind, which agrees with every word appearing in some
            // type list.
            QVERIFY2(record.Kinds != ItemKinds(), qPrintable(record.Label));
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                const QStringList &list =
                    *WordListFor(TypeListEntries()[static_cast<qsizetype>(k)]);
                // A record counts as listed under either spelling, because Weapons lists two words
                // under their aliases.
                const bool listed =
                    list.contains(record.Label) ||
                    (!record.AliasLabel.isEmpty() && list.contains(record.AliasLabel));
                // The flag and list membership must agree both ways: no kind without its list, and
                // no list entry without its kind.
                QVERIFY2(record.Kinds.testFlag(kinds[k]) == listed,
                         qPrintable(record.Label + u" in "_s +
                                    TypeListEntries()[static_cast<qsizetype>(k)]));
            }
        }
    }

    // The item types are the game's codes, and a word for a kind of item names types of it.
    void recordItemTypes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("types");
        // Body armour is stored under the single code "tors".
        QTest::newRow("body armour") << u"(3) Enigma"_s << QStringList{u"tors"_s};
        QTest::newRow("any shield") << u"(3) Ancient's Pledge"_s << QStringList{u"shld"_s};
        QTest::newRow("Paladin shields") << u"(4) Exile"_s << QStringList{u"pala"_s};
        // Comparing QStringLists is order-sensitive, so the record must list its weapon code
        // before its body armour code, as its title does.
        QTest::newRow("two kinds") << u"(4) Fortitude"_s << QStringList{u"weap"_s, u"tors"_s};
        QTest::newRow("three weapons")
            << u"(6) Last Wish"_s << QStringList{u"swor"_s, u"hamm"_s, u"axe"_s};
        QTest::newRow("Plague: axes, as its title says")
            << u"(3) Plague"_s << QStringList{u"axe"_s};
        // Looked up by the main label of a word that the Weapons and Sockets lists show by its
        // alias.
        QTest::newRow("second label")
            << u"(4) Voice Of Reason"_s << QStringList{u"swor"_s, u"mace"_s};
    }

    void recordItemTypes()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, types);
        const RuneWordRecord *record = FindByLabel(label);
        QVERIFY(record);
        // The stored codes must equal the row exactly, in count and in order.
        QCOMPARE(record->ItemTypes, types);
    }
};

// Test entry macro from the support header. The generated moc file is included after it because
// the Q_OBJECT class is defined in this source file rather than in a header.
ENCYCLOPEDIA_TEST_MAIN(TestRuneWordCatalogue)
#include "tst_runeword_catalogue.moc"
