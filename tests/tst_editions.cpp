// The rune words of the two editions, without windows: the classic edition is the book, the
// remastered one its 99 words with their texts, item types, kinds, levels, bases and ladder
// seasons, and the planner's answers for the new words.
#include "testsupport.h"

#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modPlanner.h"
#include "runes/modInfo.h"
#include "runewords/modWordInfo.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// Edition, ItemKinds and WordKind must be registered metatypes so that QTest::addColumn and QFETCH
// can carry them in the data rows of the data-driven tests below.
Q_DECLARE_METATYPE(Edition)
Q_DECLARE_METATYPE(ItemKinds)
Q_DECLARE_METATYPE(WordKind)

namespace {

// Looks a word up by its label in one edition and returns a reference. A missing label stops the
// whole run through qFatal instead of failing one row, so callers never check for null. A misspelt
// label in any data table ends the test binary at that point.
const RuneWordRecord &Word(Edition edition, const QString &label)
{
    const RuneWordRecord *record = FindInEdition(edition, label);
    if (!record)
        qFatal("no rune word %s in %s", qPrintable(label), qPrintable(EditionName(edition)));
    return *record;
}

// Shorthand for the remastered edition's records; it aborts the same way when the label is
// missing.
const RuneWordRecord &Resurrected(const QString &label)
{
    return Word(Edition::Resurrected, label);
}

// The level each rune asks for, as the game's tables give it (the same in both editions).
int RuneLevel(const QString &name)
{
    // Built once, on the first call. The keys are upper case because RuneNamesOf upper-cases what
    // it reads, so "Cham" in a rune line still finds "CHAM".
    static const QHash<QString, int> levels{
        {u"EL"_s, 11},  {u"ELD"_s, 11},  {u"TIR"_s, 13},   {u"NEF"_s, 13}, {u"ETH"_s, 15},
        {u"ITH"_s, 15}, {u"TAL"_s, 17},  {u"RAL"_s, 19},   {u"ORT"_s, 21}, {u"THUL"_s, 23},
        {u"AMN"_s, 25}, {u"SOL"_s, 27},  {u"SHAEL"_s, 29}, {u"DOL"_s, 31}, {u"HEL"_s, 0},
        {u"IO"_s, 35},  {u"LUM"_s, 37},  {u"KO"_s, 39},    {u"FAL"_s, 41}, {u"LEM"_s, 43},
        {u"PUL"_s, 45}, {u"UM"_s, 47},   {u"MAL"_s, 49},   {u"IST"_s, 51}, {u"GUL"_s, 53},
        {u"VEX"_s, 55}, {u"OHM"_s, 57},  {u"LO"_s, 59},    {u"SUR"_s, 61}, {u"BER"_s, 63},
        {u"JAH"_s, 65}, {u"CHAM"_s, 67}, {u"ZOD"_s, 69},
    };
    // A name missing from the table gives -1. invariantsOverAll treats that as a failure through
    // its check that every level is at least 0.
    return levels.value(name, -1);
}

// The rune names of a word's rune line, upper case, read without the planner.
QStringList RuneNamesOf(const RuneWordRecord &record)
{
    // The rune line "CHAM - SHAEL - UM" splits on '-' into "CHAM ", " SHAEL " and " UM". Trimming
    // and upper-casing give CHAM, SHAEL and UM, one entry per socket.
    QStringList names;
    for (const QString &name : record.Runes.split(u'-'))
        names << name.trimmed().toUpper();
    return names;
}

// Reads the count between the opening parenthesis and the first ')'. For "(3) Plague", indexOf
// gives 2, so mid(1, 1) is "3". For a two-digit count such as "(12) X", it would read mid(1, 2),
// which is "12".
int SocketsOfLabel(const QString &label) { return label.mid(1, label.indexOf(u')') - 1).toInt(); }

// The words only the remastered edition has, Plague in its finished form among them.
const QStringList kNewWords{
    u"(3) Authority"_s,        u"(3) Bulwark"_s,        u"(3) Coven"_s,     u"(3) Cure"_s,
    u"(3) Flickering Flame"_s, u"(3) Ground"_s,         u"(3) Hearth"_s,    u"(3) Hustle (Armor)"_s,
    u"(3) Hustle (Weapon)"_s,  u"(3) Metamorphosis"_s,  u"(5) Mist"_s,      u"(3) Mosaic"_s,
    u"(6) Obsession"_s,        u"(3) Pattern"_s,        u"(3) Plague"_s,    u"(3) Ritual"_s,
    u"(3) Temper"_s,           u"(6) Unbending Will"_s, u"(2) Vigilance"_s, u"(3) Void"_s,
    u"(3) Wisdom"_s,
};

// Keeps the records' order. wordsOfEachEdition relies on this both for its order checks and, after
// sorting, for its membership checks.
QStringList LabelsOf(const std::vector<RuneWordRecord> &records)
{
    QStringList labels;
    for (const RuneWordRecord &record : records)
        labels << record.Label;
    return labels;
}

// Whether each term is in the name of one base of the edition that carries the word, or each is
// in the word's own texts: its labels and its information text.
bool FoundBy(const RuneWordRecord &record, Edition edition, const QStringList &terms)
{
    // True when every term occurs in the text, ignoring case. std::all_of over an empty list is
    // true, and an empty term is contained in any text.
    const auto holdsAll = [&terms](const QString &text) {
        return std::all_of(terms.begin(), terms.end(), [&text](const QString &term) {
            return text.contains(term, Qt::CaseInsensitive);
        });
    };
    // The bases are taken from the edition passed in, not from the record's own edition. For each
    // word, the search test can then ask which bases of the edition being listed would carry it.
    const std::vector<BaseFit> fits = BasesFor(record.ItemTypes, SocketCount(record), edition);
    // All terms must sit together in the word's joined texts, or all together in one base name; a
    // search whose terms are split between a label and a base name is not found. The newline joins
    // keep a term from matching across the end of one text and the start of the next.
    return holdsAll(record.Label + u'\n' + record.AliasLabel + u'\n' + InfoText(record)) ||
           std::any_of(fits.begin(), fits.end(),
                       [&holdsAll](const BaseFit &fit) { return holdsAll(fit.Base->Name); });
}

// The planner's list of the edition for the runes and the filter: "label: status" in its order.
QStringList PlannerList(Edition edition, const RuneCounts &owned, const WordFilter &filter)
{
    // Rows keep ListedPlans' order, so a row reads like "(2) Rhyme: Needs Eth". The tests compare
    // these rows either in this order or after sorting.
    QStringList rows;
    for (const WordPlan &plan : ListedPlans(edition, owned, filter))
        rows << plan.Word->Label + u": "_s + PlanStatusText(plan);
    return rows;
}

// The runes of a word's rune line, one of each copy.
RuneCounts RunesOf(const QStringList &labels, Edition edition)
{
    // The {} starts every count at zero. RuneLine gives 1-based rune numbers, hence the index
    // number - 1. Runes repeated within a line, or across several labels, add up.
    RuneCounts owned{};
    for (const QString &label : labels) {
        // Word aborts on a label the edition lacks, so every label passed here must exist in that
        // edition.
        for (const int number : RuneLine(Word(edition, label)))
            ++owned[static_cast<std::size_t>(number - 1)];
    }
    return owned;
}

} // namespace

// Reads the edition tables, the bases and the planner directly; no window is created.
class TestEditions : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so TestSupport's FailOnWarnings is set up
    // afresh for every one.
    void init() { FailOnWarnings(); }

    // The classic edition is the book itself; the remastered one its 78 finished classic words
    // (the unfinished classic Plague replaced) and 21 of its own.
    void wordsOfEachEdition()
    {
        // Comparing addresses shows the classic edition returns the book's own vector rather than
        // a copy of it.
        const std::vector<RuneWordRecord> &classic = EditionRuneWords(Edition::Classic);
        QCOMPARE(&classic, &AllRuneWords());
        QCOMPARE(classic.size(), std::size_t{79});

        // 99 is the book's 79, less the unfinished Plague, plus the 21 words in kNewWords. The
        // remastered Plague is one of those 21 and takes the classic Plague's label.
        const std::vector<RuneWordRecord> &resurrected = EditionRuneWords(Edition::Resurrected);
        QCOMPARE(resurrected.size(), std::size_t{99});
        // Sorting both lists compares them as multisets, so a missing, extra or duplicated label
        // fails even when the order differs.
        QStringList expected = LabelsOf(classic);
        expected.removeOne(u"(3) Plague"_s);
        expected << kNewWords;
        QStringList labels = LabelsOf(resurrected);
        labels.sort();
        expected.sort();
        QCOMPARE(labels, expected);

        // The classic words keep the book's order, each new word among them by its name.
        QStringList order = LabelsOf(resurrected);
        // removeOne drops only the first match. This works because each new label occurs once,
        // which the sorted comparison above has just shown.
        for (const QString &label : kNewWords)
            order.removeOne(label);
        QStringList classicOrder = LabelsOf(classic);
        classicOrder.removeOne(u"(3) Plague"_s);
        QCOMPARE(order, classicOrder);
        const QStringList all = LabelsOf(resurrected);
        // New words are placed by name among the classic ones: Authority lands directly after
        // Ancient's Pledge.
        QCOMPARE(all.indexOf(u"(3) Authority"_s), all.indexOf(u"(3) Ancient's Pledge"_s) + 1);
        // The finished Plague sits where the book's Plague stood, immediately before Pride.
        QCOMPARE(all.indexOf(u"(3) Plague"_s) + 1, all.indexOf(u"(4) Pride"_s));
        // The two Hustle records are neighbours, with the armour one first.
        QCOMPARE(all.indexOf(u"(3) Hustle (Armor)"_s) + 1, all.indexOf(u"(3) Hustle (Weapon)"_s));
        // Zephyr stays last, so no new word sorts after it.
        QCOMPARE(all.last(), u"(2) Zephyr"_s);

        // The classic lookup returns null for a word only the remastered edition has.
        QVERIFY(!FindInEdition(Edition::Classic, u"(5) Mist"_s));
        // For a classic word, it returns the same pointer as the book's own lookup.
        QCOMPARE(FindInEdition(Edition::Classic, u"(3) Enigma"_s), FindByLabel(u"(3) Enigma"_s));
        QCOMPARE(EditionName(Edition::Classic), u"Classic"_s);
        QCOMPARE(EditionName(Edition::Resurrected), u"Resurrected"_s);
    }

    // The classic words the remastered tables did not change are the book's records, bar the
    // ladder mark; the four wider words name their new item types after the book's.
    void classicWordsInTheRemasteredEdition_data()
    {
        // addedTypes holds the item type codes the remastered tables add after the book's list; an
        // empty list means the types are unchanged.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("addedTypes");
        QTest::newRow("Insight") << u"(4) Insight"_s
                                 << u"Insight (4 Socket Polearm, Staves, Missile Weapons)"_s
                                 << QStringList{u"miss"_s};
        QTest::newRow("Infinity") << u"(4) Infinity"_s << u"Infinity (4 Socket Polearms, Spears)"_s
                                  << QStringList{u"spea"_s};
        QTest::newRow("Pride") << u"(4) Pride"_s << u"Pride (4 Socket Polearms, Spears)"_s
                               << QStringList{u"spea"_s};
        QTest::newRow("Obedience")
            << u"(5) Obedience"_s << u"Obedience (5 Socket Polearms, Spears)"_s
            << QStringList{u"spea"_s};
        QTest::newRow("Enigma: unchanged")
            << u"(3) Enigma"_s << u"Enigma (3 Socket Body Armor)"_s << QStringList{};
        // Spirit is ladder-only in the book, and this row checks that its remastered record
        // carries no ladder flag or seasons.
        QTest::newRow("Spirit: ladder-only in the book, two sections")
            << u"(4) Spirit"_s << u"Spirit (4 Socket Swords, Shields)"_s << QStringList{};
    }

    void classicWordsInTheRemasteredEdition()
    {
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QStringList, addedTypes);
        const RuneWordRecord &classic = Word(Edition::Classic, label);
        const RuneWordRecord &record = Resurrected(label);
        QCOMPARE(record.Title, title);
        // Compared as ordered lists: the added codes must come after the book's codes, in that
        // order.
        QCOMPARE(record.ItemTypes, classic.ItemTypes + addedTypes);
        // These classic words carry no ladder flag and no seasons in the remastered edition.
        QCOMPARE(record.LadderOnly, false);
        QCOMPARE(record.FirstLadderSeason, 0);
        QCOMPARE(record.LastLadderSeason, 0);
        QCOMPARE(record.Kinds, classic.Kinds);
        // Putting the remastered title into the book's text must give the remastered text exactly.
        // Apart from the title, the two texts are therefore the same. replace changes every
        // occurrence of the old title.
        QString classicText = InfoText(classic);
        classicText.replace(classic.Title, title);
        QCOMPARE(InfoText(record), classicText);
    }

    // Every classic word but the four wider ones has the book's whole text and item types.
    void otherClassicWordsUnchanged()
    {
        // The four widened words plus Plague, whose classic record is replaced rather than kept.
        const QSet<QString> changed{u"(4) Insight"_s, u"(4) Infinity"_s, u"(4) Pride"_s,
                                    u"(5) Obedience"_s, u"(3) Plague"_s};
        int same = 0;
        for (const RuneWordRecord &classic : AllRuneWords()) {
            if (changed.contains(classic.Label))
                continue;
            // This aborts if any classic label, apart from Plague, is missing from the remastered
            // edition.
            const RuneWordRecord &record = Resurrected(classic.Label);
            QCOMPARE(InfoText(record), InfoText(classic));
            QCOMPARE(record.AliasLabel, classic.AliasLabel);
            QCOMPARE(record.ItemTypes, classic.ItemTypes);
            QCOMPARE(record.Kinds, classic.Kinds);
            QVERIFY2(!record.LadderOnly, qPrintable(record.Label));
            ++same;
        }
        // 79 classic words less the 5 in the set leaves 74. The count shows that no word was
        // skipped silently.
        QCOMPARE(same, 74);
    }

    // Famine's cold damage has no length in the remastered tables; the book's line never
    // printed it, so both editions read the same.
    void famineColdLine_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Classic") << Edition::Classic;
        QTest::newRow("Resurrected") << Edition::Resurrected;
    }

    void famineColdLine()
    {
        QFETCH(Edition, edition);
        const RuneWordRecord &famine = Word(edition, u"(4) Famine"_s);
        // The filter is case-sensitive, so exactly one effect line may contain "Cold", and it must
        // carry no length.
        const QStringList cold = famine.Effects.filter(u"Cold"_s);
        QCOMPARE(cold, QStringList{u"Adds 50 - 200 Cold Damage"_s});
        // Famine keeps 10 effect lines in both editions.
        QCOMPARE(famine.Effects.size(), 10);
        // The whole detail text, not just the effect lines, must lack a cold length.
        QVERIFY(!InfoText(famine).contains(u"cold length"_s, Qt::CaseInsensitive));
    }

    // Whole detail texts of new words, laid out as the book's.
    void goldenTexts_data()
    {
        // Each expected text is one QString. The adjacent literals join into a single u-prefixed
        // literal before the _s suffix applies. The layout is CRLF line ends: a title line, a
        // blank line, the rune line joined by " - ", the level line, a blank line, one line per
        // effect, and a closing blank line.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("Flickering Flame") << u"(3) Flickering Flame"_s
                                          << u"Flickering Flame (3 Socket Helms)\r\n"
                                             "\r\n"
                                             "NEF - PUL - VEX\r\n"
                                             "Required Level: 55\r\n"
                                             "\r\n"
                                             "+3 to Fire Skills\r\n"
                                             "Level 4-8 Resist Fire Aura When Equipped\r\n"
                                             "-10-15% to Enemy Fire Resistance\r\n"
                                             "+50-75 to Mana\r\n"
                                             "Half Freeze Duration\r\n"
                                             "Poison Length Reduced by 50%\r\n"
                                             "+30 Defense vs. Missile\r\n"
                                             "+30% Enhanced Defense\r\n"
                                             "+5% to Maximum Fire Resist\r\n"
                                             "\r\n"_s;
        // The required level of 67 is that of CHAM, the highest rune in the line. Flickering
        // Flame's 55 likewise comes from VEX.
        QTest::newRow("Mist") << u"(5) Mist"_s
                              << u"Mist (5 Socket Missile Weapons)\r\n"
                                 "\r\n"
                                 "CHAM - SHAEL - GUL - THUL - ITH\r\n"
                                 "Required Level: 67\r\n"
                                 "\r\n"
                                 "+3 to All Skills\r\n"
                                 "+325-375% Enhanced Damage\r\n"
                                 "Level 8-12 Concentration Aura When Equipped\r\n"
                                 "Piercing Attack\r\n"
                                 "+24 to Vitality\r\n"
                                 "All Resistances +40\r\n"
                                 "Freezes Target +3\r\n"
                                 "+20% Increased Attack Speed\r\n"
                                 "+20% Bonus to Attack Rating\r\n"
                                 "Adds 3-14 Cold Damage (cold length 3 sec)\r\n"
                                 "+9 to Maximum Damage\r\n"
                                 "\r\n"_s;
        // The level of 29 comes from SHAEL, the highest rune the level table gives for this line.
        QTest::newRow("Authority") << u"(3) Authority"_s
                                   << u"Authority (3 Socket Body Armor)\r\n"
                                      "\r\n"
                                      "HEL - SHAEL - RAL\r\n"
                                      "Required Level: 29\r\n"
                                      "\r\n"
                                      "2% Chance to cast level 10 Psychic Ward when struck\r\n"
                                      "10% Chance to cast level 15 Miasma Chains on striking\r\n"
                                      "+2 to Warlock Skill Levels\r\n"
                                      "+40-60% Enhanced Damage\r\n"
                                      "Requirements -15%\r\n"
                                      "+20% Faster Hit Recovery\r\n"
                                      "Fire Resist +30%\r\n"
                                      "\r\n"_s;
        // The title drops the "(Weapon)" part of the label, leaving "Hustle (3 Socket Weapons)".
        // The level of 39 is KO's.
        QTest::newRow("Hustle (Weapon)")
            << u"(3) Hustle (Weapon)"_s
            << u"Hustle (3 Socket Weapons)\r\n"
               "\r\n"
               "SHAEL - KO - ELD\r\n"
               "Required Level: 39\r\n"
               "\r\n"
               "5% Chance to cast level 1 Burst of Speed on striking\r\n"
               "+30% Increased Attack Speed\r\n"
               "+180-200% Enhanced Damage\r\n"
               "Level 1 Fanaticism Aura When Equipped\r\n"
               "+10 to Dexterity\r\n"
               "+50 to Attack Rating against Undead\r\n"
               "+75% Damage to Undead\r\n"
               "\r\n"_s;
    }

    void goldenTexts()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The whole text is compared at once, so a single changed line break fails the row.
        QCOMPARE(InfoText(Resurrected(label)), text);
    }

    // The new words' item types, kinds and titles: Hustle (Weapon) goes in a weapon of any
    // kind, Vigilance in any shield, grimoires and the necromancer's heads included.
    void newWordsItems_data()
    {
        // kinds is a flag set built from one ItemKind, and it is compared for equality, so an
        // extra flag fails too.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("itemTypes");
        QTest::addColumn<ItemKinds>("kinds");
        // The two Hustle records share a name but differ in their item types: "tors" for the
        // armour, "weap" for the weapon.
        QTest::newRow("Hustle (Armor)")
            << u"(3) Hustle (Armor)"_s << u"Hustle (3 Socket Body Armor)"_s
            << QStringList{u"tors"_s} << ItemKinds(ItemKind::Armor);
        QTest::newRow("Hustle (Weapon)")
            << u"(3) Hustle (Weapon)"_s << u"Hustle (3 Socket Weapons)"_s << QStringList{u"weap"_s}
            << ItemKinds(ItemKind::Weapons);
        // Vigilance's four item type codes, in the order the record must list them.
        QTest::newRow("Vigilance")
            << u"(2) Vigilance"_s
            << u"Vigilance (2 Socket Grimoires, Shields, Voodoo Heads, Paladin Shields)"_s
            << QStringList{u"grim"_s, u"shld"_s, u"head"_s, u"ashd"_s}
            << ItemKinds(ItemKind::Shields);
        QTest::newRow("Plague") << u"(3) Plague"_s << u"Plague (3 Socket Swords, Knives, Claws)"_s
                                << QStringList{u"swor"_s, u"knif"_s, u"h2h"_s}
                                << ItemKinds(ItemKind::Weapons);
        QTest::newRow("Coven") << u"(3) Coven"_s << u"Coven (3 Socket Helms)"_s
                               << QStringList{u"helm"_s} << ItemKinds(ItemKind::Helms);
        QTest::newRow("Obsession") << u"(6) Obsession"_s << u"Obsession (6 Socket Staves)"_s
                                   << QStringList{u"staf"_s} << ItemKinds(ItemKind::Weapons);
        QTest::newRow("Void") << u"(3) Void"_s << u"Void (3 Socket Knives)"_s
                              << QStringList{u"knif"_s} << ItemKinds(ItemKind::Weapons);
    }

    // Title, item types and kinds are all compared exactly, order of the type list included.
    void newWordsItems()
    {
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QStringList, itemTypes);
        QFETCH(ItemKinds, kinds);
        const RuneWordRecord &record = Resurrected(label);
        QCOMPARE(record.Title, title);
        QCOMPARE(record.ItemTypes, itemTypes);
        QCOMPARE(record.Kinds, kinds);
    }

    // The planner's kind and socket filters and its search over the new words' texts.
    void filters_data()
    {
        // sockets 0 leaves the socket count open in these rows. "Hustle as armour" finds the
        // 3-socket word with it, and "knives by the title" finds 3-socket words.
        QTest::addColumn<QString>("search");
        QTest::addColumn<WordKind>("kind");
        QTest::addColumn<int>("sockets");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("2-socket shields")
            << QString() << WordKind::Shields << 2
            << QStringList{u"(2) Rhyme"_s, u"(2) Splendor"_s, u"(2) Vigilance"_s};
        // Only the kind separates the two Hustle records here: the search and the socket count
        // match both.
        QTest::newRow("Hustle as a weapon")
            << u"hustle"_s << WordKind::Weapons << 3 << QStringList{u"(3) Hustle (Weapon)"_s};
        QTest::newRow("Hustle as armour")
            << u"hustle"_s << WordKind::Armor << 0 << QStringList{u"(3) Hustle (Armor)"_s};
        QTest::newRow("6-socket weapons")
            << QString() << WordKind::Weapons << 6
            << QStringList{u"(6) Breath Of The Dying"_s, u"(6) Last Wish"_s, u"(6) Obsession"_s,
                           u"(6) Silence"_s, u"(6) Unbending Will"_s};
        // "knives" is found in the titles of Plague, Ritual and Void, which name knives among
        // their items.
        QTest::newRow("knives by the title")
            << u"knives"_s << WordKind::All << 0
            << QStringList{u"(3) Plague"_s, u"(3) Ritual"_s, u"(3) Void"_s};
        // The search finds "Warlock Skill" in Authority's effect line "+2 to Warlock Skill
        // Levels", ignoring case.
        QTest::newRow("an effect line")
            << u"warlock skill"_s << WordKind::Armor << 3 << QStringList{u"(3) Authority"_s};
    }

    void filters()
    {
        QFETCH(QString, search);
        QFETCH(WordKind, kind);
        QFETCH(int, sockets);
        QFETCH(QStringList, labels);
        QStringList found;
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Resurrected)) {
            // The words are tested one by one in edition order, so each expected list is written
            // in that order; Vigilance, for example, comes after Splendor.
            if (Matches(record, WordFilter{search, kind, sockets}))
                found << record.Label;
        }
        QCOMPARE(found, labels);
    }

    // Plague as the remastered tables finished it, not the book's unfinished word.
    void plagueFinished()
    {
        // The finished Plague uses Shael where the book's line has Fal, as the last check shows.
        const RuneWordRecord &plague = Resurrected(u"(3) Plague"_s);
        QCOMPARE(plague.Runes, u"CHAM - SHAEL - UM"_s);
        QCOMPARE(plague.RequiredLevel, u"67"_s);
        QCOMPARE(plague.Effects.first(), u"+220-320% Enhanced Damage"_s);
        QCOMPARE(plague.Effects.last(), u"25% Chance of Open Wounds"_s);
        QCOMPARE(plague.Effects.size(), 10);
        QVERIFY(plague.Effects.contains(u"+20% Increased Attack Speed"_s));
        QCOMPARE(Word(Edition::Classic, u"(3) Plague"_s).Runes, u"CHAM - FAL - UM"_s);
    }

    // How many bases each word fits in the remastered tables; the four wider words against
    // the classic ones.
    void bases_data()
    {
        // classic is -1 for words the classic edition lacks. bases skips the classic count for
        // those words.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("classic");
        QTest::addColumn<int>("resurrected");
        // Insight goes from 24 bases to 60 once missile weapons ("miss") join its item types.
        QTest::newRow("Insight") << u"(4) Insight"_s << 24 << 60;
        QTest::newRow("Infinity") << u"(4) Infinity"_s << 15 << 33;
        QTest::newRow("Pride") << u"(4) Pride"_s << 15 << 33;
        QTest::newRow("Obedience") << u"(5) Obedience"_s << 12 << 27;
        const QList<std::pair<QString, int>> added{
            {u"(3) Authority"_s, 32},
            {u"(3) Bulwark"_s, 42},
            {u"(3) Coven"_s, 42},
            {u"(3) Cure"_s, 42},
            {u"(3) Flickering Flame"_s, 42},
            {u"(3) Ground"_s, 42},
            {u"(3) Hearth"_s, 42},
            {u"(3) Hustle (Armor)"_s, 32},
            {u"(3) Hustle (Weapon)"_s, 206},
            {u"(3) Metamorphosis"_s, 42},
            {u"(5) Mist"_s, 27},
            {u"(3) Mosaic"_s, 12},
            {u"(6) Obsession"_s, 3},
            {u"(3) Pattern"_s, 12},
            {u"(3) Plague"_s, 48},
            {u"(3) Ritual"_s, 6},
            {u"(3) Temper"_s, 42},
            {u"(6) Unbending Will"_s, 6},
            {u"(2) Vigilance"_s, 67},
            {u"(3) Void"_s, 6},
            {u"(3) Wisdom"_s, 42},
        };
        // One row per new word, named by its label, with no classic count.
        for (const auto &[label, count] : added)
            QTest::newRow(qPrintable(label)) << label << -1 << count;
    }

    void bases()
    {
        QFETCH(QString, label);
        QFETCH(int, classic);
        QFETCH(int, resurrected);
        // The one-argument BasesFor is given only the record.
        QCOMPARE(static_cast<int>(BasesFor(Resurrected(label)).size()), resurrected);
        // Guarded because Word would abort for a label the classic edition lacks.
        if (classic >= 0) {
            const RuneWordRecord &book = Word(Edition::Classic, label);
            QCOMPARE(static_cast<int>(BasesFor(book).size()), classic);
        }
    }

    // Vigilance goes in every grimoire, voodoo head and auric shield, and in shields.
    void vigilanceTakesGrimoires()
    {
        // Counts Vigilance's bases by their base type code. 15 + 15 + 15 + 22 is 67, the total
        // that bases_data expects.
        QHash<QString, int> byType;
        for (const BaseFit &fit : BasesFor(Resurrected(u"(2) Vigilance"_s)))
            ++byType[fit.Base->Type];
        QCOMPARE(byType.value(u"grim"_s), 15);
        QCOMPARE(byType.value(u"head"_s), 15);
        QCOMPARE(byType.value(u"ashd"_s), 15);
        // The shield bases are typed "shie", although the word's item type code is "shld". No
        // "shld" key arises, and byType.size() of 4 confirms that.
        QCOMPARE(byType.value(u"shie"_s), 22);
        QCOMPARE(byType.size(), 4);
    }

    // What holds for every word of the remastered edition.
    void invariantsOverAll()
    {
        QSet<QString> labels;
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Resurrected)) {
            const char *name = qPrintable(record.Label);
            const QStringList runes = RuneNamesOf(record);
            // Starts at 0, so the loop leaves the highest level among the word's runes.
            int highest = 0;
            for (const QString &rune : runes) {
                QVERIFY2(RuneLevel(rune) >= 0, name);
                highest = std::max(highest, RuneLevel(rune));
            }
            // RunesOf and plannerStatuses index the rune counts by number - 1, so an entry of 0
            // would wrap the size_t index around.
            const std::vector<int> line = RuneLine(record);
            QVERIFY2(std::find(line.begin(), line.end(), 0) == line.end(), name);
            // The socket count must agree four ways: the names read from the rune line, RuneLine,
            // the label's count and SocketCount.
            const int sockets = static_cast<int>(runes.size());
            QCOMPARE(static_cast<int>(line.size()), sockets);
            QCOMPARE(SocketsOfLabel(record.Label), sockets);
            QCOMPARE(SocketCount(record), sockets);
            // Holy Thunder's +3 Holy Shock asks for that skill's level, 24.
            QCOMPARE(WordLevel(record), record.Label == u"(4) Holy Thunder"_s ? 24 : highest);
            // Every remastered word must fit at least one base.
            QVERIFY2(!BasesFor(record).empty(), name);
            QVERIFY2(record.GameEdition == Edition::Resurrected, name);
            QVERIFY2(!record.ItemTypes.isEmpty(), name);
            QVERIFY2(record.Kinds != ItemKinds(), name);
            QVERIFY2(!record.LadderOnly, name);
            // Labels and alias labels share one set. A label or alias clashing with any label or
            // alias seen before it fails, even across records.
            QVERIFY2(!labels.contains(record.Label), name);
            labels.insert(record.Label);
            if (!record.AliasLabel.isEmpty()) {
                QVERIFY2(!labels.contains(record.AliasLabel), name);
                labels.insert(record.AliasLabel);
            }
        }
        // The new words' level lines say the level the game asks for.
        for (const QString &label : kNewWords) {
            const RuneWordRecord &record = Resurrected(label);
            // For new words, the printed level line must match WordLevel. Mist's "67", for
            // example, matches CHAM's 67.
            QCOMPARE(record.RequiredLevel, QString::number(WordLevel(record)));
            QCOMPARE(record.Layout, WordLayout::Standard);
            QVERIFY(!record.Effects.isEmpty());
            // For "(3) Hustle (Weapon)": mid(4) is "Hustle (Weapon)", the section before " (" is
            // "Hustle", and mid(1, 1) is "3". The title must therefore start "Hustle (3 Socket ".
            // Only the first digit of the count is read.
            QVERIFY(record.Title.startsWith(label.mid(4).section(u" ("_s, 0, 0) + u" ("_s +
                                            label.mid(1, 1) + u" Socket "_s));
            for (const QString &line : record.Effects)
                QVERIFY2(!line.contains(u'{') && !line.contains(u'`'), qPrintable(line));
        }
    }

    // The ladder seasons of the latest remastered tables, and the text of their mark.
    void ladderSeasons()
    {
        // Words without seasons group under the empty string. Each group keeps edition order,
        // which the lists below are written in.
        QHash<QString, QStringList> byText;
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Resurrected))
            byText[LadderSeasonText(record)] << record.Label;
        // No classic record yields season text.
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Classic))
            QVERIFY2(LadderSeasonText(record).isEmpty(), qPrintable(record.Label));

        // Season ranges are written with an en dash.
        QCOMPARE(byText.value(u"Ladder only in seasons 1–2"_s),
                 (QStringList{u"(3) Flickering Flame"_s, u"(5) Mist"_s, u"(6) Obsession"_s,
                              u"(3) Pattern"_s, u"(3) Plague"_s, u"(6) Unbending Will"_s,
                              u"(3) Wisdom"_s}));
        QCOMPARE(byText.value(u"Ladder only from season 3"_s),
                 (QStringList{u"(3) Bulwark"_s, u"(3) Cure"_s, u"(3) Ground"_s, u"(3) Hearth"_s,
                              u"(3) Hustle (Armor)"_s, u"(3) Hustle (Weapon)"_s,
                              u"(3) Metamorphosis"_s, u"(3) Temper"_s}));
        QCOMPARE(byText.value(u"Ladder only in seasons 3–12"_s), QStringList{u"(3) Mosaic"_s});
        // 99 words, less the 7, 8 and 1 words in the three groups above, leaves 83 words without
        // seasons.
        QCOMPARE(byText.value(QString()).size(), 99 - 7 - 8 - 1);
        // Three season texts plus the empty one; no fifth text occurs.
        QCOMPARE(byText.size(), 4);

        // A bare record with its first and last season equal gives the singular form. The text is
        // thus built from the two season fields alone.
        RuneWordRecord oneSeason;
        oneSeason.FirstLadderSeason = 4;
        oneSeason.LastLadderSeason = 4;
        QCOMPARE(LadderSeasonText(oneSeason), u"Ladder only in season 4"_s);
    }

    // The planner's answers for new words: with nothing owned a word needs each of its runes.
    void plannerStatuses_data()
    {
        // nothingOwned is the status text when nothing is owned. missing is the expected count of
        // missing copies, one per rune in the line.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("nothingOwned");
        QTest::addColumn<int>("missing");
        // Runes are named from lowest to highest, not in the line's order. Mist's line starts with
        // CHAM, but its status starts with Ith.
        QTest::newRow("Mist: five runes")
            << u"(5) Mist"_s << u"Needs Ith, Thul, Shael, Gul, Cham"_s << 5;
        QTest::newRow("Vigilance: two runes") << u"(2) Vigilance"_s << u"Needs Dol, Gul"_s << 2;
        QTest::newRow("Obsession: six runes")
            << u"(6) Obsession"_s << u"Needs Nef, Io, Lum, Lem, Ist, Zod"_s << 6;
    }

    void plannerStatuses()
    {
        QFETCH(QString, label);
        QFETCH(QString, nothingOwned);
        QFETCH(int, missing);
        const RuneWordRecord &record = Resurrected(label);

        // With empty counts, every copy in the line is missing.
        const WordPlan none = PlanWord(record, RuneCounts{});
        QCOMPARE(none.Status, PlanStatus::Needs);
        QCOMPARE(none.MissingCopies, missing);
        QCOMPARE(PlanStatusText(none), nothingOwned);

        // Owning exactly one copy of each rune in the line makes the word ready.
        RuneCounts owned{};
        for (const int number : RuneLine(record))
            ++owned[static_cast<std::size_t>(number - 1)];
        const WordPlan all = PlanWord(record, owned);
        QCOMPARE(all.Status, PlanStatus::Ready);
        QCOMPARE(PlanStatusText(all), u"Ready"_s);

        // One rune short of it, with three of the rune below to spare: the cube makes it.
        const std::vector<int> line = RuneLine(record);
        // The lowest rune number in the line. The case is skipped when no rune lies below it
        // (number 1) or when that rune gives no recipe count.
        const int lowest = *std::min_element(line.begin(), line.end());
        if (lowest > 1 && Rune(lowest).RecipeRuneCount > 0) {
            RuneCounts shortOne = owned;
            // One copy of the lowest rune is removed. It is replaced by RecipeRuneCount copies of
            // the rune numbered just below it, at index lowest - 2.
            --shortOne[static_cast<std::size_t>(lowest - 1)];
            shortOne[static_cast<std::size_t>(lowest - 2)] += Rune(lowest).RecipeRuneCount;
            QCOMPARE(PlanWord(record, shortOne).Status, PlanStatus::Cube);
        }
    }

    // The planner plans each edition's own words, in the edition's order; a word's plan in the
    // list is its plan alone, at its place in its edition.
    void planAllOfEachEdition_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Classic") << Edition::Classic;
        QTest::newRow("Resurrected") << Edition::Resurrected;
    }

    void planAllOfEachEdition()
    {
        QFETCH(Edition, edition);
        const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
        // The runes of three classic words, summed together. They are looked up in the classic
        // edition, where all three labels exist.
        const RuneCounts owned =
            RunesOf({u"(2) Rhyme"_s, u"(3) Enigma"_s, u"(4) Spirit"_s}, Edition::Classic);
        // PlanAll gives one plan per record of the edition, in the edition's order.
        const std::vector<WordPlan> plans = PlanAll(owned, edition);
        QCOMPARE(plans.size(), records.size());
        for (std::size_t place = 0; place < records.size(); ++place) {
            const WordPlan &plan = plans[place];
            // Each plan points into the edition's own vector, and its Place is its index there.
            QCOMPARE(plan.Word, &records[place]);
            QCOMPARE(plan.Place, static_cast<int>(place));
            // Planning a word on its own must give the same place, status text and detail text as
            // the plan in the full list.
            const WordPlan alone = PlanWord(records[place], owned);
            QCOMPARE(alone.Place, plan.Place);
            QCOMPARE(PlanStatusText(alone), PlanStatusText(plan));
            QCOMPARE(PlanDetailText(alone), PlanDetailText(plan));
        }
        // The classic edition's plans are those of the book's own records.
        const std::vector<WordPlan> book = PlanAll(owned, Edition::Classic);
        QCOMPARE(book.size(), std::size_t{79});
        QCOMPARE(book.front().Word, &AllRuneWords().front());
    }

    // The planner's list in each edition: the same runes and filter list the remastered
    // edition's own words among the classic ones, ready words first.
    void plannerListOfEachEdition_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("search");
        QTest::addColumn<WordKind>("kind");
        QTest::addColumn<int>("sockets");
        QTest::addColumn<QStringList>("rows");
        // Without Eth, Rhyme and Splendor are not ready.
        QTest::newRow("Classic: 2-socket shields")
            << Edition::Classic << QString() << WordKind::Shields << 2
            << QStringList{u"(2) Rhyme: Needs Eth"_s, u"(2) Splendor: Needs Eth, Lum"_s};
        // Owning Dol and Gul makes Vigilance ready, and ready rows come first, ahead of Rhyme.
        QTest::newRow("Resurrected: 2-socket shields")
            << Edition::Resurrected << QString() << WordKind::Shields << 2
            << QStringList{u"(2) Vigilance: Ready"_s, u"(2) Rhyme: Needs Eth"_s,
                           u"(2) Splendor: Needs Eth, Lum"_s};
        QTest::newRow("Classic: 3-socket weapons with Shael")
            << Edition::Classic << u"shael"_s << WordKind::Weapons << 3
            << QStringList{u"(3) Crescent Moon: Needs Tir"_s, u"(3) Melody: Needs Nef, Ko"_s};
        // Cham, Shael and Um complete the finished Plague, which is listed first as ready. The
        // classic Plague's line has no Shael, so the search leaves it out of the classic row.
        QTest::newRow("Resurrected: Cham, Shael and Um make Plague")
            << Edition::Resurrected << u"shael"_s << WordKind::Weapons << 3
            << QStringList{u"(3) Plague: Ready"_s, u"(3) Crescent Moon: Needs Tir"_s,
                           u"(3) Hustle (Weapon): Needs Eld, Ko"_s, u"(3) Melody: Needs Nef, Ko"_s,
                           u"(3) Ritual: Needs Amn, Ohm"_s};
        // Cham, Shael and Gul are already owned, so Mist needs only Ith and Thul.
        QTest::newRow("Resurrected: 5-socket weapons with Shael")
            << Edition::Resurrected << u"shael"_s << WordKind::Weapons << 5
            << QStringList{u"(5) Mist: Needs Ith, Thul"_s};
    }

    void plannerListOfEachEdition()
    {
        QFETCH(Edition, edition);
        QFETCH(QString, search);
        QFETCH(WordKind, kind);
        QFETCH(int, sockets);
        QFETCH(QStringList, rows);
        RuneCounts owned{};
        // One copy of each rune, found by its mixed-case name.
        for (const QString &rune : {u"Dol"_s, u"Gul"_s, u"Cham"_s, u"Shael"_s, u"Um"_s})
            ++owned[static_cast<std::size_t>(RuneNumber(rune) - 1)];
        // The rows are joined into one string, so a failure shows both whole lists, order
        // included.
        QCOMPARE(PlannerList(edition, owned, WordFilter{search, kind, sockets}).join(u" | "_s),
                 rows.join(u" | "_s));
    }

    // The level filter in each edition: the words up to the level, the new ones by the level
    // the game asks for them (Pattern 23, Authority 29, Hustle 39).
    void levelFilterOfEachEdition_data()
    {
        // among and notAmong are spot checks. The full expectation is derived from WordLevel in
        // the test itself.
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("among");
        QTest::addColumn<QStringList>("notAmong");
        // Pattern is not among the classic words because the classic edition has no Pattern at
        // all. Myth and Holy Thunder are classic words above level 23.
        QTest::newRow("Classic: up to 23")
            << Edition::Classic << 23 << QStringList{u"(2) Steel"_s, u"(2) Leaf"_s}
            << QStringList{u"(3) Pattern"_s, u"(3) Myth"_s, u"(4) Holy Thunder"_s};
        QTest::newRow("Resurrected: up to 23")
            << Edition::Resurrected << 23 << QStringList{u"(2) Steel"_s, u"(3) Pattern"_s}
            << QStringList{u"(3) Authority"_s, u"(3) Myth"_s};
        // Pattern's level is 23, so it is listed at 23 but not at 22; the limit is inclusive.
        QTest::newRow("Resurrected: up to 22")
            << Edition::Resurrected << 22 << QStringList{u"(2) Steel"_s}
            << QStringList{u"(3) Pattern"_s, u"(4) Holy Thunder"_s};
        QTest::newRow("Resurrected: up to 39")
            << Edition::Resurrected << 39
            << QStringList{u"(3) Authority"_s, u"(3) Hustle (Armor)"_s, u"(3) Hustle (Weapon)"_s}
            << QStringList{u"(3) Flickering Flame"_s, u"(2) Vigilance"_s};
    }

    void levelFilterOfEachEdition()
    {
        QFETCH(Edition, edition);
        QFETCH(int, level);
        QFETCH(QStringList, among);
        QFETCH(QStringList, notAmong);
        // Only the level is set; the search, kind and sockets keep their defaults.
        WordFilter filter;
        filter.Level = level;
        QStringList expected;
        for (const RuneWordRecord &record : EditionRuneWords(edition)) {
            if (WordLevel(record) <= level)
                expected << record.Label;
        }
        QStringList listed;
        // With nothing owned, every word up to the level must still be listed, as the full
        // comparison below shows. section recovers the label from each "label: status" row.
        for (const QString &row : PlannerList(edition, RuneCounts{}, filter))
            listed << row.section(u": "_s, 0, 0);
        for (const QString &label : among)
            QVERIFY2(listed.contains(label), qPrintable(label));
        for (const QString &label : notAmong)
            QVERIFY2(!listed.contains(label), qPrintable(label));
        // Both lists are sorted because the planner's list puts ready words first, not in edition
        // order.
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }

    // The search through base names looks in the bases of the word's own edition: a Monarch
    // carries Vigilance in the remastered edition only, a Hydra Bow Insight and Mist, a Codex
    // (a grimoire, of the remastered tables alone) Vigilance and no classic word.
    void searchThroughEachEditionsBases_data()
    {
        // among and notAmong spot-check the model. The full expectation comes from FoundBy.
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("among");
        QTest::addColumn<QStringList>("notAmong");
        QTest::newRow("Classic: monarch")
            << Edition::Classic << u"monarch"_s
            << QStringList{u"(4) Spirit"_s, u"(2) Rhyme"_s, u"(3) Dream"_s}
            << QStringList{u"(4) Exile"_s, u"(3) Enigma"_s};
        QTest::newRow("Resurrected: monarch")
            << Edition::Resurrected << u"monarch"_s
            << QStringList{u"(4) Spirit"_s, u"(2) Rhyme"_s, u"(3) Dream"_s, u"(2) Vigilance"_s}
            << QStringList{u"(4) Exile"_s, u"(3) Enigma"_s, u"(3) Flickering Flame"_s};
        // The classic Insight lacks missile weapons, so a Hydra Bow does not carry it.
        QTest::newRow("Classic: hydra bow")
            << Edition::Classic << u"hydra bow"_s << QStringList{u"(3) Edge"_s}
            << QStringList{u"(4) Insight"_s};
        QTest::newRow("Resurrected: hydra bow")
            << Edition::Resurrected << u"hydra bow"_s
            << QStringList{u"(3) Edge"_s, u"(4) Insight"_s, u"(5) Mist"_s, u"(3) Hustle (Weapon)"_s}
            << QStringList{u"(4) Spirit"_s};
        // The classic tables have no grimoires, so "codex" finds nothing there.
        QTest::newRow("Classic: codex")
            << Edition::Classic << u"codex"_s << QStringList() << QStringList{u"(2) Rhyme"_s};
        QTest::newRow("Resurrected: codex") << Edition::Resurrected << u"codex"_s
                                            << QStringList{u"(2) Vigilance"_s} << QStringList();
    }

    void searchThroughEachEditionsBases()
    {
        QFETCH(Edition, edition);
        QFETCH(QString, search);
        QFETCH(QStringList, among);
        QFETCH(QStringList, notAmong);
        // The search is split on single spaces. "hydra bow" becomes two terms, and both must occur
        // in one base name or in the word's own texts.
        const QStringList terms = search.split(u' ');
        QStringList expected;
        QStringList listed;
        for (const RuneWordRecord &record : EditionRuneWords(edition)) {
            if (FoundBy(record, edition, terms))
                expected << record.Label;
            if (MatchesSearch(record, search))
                listed << record.Label;
        }
        // MatchesSearch must agree with the FoundBy model word for word, in edition order.
        QCOMPARE(listed, expected);
        for (const QString &label : among)
            QVERIFY2(listed.contains(label), qPrintable(label));
        for (const QString &label : notAmong)
            QVERIFY2(!listed.contains(label), qPrintable(label));
        // An empty among list means the search must find no word at all.
        if (among.isEmpty())
            QCOMPARE(listed, QStringList());
        // The planner's list lists the same words.
        QStringList rows;
        // Only the search is set. The planner's rows are sorted before comparing because of the
        // ready-first order.
        for (const QString &row : PlannerList(edition, RuneCounts{}, WordFilter{search}))
            rows << row.section(u": "_s, 0, 0);
        rows.sort();
        expected.sort();
        QCOMPARE(rows, expected);
    }

    // The ladder mark of each edition: the book's 23 ladder-only words in the classic one, the
    // words with ladder seasons in the remastered one, where the classic 23 carry none.
    void ladderMarkOfEachEdition()
    {
        // The one mark text the classic edition uses for every ladder-only word.
        const QString bookText = u"Ladder only: a single-player game cannot make it"_s;
        QStringList classicMarked;
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Classic)) {
            // In the classic edition, the mark follows the book's ladder flag alone.
            QCOMPARE(IsLadderOnly(record), record.LadderOnly);
            QCOMPARE(LadderMarkText(record), record.LadderOnly ? bookText : QString());
            if (IsLadderOnly(record))
                classicMarked << record.Label;
        }
        // The book has 23 ladder-only words.
        QCOMPARE(classicMarked.size(), 23);
        QStringList marked;
        for (const RuneWordRecord &record : EditionRuneWords(Edition::Resurrected)) {
            // In the remastered edition, the mark is the season text. A word is ladder-only
            // exactly when that text is not empty.
            QCOMPARE(LadderMarkText(record), LadderSeasonText(record));
            QCOMPARE(IsLadderOnly(record), !LadderSeasonText(record).isEmpty());
            if (IsLadderOnly(record))
                marked << record.Label;
        }
        // 16 is the 7, 8 and 1 words of the three season groups that ladderSeasons checks.
        QCOMPARE(marked.size(), 16);
        // None of the book's 23 ladder-only words carries a mark in the remastered edition.
        for (const QString &label : classicMarked)
            QVERIFY2(!marked.contains(label), qPrintable(label));
        QCOMPARE(LadderMarkText(Resurrected(u"(3) Flickering Flame"_s)),
                 u"Ladder only in seasons 1–2"_s);
        QCOMPARE(LadderMarkText(Resurrected(u"(3) Hustle (Weapon)"_s)),
                 u"Ladder only from season 3"_s);
        // Spirit shows both sides: no mark in the remastered edition, the book's mark in the
        // classic one.
        QCOMPARE(LadderMarkText(Resurrected(u"(4) Spirit"_s)), QString());
        QCOMPARE(LadderMarkText(Word(Edition::Classic, u"(4) Spirit"_s)), bookText);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestEditions)
#include "tst_editions.moc"
