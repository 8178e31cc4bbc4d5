// The rune word catalogue and the six word lists, without windows: a few information texts
// written out whole, the rules that all 79 words keep (with the catalogue's known exceptions
// listed), the label lookup and the sort entries that choose the lists.
#include "testsupport.h"

#include "app/windows.h"
#include "runes/modInfo.h"
#include "runewords/modLists.h"
#include "runewords/modWordInfo.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

const QString Crlf = u"\r\n"_s;

QString LabelOf(const RuneWordRecord *record) { return record ? record->Label : QString(); }

const QStringList &TypeListEntries()
{
    static const QStringList entries{u"Sorted By: Armor"_s, u"Sorted By: Helms"_s,
                                     u"Sorted By: Shields"_s, u"Sorted By: Weapons"_s};
    return entries;
}

// A label: "(3) Ancient's Pledge", the socket count and the word's name.
const QRegularExpression &LabelShape()
{
    static const QRegularExpression shape(u"^\\(([2-6])\\) (\\S.*\\S)$"_s);
    return shape;
}

// A title: "Ancient's Pledge (3 Socket Shield)", the name, the socket count and the item kinds.
const QRegularExpression &TitleShape()
{
    static const QRegularExpression shape(u"^(\\S.*\\S) \\(([2-6]) Socket (\\S.*\\S)\\)$"_s);
    return shape;
}

// The runes of a rune line, as written: "RAL - ORT - TAL" holds RAL, ORT and TAL.
QStringList RunesOf(const RuneWordRecord &word)
{
    QStringList runes = word.Runes.split(u'-');
    for (QString &rune : runes)
        rune = rune.trimmed();
    return runes;
}

// A table's entries as sorted "key: value" lines, so that a failed comparison names them.
QStringList Listed(const QHash<QString, QString> &table)
{
    QStringList lines;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        lines << it.key() + u": "_s + it.value();
    lines.sort();
    return lines;
}

QStringList Listed(const QSet<QString> &set)
{
    QStringList lines(set.cbegin(), set.cend());
    lines.sort();
    return lines;
}

// What differs between the exceptions found in the data and those listed: empty when none.
QString Mismatch(const QStringList &found, const QStringList &listed)
{
    QStringList lines;
    for (const QString &entry : found) {
        if (!listed.contains(entry))
            lines << u"not listed: "_s + entry;
    }
    for (const QString &entry : listed) {
        if (!found.contains(entry))
            lines << u"not in the data: "_s + entry;
    }
    return lines.join(u"; "_s);
}

// The words that differ from the rules below, as the catalogue has them. Each list holds every
// exception the data has and nothing else.

// Rune lines not joined by " - ".
const QHash<QString, QString> &IrregularRuneLines()
{
    static const QHash<QString, QString> lines{{u"(3) Dragon"_s, u"SUR- LO - SOL"_s}};
    return lines;
}

// Titles not written "Name (N Socket Kinds)".
const QHash<QString, QString> &IrregularTitles()
{
    static const QHash<QString, QString> titles{
        {u"(4) Exile"_s, u"Exile (4 socket Paladin Shields)"_s},
        {u"(2) Nadir"_s, u"Nadir (2 Socket Helms"_s},
    };
    return titles;
}

// Titles whose name or socket count is not the label's: their name and count as written.
const QHash<QString, QString> &TitlesUnlikeTheirLabels()
{
    static const QHash<QString, QString> titles{
        {u"(3) Lion Heart"_s, u"LionHeart (3"_s},
        {u"(6) Breath Of The Dying"_s, u"Breath of the Dying (6"_s},
        {u"(5) Call To Arms"_s, u"Call to Arms (5"_s},
        {u"(4) Chains Of Honor"_s, u"Chains of Honor (4"_s},
        {u"(4) Hand Of Justice"_s, u"Hand of Justice (4"_s},
        {u"(4) Heart Of The Oak"_s, u"Heart of the Oak (4"_s},
        {u"(4) Voice Of Reason"_s, u"Voice of Reason (4"_s},
        {u"(3) Dragon"_s, u"Dragon (4"_s},
    };
    return titles;
}

// Item kinds of titles spelt otherwise, with the kind they stand for.
const QHash<QString, QString> &MisspeltKinds()
{
    static const QHash<QString, QString> kinds{{u"Body Armro"_s, u"Body Armor"_s}};
    return kinds;
}

// Words whose level is below the level of one of their runes.
const QSet<QString> &LevelsBelowTheirRunes()
{
    static const QSet<QString> words{u"(5) Beast"_s, u"(5) Call To Arms"_s};
    return words;
}

// The words not laid out the standard way, with the section headers or the closing breaks
// that go with their layout. Every other word is Standard and ends with two CRLFs.
struct OtherLayout {
    WordLayout layout;
    QStringList headers; // TwoSections
    int closingBreaks;
};

const QHash<QString, OtherLayout> &OtherLayouts()
{
    static const QHash<QString, OtherLayout> layouts{
        {u"(3) Fury"_s, {WordLayout::LevelAfterBlank, {}, 2}},
        {u"(4) Fortitude"_s,
         {WordLayout::TwoSections, {u"-= WEAPONS =-"_s, u"-= BODY ARMOR =-"_s}, 2}},
        {u"(4) Phoenix"_s, {WordLayout::TwoSections, {u"-= WEAPONS =-"_s, u"-= SHIELDS =-"_s}, 2}},
        {u"(4) Spirit"_s, {WordLayout::TwoSections, {u"-= SWORDS =-"_s, u"-= SHIELDS =-"_s}, 2}},
        {u"(5) Call To Arms"_s, {WordLayout::WithNote, {}, 3}},
        {u"(3) Delirium"_s, {WordLayout::WithNote, {}, 2}},
    };
    return layouts;
}

// The type lists a title's item kinds put a word in: body armour in Armor, helms in Helms,
// shields in Shields, everything else in Weapons.
QSet<QString> TypeListsOfKinds(const QString &kinds)
{
    QSet<QString> lists;
    for (QString kind : kinds.split(u", "_s)) {
        kind = MisspeltKinds().value(kind, kind);
        if (kind == u"Body Armor"_s)
            lists.insert(u"Sorted By: Armor"_s);
        else if (kind == u"Helm"_s || kind == u"Helms"_s)
            lists.insert(u"Sorted By: Helms"_s);
        else if (kind.endsWith(u"Shield"_s) || kind.endsWith(u"Shields"_s))
            lists.insert(u"Sorted By: Shields"_s);
        else
            lists.insert(u"Sorted By: Weapons"_s);
    }
    return lists;
}

// Every line a word shows below its level: effects, section headers and lines, the note.
QStringList ShownLines(const RuneWordRecord &word)
{
    QStringList lines = word.Effects;
    for (const WordSection &section : word.Sections) {
        if (!section.Header.isEmpty() || !section.Lines.isEmpty())
            lines << section.Header << section.Lines;
    }
    if (!word.Note.isEmpty())
        lines << word.Note;
    return lines;
}

} // namespace

class TestRuneWordCatalogue : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { windows.UnloadAll(); }

    // --- Whole texts: one for each layout, and the words whose texts are out of the ordinary ---

    void workedExamplesAreExact_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Standard, an effect line indented by two blanks.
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
        // LevelAfterBlank.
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
        // TwoSections.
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
        // WithNote, the one text with three closing CRLFs.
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
        // WithNote with the usual two closing CRLFs.
        QTest::newRow("(3) Delirium")
            << u"(3) Delirium"_s
            << u"Delirium (3 Socket Helms)\r\n"
               u"\r\n"
               u"LEM - IST - IO\r\n"
               u"Required Level: 51\r\n"
               u"\r\n"
               u"11% Chance to cast level 18 Confuse on striking\r\n"
               u"Level 17 Attract (60 Charges)\r\n"
               u"14% Chance to cast level 13 Terror when struck\r\n"
               u"+261 Defense\r\n"
               u"6% Chance to cast level 14 Mind Blast when struck\r\n"
               u"1% Chance to cast level 50 Delirium when struck\r\n"
               u"+2 to All Skills\r\n"
               u"50% Extra Gold from Monsters\r\n"
               u"25% Better Chance of Getting Magic Items\r\n"
               u"+10 to Vitality\r\n"
               u"\r\n"
               u"\r\n"
               u"Delirium Will Morph You Into a Bine Fetish. Once Morphed You cCan Use Regular "
               u"Moves, Druids May Also Be Able to Use Armageddon While a Bone Fetish\r\n\r\n"_s;
        // Found by its second label; level unknown.
        QTest::newRow("(4) Voice of Reason")
            << u"(4) Voice of Reason"_s
            << u"Voice of Reason (4 Socket Swords, Maces)\r\n"
               u"\r\n"
               u"LEM - KO - EL - ELD\r\n"
               u"Required Level: ??\r\n"
               u"\r\n"
               u"+220 - 350% Damage to Demons\r\n"
               u"+355 - 375% Damage to Undead\r\n"
               u"Adds 100 - 220 Cold Damage\r\n"
               u"-24% to Enemy Cold Resistance\r\n"
               u"18% Chance to cast level 20 Ice Blast on striking\r\n"
               u"15% Chance to cast level 13 Frozen Orb on striking\r\n"
               u"Cannot Be Frozen\r\n"
               u"75% Extra Gold from Monsters\r\n"
               u"+10 to Dexterity\r\n"
               u"+1 to Light Radius\r\n"
               u"+50 to Attack Rating\r\n"
               u"+50 to Attack Rating against Undead\r\n\r\n"_s;
        // The title's socket count and the rune line shown as stored, unlike the label's.
        QTest::newRow("(3) Dragon") << u"(3) Dragon"_s
                                    << u"Dragon (4 Socket Body Armor, Shield)\r\n"
                                       u"\r\n"
                                       u"SUR- LO - SOL\r\n"
                                       u"Required Level: ??\r\n"
                                       u"\r\n"
                                       u"+360 Defense\r\n"
                                       u"+230 Defense vs. Missile\r\n"
                                       u"+0.375 to Strength per Character Level\r\n"
                                       u"12% Chance to cast level 15 Hydra on striking\r\n"
                                       u"20% Chance to cast level 18 Venom when struck\r\n"
                                       u"Level 14 Holy Fire Aura When Equipped\r\n"
                                       u"+3 - 5 to All Attributes\r\n"
                                       u"Increase Maximum Mana 5%\r\n"
                                       u"+5% to Maximum Lightning Resist\r\n"
                                       u"Damage Reduced by 7\r\n\r\n"_s;
    }

    void workedExamplesAreExact()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        const RuneWordRecord *record = FindByLabel(label);
        QVERIFY(record);
        QCOMPARE(InfoText(*record), text);
    }

    // --- Rules every word keeps ---------------------------------------------------------------

    // Each label is "(N) Name" with N the number of runes in the word's rune line; each rune is
    // one of the rune catalogue's 33, in capitals; the runes are joined by " - ".
    void runeLinesMatchTheirLabels()
    {
        QCOMPARE(AllRuneWords().size(), std::size_t(79));
        QHash<QString, QString> irregular;
        for (const RuneWordRecord &word : AllRuneWords()) {
            const QRegularExpressionMatch label = LabelShape().match(word.Label);
            QVERIFY2(label.hasMatch(), qPrintable(word.Label));
            const QStringList runes = RunesOf(word);
            QVERIFY2(runes.size() == label.captured(1).toInt(),
                     qPrintable(word.Label + u": "_s + word.Runes));
            for (const QString &rune : runes)
                QVERIFY2(rune == rune.toUpper() && RuneNumber(rune) > 0,
                         qPrintable(word.Label + u": "_s + rune));
            if (word.Runes != runes.join(u" - "_s))
                irregular.insert(word.Label, word.Runes);
        }
        const QString irregularMismatch = Mismatch(Listed(irregular), Listed(IrregularRuneLines()));
        QVERIFY2(irregularMismatch.isEmpty(), qPrintable(irregularMismatch));
    }

    // Each title is "Name (N Socket Kinds)" with the name and socket count of the label.
    void titlesMatchTheirLabels()
    {
        QHash<QString, QString> irregular;
        QHash<QString, QString> unlike;
        for (const RuneWordRecord &word : AllRuneWords()) {
            const QRegularExpressionMatch label = LabelShape().match(word.Label);
            QVERIFY2(label.hasMatch(), qPrintable(word.Label));
            const QRegularExpressionMatch title = TitleShape().match(word.Title);
            if (!title.hasMatch()) {
                irregular.insert(word.Label, word.Title);
                continue;
            }
            const QString head = title.captured(1) + u" ("_s + title.captured(2);
            if (head != label.captured(2) + u" ("_s + label.captured(1))
                unlike.insert(word.Label, head);
        }
        const QString irregularMismatch = Mismatch(Listed(irregular), Listed(IrregularTitles()));
        QVERIFY2(irregularMismatch.isEmpty(), qPrintable(irregularMismatch));
        const QString unlikeMismatch = Mismatch(Listed(unlike), Listed(TitlesUnlikeTheirLabels()));
        QVERIFY2(unlikeMismatch.isEmpty(), qPrintable(unlikeMismatch));
    }

    // A level is a number from 13 to 69, not below the level of any of the word's runes, or
    // "??" for the 25 words the catalogue has no level for.
    void levelsAreNumbersOrUnknown()
    {
        static const QRegularExpression number(u"^[1-9][0-9]$"_s);
        int unknown = 0;
        QSet<QString> below;
        for (const RuneWordRecord &word : AllRuneWords()) {
            if (word.RequiredLevel == u"??"_s) {
                ++unknown;
                continue;
            }
            QVERIFY2(number.match(word.RequiredLevel).hasMatch(),
                     qPrintable(word.Label + u": "_s + word.RequiredLevel));
            const int level = word.RequiredLevel.toInt();
            QVERIFY2(level >= 13 && level <= 69, qPrintable(word.Label));
            for (const QString &rune : RunesOf(word)) {
                if (level < Rune(RuneNumber(rune)).Level)
                    below.insert(word.Label);
            }
        }
        QCOMPARE(unknown, 25);
        const QString belowMismatch = Mismatch(Listed(below), Listed(LevelsBelowTheirRunes()));
        QVERIFY2(belowMismatch.isEmpty(), qPrintable(belowMismatch));
    }

    // Every word is Standard and ends with two CRLFs but the listed ones, and holds only the
    // parts its layout shows, so that nothing stored goes unseen.
    void layoutsAndTheirParts()
    {
        for (auto it = OtherLayouts().cbegin(); it != OtherLayouts().cend(); ++it)
            QVERIFY2(FindByLabel(it.key()), qPrintable(it.key()));
        for (const RuneWordRecord &word : AllRuneWords()) {
            const QByteArray label = word.Label.toUtf8();
            const OtherLayout expected =
                OtherLayouts().value(word.Label, {WordLayout::Standard, {}, 2});
            QVERIFY2(word.Layout == expected.layout, label.constData());
            QVERIFY2(word.ClosingBreaks == expected.closingBreaks, label.constData());
            const bool sections = word.Layout == WordLayout::TwoSections;
            QVERIFY2(word.Effects.isEmpty() == sections, label.constData());
            QStringList headers;
            for (const WordSection &section : word.Sections) {
                headers << section.Header;
                QVERIFY2(section.Lines.isEmpty() == !sections, label.constData());
            }
            QCOMPARE(headers, (sections ? expected.headers : QStringList{QString(), QString()}));
            QVERIFY2(word.Note.isEmpty() == (word.Layout != WordLayout::WithNote),
                     label.constData());
        }
    }

    void everyTextFollowsItsLayout_data()
    {
        QTest::addColumn<QString>("label");
        for (const RuneWordRecord &word : AllRuneWords())
            QTest::newRow(qPrintable(word.Label)) << word.Label;
    }

    // Title, an empty line, the rune line and the level line (after an empty line in
    // LevelAfterBlank) open the text; then come the word's lines in order, with empty lines only
    // between its parts; exactly the word's closing CRLFs end it.
    void everyTextFollowsItsLayout()
    {
        QFETCH(QString, label);
        const RuneWordRecord *word = FindByLabel(label);
        QVERIFY(word);
        const QString text = InfoText(*word);

        QCOMPARE(text.count(u'\r'), text.count(Crlf));
        QCOMPARE(text.count(u'\n'), text.count(Crlf));
        QVERIFY(text.endsWith(Crlf.repeated(word->ClosingBreaks)));
        const QStringList lines = text.chopped(2 * word->ClosingBreaks).split(Crlf);
        QVERIFY2(!lines.last().isEmpty(), "too many closing line breaks");

        const qsizetype level = word->Layout == WordLayout::LevelAfterBlank ? 4 : 3;
        QCOMPARE(lines.mid(0, 3), (QStringList{word->Title, QString(), word->Runes}));
        QCOMPARE(lines.value(level), u"Required Level: "_s + word->RequiredLevel);
        QCOMPARE(lines.filter(u"Required Level: "_s).size(), 1);

        QList<qsizetype> empty;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty())
                empty << i;
        }
        QList<qsizetype> expected;
        switch (word->Layout) {
        case WordLayout::Standard:
            expected = {1, 4};
            break;
        case WordLayout::LevelAfterBlank:
            expected = {1, 3};
            break;
        case WordLayout::TwoSections:
            expected = {1, 4, 6 + word->Sections[0].Lines.size()};
            break;
        case WordLayout::WithNote:
            expected = {1, 4, lines.size() - 3, lines.size() - 2};
            break;
        }
        QCOMPARE(empty, expected);

        QStringList shown = lines.mid(level + 1);
        shown.removeAll(QString());
        QCOMPARE(shown, ShownLines(*word));
    }

    // Every line below the level is a line of its own: not empty, no line break inside, no
    // blank at its end, indented by two blanks or not at all; no line repeats in its list.
    void shownLinesAreSingleLines()
    {
        static const QRegularExpression single(u"^(  )?\\S([^\\r\\n]*\\S)?$"_s);
        for (const RuneWordRecord &word : AllRuneWords()) {
            for (const QString &line : ShownLines(word)) {
                QVERIFY2(single.match(line).hasMatch(),
                         qPrintable(word.Label + u": \""_s + line + u'"'));
            }
            QList<QStringList> lists{word.Effects};
            for (const WordSection &section : word.Sections)
                lists << section.Lines;
            for (QStringList list : lists)
                QVERIFY2(list.removeDuplicates() == 0, qPrintable(word.Label));
        }
    }

    // A line lost, split or added anywhere changes these sums of the catalogue's table: 786
    // effect lines (sections' lines included) and 1276 CRLFs in the 79 texts together.
    void catalogueLineCounts()
    {
        qsizetype effects = 0;
        qsizetype breaks = 0;
        for (const RuneWordRecord &word : AllRuneWords()) {
            effects +=
                word.Effects.size() + word.Sections[0].Lines.size() + word.Sections[1].Lines.size();
            breaks += InfoText(word).count(Crlf);
        }
        QCOMPARE(effects, qsizetype(786));
        QCOMPARE(breaks, qsizetype(1276));
    }

    // The item kinds a title names put the word in the type lists: body armour in Armor, helms
    // in Helms, shields in Shields, any other kind in Weapons.
    void titlesChooseTheTypeLists()
    {
        static const QRegularExpression kindsOf(u"\\([2-6] [Ss]ocket ([^)]+)\\)?$"_s);
        QHash<QString, QString> misspelt;
        for (const RuneWordRecord &word : AllRuneWords()) {
            const QRegularExpressionMatch title = kindsOf.match(word.Title);
            QVERIFY2(title.hasMatch(), qPrintable(word.Title));
            const QString kinds = title.captured(1);
            for (const QString &kind : kinds.split(u", "_s)) {
                if (MisspeltKinds().contains(kind))
                    misspelt.insert(kind, MisspeltKinds().value(kind));
            }
            QSet<QString> lists;
            for (const QString &entry : TypeListEntries()) {
                for (const QString &text : *WordListFor(entry)) {
                    if (FindByLabel(text) == &word)
                        lists.insert(entry);
                }
            }
            QVERIFY2(lists == TypeListsOfKinds(kinds), qPrintable(word.Title));
        }
        const QString misspeltMismatch = Mismatch(Listed(misspelt), Listed(MisspeltKinds()));
        QVERIFY2(misspeltMismatch.isEmpty(), qPrintable(misspeltMismatch));
    }

    // --- Labels and lists ---------------------------------------------------------------------

    void labelsAndAliasesAreDistinct()
    {
        const std::vector<RuneWordRecord> &words = AllRuneWords();
        QCOMPARE(words.size(), std::size_t(79));
        QSet<QString> labels;
        int aliases = 0;
        for (const RuneWordRecord &word : words) {
            QVERIFY2(LabelShape().match(word.Label).hasMatch(), qPrintable(word.Label));
            labels.insert(word.Label);
            QCOMPARE(FindByLabel(word.Label), &word);
            if (!word.AliasLabel.isEmpty()) {
                ++aliases;
                QVERIFY2(LabelShape().match(word.AliasLabel).hasMatch(),
                         qPrintable(word.AliasLabel));
                labels.insert(word.AliasLabel);
                QCOMPARE(FindByLabel(word.AliasLabel), &word);
            }
        }
        QCOMPARE(aliases, 2);
        QCOMPARE(labels.size(), 81);
    }

    void findByLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label"); // of the record found, empty for none
        QTest::newRow("label") << u"(3) Lawbringer"_s << u"(3) Lawbringer"_s;
        QTest::newRow("alias") << u"(3) Law Bringer"_s << u"(3) Lawbringer"_s;
        QTest::newRow("label 2") << u"(4) Voice Of Reason"_s << u"(4) Voice Of Reason"_s;
        QTest::newRow("alias 2") << u"(4) Voice of Reason"_s << u"(4) Voice Of Reason"_s;
        QTest::newRow("socket count unlike the title") << u"(3) Dragon"_s << u"(3) Dragon"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("title") << u"Fury (3 Socket Melee Weapons)"_s << QString();
        QTest::newRow("name alone") << u"Fury"_s << QString();
        QTest::newRow("wrong case") << u"(3) fury"_s << QString();
        QTest::newRow("alias in wrong case") << u"(4) Voice of reason"_s << QString();
        QTest::newRow("trailing space") << u"(3) Fury "_s << QString();
        QTest::newRow("leading space") << u" (3) Fury"_s << QString();
        QTest::newRow("other socket count") << u"(4) Dragon"_s << QString();
        QTest::newRow("name as the title writes it") << u"(3) LionHeart"_s << QString();
    }

    void findByLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(LabelOf(FindByLabel(text)), label);
    }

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
        QTest::newRow("All") << u"Sorted By: All"_s << 79 << 0;
        QTest::newRow("Armor") << u"Sorted By: Armor"_s << 20 << 0;
        QTest::newRow("Helms") << u"Sorted By: Helms"_s << 5 << 0;
        QTest::newRow("Shields") << u"Sorted By: Shields"_s << 9 << 0;
        QTest::newRow("Sockets") << u"Sorted By: Sockets"_s << 83 << 4;
        QTest::newRow("Weapons") << u"Sorted By: Weapons"_s << 50 << 0;
    }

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
            const RuneWordRecord *record = FindByLabel(text);
            QVERIFY2(record, qPrintable(text));
            QVERIFY2(!words.contains(record), qPrintable(text));
            words.insert(record);
        }
        QCOMPARE(empty, separators);
    }

    // The All list is the catalogue: every word once, under its label, in the catalogue's order.
    void allListIsTheCatalogueInOrder()
    {
        QStringList labels;
        for (const RuneWordRecord &word : AllRuneWords())
            labels << word.Label;
        QCOMPARE(*WordListFor(u"Sorted By: All"_s), labels);
    }

    void socketsListGroupsBySocketCount()
    {
        const QStringList &sockets = *WordListFor(u"Sorted By: Sockets"_s);
        QList<qsizetype> separators;
        for (qsizetype i = 0; i < sockets.size(); ++i) {
            if (sockets[i].isEmpty())
                separators << i + 1;
        }
        QCOMPARE(separators, (QList<qsizetype>{14, 44, 70, 80}));

        // Between two separators the labels share their digit, rising from 2 to 6.
        QChar digit = u'2';
        QSet<const RuneWordRecord *> words;
        for (const QString &text : sockets) {
            if (text.isEmpty()) {
                digit = QChar(digit.unicode() + 1);
                continue;
            }
            QCOMPARE(text.at(1), digit);
            words.insert(FindByLabel(text));
        }
        QCOMPARE(digit, QChar(u'6'));
        QCOMPARE(words.size(), 79);
        QVERIFY(!words.contains(nullptr));
    }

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
        QHash<const RuneWordRecord *, int> seen;
        qsizetype total = 0;
        for (const QString &entry : TypeListEntries()) {
            const QStringList &list = *WordListFor(entry);
            total += list.size();
            for (const QString &text : list)
                ++seen[FindByLabel(text)];
        }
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
        QVERIFY(!WordListFor(text));
    }
    // Each record's item kinds are the kind lists it is in, under either of its labels.
    void recordKindsAreTheListsItIsIn()
    {
        const std::array<ItemKind, 4> kinds{ItemKind::Armor, ItemKind::Helms, ItemKind::Shields,
                                            ItemKind::Weapons};
        for (const RuneWordRecord &record : AllRuneWords()) {
            QVERIFY2(record.Kinds != ItemKinds(), qPrintable(record.Label));
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                const QStringList &list =
                    *WordListFor(TypeListEntries()[static_cast<qsizetype>(k)]);
                const bool listed =
                    list.contains(record.Label) ||
                    (!record.AliasLabel.isEmpty() && list.contains(record.AliasLabel));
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
        QTest::newRow("body armour") << u"(3) Enigma"_s << QStringList{u"tors"_s};
        QTest::newRow("any shield") << u"(3) Ancient's Pledge"_s << QStringList{u"shld"_s};
        QTest::newRow("Paladin shields") << u"(4) Exile"_s << QStringList{u"pala"_s};
        QTest::newRow("two kinds") << u"(4) Fortitude"_s << QStringList{u"weap"_s, u"tors"_s};
        QTest::newRow("three weapons")
            << u"(6) Last Wish"_s << QStringList{u"swor"_s, u"hamm"_s, u"axe"_s};
        QTest::newRow("Plague: axes, as its title says")
            << u"(3) Plague"_s << QStringList{u"axe"_s};
        QTest::newRow("second label")
            << u"(4) Voice Of Reason"_s << QStringList{u"swor"_s, u"mace"_s};
    }

    void recordItemTypes()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, types);
        const RuneWordRecord *record = FindByLabel(label);
        QVERIFY(record);
        QCOMPARE(record->ItemTypes, types);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestRuneWordCatalogue)
#include "tst_runeword_catalogue.moc"
