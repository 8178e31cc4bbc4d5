// The rune planner without windows: the rune lines, what the owned runes make of each word (at
// once, through the cube, or not), the texts for it, the planner's order, the ladder-only words,
// and the search and filters of the planner's list.
#include "testsupport.h"

#include "planner/modBases.h"
#include "planner/modPlanner.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

// Registering WordKind as a metatype lets the data functions use it as a QTest column type and
// lets QFETCH read it back.
Q_DECLARE_METATYPE(WordKind)

namespace {

// The rune called exactly so, or 0.
int RuneNamed(const QString &name)
{
    // A linear search over the whole rune catalogue; the comparison is exact, so case matters and
    // a name with stray spaces finds nothing.
    for (const RuneEntry &rune : AllRunes()) {
        if (rune.Name == name)
            return rune.Number;
    }
    // The warning is logged before 0 is returned, so a misspelled fixture name shows up in the
    // output instead of passing as no rune. Owned then skips that item.
    qWarning("no rune %s", qPrintable(name));
    return 0;
}

// Owned runes written as the planner writes them: "Jah, Ith, 2 Sur".
RuneCounts Owned(const QString &text)
{
    // Value-initialised, so every count starts at zero; an empty text such as the "no runes at
    // all" row therefore yields no runes.
    RuneCounts counts{};
    // SkipEmptyParts makes an empty or null string produce no items at all, rather than one empty
    // item with an empty name.
    for (const QString &item : text.split(u", "_s, Qt::SkipEmptyParts)) {
        // Each item is "<count> <name>" or just "<name>". "2 Sur" splits into ["2", "Sur"]; "Jah"
        // splits into ["Jah"].
        const QStringList parts = item.split(u' ');
        // The name is always the last part, so a count in front never disturbs the lookup.
        const int number = RuneNamed(parts.last());
        // Counts are indexed by rune number minus one. Using += lets a name given twice add up.
        // toInt keeps a sign, so "-2 Jah" stores -2; the plan rows rely on the planner treating
        // that as none.
        if (number > 0)
            counts[static_cast<std::size_t>(number - 1)] += parts.size() > 1 ? parts[0].toInt() : 1;
    }
    return counts;
}

// Every rune gets the same count; the tests use 0 for an empty hoard and MaxOwnedRunes for a full
// one.
RuneCounts OfEach(int count)
{
    RuneCounts counts;
    counts.fill(count);
    return counts;
}

// The reference points into the catalogue itself, which lets tests compare a plan's Word pointer
// with &Word(label).
const RuneWordRecord &Word(const QString &label)
{
    // FindByLabel also finds a word by its second label: the wordLevel row "(3) Law Bringer"
    // reaches the record whose Label is "(3) Lawbringer".
    const RuneWordRecord *record = FindByLabel(label);
    // qFatal aborts the whole run, because a label missing from a data table means the fixture
    // itself is wrong, not the code under test.
    if (!record)
        qFatal("no rune word %s", qPrintable(label));
    return *record;
}

// The rune names of a word's rune line, upper case, read without the planner.
QStringList RuneNamesOf(const RuneWordRecord &record)
{
    // Splitting on '-' and trimming each piece makes "JAH - ITH - BER" and "Jah-Ith-Ber" give the
    // same names, so planner output can be checked against a second, independent reading.
    QStringList names;
    for (const QString &name : record.Runes.split(u'-'))
        names << name.trimmed().toUpper();
    return names;
}

// A planner list of runes ("Ber, 2 Jah") as one upper-case name per copy.
QStringList Copies(const QString &list)
{
    // "Ber, 2 Jah" becomes BER, JAH, JAH, which turns a "Needs" list with counts into something
    // comparable, once sorted, with a word's rune names.
    QStringList names;
    for (const QString &item : list.split(u", "_s)) {
        const QStringList parts = item.split(u' ');
        // A bare name counts once; a leading number repeats the name that many times.
        const int count = parts.size() > 1 ? parts[0].toInt() : 1;
        for (int i = 0; i < count; ++i)
            names << parts.last().toUpper();
    }
    return names;
}

// The list is taken by value, so the caller's list keeps its order. It is used wherever two lists
// should hold the same words in any order.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// The labels come back in catalogue order, so any expected list compared with this one must be
// written in that order.
QStringList LabelsMatching(const WordFilter &filter)
{
    QStringList labels;
    for (const RuneWordRecord &record : AllRuneWords()) {
        if (Matches(record, filter))
            labels << record.Label;
    }
    return labels;
}

// A set, because it is compared with a list read from a different source whose order means nothing
// here.
QSet<QString> LabelsOfKind(WordKind kind)
{
    QSet<QString> labels;
    for (const RuneWordRecord &record : AllRuneWords()) {
        if (IsKind(record, kind))
            labels.insert(record.Label);
    }
    return labels;
}

// The words of a rune word list, by their own label; empty entries are separators.
QSet<QString> LabelsOfList(const QString &sortEntry)
{
    QSet<QString> labels;
    // sortEntry names one of the catalogue's lists, such as "Sorted By: Armor"; the result is
    // dereferenced as that list's entries.
    for (const QString &entry : *WordListFor(sortEntry)) {
        if (entry.isEmpty())
            continue;
        // Looking each entry up and storing record->Label makes an entry spelled by a second label
        // count under the same name that LabelsOfKind uses.
        const RuneWordRecord *record = FindByLabel(entry);
        if (!record)
            qWarning("no rune word %s", qPrintable(entry));
        else
            labels.insert(record->Label);
    }
    return labels;
}

// Does a cube plan's recipes, lowest first, on the owned runes and checks that no count drops
// below zero on the way and that the word's runes are all there at the end.
bool CubingWorks(const WordPlan &plan, const RuneCounts &owned)
{
    // Work on a copy, so the caller's counts stay as they were for the next plan.
    RuneCounts have = owned;
    // Rune 1 has no recipe that makes it, so the loop starts at 2. Going upward means a rune made
    // in one step is already in hand when the next step consumes it.
    for (int number = 2; number <= RuneCount; ++number) {
        const auto i = static_cast<std::size_t>(number - 1);
        // Each transmute into rune `number` consumes RecipeRuneCount of the rune just below it.
        // For "Jah, Ith, 4 Lo" on Enigma: two Sur from Lo take 4 Lo and give 2 Sur; then one Ber
        // takes those 2 Sur.
        have[i - 1] -= plan.Transmutes[i] * Rune(number).RecipeRuneCount;
        have[i] += plan.Transmutes[i];
        // Only the lower rune can go negative in this step, since the upper one only gains. Gems
        // are not tracked here.
        if (have[i - 1] < 0)
            return false;
    }
    // Repeats count: Last Wish's line holds Jah three times, so taken[Jah] is 3.
    RuneCounts taken{};
    for (const int number : RuneLine(*plan.Word))
        ++taken[static_cast<std::size_t>(number - 1)];
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // After all recipes, every rune the word uses must be in hand in full; a ready plan with
        // no transmutes passes only if the owned runes already cover it.
        if (have[i] < taken[i])
            return false;
    }
    return true;
}

// The level each word asks for in the game's tables (Holy Thunder: its real level, above the
// table's 21), by the word's label.
const std::vector<std::pair<QString, int>> &GameLevels()
{
    // Built once on first call and shared by every caller. The labels go through Word, so each one
    // must be a spelling FindByLabel accepts; "(3) Law Bringer" and "(4) Voice of Reason" differ
    // from the Label text listed in ladderOnlyWords.
    static const std::vector<std::pair<QString, int>> levels{
        {u"(3) Ancient's Pledge"_s, 21},
        {u"(5) Beast"_s, 63},
        {u"(3) Black"_s, 35},
        {u"(3) Bone"_s, 47},
        {u"(4) Bramble"_s, 61},
        {u"(4) Brand"_s, 65},
        {u"(6) Breath Of The Dying"_s, 69},
        {u"(5) Call To Arms"_s, 57},
        {u"(3) Chaos"_s, 57},
        {u"(4) Chains Of Honor"_s, 63},
        {u"(3) Crescent Moon"_s, 47},
        {u"(5) Death"_s, 55},
        {u"(3) Delirium"_s, 51},
        {u"(5) Destruction"_s, 65},
        {u"(5) Doom"_s, 67},
        {u"(3) Dragon"_s, 61},
        {u"(3) Dream"_s, 65},
        {u"(3) Duress"_s, 47},
        {u"(3) Edge"_s, 25},
        {u"(3) Enigma"_s, 65},
        {u"(3) Enlightenment"_s, 45},
        {u"(5) Eternity"_s, 63},
        {u"(4) Exile"_s, 57},
        {u"(4) Faith"_s, 65},
        {u"(4) Famine"_s, 65},
        {u"(4) Fortitude"_s, 59},
        {u"(3) Fury"_s, 65},
        {u"(3) Gloom"_s, 47},
        {u"(5) Grief"_s, 59},
        {u"(4) Hand Of Justice"_s, 67},
        {u"(4) Harmony"_s, 39},
        {u"(4) Heart Of The Oak"_s, 55},
        {u"(4) Holy Thunder"_s, 24},
        {u"(5) Honor"_s, 27},
        {u"(4) Ice"_s, 65},
        {u"(4) Infinity"_s, 63},
        {u"(4) Insight"_s, 27},
        {u"(3) King's Grace"_s, 25},
        {u"(4) Kingslayer"_s, 53},
        {u"(6) Last Wish"_s, 65},
        {u"(3) Law Bringer"_s, 43},
        {u"(2) Leaf"_s, 19},
        {u"(3) Lion Heart"_s, 41},
        {u"(2) Lore"_s, 27},
        {u"(3) Malice"_s, 15},
        {u"(3) Melody"_s, 39},
        {u"(4) Memory"_s, 37},
        {u"(3) Myth"_s, 25},
        {u"(2) Nadir"_s, 13},
        {u"(4) Oath"_s, 49},
        {u"(5) Obedience"_s, 41},
        {u"(4) Passion"_s, 43},
        {u"(3) Peace"_s, 29},
        {u"(4) Phoenix"_s, 65},
        {u"(3) Plague"_s, 67},
        {u"(4) Pride"_s, 67},
        {u"(3) Principal"_s, 53},
        {u"(2) Prudence"_s, 49},
        {u"(3) Radiance"_s, 27},
        {u"(3) Rain"_s, 49},
        {u"(2) Rhyme"_s, 29},
        {u"(4) Rift"_s, 53},
        {u"(3) Sanctuary"_s, 49},
        {u"(6) Silence"_s, 55},
        {u"(2) Smoke"_s, 37},
        {u"(4) Spirit"_s, 25},
        {u"(2) Splendor"_s, 37},
        {u"(2) Stealth"_s, 17},
        {u"(2) Steel"_s, 13},
        {u"(4) Stone"_s, 47},
        {u"(2) Strength"_s, 25},
        {u"(3) Treachery"_s, 43},
        {u"(3) Venom"_s, 49},
        {u"(4) Voice of Reason"_s, 43},
        {u"(3) Wealth"_s, 43},
        {u"(2) White"_s, 35},
        {u"(2) Wind"_s, 61},
        {u"(4) Wrath"_s, 63},
        {u"(2) Zephyr"_s, 21},
    };
    return levels;
}

// Whether a classic base of that exact name can carry the word.
bool Fits(const RuneWordRecord &record, const QString &baseName)
{
    // BasesFor lists the bases that can carry the word; a match needs the base's exact name, with
    // case and spacing as written.
    const std::vector<BaseFit> fits = BasesFor(record);
    return std::any_of(fits.begin(), fits.end(),
                       [&baseName](const BaseFit &fit) { return fit.Base->Name == baseName; });
}

// Whether each term is in the word's own texts: its labels and its information text.
bool TextsHoldAll(const RuneWordRecord &record, const QStringList &terms)
{
    // Newlines between the texts keep one term from matching across the end of one text and the
    // start of the next. A term holds no newline because the caller splits a simplified search on
    // spaces.
    const QString texts = record.Label + u'\n' + record.AliasLabel + u'\n' + InfoText(record);
    // Every term must appear somewhere in the joined texts, case ignored, though different terms
    // may appear in different texts.
    return std::all_of(terms.begin(), terms.end(), [&texts](const QString &term) {
        return texts.contains(term, Qt::CaseInsensitive);
    });
}

} // namespace

// QtTest runs each private slot as a test function; a slot named X_data supplies the rows for slot
// X.
class TestPlannerCatalogue : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so the warning setting holds in every test,
    // including qWarning calls from the helpers above.
    void init() { FailOnWarnings(); }

    // Two rows take real catalogue lines; the other two are hand-written to probe case, spacing
    // and an unknown name.
    void runeLine_data()
    {
        QTest::addColumn<QString>("runes");
        QTest::addColumn<QList<int>>("numbers");
        // Jah is rune 31, and it appears three times in the expected numbers, so RuneLine must
        // keep repeats in place rather than merging them.
        QTest::newRow("Last Wish: Jah three times")
            << Word(u"(6) Last Wish"_s).Runes << QList<int>{31, 23, 31, 29, 31, 30};
        QTest::newRow("Dragon: no space before a dash")
            << Word(u"(3) Dragon"_s).Runes << QList<int>{29, 28, 12};
        // Case and uneven spacing around the dashes are ignored: "jah-  ith -Ber" still gives Jah,
        // Ith, Ber as 31, 6, 30.
        QTest::newRow("mixed case and spacing") << u"jah-  ith -Ber"_s << QList<int>{31, 6, 30};
        // An unknown name becomes 0 in its own slot, so the line keeps its length and the runes
        // after it keep their places.
        QTest::newRow("a name that is no rune") << u"JAH - JAHH - EL"_s << QList<int>{31, 0, 1};
    }

    void runeLine()
    {
        QFETCH(QString, runes);
        QFETCH(QList<int>, numbers);
        // A bare record with only Runes set, which shows that RuneLine reads that field and
        // nothing else.
        RuneWordRecord record;
        record.Runes = runes;
        const std::vector<int> line = RuneLine(record);
        // Converted to QList so QCOMPARE can print both sides when they differ.
        QCOMPARE(QList<int>(line.begin(), line.end()), numbers);
    }

    // Every word's rune line names known runes, as many as the sockets its label gives.
    void everyRuneLineFitsItsSockets()
    {
        // A 0 anywhere would mean a name RuneLine could not read; the length must match the socket
        // count SocketCount gives for the word.
        for (const RuneWordRecord &record : AllRuneWords()) {
            const std::vector<int> line = RuneLine(record);
            QVERIFY2(std::find(line.begin(), line.end(), 0) == line.end(),
                     qPrintable(record.Label));
            QCOMPARE(static_cast<int>(line.size()), SocketCount(record));
        }
    }

    // owned uses Owned's format; status is the one-line text and detail the multi-line text, whose
    // lines are joined by "\r\n".
    void plan_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("owned");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");

        QTest::newRow("every rune owned")
            << u"(3) Enigma"_s << u"Jah, Ith, Ber"_s << u"Ready"_s << u"You have every rune."_s;
        QTest::newRow("repeats: three Jah for Last Wish")
            << u"(6) Last Wish"_s << u"3 Jah, Mal, Sur, Ber"_s << u"Ready"_s
            << u"You have every rune."_s;
        // Last Wish takes three Jah. With two owned and no spare higher rune to cube, exactly one
        // Jah is missing.
        QTest::newRow("repeats: two Jah are one short")
            << u"(6) Last Wish"_s << u"2 Jah, Mal, Sur, Ber"_s << u"Needs Jah"_s
            << u"Missing: Jah\r\n"
               u"No cube path makes Jah from your spare runes."_s;
        QTest::newRow("repeats: missing copies counted")
            << u"(6) Last Wish"_s << u"Jah, Mal, Sur"_s << u"Needs Ber, 2 Jah"_s
            << u"Missing: Ber, 2 Jah\r\n"
               u"No cube path makes Ber from your spare runes.\r\n"
               u"No cube path makes 2 Jah from your spare runes."_s;
        // Five Ber: one goes to the word, four are spare, and two Ber per Jah make the two missing
        // Jah.
        QTest::newRow("repeats: two Jah cubed")
            << u"(6) Last Wish"_s << u"Jah, Mal, Sur, 5 Ber"_s
            << u"Cube: 2 Jah from 4 Ber + 2 Flawless Sapphire"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Ber + Flawless Sapphire into Jah (2 times)"_s;
        // Eternity uses one Sur itself, so of two owned only one is spare. One is below the two
        // that a Ber recipe takes.
        QTest::newRow("own Sur kept: one of two is spare")
            << u"(5) Eternity"_s << u"Amn, Ist, Sol, 2 Sur"_s << u"Needs Ber"_s
            << u"Missing: Ber\r\n"
               u"No cube path makes Ber from your spare runes."_s;
        QTest::newRow("own Sur kept: two of three are spare")
            << u"(5) Eternity"_s << u"Amn, Ist, Sol, 3 Sur"_s
            << u"Cube: Ber from 2 Sur + Flawless Amethyst"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber"_s;
        // Steel uses one El, leaving 8 spare. Three El per Eld give 2 Eld, one short of the 3 Eld
        // that a Tir needs.
        QTest::newRow("own El kept: eight spare make no Tir")
            << u"(2) Steel"_s << u"9 El"_s << u"Needs Tir"_s
            << u"Missing: Tir\r\n"
               u"No cube path makes Tir from your spare runes."_s;
        // With 10 El, 9 are spare: 9 / 3 = 3 Eld, and 3 Eld make 1 Tir.
        QTest::newRow("three-rune steps without a gem")
            << u"(2) Steel"_s << u"10 El"_s << u"Cube: Tir from 9 El"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 3 El into Eld (3 times)\r\n"
               u"Cube 3 Eld into Tir"_s;
        QTest::newRow("three-rune step with a gem")
            << u"(2) Strength"_s << u"Tir, 3 Thul"_s << u"Cube: Amn from 3 Thul + Chipped Topaz"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 3 Thul + Chipped Topaz into Amn"_s;
        QTest::newRow("two-rune step with a gem") << u"(3) Enigma"_s << u"Jah, Ith, 2 Sur"_s
                                                  << u"Cube: Ber from 2 Sur + Flawless Amethyst"_s
                                                  << u"Cube from your spare runes:\r\n"
                                                     u"Cube 2 Sur + Flawless Amethyst into Ber"_s;
        // 4 Lo make 2 Sur, and 2 Sur make 1 Ber. The steps are listed lowest rune first.
        QTest::newRow("two steps from one starting rune")
            << u"(3) Enigma"_s << u"Jah, Ith, 4 Lo"_s
            << u"Cube: Ber from 4 Lo + 2 Flawless Topaz + Flawless Amethyst"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Lo + Flawless Topaz into Sur (2 times)\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber"_s;
        // One owned Sur plus one cubed from 2 Lo gives the 2 Sur a Ber needs; the status lists
        // both starting runes.
        QTest::newRow("two steps from two starting runes")
            << u"(3) Enigma"_s << u"Jah, Ith, Sur, 2 Lo"_s
            << u"Cube: Ber from 2 Lo, 1 Sur + Flawless Topaz + Flawless Amethyst"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Lo + Flawless Topaz into Sur\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber"_s;
        // Bone's line is Sol, Um, Um. 12 Lem / 3 = 4 Pul, and 4 Pul / 2 = 2 Um.
        QTest::newRow("three-rune step, then two-rune step")
            << u"(3) Bone"_s << u"Sol, 12 Lem"_s
            << u"Cube: 2 Um from 12 Lem + 4 Flawed Emerald + 2 Flawed Diamond"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 3 Lem + Flawed Emerald into Pul (4 times)\r\n"
               u"Cube 2 Pul + Flawed Diamond into Um (2 times)"_s;
        // With 11 Lem, 3 Pul make only 1 Um, so both Um are reported missing rather than just one.
        QTest::newRow("one rune short over two steps")
            << u"(3) Bone"_s << u"Sol, 11 Lem"_s << u"Needs 2 Um"_s
            << u"Missing: 2 Um\r\n"
               u"No cube path makes 2 Um from your spare runes."_s;
        // Ber alone takes 2 Sur; Jah takes 2 Ber, so 4 Sur. Both together take 6, exactly what is
        // owned.
        QTest::newRow("shared spare runes: enough for both")
            << u"(3) Enigma"_s << u"Ith, 6 Sur"_s
            << u"Cube: Ber, Jah from 6 Sur + 3 Flawless Amethyst + Flawless Sapphire"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber (3 times)\r\n"
               u"Cube 2 Ber + Flawless Sapphire into Jah"_s;
        // With 4 Sur each missing rune can be cubed alone but not both, so each path is shown and
        // then the closing line says they cannot all be made at once.
        QTest::newRow("shared spare runes: each alone, not both")
            << u"(3) Enigma"_s << u"Ith, 4 Sur"_s << u"Needs Ber, Jah"_s
            << u"Missing: Ber, Jah\r\n"
               u"Ber: cube 2 Sur + Flawless Amethyst into Ber\r\n"
               u"Jah: cube 2 Sur + Flawless Amethyst into Ber (2 times), then "
               u"2 Ber + Flawless Sapphire into Jah\r\n"
               u"Your spare runes cannot make them all at once."_s;
        QTest::newRow("shared spare runes: one alone, the other not")
            << u"(3) Enigma"_s << u"Ith, 2 Sur"_s << u"Needs Ber, Jah"_s
            << u"Missing: Ber, Jah\r\n"
               u"Ber: cube 2 Sur + Flawless Amethyst into Ber\r\n"
               u"No cube path makes Jah from your spare runes."_s;
        // The missing runes are listed by rising rune number (Ith 6, Ber 30, Jah 31), not in the
        // word's rune order.
        QTest::newRow("no runes at all") << u"(3) Enigma"_s << QString() << u"Needs Ith, Ber, Jah"_s
                                         << u"Missing: Ith, Ber, Jah\r\n"
                                            u"No cube path makes Ith from your spare runes.\r\n"
                                            u"No cube path makes Ber from your spare runes.\r\n"
                                            u"No cube path makes Jah from your spare runes."_s;
        // Zod is spare, since Jah is already owned three times, but recipes only climb upward, so
        // it cannot become Ber.
        QTest::newRow("higher runes are not cubed down")
            << u"(3) Enigma"_s << u"3 Jah, Ith, 4 Zod"_s << u"Needs Ber"_s
            << u"Missing: Ber\r\n"
               u"No cube path makes Ber from your spare runes."_s;
        QTest::newRow("no recipe makes El") << u"(2) Steel"_s << u"Tir, 5 Eld"_s << u"Needs El"_s
                                            << u"Missing: El\r\n"
                                               u"No cube path makes El from your spare runes."_s;
        // -2 Jah is treated as no Jah, which leaves this row the same as "Ith, 6 Sur".
        QTest::newRow("a count below 0 counts as none")
            << u"(3) Enigma"_s << u"-2 Jah, Ith, 6 Sur"_s
            << u"Cube: Ber, Jah from 6 Sur + 3 Flawless Amethyst + Flawless Sapphire"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber (3 times)\r\n"
               u"Cube 2 Ber + Flawless Sapphire into Jah"_s;
        // 400 is read as 99, and 99 Lum do not reach two Um; the row checks the cap, not the
        // arithmetic of an uncapped count.
        QTest::newRow("a count above 99 counts as 99")
            << u"(3) Bone"_s << u"Sol, 400 Lum"_s << u"Needs 2 Um"_s
            << u"Missing: 2 Um\r\n"
               u"No cube path makes 2 Um from your spare runes."_s;
    }

    void plan()
    {
        QFETCH(QString, label);
        QFETCH(QString, owned);
        QFETCH(QString, status);
        QFETCH(QString, detail);
        const RuneWordRecord &record = Word(label);
        // plan.Place is the word's index in PlanAll's result, which the second half of this test
        // relies on.
        const WordPlan plan = PlanWord(record, Owned(owned));
        QCOMPARE(PlanStatusText(plan), status);
        QCOMPARE(PlanDetailText(plan), detail);

        // The same word's plan among all words is the same plan.
        const std::vector<WordPlan> all = PlanAll(Owned(owned), Edition::Classic);
        // at() throws rather than reading past the end if Place is out of range.
        const WordPlan &inAll = all.at(static_cast<std::size_t>(plan.Place));
        QCOMPARE(inAll.Word, &record);
        QCOMPARE(PlanStatusText(inAll), status);
        QCOMPARE(PlanDetailText(inAll), detail);
    }

    // Several words as one plan: their runes added up, and only the runes beyond all of them
    // spare for the cube.
    void planTogether_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("owned");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");
        // Steel and Leaf both take Tir; one owned Tir covers only one of them.
        QTest::newRow("each ready alone, not together: one Tir for two")
            << QStringList{u"(2) Steel"_s, u"(2) Leaf"_s} << u"Tir, El, Ral"_s << u"Needs Tir"_s
            << u"Missing: Tir\r\n"
               u"No cube path makes Tir from your spare runes."_s;
        QTest::newRow("ready together")
            << QStringList{u"(2) Steel"_s, u"(2) Leaf"_s} << u"2 Tir, El, Ral"_s << u"Ready"_s
            << u"You have every rune."_s;
        // Pride's line holds a Sur, so one of the two owned Sur is kept for it and only one stays
        // spare, too few for a Ber.
        QTest::newRow("one cubes alone; the other takes the spare Sur")
            << QStringList{u"(3) Enigma"_s, u"(4) Pride"_s} << u"Jah, Ith, 2 Sur, Cham, Io, Lo"_s
            << u"Needs Ber"_s
            << u"Missing: Ber\r\n"
               u"No cube path makes Ber from your spare runes."_s;
        QTest::newRow("each ready alone, the second Ber by the cube")
            << QStringList{u"(3) Enigma"_s, u"(5) Eternity"_s}
            << u"Jah, Ith, Ber, Amn, Ist, Sol, 3 Sur"_s
            << u"Cube: Ber from 2 Sur + Flawless Amethyst"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber"_s;
        // Three Jah owned against four needed, plus two Ber. The missing Jah takes 2 Ber, so 4
        // Ber, 8 Sur and 16 Lo are used, while the owned Sur is kept for Last Wish. The gems are
        // summed the same way.
        QTest::newRow("gems counted over the words' cubing")
            << QStringList{u"(3) Enigma"_s, u"(6) Last Wish"_s} << u"Ith, Mal, Sur, 3 Jah, 20 Lo"_s
            << u"Cube: 2 Ber, Jah from 16 Lo + 8 Flawless Topaz + 4 Flawless Amethyst + "
               u"Flawless Sapphire"_s
            << u"Cube from your spare runes:\r\n"
               u"Cube 2 Lo + Flawless Topaz into Sur (8 times)\r\n"
               u"Cube 2 Sur + Flawless Amethyst into Ber (4 times)\r\n"
               u"Cube 2 Ber + Flawless Sapphire into Jah"_s;
        QTest::newRow("nothing owned: every rune of both")
            << QStringList{u"(3) Enigma"_s, u"(6) Last Wish"_s} << QString()
            << u"Needs Ith, Mal, Sur, 2 Ber, 4 Jah"_s
            << u"Missing: Ith, Mal, Sur, 2 Ber, 4 Jah\r\n"
               u"No cube path makes Ith from your spare runes.\r\n"
               u"No cube path makes Mal from your spare runes.\r\n"
               u"No cube path makes Sur from your spare runes.\r\n"
               u"No cube path makes 2 Ber from your spare runes.\r\n"
               u"No cube path makes 4 Jah from your spare runes."_s;
        // An empty word list needs nothing, so it reads as Ready.
        QTest::newRow("no words: nothing to make")
            << QStringList() << QString() << u"Ready"_s << u"You have every rune."_s;
    }

    void planTogether()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, owned);
        QFETCH(QString, status);
        QFETCH(QString, detail);
        std::vector<const RuneWordRecord *> words;
        for (const QString &label : labels)
            words.push_back(&Word(label));
        // Word pointers into the catalogue, as Word returns, so each entry is the catalogue's own
        // record.
        const WordPlan plan = PlanWords(words, Owned(owned));
        QCOMPARE(PlanStatusText(plan), status);
        QCOMPARE(PlanDetailText(plan), detail);
        // A combined plan belongs to no single word: Word is null and Place is -1.
        QCOMPARE(plan.Word, nullptr);
        QCOMPARE(plan.Place, -1);
    }

    // One word planned "together" is that word's own plan.
    void planTogetherOfOneWordIsItsPlan()
    {
        const RuneCounts owned = Owned(u"Jah, Ith, 4 Lo"_s);
        const WordPlan alone = PlanWord(Word(u"(3) Enigma"_s), owned);
        const WordPlan together = PlanWords({&Word(u"(3) Enigma"_s)}, owned);
        QCOMPARE(together.Word, alone.Word);
        QCOMPARE(PlanStatusText(together), PlanStatusText(alone));
        QCOMPARE(PlanDetailText(together), PlanDetailText(alone));
    }

    // The 79 is the catalogue's size. Each plan's Word must be the address of records[i], so
    // PlanAll plans over the catalogue's own records, in its order.
    void planAllHasEveryWordOnceInCatalogueOrder()
    {
        const std::vector<RuneWordRecord> &records = AllRuneWords();
        const std::vector<WordPlan> plans = PlanAll(Owned(u"Jah, Ith, 4 Lo"_s), Edition::Classic);
        QCOMPARE(plans.size(), std::size_t{79});
        for (std::size_t i = 0; i < plans.size(); ++i) {
            QCOMPARE(plans[i].Word, &records[i]);
            QCOMPARE(plans[i].Place, static_cast<int>(i));
        }
    }

    // mid(6) drops "Needs ". Sorting both expanded lists compares them as multisets, so counts
    // such as Last Wish's three Jah must match.
    void withNoRunesEveryWordNeedsAllItsRunes()
    {
        for (const WordPlan &plan : PlanAll(OfEach(0), Edition::Classic)) {
            const QString status = PlanStatusText(plan);
            QVERIFY2(status.startsWith(u"Needs "_s), qPrintable(status));
            QCOMPARE(Sorted(Copies(status.mid(6))), Sorted(RuneNamesOf(*plan.Word)));
        }
    }

    // MaxOwnedRunes of every rune covers every word, repeats included, without any cube step.
    void withNinetyNineOfEachEveryWordIsReady()
    {
        for (const WordPlan &plan : PlanAll(OfEach(MaxOwnedRunes), Edition::Classic))
            QCOMPARE(PlanStatusText(plan), u"Ready"_s);
    }

    // Whatever is owned, a cube plan's recipes done in turn leave every rune of the word in
    // hand, and a ready word has its runes already.
    void cubePlansWork_data()
    {
        QTest::addColumn<QString>("owned");
        QTest::newRow("a mixed hoard")
            << u"10 El, 3 Tir, Ith, 3 Thul, Sol, 12 Lem, 4 Lo, 3 Sur, Jah"_s;
        QTest::newRow("three of each low and middle rune")
            << u"3 El, 3 Eld, 3 Tir, 3 Nef, 3 Eth, 3 Ith, 3 Tal, 3 Ral, 3 Ort, 3 Thul, 3 Amn, "
               u"3 Sol, 3 Shael, 3 Dol, 3 Hel, 3 Io, 3 Lum, 3 Ko, 3 Fal, 3 Lem, 3 Pul"_s;
        QTest::newRow("high runes to spare")
            << u"El, Eth, Ith, Tal, Ral, Ort, Amn, Sol, Hel, Io, 5 Um, 5 Ist, 5 Vex, 5 Lo, 5 Ber"_s;
    }

    // Needs plans are skipped since they promise nothing. The count of Cube plans must reach 3 so
    // the check cannot pass while testing no cubing at all.
    void cubePlansWork()
    {
        QFETCH(QString, owned);
        const RuneCounts counts = Owned(owned);
        int cubePlans = 0;
        for (const WordPlan &plan : PlanAll(counts, Edition::Classic)) {
            if (plan.Status == PlanStatus::Needs)
                continue;
            QVERIFY2(CubingWorks(plan, counts), qPrintable(plan.Word->Label));
            cubePlans += plan.Status == PlanStatus::Cube ? 1 : 0;
        }
        QVERIFY(cubePlans >= 3);
    }

    // PlanBefore puts Ready first, then Cube, then Needs by fewer missing runes; ties keep
    // catalogue order, as with Ancient's Pledge before Zephyr, which both lack two runes.
    void planBeforeOrdersByStatusMissingRunesAndCatalogue()
    {
        // Given in the reverse of the order expected.
        const QList<std::pair<QString, QString>> fixture{
            {u"(5) Beast"_s, QString()},                     // needs 5
            {u"(2) Zephyr"_s, QString()},                    // needs 2
            {u"(3) Ancient's Pledge"_s, u"Ral"_s},           // needs 2
            {u"(6) Last Wish"_s, u"2 Jah, Mal, Sur, Ber"_s}, // needs 1
            {u"(3) Enigma"_s, u"Jah, Ith, 2 Sur"_s},         // cube
            {u"(3) Bone"_s, u"Sol, 12 Lem"_s},               // cube
            {u"(2) White"_s, u"Dol, Io"_s},                  // ready
            {u"(2) Steel"_s, u"Tir, El"_s},                  // ready
        };
        // Each word is planned on its own hoard, so the statuses differ as the trailing notes in
        // the fixture say.
        std::vector<WordPlan> plans;
        for (const auto &[label, owned] : fixture)
            plans.push_back(PlanWord(Word(label), Owned(owned)));
        // std::sort needs a strict weak ordering, which is why the loop at the end checks that no
        // plan comes before itself.
        std::sort(plans.begin(), plans.end(), PlanBefore);
        QStringList order;
        for (const WordPlan &plan : plans)
            order << plan.Word->Label + u": "_s + PlanStatusText(plan);
        QCOMPARE(order,
                 (QStringList{
                     u"(2) Steel: Ready"_s,
                     u"(2) White: Ready"_s,
                     u"(3) Bone: Cube: 2 Um from 12 Lem + 4 Flawed Emerald + 2 Flawed Diamond"_s,
                     u"(3) Enigma: Cube: Ber from 2 Sur + Flawless Amethyst"_s,
                     u"(6) Last Wish: Needs Jah"_s,
                     u"(3) Ancient's Pledge: Needs Tal, Ort"_s,
                     u"(2) Zephyr: Needs Eth, Ort"_s,
                     u"(5) Beast: Needs Tir, Lum, Um, Mal, Ber"_s,
                 }));
        for (const WordPlan &plan : plans)
            QVERIFY(!PlanBefore(plan, plan));
    }

    // The level a word asks for: its highest rune's, with the game's own level for Hel (none)
    // and Lo (59) where the rune catalogue says 33 and 57, and Holy Thunder's Holy Shock.
    void wordLevel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("level");
        QTest::newRow("Myth: Hel asks for none") << u"(3) Myth"_s << 25;
        QTest::newRow("Obedience: Fal above Hel") << u"(5) Obedience"_s << 41;
        QTest::newRow("Rift: Gul above Hel") << u"(4) Rift"_s << 53;
        QTest::newRow("Grief: Lo asks for 59") << u"(5) Grief"_s << 59;
        QTest::newRow("Fortitude: Lo asks for 59") << u"(4) Fortitude"_s << 59;
        QTest::newRow("Ice: Jah above Lo") << u"(4) Ice"_s << 65;
        QTest::newRow("Holy Thunder: Holy Shock asks for 24") << u"(4) Holy Thunder"_s << 24;
        QTest::newRow("Spirit: Amn") << u"(4) Spirit"_s << 25;
        QTest::newRow("Beast: Ber") << u"(5) Beast"_s << 63;
        QTest::newRow("Enigma: Jah") << u"(3) Enigma"_s << 65;
        QTest::newRow("Zephyr: Ort") << u"(2) Zephyr"_s << 21;
        QTest::newRow("Plague: Cham") << u"(3) Plague"_s << 67;
        // The record's Label is "(3) Lawbringer"; this row reaches it through the second label.
        QTest::newRow("Lawbringer by its second label") << u"(3) Law Bringer"_s << 43;
    }

    void wordLevel()
    {
        QFETCH(QString, label);
        QFETCH(int, level);
        QCOMPARE(WordLevel(Word(label)), level);
    }

    // Every word of the book asks for the level of the game's tables.
    void everyWordAsksForTheGamesLevel()
    {
        // 79 rows and then 79 distinct records: no two rows resolve to the same word, so every
        // word is checked once.
        QCOMPARE(static_cast<int>(GameLevels().size()), 79);
        QSet<const RuneWordRecord *> seen;
        for (const auto &[label, level] : GameLevels()) {
            const RuneWordRecord &record = Word(label);
            seen.insert(&record);
            // On failure the message shows the level WordLevel gave, next to the label.
            QVERIFY2(WordLevel(record) == level,
                     qPrintable(label + u": "_s + QString::number(WordLevel(record))));
        }
        QCOMPARE(seen.size(), 79);
    }

    // The expected list is in catalogue order, since the loop keeps that order.
    void ladderOnlyWords()
    {
        QStringList ladder;
        for (const RuneWordRecord &record : AllRuneWords()) {
            if (IsLadderOnly(record))
                ladder << record.Label;
        }
        QCOMPARE(ladder, (QStringList{
                             u"(4) Brand"_s,       u"(5) Death"_s,
                             u"(5) Destruction"_s, u"(3) Dragon"_s,
                             u"(3) Dream"_s,       u"(3) Edge"_s,
                             u"(4) Faith"_s,       u"(4) Fortitude"_s,
                             u"(5) Grief"_s,       u"(4) Harmony"_s,
                             u"(4) Ice"_s,         u"(4) Infinity"_s,
                             u"(4) Insight"_s,     u"(6) Last Wish"_s,
                             u"(3) Lawbringer"_s,  u"(4) Oath"_s,
                             u"(5) Obedience"_s,   u"(4) Phoenix"_s,
                             u"(4) Pride"_s,       u"(4) Rift"_s,
                             u"(4) Spirit"_s,      u"(4) Voice Of Reason"_s,
                             u"(4) Wrath"_s,
                         }));
    }

    // Each search is split into terms, and a word is listed only if all of them are found; the
    // expected lists are in catalogue order.
    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("an effect") << u"teleport"_s << QStringList{u"(3) Enigma"_s};
        QTest::newRow("any case, white space around")
            << u"  TelePort\t"_s << QStringList{u"(3) Enigma"_s};
        QTest::newRow("an effect of two words")
            << u"fanaticism"_s << QStringList{u"(5) Beast"_s, u"(4) Faith"_s};
        // "=-" is matched as plain text inside section headers; it is not a pattern.
        QTest::newRow("a section header")
            << u"=-"_s << QStringList{u"(4) Fortitude"_s, u"(4) Phoenix"_s, u"(4) Spirit"_s};
        QTest::newRow("a section line") << u"chilling"_s << QStringList{u"(4) Fortitude"_s};
        QTest::newRow("the note") << u"capped"_s << QStringList{u"(5) Call To Arms"_s};
        QTest::newRow("the title") << u"septers"_s << QStringList{u"(4) Holy Thunder"_s};
        // "(2)" is found in the label and "eth" in the texts: the terms may come from different
        // places of one word.
        QTest::newRow("the label's socket count and a rune")
            << u"(2) eth"_s
            << QStringList{u"(2) Rhyme"_s, u"(2) Splendor"_s, u"(2) Stealth"_s, u"(2) Zephyr"_s};
        // Teleport is Enigma's alone and Enigma holds no Zod, so no word holds all three terms.
        QTest::newRow("every word must occur") << u"teleport ber zod"_s << QStringList{};
    }

    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, labels);
        WordFilter filter;
        // Only Search is set; emptySearchMatchesEveryWord shows that a default WordFilter holds
        // back no word.
        filter.Search = search;
        QCOMPARE(LabelsMatching(filter), labels);
    }

    // A word with a different text in each place the search looks.
    void searchLooksInEveryText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matches");
        QTest::newRow("label") << u"alpha"_s << true;
        QTest::newRow("second label") << u"india"_s << true;
        QTest::newRow("title") << u"bravo"_s << true;
        QTest::newRow("rune line") << u"zod"_s << true;
        QTest::newRow("effect") << u"charlie"_s << true;
        QTest::newRow("first section's header") << u"delta"_s << true;
        QTest::newRow("first section's line") << u"echo"_s << true;
        QTest::newRow("second section's header") << u"foxtrot"_s << true;
        QTest::newRow("second section's line") << u"golf"_s << true;
        QTest::newRow("note") << u"hotel"_s << true;
        QTest::newRow("part of a word, any case") << u"HARL"_s << true;
        QTest::newRow("words from two places") << u"charlie golf"_s << true;
        QTest::newRow("a word found nowhere") << u"kilo"_s << false;
        QTest::newRow("one word found, one not") << u"charlie kilo"_s << false;
        // The texts are searched one by one, so a term spanning the end of one field and the start
        // of the next matches neither.
        QTest::newRow("across two places") << u"charliedelta"_s << false;
    }

    void searchLooksInEveryText()
    {
        QFETCH(QString, search);
        QFETCH(bool, matches);
        // A hand-made record outside the catalogue, with one distinct word per field, so each row
        // shows which field the search reads.
        RuneWordRecord record;
        record.Label = u"(2) Alpha"_s;
        record.AliasLabel = u"(2) India"_s;
        record.Title = u"Bravo"_s;
        // "zod" is found in the rune line text, not through the rune numbers.
        record.Runes = u"ZOD - EL"_s;
        record.Effects = {u"Charlie"_s};
        record.Sections = {WordSection{u"Delta"_s, {u"Echo"_s}},
                           WordSection{u"Foxtrot"_s, {u"Golf"_s}}};
        record.Note = u"Hotel"_s;
        QCOMPARE(MatchesSearch(record, search), matches);
    }

    void emptySearchMatchesEveryWord_data()
    {
        QTest::addColumn<QString>("search");
        QTest::newRow("empty") << QString();
        QTest::newRow("white space") << u" \t "_s;
    }

    // A search of only white space counts as no search, so all 79 words stay.
    void emptySearchMatchesEveryWord()
    {
        QFETCH(QString, search);
        WordFilter filter;
        filter.Search = search;
        QCOMPARE(LabelsMatching(filter).size(), 79);
    }

    // "ber jah" finds the words whose rune line holds both runes, and only those.
    void searchForTwoRunes()
    {
        // The expected list comes from RuneNamesOf, not from the planner's own reading, and keeps
        // catalogue order.
        QStringList expected;
        for (const RuneWordRecord &record : AllRuneWords()) {
            const QStringList names = RuneNamesOf(record);
            if (names.contains(u"BER"_s) && names.contains(u"JAH"_s))
                expected << record.Label;
        }
        // At least two words must hold both runes, so the comparison cannot pass with an empty or
        // single-word list.
        QVERIFY(expected.size() >= 2);
        WordFilter filter;
        filter.Search = u"ber jah"_s;
        QCOMPARE(LabelsMatching(filter), expected);
    }

    // A search also finds the words a base carries when every term is in that base's name;
    // terms split between two bases, or between a base and the texts, find nothing there.
    void searchMatchesBaseNames_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("bases"); // the bases whose names hold every term
        QTest::addColumn<QStringList>("among"); // words the search lists
        QTest::addColumn<QStringList>("notAmong");
        QTest::newRow("monarch") << u"monarch"_s << QStringList{u"Monarch"_s}
                                 << QStringList{u"(4) Spirit"_s, u"(2) Rhyme"_s, u"(3) Dream"_s}
                                 << QStringList{u"(4) Exile"_s, u"(3) Enigma"_s};
        QTest::newRow("phase blade")
            << u"phase blade"_s << QStringList{u"Phase Blade"_s}
            << QStringList{u"(4) Spirit"_s, u"(6) Last Wish"_s, u"(5) Grief"_s}
            << QStringList{u"(2) Rhyme"_s, u"(4) Insight"_s, u"(3) Chaos"_s};
        QTest::newRow("order and case do not matter")
            << u"BLADE  Phase"_s << QStringList{u"Phase Blade"_s} << QStringList{u"(4) Spirit"_s}
            << QStringList{u"(2) Rhyme"_s};
        QTest::newRow("blade alone: every base named so")
            << u"blade"_s
            << QStringList{u"Blade Barrier"_s,  u"Blade"_s,          u"Dimensional Blade"_s,
                           u"Wrist Blade"_s,    u"Blade Talons"_s,   u"Elegant Blade"_s,
                           u"Phase Blade"_s,    u"Highland Blade"_s, u"Balrog Blade"_s,
                           u"Colossus Blade"_s, u"Blade Bow"_s}
            << QStringList{u"(2) Rhyme"_s, u"(4) Spirit"_s, u"(3) Chaos"_s, u"(3) Edge"_s}
            << QStringList{u"(3) Enigma"_s, u"(3) Delirium"_s, u"(4) Insight"_s};
        QTest::newRow("two bases' words: no base is both")
            << u"sacred monarch"_s << QStringList() << QStringList()
            << QStringList{u"(4) Spirit"_s, u"(3) Ancient's Pledge"_s};
        QTest::newRow("a base's and a rune's: no base holds a rune")
            << u"monarch jah"_s << QStringList() << QStringList() << QStringList{u"(3) Dream"_s};
        QTest::newRow("archon: a body armour and a staff")
            << u"archon"_s << QStringList{u"Archon Plate"_s, u"Archon Staff"_s}
            << QStringList{u"(3) Enigma"_s, u"(2) Stealth"_s, u"(4) Insight"_s, u"(2) Leaf"_s}
            << QStringList{u"(3) Dream"_s};
    }

    void searchMatchesBaseNames()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, bases);
        QFETCH(QStringList, among);
        QFETCH(QStringList, notAmong);
        // simplified() trims the ends and collapses inner runs of white space to one space, so
        // "BLADE  Phase" gives the terms "BLADE" and "Phase".
        const QStringList terms = search.simplified().split(u' ');
        QStringList expected;
        for (const RuneWordRecord &record : AllRuneWords()) {
            const bool fits =
                std::any_of(bases.begin(), bases.end(),
                            [&record](const QString &base) { return Fits(record, base); });
            // A word is listed if it fits any listed base or its own texts hold every term; the
            // two routes never mix terms.
            if (fits || TextsHoldAll(record, terms))
                expected << record.Label;
        }
        WordFilter filter;
        filter.Search = search;
        const QStringList listed = LabelsMatching(filter);
        QCOMPARE(listed, expected);
        for (const QString &label : among)
            QVERIFY2(listed.contains(label), qPrintable(label));
        for (const QString &label : notAmong)
            QVERIFY2(!listed.contains(label), qPrintable(label));
        // The planner's list lists the same words.
        QStringList rows;
        // ListedPlans is given no runes and may order its rows in its own way, so both sides are
        // sorted before comparing.
        for (const WordPlan &plan : ListedPlans(Edition::Classic, RuneCounts{}, filter))
            rows << plan.Word->Label;
        QCOMPARE(Sorted(rows), Sorted(listed));
    }

    // The counts add up to 84 against 79 words, so some words are in two kinds; filtersCombine
    // shows Dragon under both Shields and Armor.
    void kindFilterHasTheListsWords_data()
    {
        QTest::addColumn<WordKind>("kind");
        QTest::addColumn<QString>("sortEntry");
        QTest::addColumn<int>("count");
        QTest::newRow("Armor") << WordKind::Armor << u"Sorted By: Armor"_s << 20;
        QTest::newRow("Helms") << WordKind::Helms << u"Sorted By: Helms"_s << 5;
        QTest::newRow("Shields") << WordKind::Shields << u"Sorted By: Shields"_s << 9;
        QTest::newRow("Weapons") << WordKind::Weapons << u"Sorted By: Weapons"_s << 50;
        QTest::newRow("All") << WordKind::All << u"Sorted By: All"_s << 79;
    }

    void kindFilterHasTheListsWords()
    {
        QFETCH(WordKind, kind);
        QFETCH(QString, sortEntry);
        QFETCH(int, count);
        const QSet<QString> labels = LabelsOfKind(kind);
        // The kind filter and the matching catalogue list must hold exactly the same words.
        QCOMPARE(labels, LabelsOfList(sortEntry));
        QCOMPARE(labels.size(), count);
    }

    // The Sockets list holds the words in groups of 2 to 6 sockets, an empty entry between two.
    void socketsFilterMatchesTheSocketsListsGroups()
    {
        // The list starts with one empty group; each empty entry opens the next. Four separators
        // give five groups, and groups[s - 2] holds the s-socket words.
        QList<QStringList> groups(1);
        for (const QString &entry : *WordListFor(u"Sorted By: Sockets"_s)) {
            if (entry.isEmpty())
                groups.append(QStringList());
            else
                groups.last() << Word(entry).Label;
        }
        QCOMPARE(groups.size(), 5);
        for (int sockets = 2; sockets <= 6; ++sockets) {
            WordFilter filter;
            filter.Sockets = sockets;
            QCOMPARE(Sorted(LabelsMatching(filter)), Sorted(groups[sockets - 2]));
        }
    }

    // A sockets value of 0 means any socket count, as in the "helms, jah" row; the level is fixed
    // at 0 in filtersCombine.
    void filtersCombine_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<WordKind>("kind");
        QTest::addColumn<int>("sockets");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("shields, 4 sockets")
            << QString() << WordKind::Shields << 4
            << QStringList{u"(4) Exile"_s, u"(4) Phoenix"_s, u"(4) Spirit"_s};
        QTest::newRow("armor, 2 sockets")
            << QString() << WordKind::Armor << 2
            << QStringList{u"(2) Prudence"_s, u"(2) Smoke"_s, u"(2) Stealth"_s};
        QTest::newRow("helms, jah")
            << u"jah"_s << WordKind::Helms << 0 << QStringList{u"(3) Dream"_s};
        QTest::newRow("armor, 3 sockets, jah")
            << u"jah"_s << WordKind::Armor << 3 << QStringList{u"(3) Enigma"_s};
        QTest::newRow("weapons, 6 sockets, jah")
            << u"jah"_s << WordKind::Weapons << 6 << QStringList{u"(6) Last Wish"_s};
        // "dragon" also names the Dragon Shield, which every 3-socket shield word fits.
        QTest::newRow("shields hold Dragon and fit a Dragon Shield")
            << u"dragon"_s << WordKind::Shields << 3
            << QStringList{u"(3) Ancient's Pledge"_s, u"(3) Dragon"_s, u"(3) Dream"_s,
                           u"(3) Sanctuary"_s};
        QTest::newRow("armor holds Dragon too")
            << u"dragon"_s << WordKind::Armor << 3 << QStringList{u"(3) Dragon"_s};
        QTest::newRow("weapons list names Lawbringer by its second label")
            << u"lawbringer"_s << WordKind::Weapons << 3 << QStringList{u"(3) Lawbringer"_s};
        QTest::newRow("helms hold no 6-socket word")
            << QString() << WordKind::Helms << 6 << QStringList{};
    }

    // Up to a level: exactly the words whose required level is not above it.
    void levelFilter_data()
    {
        QTest::addColumn<int>("maxLevel");
        QTest::newRow("any") << 0;
        QTest::newRow("1: none") << 1;
        QTest::newRow("13") << 13;
        QTest::newRow("30") << 30;
        QTest::newRow("65") << 65;
        QTest::newRow("99: all") << 99;
    }

    void levelFilter()
    {
        QFETCH(int, maxLevel);
        QStringList expected;
        for (const RuneWordRecord &record : AllRuneWords()) {
            // Not above the limit: a word of exactly 13 is kept when the limit is 13.
            if (maxLevel == 0 || WordLevel(record) <= maxLevel)
                expected << record.Label;
        }
        WordFilter filter;
        filter.Level = maxLevel;
        QCOMPARE(LabelsMatching(filter), expected);
        if (maxLevel == 0 || maxLevel == 99)
            QCOMPARE(expected.size(), 79);
        if (maxLevel == 1)
            QVERIFY(expected.isEmpty());
        // The planner's list holds the same words.
        QCOMPARE(ListedPlans(Edition::Classic, RuneCounts{}, filter).size(),
                 std::size_t(expected.size()));
    }

    // Brace order here is Search, Kind, Sockets, Level, with Level 0 meaning no level limit.
    void filtersCombine()
    {
        QFETCH(QString, search);
        QFETCH(WordKind, kind);
        QFETCH(int, sockets);
        QFETCH(QStringList, labels);
        QCOMPARE(LabelsMatching(WordFilter{search, kind, sockets, 0}), labels);
    }
};

// The moc file included after this line holds the meta-object code Q_OBJECT needs for a class
// declared in this .cpp file.
ENCYCLOPEDIA_TEST_MAIN(TestPlannerCatalogue)
#include "tst_planner_catalogue.moc"
