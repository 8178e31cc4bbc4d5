// The base items a rune word can be made in, for both editions of the game: the counts the game's
// tables give for every word, the worked examples, and, base by base, that a base is listed
// exactly when it can have the word's number of sockets, from the lowest item level that gives
// them. The type tree and the socket maxima are worked out here again from the built-in tables,
// the tree by walking the item types' parents and the maxima from the bases table's own columns.
#include "testsupport.h"

#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modPlanner.h"
#include "runewords/modWordInfo.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// Registers Edition with Qt's meta-type system so it can be the type of a QTest data column and be
// read back with QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(Edition)

namespace {

// Every rune word of the game's tables, as the reference lists them: edition, name, allowed
// types, sockets, bases, and the bases of each tier (normal, exceptional, elite) that first have
// enough sockets at item level 1, 26 and 41.
struct ExpectedWord {
    // The game edition whose bases are searched; the rows for the two editions are kept apart by
    // this field.
    Edition WordEdition;
    // The word's name as written in the row; for classic rows it is also matched against a record
    // through NameKey, so spelling and spacing may differ from the record's label.
    QString Name;
    // Space-separated item-type codes, split into a list for BasesFor.
    QString Types;
    int Sockets;
    int Bases;
    // Three space-separated groups, one per tier in the order of the tier's index, each "a/b/c"
    // counting the fits that start at the first, second and third item-level bracket. Spirit's
    // "0/13/0 0/13/0 0/13/3" is 13 normal and 13 exceptional bases from item level 26, plus 13
    // elite bases from 26 and 3 from 41, which adds up to its 42.
    QString ByTierAndLevel;
};

// Built on the first call as a function-local static and handed out by reference, so the data
// functions and everyRecordHasATableRow read one shared list instead of copying it.
const std::vector<ExpectedWord> &ExpectedWords()
{
    static const std::vector<ExpectedWord> words{
        {Edition::Classic, u"Ancients' Pledge"_s, u"shld"_s, 3, 29, u"9/0/0 9/0/0 11/0/0"_s},
        {Edition::Classic, u"Beast"_s, u"axe scep hamm"_s, 5, 30, u"0/8/2 0/8/2 0/8/2"_s},
        {Edition::Classic, u"Black"_s, u"club hamm mace"_s, 3, 17, u"5/0/0 6/0/0 6/0/0"_s},
        {Edition::Classic, u"Bone"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Bramble"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Classic, u"Brand"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Classic, u"Breath of the Dying"_s, u"weap"_s, 6, 54, u"0/1/17 0/1/17 0/1/17"_s},
        {Edition::Classic, u"Call to Arms"_s, u"weap"_s, 5, 99, u"1/8/24 1/8/24 1/8/24"_s},
        {Edition::Classic, u"Chains of Honor"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Classic, u"Chaos"_s, u"h2h"_s, 3, 12, u"0/3/0 0/4/0 0/5/0"_s},
        {Edition::Classic, u"Crescent Moon"_s, u"axe swor pole"_s, 3, 75,
         u"25/0/0 25/0/0 25/0/0"_s},
        {Edition::Classic, u"Death"_s, u"swor axe"_s, 5, 30, u"0/7/3 0/7/3 0/7/3"_s},
        {Edition::Classic, u"Delirium"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Classic, u"Destruction"_s, u"pole swor"_s, 5, 21, u"0/0/7 0/0/7 0/0/7"_s},
        {Edition::Classic, u"Doom"_s, u"axe pole hamm"_s, 5, 39, u"0/7/6 0/7/6 0/7/6"_s},
        {Edition::Classic, u"Dragon"_s, u"tors shld"_s, 3, 61, u"15/0/0 20/0/0 26/0/0"_s},
        {Edition::Classic, u"Dream"_s, u"helm shld"_s, 3, 71, u"9/10/3 9/10/4 11/10/5"_s},
        {Edition::Classic, u"Duress"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Edge"_s, u"miss"_s, 3, 42, u"14/0/0 14/0/0 14/0/0"_s},
        {Edition::Classic, u"Enigma"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Enlightenment"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Eternity"_s, u"mele"_s, 5, 72, u"1/8/15 1/8/15 1/8/15"_s},
        {Edition::Classic, u"Exile"_s, u"pala"_s, 4, 15, u"0/5/0 0/5/0 0/5/0"_s},
        {Edition::Classic, u"Faith"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Classic, u"Famine"_s, u"axe hamm"_s, 4, 36, u"9/3/0 9/3/0 9/3/0"_s},
        {Edition::Classic, u"Fortitude"_s, u"weap tors"_s, 4, 165, u"12/39/0 12/39/0 12/51/0"_s},
        {Edition::Classic, u"Fury"_s, u"mele"_s, 3, 146, u"43/4/0 44/5/0 44/6/0"_s},
        {Edition::Classic, u"Gloom"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Grief"_s, u"swor axe"_s, 5, 30, u"0/7/3 0/7/3 0/7/3"_s},
        {Edition::Classic, u"Hand of Justice"_s, u"weap"_s, 4, 144, u"12/36/0 12/36/0 12/36/0"_s},
        {Edition::Classic, u"Harmony"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Classic, u"Heart of the Oak"_s, u"staf mace"_s, 4, 12, u"3/1/0 3/1/0 3/1/0"_s},
        {Edition::Classic, u"Holy Thunder"_s, u"scep"_s, 4, 3, u"0/1/0 0/1/0 0/1/0"_s},
        {Edition::Classic, u"Honor"_s, u"mele"_s, 5, 72, u"1/8/15 1/8/15 1/8/15"_s},
        {Edition::Classic, u"Ice"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Classic, u"Infinity"_s, u"pole"_s, 4, 15, u"0/5/0 0/5/0 0/5/0"_s},
        {Edition::Classic, u"Insight"_s, u"pole staf"_s, 4, 24, u"3/5/0 3/5/0 3/5/0"_s},
        {Edition::Classic, u"King's Grace"_s, u"swor scep"_s, 3, 36, u"12/0/0 12/0/0 12/0/0"_s},
        {Edition::Classic, u"Kingslayer"_s, u"swor axe"_s, 4, 51, u"9/8/0 9/8/0 9/8/0"_s},
        {Edition::Classic, u"Last Wish"_s, u"swor hamm axe"_s, 6, 24, u"0/0/8 0/0/8 0/0/8"_s},
        {Edition::Classic, u"Lawbringer"_s, u"swor hamm scep"_s, 3, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Classic, u"Leaf"_s, u"staf"_s, 2, 15, u"5/0/0 5/0/0 5/0/0"_s},
        {Edition::Classic, u"Lionheart"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Lore"_s, u"helm"_s, 2, 58, u"18/2/0 18/1/0 18/1/0"_s},
        {Edition::Classic, u"Malice"_s, u"mele"_s, 3, 146, u"43/4/0 44/5/0 44/6/0"_s},
        {Edition::Classic, u"Melody"_s, u"miss"_s, 3, 42, u"14/0/0 14/0/0 14/0/0"_s},
        {Edition::Classic, u"Memory"_s, u"staf"_s, 4, 9, u"3/0/0 3/0/0 3/0/0"_s},
        {Edition::Classic, u"Myth"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Nadir"_s, u"helm"_s, 2, 58, u"18/2/0 18/1/0 18/1/0"_s},
        {Edition::Classic, u"Oath"_s, u"swor axe mace"_s, 4, 54, u"9/9/0 9/9/0 9/9/0"_s},
        {Edition::Classic, u"Obedience"_s, u"pole"_s, 5, 12, u"0/0/4 0/0/4 0/0/4"_s},
        {Edition::Classic, u"Passion"_s, u"weap"_s, 4, 144, u"12/36/0 12/36/0 12/36/0"_s},
        {Edition::Classic, u"Peace"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Phoenix"_s, u"weap shld"_s, 4, 162, u"12/41/0 12/41/0 12/41/3"_s},
        {Edition::Classic, u"Pride"_s, u"pole"_s, 4, 15, u"0/5/0 0/5/0 0/5/0"_s},
        {Edition::Classic, u"Principle"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Prudence"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Classic, u"Radiance"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Classic, u"Rain"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Rhyme"_s, u"shld"_s, 2, 52, u"17/0/0 17/0/0 18/0/0"_s},
        {Edition::Classic, u"Rift"_s, u"pole scep"_s, 4, 18, u"0/6/0 0/6/0 0/6/0"_s},
        {Edition::Classic, u"Sanctuary"_s, u"shld"_s, 3, 29, u"9/0/0 9/0/0 11/0/0"_s},
        {Edition::Classic, u"Silence"_s, u"weap"_s, 6, 54, u"0/1/17 0/1/17 0/1/17"_s},
        {Edition::Classic, u"Smoke"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Classic, u"Spirit"_s, u"swor shld"_s, 4, 42, u"0/13/0 0/13/0 0/13/3"_s},
        {Edition::Classic, u"Splendor"_s, u"shld"_s, 2, 52, u"17/0/0 17/0/0 18/0/0"_s},
        {Edition::Classic, u"Stealth"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Classic, u"Steel"_s, u"swor axe mace"_s, 2, 81, u"27/0/0 27/0/0 27/0/0"_s},
        {Edition::Classic, u"Stone"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Classic, u"Strength"_s, u"mele"_s, 2, 195, u"64/0/0 65/0/0 66/0/0"_s},
        {Edition::Classic, u"Treachery"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"Venom"_s, u"weap"_s, 3, 203, u"57/9/0 58/10/0 58/11/0"_s},
        {Edition::Classic, u"Voice of Reason"_s, u"swor mace"_s, 4, 27, u"0/9/0 0/9/0 0/9/0"_s},
        {Edition::Classic, u"Wealth"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Classic, u"White"_s, u"wand"_s, 2, 9, u"2/0/0 3/0/0 4/0/0"_s},
        {Edition::Classic, u"Wind"_s, u"mele"_s, 2, 195, u"64/0/0 65/0/0 66/0/0"_s},
        {Edition::Classic, u"Wrath"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Classic, u"Zephyr"_s, u"miss"_s, 2, 42, u"14/0/0 14/0/0 14/0/0"_s},
        {Edition::Resurrected, u"Ancients' Pledge"_s, u"shld"_s, 3, 29, u"9/0/0 9/0/0 11/0/0"_s},
        {Edition::Resurrected, u"Authority"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Beast"_s, u"axe scep hamm"_s, 5, 30, u"0/8/2 0/8/2 0/8/2"_s},
        {Edition::Resurrected, u"Black"_s, u"club hamm mace"_s, 3, 17, u"5/0/0 6/0/0 6/0/0"_s},
        {Edition::Resurrected, u"Bone"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Bramble"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Resurrected, u"Brand"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Resurrected, u"Breath of the Dying"_s, u"weap"_s, 6, 54,
         u"0/1/17 0/1/17 0/1/17"_s},
        {Edition::Resurrected, u"Bulwark"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Call to Arms"_s, u"weap"_s, 5, 99, u"1/8/24 1/8/24 1/8/24"_s},
        {Edition::Resurrected, u"Chains of Honor"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Resurrected, u"Chaos"_s, u"h2h"_s, 3, 12, u"0/3/0 0/4/0 0/5/0"_s},
        {Edition::Resurrected, u"Coven"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Crescent Moon"_s, u"axe swor pole"_s, 3, 75,
         u"25/0/0 25/0/0 25/0/0"_s},
        {Edition::Resurrected, u"Cure"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Death"_s, u"swor axe"_s, 5, 30, u"0/7/3 0/7/3 0/7/3"_s},
        {Edition::Resurrected, u"Delirium"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Destruction"_s, u"pole swor"_s, 5, 21, u"0/0/7 0/0/7 0/0/7"_s},
        {Edition::Resurrected, u"Doom"_s, u"axe pole hamm"_s, 5, 39, u"0/7/6 0/7/6 0/7/6"_s},
        {Edition::Resurrected, u"Dragon"_s, u"tors shld"_s, 3, 61, u"15/0/0 20/0/0 26/0/0"_s},
        {Edition::Resurrected, u"Dream"_s, u"helm shld"_s, 3, 71, u"9/10/3 9/10/4 11/10/5"_s},
        {Edition::Resurrected, u"Duress"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Edge"_s, u"miss"_s, 3, 42, u"14/0/0 14/0/0 14/0/0"_s},
        {Edition::Resurrected, u"Enigma"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Enlightenment"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Eternity"_s, u"mele"_s, 5, 72, u"1/8/15 1/8/15 1/8/15"_s},
        {Edition::Resurrected, u"Exile"_s, u"pala"_s, 4, 15, u"0/5/0 0/5/0 0/5/0"_s},
        {Edition::Resurrected, u"Faith"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Resurrected, u"Famine"_s, u"axe hamm"_s, 4, 36, u"9/3/0 9/3/0 9/3/0"_s},
        {Edition::Resurrected, u"Flickering Flame"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Fortitude"_s, u"weap tors"_s, 4, 165,
         u"12/39/0 12/39/0 12/51/0"_s},
        {Edition::Resurrected, u"Fury"_s, u"mele"_s, 3, 149, u"43/5/0 44/6/0 44/7/0"_s},
        {Edition::Resurrected, u"Gloom"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Grief"_s, u"swor axe"_s, 5, 30, u"0/7/3 0/7/3 0/7/3"_s},
        {Edition::Resurrected, u"Ground"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Hand of Justice"_s, u"weap"_s, 4, 144,
         u"12/36/0 12/36/0 12/36/0"_s},
        {Edition::Resurrected, u"Harmony"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Resurrected, u"Heart of the Oak"_s, u"staf mace"_s, 4, 12,
         u"3/1/0 3/1/0 3/1/0"_s},
        {Edition::Resurrected, u"Hearth"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Holy Thunder"_s, u"scep"_s, 4, 3, u"0/1/0 0/1/0 0/1/0"_s},
        {Edition::Resurrected, u"Honor"_s, u"mele"_s, 5, 72, u"1/8/15 1/8/15 1/8/15"_s},
        {Edition::Resurrected, u"Hustle (armor)"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Hustle (weapon)"_s, u"weap"_s, 3, 206,
         u"57/10/0 58/11/0 58/12/0"_s},
        {Edition::Resurrected, u"Ice"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Resurrected, u"Infinity"_s, u"pole spea"_s, 4, 33, u"0/11/0 0/11/0 0/11/0"_s},
        {Edition::Resurrected, u"Insight"_s, u"pole staf miss"_s, 4, 60, u"3/17/0 3/17/0 3/17/0"_s},
        {Edition::Resurrected, u"King's Grace"_s, u"swor scep"_s, 3, 36, u"12/0/0 12/0/0 12/0/0"_s},
        {Edition::Resurrected, u"Kingslayer"_s, u"swor axe"_s, 4, 51, u"9/8/0 9/8/0 9/8/0"_s},
        {Edition::Resurrected, u"Last Wish"_s, u"swor hamm axe"_s, 6, 24, u"0/0/8 0/0/8 0/0/8"_s},
        {Edition::Resurrected, u"Lawbringer"_s, u"swor hamm scep"_s, 3, 45,
         u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Leaf"_s, u"staf"_s, 2, 15, u"5/0/0 5/0/0 5/0/0"_s},
        {Edition::Resurrected, u"Lionheart"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Lore"_s, u"helm"_s, 2, 58, u"18/2/0 18/1/0 18/1/0"_s},
        {Edition::Resurrected, u"Malice"_s, u"mele"_s, 3, 149, u"43/5/0 44/6/0 44/7/0"_s},
        {Edition::Resurrected, u"Melody"_s, u"miss"_s, 3, 42, u"14/0/0 14/0/0 14/0/0"_s},
        {Edition::Resurrected, u"Memory"_s, u"staf"_s, 4, 9, u"3/0/0 3/0/0 3/0/0"_s},
        {Edition::Resurrected, u"Metamorphosis"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Mist"_s, u"miss"_s, 5, 27, u"0/0/9 0/0/9 0/0/9"_s},
        {Edition::Resurrected, u"Mosaic"_s, u"h2h"_s, 3, 12, u"0/3/0 0/4/0 0/5/0"_s},
        {Edition::Resurrected, u"Myth"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Nadir"_s, u"helm"_s, 2, 58, u"18/2/0 18/1/0 18/1/0"_s},
        {Edition::Resurrected, u"Oath"_s, u"swor axe mace"_s, 4, 54, u"9/9/0 9/9/0 9/9/0"_s},
        {Edition::Resurrected, u"Obedience"_s, u"pole spea"_s, 5, 27, u"0/0/9 0/0/9 0/0/9"_s},
        {Edition::Resurrected, u"Obsession"_s, u"staf"_s, 6, 3, u"0/1/0 0/1/0 0/1/0"_s},
        {Edition::Resurrected, u"Passion"_s, u"weap"_s, 4, 144, u"12/36/0 12/36/0 12/36/0"_s},
        {Edition::Resurrected, u"Pattern"_s, u"h2h"_s, 3, 12, u"0/3/0 0/4/0 0/5/0"_s},
        {Edition::Resurrected, u"Peace"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Phoenix"_s, u"weap shld"_s, 4, 162, u"12/41/0 12/41/0 12/41/3"_s},
        {Edition::Resurrected, u"Plague"_s, u"swor knif h2h"_s, 3, 48, u"10/5/0 10/6/0 10/7/0"_s},
        {Edition::Resurrected, u"Pride"_s, u"pole spea"_s, 4, 33, u"0/11/0 0/11/0 0/11/0"_s},
        {Edition::Resurrected, u"Principle"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Prudence"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Radiance"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Rain"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Rhyme"_s, u"shld"_s, 2, 67, u"22/0/0 22/0/0 23/0/0"_s},
        {Edition::Resurrected, u"Rift"_s, u"pole scep"_s, 4, 18, u"0/6/0 0/6/0 0/6/0"_s},
        {Edition::Resurrected, u"Ritual"_s, u"knif"_s, 3, 6, u"0/2/0 0/2/0 0/2/0"_s},
        {Edition::Resurrected, u"Sanctuary"_s, u"shld"_s, 3, 29, u"9/0/0 9/0/0 11/0/0"_s},
        {Edition::Resurrected, u"Silence"_s, u"weap"_s, 6, 54, u"0/1/17 0/1/17 0/1/17"_s},
        {Edition::Resurrected, u"Smoke"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Spirit"_s, u"swor shld"_s, 4, 42, u"0/13/0 0/13/0 0/13/3"_s},
        {Edition::Resurrected, u"Splendor"_s, u"shld"_s, 2, 67, u"22/0/0 22/0/0 23/0/0"_s},
        {Edition::Resurrected, u"Stealth"_s, u"tors"_s, 2, 45, u"15/0/0 15/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Steel"_s, u"swor axe mace"_s, 2, 81, u"27/0/0 27/0/0 27/0/0"_s},
        {Edition::Resurrected, u"Stone"_s, u"tors"_s, 4, 21, u"0/3/0 0/3/0 0/15/0"_s},
        {Edition::Resurrected, u"Strength"_s, u"mele"_s, 2, 195, u"64/0/0 65/0/0 66/0/0"_s},
        {Edition::Resurrected, u"Temper"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Treachery"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"Unbending Will"_s, u"swor"_s, 6, 6, u"0/0/2 0/0/2 0/0/2"_s},
        {Edition::Resurrected, u"Venom"_s, u"weap"_s, 3, 206, u"57/10/0 58/11/0 58/12/0"_s},
        {Edition::Resurrected, u"Vigilance"_s, u"grim shld head ashd"_s, 2, 67,
         u"22/0/0 22/0/0 23/0/0"_s},
        {Edition::Resurrected, u"Voice of Reason"_s, u"swor mace"_s, 4, 27, u"0/9/0 0/9/0 0/9/0"_s},
        {Edition::Resurrected, u"Void"_s, u"knif"_s, 3, 6, u"0/2/0 0/2/0 0/2/0"_s},
        {Edition::Resurrected, u"Wealth"_s, u"tors"_s, 3, 32, u"6/0/0 11/0/0 15/0/0"_s},
        {Edition::Resurrected, u"White"_s, u"wand"_s, 2, 9, u"2/0/0 3/0/0 4/0/0"_s},
        {Edition::Resurrected, u"Wind"_s, u"mele"_s, 2, 195, u"64/0/0 65/0/0 66/0/0"_s},
        {Edition::Resurrected, u"Wisdom"_s, u"helm"_s, 3, 42, u"0/10/3 0/10/4 0/10/5"_s},
        {Edition::Resurrected, u"Wrath"_s, u"miss"_s, 4, 36, u"0/12/0 0/12/0 0/12/0"_s},
        {Edition::Resurrected, u"Zephyr"_s, u"miss"_s, 2, 42, u"14/0/0 14/0/0 14/0/0"_s},
    };
    // Classic rows come first and resurrected rows second; each test filters on WordEdition, so
    // the order matters only for the order of the data rows.
    return words;
}

// A name as the book and the game's tables both spell it: "(3) Lion Heart" and "Lionheart"
// give "lionheart"; the book's "Principal" is the game's "Principle".
QString NameKey(const QString &name)
{
    // Only letters survive, lower-cased. Spaces, digits, parentheses and apostrophes drop out, so
    // "King's Grace" and "Kings Grace" give the same key "kingsgrace".
    QString key;
    for (const QChar c : WordName(name)) {
        if (c.isLetter())
            key += c.toLower();
    }
    // This one alias is applied after the letters are filtered, so any spelling that reduces to
    // "principal" maps to the game's "principle".
    return key == u"principal"_s ? u"principle"_s : key;
}

// A linear scan of every record that compares keys rather than labels. It returns the first record
// whose key matches, or nullptr when none does, and everyWordsBases turns a nullptr into a failure
// that carries the row's name.
const RuneWordRecord *RecordNamed(const QString &name)
{
    for (const RuneWordRecord &record : AllRuneWords()) {
        if (NameKey(record.Label) == NameKey(name))
            return &record;
    }
    return nullptr;
}

// Looks a record up by its exact label, such as "(4) Insight", through FindByLabel, unlike
// RecordNamed's loose key match.
const RuneWordRecord &Word(const QString &label)
{
    const RuneWordRecord *record = FindByLabel(label);
    // Aborts the whole run with qFatal instead of returning null, so callers can take the
    // reference without checking it.
    if (!record)
        qFatal("no rune word %s", qPrintable(label));
    return *record;
}

// "9/0/0 9/0/0 11/0/0": the fits counted by tier and by the item level they start at.
QString ByTierAndLevel(const std::vector<BaseFit> &fits)
{
    // counts[tier][bracket] starts at zero. Tiers and brackets are both used as indexes 0 to 2.
    std::array<std::array<int, 3>, 3> counts{};
    for (const BaseFit &fit : fits) {
        // The bracket index is where FromItemLevel sits in ItemLevelBrackets. A level that is not
        // found gives the end position.
        const auto bracket =
            std::find(ItemLevelBrackets.begin(), ItemLevelBrackets.end(), fit.FromItemLevel) -
            ItemLevelBrackets.begin();
        // Only the first three brackets are counted. A fit whose level lies outside them adds
        // nothing, so the groups then sum to less than fits.size().
        if (bracket < 3)
            ++counts[static_cast<std::size_t>(fit.Base->Tier)][static_cast<std::size_t>(bracket)];
    }
    // One "a/b/c" group is formatted per tier and the groups are joined by single spaces, which is
    // the exact format of ExpectedWord::ByTierAndLevel.
    QStringList tiers;
    for (const auto &tier : counts)
        tiers << u"%1/%2/%3"_s.arg(tier[0]).arg(tier[1]).arg(tier[2]);
    return tiers.join(u' ');
}

QStringList Names(const std::vector<BaseFit> &fits)
{
    // Names are kept in the order BasesFor returned them, so comparing two of these lists also
    // checks that the order is the same.
    QStringList names;
    for (const BaseFit &fit : fits)
        names << fit.Base->Name;
    return names;
}

// Gives the item level from which the named base fits. The tests read the returned 0 for a base
// that is not listed as "never", as with the Grand Matron Bow in aWordTakesItsOwnEditionsBases.
int FromItemLevel(const std::vector<BaseFit> &fits, const QString &name)
{
    for (const BaseFit &fit : fits) {
        if (fit.Base->Name == name)
            return fit.FromItemLevel;
    }
    return 0;
}

// A built-in table, read here on its own: one hash of column to cell for each row.
QList<QHash<QString, QString>> ReadTable(const QString &resource)
{
    // Reads a Qt resource path (":/..."). Text mode turns "\r\n" into "\n" on read, so the split
    // below also works on CRLF files.
    QFile file(resource);
    // A table that cannot be opened stops the run, because every later comparison would be
    // meaningless without it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no table %s", qPrintable(resource));
    // SkipEmptyParts drops blank lines, including the one after a trailing newline, so no empty
    // row is produced.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first line gives the column names. Every later line is one row.
    const QStringList header = lines.value(0).split(u'\t');
    QList<QHash<QString, QString>> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        QHash<QString, QString> row;
        // Cells are matched to header names by position. A short row leaves the missing columns as
        // empty strings through value(), extra trailing cells are ignored, and a repeated column
        // name keeps the later cell.
        for (qsizetype c = 0; c < header.size(); ++c)
            row.insert(header[c], cells.value(c));
        rows << row;
    }
    return rows;
}

QString TableName(Edition edition)
{
    // Any edition other than Classic reads the "resurrected" files, which matches the two editions
    // used here.
    return edition == Edition::Classic ? u"classic"_s : u"resurrected"_s;
}

// Each item type with every type above it, found by walking Equiv1 and Equiv2.
QHash<QString, QSet<QString>> TypeTrees(Edition edition)
{
    // Each type code maps to its nonempty equiv1 and equiv2 codes, its direct parents. If a code
    // appears twice, the later row wins.
    QHash<QString, QStringList> parents;
    for (const auto &row :
         ReadTable(u":/planner/data/itemtypes-"_s + TableName(edition) + u".tsv"_s)) {
        QStringList up;
        for (const QString &column : {u"equiv1"_s, u"equiv2"_s}) {
            if (!row.value(column).isEmpty())
                up << row.value(column);
        }
        parents.insert(row.value(u"code"_s), up);
    }
    QHash<QString, QSet<QString>> trees;
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        // Each tree starts with the type itself, so a base always matches a word that names its
        // own type.
        QSet<QString> tree{it.key()};
        QStringList open{it.key()};
        // A breadth-first walk up the parents. The tree set keeps each type from being queued
        // twice, so a loop in the parent links still ends. A parent that has no row of its own
        // gets an empty list and is added without going further.
        while (!open.isEmpty()) {
            for (const QString &parent : parents.value(open.takeFirst())) {
                if (!tree.contains(parent)) {
                    tree.insert(parent);
                    open << parent;
                }
            }
        }
        // For example, ashd's tree reaches shld and pala, which aBaseAsTheTableGivesIt expects of
        // the program's own tree too.
        trees.insert(it.key(), tree);
    }
    return trees;
}

// What the bases table itself says of a base, by code.
struct TableBase {
    // The set of all types the base's own type reaches. It is empty when the type has no row in
    // the item-types table, and then no word can match the base.
    QSet<QString> Tree;
    // The most sockets the base can have at item levels 1-25, 26-40 and 41 and up, in that order,
    // from the table's three columns. An empty or non-numeric cell reads as 0 through toInt.
    std::array<int, 3> MaxSockets{};
    QString Tier; // "normal", "exceptional", "elite"
};

// Keyed by base code. A repeated code keeps its later row, which would also make the size check in
// everyBaseListedExactlyWhenItCanHoldTheWord fail.
QHash<QString, TableBase> TableBases(Edition edition)
{
    const QHash<QString, QSet<QString>> trees = TypeTrees(edition);
    QHash<QString, TableBase> bases;
    for (const auto &row : ReadTable(u":/planner/data/bases-"_s + TableName(edition) + u".tsv"_s)) {
        TableBase base;
        base.Tree = trees.value(row.value(u"type"_s));
        base.MaxSockets = {row.value(u"max_sockets_ilvl_1_25"_s).toInt(),
                           row.value(u"max_sockets_ilvl_26_40"_s).toInt(),
                           row.value(u"max_sockets_ilvl_41_plus"_s).toInt()};
        base.Tier = row.value(u"tier"_s);
        bases.insert(row.value(u"code"_s), base);
    }
    return bases;
}

bool SortedByTierLevelAndName(const std::vector<BaseFit> &fits)
{
    // std::is_sorted with a strict "<" accepts equal neighbours. The order is tier (by enum value)
    // first, then required level, then name. It is not item level.
    return std::is_sorted(fits.begin(), fits.end(), [](const BaseFit &a, const BaseFit &b) {
        return std::tie(a.Base->Tier, a.Base->RequiredLevel, a.Base->Name) <
               std::tie(b.Base->Tier, b.Base->RequiredLevel, b.Base->Name);
    });
}

} // namespace

// QTest runs every private slot below as a test function. A slot named "x_data" supplies the rows
// for the slot "x", which reads them back with QFETCH.
class TestBases : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so this setup holds for each one and for each
    // of its data rows.
    void init() { FailOnWarnings(); }

    void editionsHaveTheirBases_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("exceptional");
        QTest::addColumn<int>("elite");
        QTest::addColumn<QStringList>("classes");
        // Per-tier base counts for each edition, and the sorted list of every class that owns a
        // base.
        QTest::newRow("Classic") << Edition::Classic << 140 << 139 << 139
                                 << QStringList{u"Amazon"_s,   u"Assassin"_s,    u"Barbarian"_s,
                                                u"Druid"_s,    u"Necromancer"_s, u"Paladin"_s,
                                                u"Sorceress"_s};
        QTest::newRow("Resurrected")
            << Edition::Resurrected << 145 << 144 << 144
            << QStringList{u"Amazon"_s,      u"Assassin"_s, u"Barbarian"_s, u"Druid"_s,
                           u"Necromancer"_s, u"Paladin"_s,  u"Sorceress"_s, u"Warlock"_s};
    }

    void editionsHaveTheirBases()
    {
        QFETCH(Edition, edition);
        QFETCH(int, normal);
        QFETCH(int, exceptional);
        QFETCH(int, elite);
        QFETCH(QStringList, classes);
        // Indexed by the tier's enum value, in the same order as the normal, exceptional and elite
        // columns.
        std::array<int, 3> tiers{};
        QSet<QString> classNames;
        for (const BaseItem &base : AllBases(edition)) {
            ++tiers[static_cast<std::size_t>(base.Tier)];
            // Bases with an empty ClassName are shared by all classes and are not collected.
            if (!base.ClassName.isEmpty())
                classNames.insert(base.ClassName);
            // Every base needs both a name and a code. The failure message carries the code so the
            // bad row can be found.
            QVERIFY2(!base.Name.isEmpty() && !base.Code.isEmpty(), qPrintable(base.Code));
        }
        QCOMPARE(tiers, (std::array<int, 3>{normal, exceptional, elite}));
        // QSet has no order, so the names are sorted before being compared with the alphabetical
        // lists in the data rows.
        QStringList sortedClasses = classNames.values();
        sortedClasses.sort();
        QCOMPARE(sortedClasses, classes);
    }

    // One whole base as the table gives it.
    void aBaseAsTheTableGivesIt()
    {
        // Looks up the classic base with code "pab", a Paladin shield, and checks each field the
        // program read for it.
        const auto &bases = AllBases(Edition::Classic);
        const auto found = std::find_if(bases.begin(), bases.end(),
                                        [](const BaseItem &b) { return b.Code == u"pab"_s; });
        QVERIFY(found != bases.end());
        QCOMPARE(found->Name, u"Sacred Targe"_s);
        QCOMPARE(found->Type, u"ashd"_s);
        // The tree starts with the base's own type, and the parents follow it.
        QCOMPARE(found->TypeTree.first(), u"ashd"_s);
        QVERIFY(found->TypeTree.contains(u"shld"_s) && found->TypeTree.contains(u"pala"_s));
        QCOMPARE(found->Tier, BaseTier::Elite);
        QCOMPARE(TierName(found->Tier), u"Elite"_s);
        QCOMPARE(found->GemSockets, 4);
        // The socket maxima are per bracket and can be below GemSockets: three sockets at item
        // levels 1-25, then four from 26.
        QCOMPARE(found->MaxSockets, (std::array<int, 3>{3, 4, 4}));
        QCOMPARE(found->ClassName, u"Paladin"_s);
        QVERIFY(found->RequiredLevel > 0 && found->Strength > 0);
    }

    // Every word of both editions' tables: its count of bases, by tier and by the item level
    // they first have enough sockets at. The classic words are looked up by their records,
    // which carry the table's item types.
    void everyWordsBases_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("sockets");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("byTierAndLevel");
        // One data row per ExpectedWord, named by edition and word name, so a failure points at
        // the exact word.
        for (const ExpectedWord &word : ExpectedWords()) {
            QTest::addRow("%s: %s", qPrintable(EditionName(word.WordEdition)),
                          qPrintable(word.Name))
                << word.WordEdition << word.Name << word.Types.split(u' ') << word.Sockets
                << word.Bases << word.ByTierAndLevel;
        }
    }

    void everyWordsBases()
    {
        QFETCH(Edition, edition);
        QFETCH(QString, name);
        QFETCH(QStringList, types);
        QFETCH(int, sockets);
        QFETCH(int, count);
        QFETCH(QString, byTierAndLevel);
        // Bases are looked up from the row's own types and sockets, independently of any record.
        const std::vector<BaseFit> fits = BasesFor(types, sockets, edition);
        QCOMPARE(static_cast<int>(fits.size()), count);
        QCOMPARE(ByTierAndLevel(fits), byTierAndLevel);
        QVERIFY(SortedByTierLevelAndName(fits));
        // Only classic rows are also checked against the word records. Resurrected rows stop after
        // the count, per-tier counts and order.
        if (edition != Edition::Classic)
            return;
        const RuneWordRecord *record = RecordNamed(name);
        QVERIFY2(record, qPrintable(name));
        // The record must agree with the row on types (same order) and on socket count, and
        // BasesFor on the record must give the same bases in the same order as the lookup by types
        // above.
        QCOMPARE(record->ItemTypes, types);
        QCOMPARE(SocketCount(*record), sockets);
        QCOMPARE(Names(BasesFor(*record)), Names(fits));
    }

    // Every classic table word has its row above, and only Plague, which the classic tables
    // leave unfinished, is in the book but not among them.
    void everyRecordHasATableRow()
    {
        // The set is built from NameKey values, so rows whose names differ only in spelling count
        // once.
        QSet<QString> tableWords;
        for (const ExpectedWord &word : ExpectedWords()) {
            if (word.WordEdition == Edition::Classic)
                tableWords.insert(NameKey(word.Name));
        }
        // 78 distinct keys among the classic rows.
        QCOMPARE(tableWords.size(), 78);
        QStringList missing;
        // Every record of AllRuneWords is checked, and exactly one label may lack a classic row.
        // The QStringList comparison fails on any other miss or on more than one.
        for (const RuneWordRecord &record : AllRuneWords()) {
            if (!tableWords.contains(NameKey(record.Label)))
                missing << record.Label;
        }
        QCOMPARE(missing, QStringList{u"(3) Plague"_s});
    }

    // Worked examples: the bases of some item types and sockets in one edition, their count,
    // some bases and the item level from which each has the sockets ("@0": never), a base's
    // class ("/Warlock"), and whether they share one type and one item level.
    void workedExamples_data()
    {
        // Each entry of the bases column is "Name", "Name@level", "Name/Class" or
        // "Name@level/Class". A level of 0 means the base must not be listed, and an entry without
        // "@" only has to be listed at some level.
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("sockets");
        QTest::addColumn<int>("count"); // -1: not counted
        QTest::addColumn<QStringList>("bases");
        QTest::addColumn<QString>("allOfType");   // empty: any types
        QTest::addColumn<int>("allFrom");         // 0: any item levels
        QTest::addColumn<QStringList>("classes"); // the only classes of the bases; empty: any

        // Enigma: the body armours that can have 3 sockets, all from item level 1; the 13 whose
        // own limit is 2 never can.
        QTest::newRow("Enigma's body armours")
            << Edition::Classic << QStringList{u"tors"_s} << 3 << 32
            << QStringList{u"Archon Plate@1"_s,       u"Mage Plate@1"_s,
                           u"Quilted Armor@0"_s,      u"Leather Armor@0"_s,
                           u"Hard Leather Armor@0"_s, u"Studded Leather@0"_s,
                           u"Scale Mail@0"_s,         u"Chain Mail@0"_s,
                           u"Splint Mail@0"_s,        u"Plate Mail@0"_s,
                           u"Field Plate@0"_s,        u"Ghost Armor@0"_s,
                           u"Serpentskin Armor@0"_s,  u"Demonhide Armor@0"_s,
                           u"Trellised Armor@0"_s}
            << u"tors"_s << 1 << QStringList();
        // Spirit: swords and shields; a Crystal Sword has 4 sockets from item level 26, a
        // Monarch from 41; of the class bases only the Paladin's shields.
        QTest::newRow("Spirit's swords and shields")
            << Edition::Classic << QStringList{u"swor"_s, u"shld"_s} << 4 << 42
            << QStringList{u"Crystal Sword@26"_s, u"Phase Blade@26"_s, u"Monarch@41"_s,
                           u"Sacred Targe@26/Paladin"_s}
            << QString() << 0 << QStringList{QString(), u"Paladin"_s};
        // Insight: polearms and staves in the classic game, with the bows and crossbows of the
        // remastered tables.
        QTest::newRow("Insight, classic")
            << Edition::Classic << QStringList{u"pole"_s, u"staf"_s} << 4 << 24
            << QStringList{u"Grand Matron Bow@0"_s} << QString() << 0 << QStringList();
        // Adding the bow type gives the 60 bases of the remastered Insight row in ExpectedWords,
        // and the Grand Matron Bow then fits from item level 26, where the classic row above has
        // it unlisted.
        QTest::newRow("Insight, remastered")
            << Edition::Resurrected << QStringList{u"pole"_s, u"staf"_s, u"miss"_s} << 4 << 60
            << QStringList{u"Grand Matron Bow@26"_s} << QString() << 0 << QStringList();
        // Plague takes the axes its title names: 27 of the 30 have 3 sockets from item level 1;
        // Hand Axe, Hatchet and Tomahawk never more than 2.
        QTest::newRow("Plague's axes")
            << Edition::Classic << QStringList{u"axe"_s} << 3 << 27
            << QStringList{u"Hand Axe@0"_s, u"Hatchet@0"_s, u"Tomahawk@0"_s, u"Berserker Axe@1"_s}
            << u"axe"_s << 1 << QStringList();
        // The remastered tables: Infinity with the spears, the Blade with a third socket from
        // item level 26, and Vigilance in the Warlock's grimoires.
        QTest::newRow("polearms and spears, remastered")
            << Edition::Resurrected << QStringList{u"pole"_s, u"spea"_s} << 4 << 33 << QStringList()
            << QString() << 0 << QStringList();
        // Polearms alone give the 15 bases of the classic Infinity row, against 33 once spears are
        // added.
        QTest::newRow("polearms alone, remastered")
            << Edition::Resurrected << QStringList{u"pole"_s} << 4 << 15 << QStringList()
            << QString() << 0 << QStringList();
        // A count of -1 skips the size check. These rows only check the Blade's level and that
        // every listed base is itself of type knif.
        QTest::newRow("knives, remastered")
            << Edition::Resurrected << QStringList{u"knif"_s} << 3 << -1
            << QStringList{u"Blade@26"_s} << u"knif"_s << 0 << QStringList();
        // The same search in the classic tables leaves the Blade unlisted at 3 sockets.
        QTest::newRow("knives, classic")
            << Edition::Classic << QStringList{u"knif"_s} << 3 << -1 << QStringList{u"Blade@0"_s}
            << u"knif"_s << 0 << QStringList();
        // Mixes the Warlock's grimoire type with the shield types at 2 sockets. "Old Book" and
        // "Blasphemous Grimoire" must be listed at some level, and "Tome" must belong to the
        // Warlock.
        QTest::newRow("Vigilance's grimoires, remastered")
            << Edition::Resurrected << QStringList{u"grim"_s, u"shld"_s, u"head"_s, u"ashd"_s} << 2
            << -1
            << QStringList{u"Old Book"_s, u"Blasphemous Grimoire"_s, u"Occult Codex@1"_s,
                           u"Tome/Warlock"_s}
            << QString() << 0 << QStringList();
    }

    void workedExamples()
    {
        QFETCH(Edition, edition);
        QFETCH(QStringList, types);
        QFETCH(int, sockets);
        QFETCH(int, count);
        QFETCH(QStringList, bases);
        QFETCH(QString, allOfType);
        QFETCH(int, allFrom);
        QFETCH(QStringList, classes);
        const std::vector<BaseFit> fits = BasesFor(types, sockets, edition);
        // Rows with a negative count only check order, levels and classes.
        if (count >= 0)
            QCOMPARE(static_cast<int>(fits.size()), count);
        QVERIFY(SortedByTierLevelAndName(fits));
        for (const QString &base : bases) {
            // Strips both the "@level" and the "/Class" suffixes: "Sacred Targe@26/Paladin" gives
            // "Sacred Targe".
            const QString name = base.section(u'@', 0, 0).section(u'/', 0, 0);
            const auto fit = std::find_if(fits.begin(), fits.end(), [&name](const BaseFit &f) {
                return f.Base->Name == name;
            });
            // A base that is not listed gets level 0, which is what an "@0" entry expects.
            const int from = fit == fits.end() ? 0 : fit->FromItemLevel;
            if (base.contains(u'@'))
                QCOMPARE(from, base.section(u'@', 1).section(u'/', 0, 0).toInt());
            else
                QVERIFY2(from > 0, qPrintable(name));
            if (base.contains(u'/'))
                QCOMPARE(fit->Base->ClassName, base.section(u'/', 1));
        }
        for (const BaseFit &fit : fits) {
            if (!allOfType.isEmpty())
                QCOMPARE(fit.Base->Type, allOfType);
            if (allFrom > 0)
                QCOMPARE(fit.FromItemLevel, allFrom);
            // An empty string among the allowed classes lets shared bases through. Spirit's row
            // lists QString() and "Paladin", so a class base of any other class fails.
            if (!classes.isEmpty())
                QVERIFY2(classes.contains(fit.Base->ClassName), qPrintable(fit.Base->Name));
        }
    }

    // A word takes its own record's item types and sockets, in its own edition's tables: the
    // classic Insight the classic bases, the remastered one the remastered bases.
    void aWordTakesItsOwnEditionsBases()
    {
        // The classic Insight record has the types "pole staf" and 4 sockets, which give 24 bases
        // with three per bracket-1 group and five per bracket-2 group across tiers, matching its
        // ExpectedWords row.
        const RuneWordRecord &classic = Word(u"(4) Insight"_s);
        QCOMPARE(static_cast<int>(BasesFor(classic).size()), 24);
        QCOMPARE(ByTierAndLevel(BasesFor(classic)), u"3/5/0 3/5/0 3/5/0"_s);
        // Only the edition is changed on the copy, so the types stay the classic ones. The result
        // must equal a direct remastered search with those types, which shows that
        // BasesFor(record) uses the record's GameEdition.
        RuneWordRecord copied = classic;
        copied.GameEdition = Edition::Resurrected;
        // The classic types in the remastered tables: no bows.
        QCOMPARE(static_cast<int>(BasesFor(copied).size()),
                 static_cast<int>(BasesFor(classic.ItemTypes, 4, Edition::Resurrected).size()));
        // Without the bow type the Grand Matron Bow is not listed, even in the remastered tables.
        QCOMPARE(FromItemLevel(BasesFor(copied), u"Grand Matron Bow"_s), 0);
    }

    void noSocketsNoBases()
    {
        // Zero sockets gives nothing. So does 7, which is more than any row here asks for.
        QVERIFY(BasesFor(QStringList{u"weap"_s}, 0, Edition::Classic).empty());
        QVERIFY(BasesFor(QStringList{u"weap"_s}, 7, Edition::Classic).empty());
        // A type no base reaches, and an empty type list, both give an empty result.
        QVERIFY(BasesFor(QStringList{u"ring"_s}, 1, Edition::Classic).empty());
        QVERIFY(BasesFor(QStringList(), 3, Edition::Classic).empty());
    }

    // Base by base, for every word and both editions: a base is listed exactly when it is of
    // one of the word's types (its own or one above it) and can have the word's sockets at some
    // item level, and its item level is the lowest bracket that gives them. The tree and the
    // maxima come from the tables here, not from the program's reading of them.
    void everyBaseListedExactlyWhenItCanHoldTheWord_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Classic") << Edition::Classic;
        QTest::newRow("Resurrected") << Edition::Resurrected;
    }

    void everyBaseListedExactlyWhenItCanHoldTheWord()
    {
        QFETCH(Edition, edition);
        // The tables are read again here, apart from AllBases, so the program's reading of them is
        // checked against an independent one.
        const QHash<QString, TableBase> table = TableBases(edition);
        // The counts must be equal before the per-base checks, so no base is missing on either
        // side.
        QCOMPARE(static_cast<qsizetype>(AllBases(edition).size()), table.size());
        for (const BaseItem &base : AllBases(edition)) {
            // operator[] on a const QHash returns a default TableBase for an unknown code. Its
            // empty tree and zero maxima then fail the comparisons below.
            const TableBase &row = table[base.Code];
            QCOMPARE(base.MaxSockets, row.MaxSockets);
            QCOMPARE(TierName(base.Tier).toLower(), row.Tier);
            const QStringList tree = base.TypeTree;
            // Compared as sets, because the order of the program's tree (own type first) does not
            // matter here.
            QCOMPARE(QSet<QString>(tree.begin(), tree.end()), row.Tree);
        }
        int listed = 0;
        for (const RuneWordRecord &record : AllRuneWords()) {
            // The word's socket count is the length of its rune line, taken from the record rather
            // than from the expected rows.
            const int sockets = static_cast<int>(RuneLine(record).size());
            // Code to starting item level, for the bases BasesFor lists. value() gives 0 for every
            // base that is not listed, which is the "never" of expected below.
            QHash<QString, int> fromLevel;
            for (const BaseFit &fit : BasesFor(record.ItemTypes, sockets, edition))
                fromLevel.insert(fit.Base->Code, fit.FromItemLevel);
            for (const BaseItem &base : AllBases(edition)) {
                const TableBase &row = table[base.Code];
                // The base is of the word's type when any one of the word's types appears in the
                // base's tree.
                const bool ofType =
                    std::any_of(record.ItemTypes.begin(), record.ItemTypes.end(),
                                [&row](const QString &type) { return row.Tree.contains(type); });
                int expected = 0;
                // Takes the first bracket whose maximum reaches the word's sockets. With Sacred
                // Targe's maxima {3,4,4} and 4 sockets, bracket 0 fails (3 < 4) and bracket 1
                // gives its level, 26. With 3 sockets, bracket 0 already gives 1. If the type does
                // not match or no bracket has enough sockets, expected stays 0.
                for (std::size_t b = 0; ofType && expected == 0 && b < 3; ++b) {
                    if (row.MaxSockets[b] >= sockets)
                        expected = ItemLevelBrackets[b];
                }
                // Checks both ways at once: a base that is listed must be expected at the same
                // level, and a base that is not listed must be expected never.
                QVERIFY2(fromLevel.value(base.Code) == expected,
                         qPrintable(record.Label + u" in "_s + base.Name));
                // Counts the base/word pairs that are meant to be listed, adding one for each such
                // pair.
                listed += expected > 0;
            }
        }
        // A floor on that count, so the test cannot pass with nearly every comparison being 0
        // against 0.
        QVERIFY(listed > 1000);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestBases)
#include "tst_bases.moc"
