// The rune catalogue's data and texts, and the rune window: its layout, its opening state,
// selecting runes by clicking their pictures, and how it is shown, closed and shown again.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "base/pictures.h"
#include "runes/frmMain.h"
#include "runes/modInfo.h"
#include "runewords/modWordInfo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// Checks the rune catalogue (AllRunes, Rune, RuneInfoText, RuneRecipeText) against fixed texts and
// line-by-line layout rules, and cross-checks each rune's used-in list against the rune word
// catalogue. It then opens the rune window through the test's own Windows::Registry and checks its
// layout, opening state, clicks, focus and what happens when it is shown, closed and shown again.
// The helpers in the anonymous namespace find controls by object name and compare pictures as
// RGB32 images. cleanup unloads every window after each slot, so each slot starts with no rune
// window loaded. kElInfo is El's information text with CRLF line ends; window checks pass it
// through CrlfToLf before comparing it with the text box's plain text.
const QString kElInfo = u"Level Requirement: 11\r\n"
                        u"\r\n"
                        u"Weapons:\r\n"
                        u"----------------\r\n"
                        u"+50 to Attack Rating\r\n"
                        u"+1 to Light Radius\r\n"
                        u"\r\n"
                        u"\r\n"
                        u"Helm / Armor / Shield:\r\n"
                        u"-----------------------------------\r\n"
                        u"+15 Defense\r\n"
                        u" +1 Light Radius\r\n"
                        u"\r\n"
                        u"\r\n"
                        u"Rune Words Used In:\r\n"
                        u"----------------------------------\r\n"
                        u"Honor\r\n"
                        u"Malice\r\n"
                        u"Steel\r\n"
                        u"Breath of the Dying\r\n"
                        u"Wind\r\n"
                        u"Death\r\n"
                        u"Fortitude\r\n"
                        u"Voice of Reason\r\n"_s;

// A rune word's name as the lists compare it: letters only, in lower case.
QString NameKey(const QString &name)
{
    // Static, so the pattern is built once for all calls. Lowering first lets [^a-z] drop
    // everything but letters: digits, blanks, apostrophes and hyphens all go. For example,
    // "Ancient's Pledge" gives "ancientspledge", and "Call To Arms" and "Call to Arms" give the
    // same key.
    static const QRegularExpression notALetter(u"[^a-z]"_s);
    return name.toLower().remove(notALetter);
}

// The word a title names: "Ancient's Pledge (3 Socket Shield)" names Ancient's Pledge.
QString TitleName(const RuneWordRecord &word) { return word.Title.section(u" ("_s, 0, 0); }

// The runes of a word's rune line, "RAL - ORT - TAL", as the rune catalogue names them.
QStringList RunesOf(const RuneWordRecord &word)
{
    QStringList runes;
    // SkipEmptyParts drops empty pieces between two hyphens, but a piece holding only blanks
    // survives the split and becomes empty after trimming.
    for (const QString &rune : word.Runes.split(u'-', Qt::SkipEmptyParts)) {
        const QString name = rune.trimmed().toLower();
        // An empty piece is kept as it is; otherwise the first letter is raised and the rest
        // lowered, so " RAL " becomes "Ral", matching RuneEntry::Name.
        runes << (name.isEmpty() ? name : name.at(0).toUpper() + name.mid(1));
    }
    return runes;
}

// Names under "Rune Words Used In:" that the rune lists spell otherwise than the rune word
// catalogue, each with the word it stands for.
const QHash<QString, QString> &KnownMisspellings()
{
    // Keys are spellings as they stand in RuneEntry::UsedIn; values are the catalogue's spelling.
    // The caller looks names up with value(name, name), so any name not listed falls back to
    // itself. runeWordsUsedInAreCatalogueWords requires every key to occur in the data.
    static const QHash<QString, QString> misspelt{
        {u"Principle"_s, u"Principal"_s},
        {u"Cresent Moon"_s, u"Crescent Moon"_s},
        {u"Creasent Moon"_s, u"Crescent Moon"_s},
        {u"Voice fo Reason"_s, u"Voice of Reason"_s},
        {u"Pheonix"_s, u"Phoenix"_s},
    };
    return misspelt;
}

// A rune that lists a word whose rune line does not hold it, as the reference tables have it.
const QSet<QPair<QString, QString>> &KnownStrayWords()
{
    // Each pair holds the rune name and the word name exactly as written under that rune, not a
    // corrected spelling. The test requires this set to equal the set of strays it finds, no more
    // and no less.
    static const QSet<QPair<QString, QString>> stray{{u"Nef"_s, u"Strength"_s}};
    return stray;
}

// QImage equality also compares formats, so both sides are converted to one format first. Pixmaps
// loaded or rendered in different ways then compare by their pixels alone.
QImage ImageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour a label draws its text in, read from the widget's own palette.
QColor TextColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

// The rune window and the controls whose content the tests read, found by their object names.
struct RuneWindow {
    frmMain *window = nullptr;
    Label *name = nullptr;          // lblName
    Label *recipe = nullptr;        // txtRecipie
    QPlainTextEdit *info = nullptr; // txtInfo
    Image *selected = nullptr;      // imgSel

    // True only when the window and all four controls were found. Tests check this with
    // QVERIFY(runes) before touching any control, so a missing control fails the slot instead of
    // dereferencing a null pointer.
    explicit operator bool() const { return window && name && recipe && info && selected; }
};

RuneWindow ControlsOf(frmMain *window)
{
    RuneWindow runes;
    runes.window = window;
    runes.name = Control<Label>(window, "lblName");
    // The object name is spelt as the window spells it.
    runes.recipe = Control<Label>(window, "txtRecipie");
    runes.info = Control<QPlainTextEdit>(window, "txtInfo");
    runes.selected = Control<Image>(window, "imgSel");
    return runes;
}

RuneWindow ShowRunes(Windows::Registry &windows)
{
    // qobject_cast gives null if the shown window is not a frmMain; the returned RuneWindow then
    // converts to false.
    return ControlsOf(qobject_cast<frmMain *>(ShowWindow(windows, u"frmMain"_s)));
}

// The window shows El, as it does when it opens: the name in the low tier's green, no recipe,
// El's information text and El's picture enlarged.
void VerifyShowsEl(const RuneWindow &runes)
{
    QCOMPARE(runes.name->text(), u"El"_s);
    // El is in the low tier, whose name colour is green.
    QCOMPARE(TextColour(runes.name), QColor(Colour::Green));
    QVERIFY(runes.recipe->text().isEmpty());
    // The text box holds LF line ends, so the CRLF text is converted before comparing.
    QCOMPARE(runes.info->toPlainText(), CrlfToLf(kElInfo));
    QCOMPARE(ImageOf(runes.selected->picture()), ImageOf(Picture(u"runes/el.png"_s)));
}

// The picture of a rune in the rune window: "img" and the rune's name.
Image *RunePicture(const QWidget *window, const QString &rune)
{
    // For example, "Shael" looks up "imgShael".
    return Control<Image>(window, u"img"_s + rune);
}

int LoadedRuneWindows()
{
    int count = 0;
    // Counts every top-level frmMain in the application, not only the ones the registry knows. A
    // second rune window created any other way would still be counted.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmMain *>(widget) != nullptr ? 1 : 0;
    return count;
}

} // namespace

// Each slot that needs a window opens it through the member registry, and cleanup unloads
// everything the registry holds.
class TestRunes : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

private slots:
    // Runs before every slot, so any Qt warning the slot provokes fails it.
    void init() { FailOnWarnings(); }
    // Runs after every slot, including failed ones, so no window carries over into the next slot.
    void cleanup() { windows.UnloadAll(); }

    // --- The catalogue ---------------------------------------------------------------------

    void runesNumberedInOrder()
    {
        QCOMPARE(AllRunes().size(), std::size_t(33));
        QSet<QString> names;
        for (std::size_t i = 0; i < AllRunes().size(); ++i) {
            const RuneEntry &entry = AllRunes()[i];
            // Numbers run from 1 without gaps, in catalogue order.
            QCOMPARE(entry.Number, int(i) + 1);
            // Comparing addresses checks that Rune(n) returns the catalogue entry itself, found by
            // number, and not a copy.
            QCOMPARE(&Rune(entry.Number), &entry);
            QVERIFY(!entry.Name.isEmpty());
            names.insert(entry.Name);
        }
        // 33 distinct names for 33 entries, so no two runes share a name.
        QCOMPARE(names.size(), 33);
        QCOMPARE(Rune(1).Name, u"El"_s);
        QCOMPARE(Rune(33).Name, u"Zod"_s);
    }

    void tiersAndLevelsRiseAlongTheRuneOrder()
    {
        // Low from El to Ort, mid from Thul to Pul, high from Um to Zod; no level below the one
        // of the rune before.
        for (const RuneEntry &entry : AllRunes()) {
            // Numbers 1 to 9 are low, 10 to 21 mid and 22 to 33 high; for example, Thul (10) is
            // mid and Um (22) is high.
            const RuneTier expected = entry.Number <= 9    ? RuneTier::Low
                                      : entry.Number <= 21 ? RuneTier::Mid
                                                           : RuneTier::High;
            QVERIFY2(entry.Tier == expected, qPrintable(entry.Name));
            // Levels may repeat but never fall along the order; Ohm and Lo are an equal pair.
            if (entry.Number > 1)
                QVERIFY2(entry.Level >= Rune(entry.Number - 1).Level, qPrintable(entry.Name));
        }
        QCOMPARE(TierColour(RuneTier::Low), FromBgr(0x0000FF00));
        QCOMPARE(TierColour(RuneTier::Mid), FromBgr(0x0000FFFF));
        QCOMPARE(TierColour(RuneTier::High), FromBgr(0x000000FF));
        // The captions match the lamp captions checked in openingState.
        QCOMPARE(TierLampCaption(RuneTier::Low), u"low lvl rune"_s);
        QCOMPARE(TierLampCaption(RuneTier::Mid), u"mid lvl rune"_s);
        QCOMPARE(TierLampCaption(RuneTier::High), u"hi lvl rune"_s);
    }

    void recipesTakeTheRuneBelow()
    {
        // Three runes make the next one up to Pul, two from Um on, none make El; a gem goes
        // with them from Amn on.
        for (const RuneEntry &entry : AllRunes()) {
            // El (1) takes 0 runes, 2 to 21 take 3, and 22 to 33 take 2. For example, Pul (21)
            // takes 3 and Um (22) takes 2.
            QCOMPARE(entry.RecipeRuneCount, entry.Number == 1 ? 0 : entry.Number < 22 ? 3 : 2);
            // Amn (11) is the first rune whose recipe takes a gem.
            QCOMPARE(entry.RecipeGem.has_value(), entry.Number >= 11);
            // Only El has an empty recipe text.
            QCOMPARE(RuneRecipeText(entry).isEmpty(), entry.Number == 1);
        }
    }

    void textsWrittenOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("recipe");
        // A null QString compares equal to an empty recipe text, so El's row needs no literal.
        QTest::newRow("El: low, no recipe") << 1 << kElInfo << QString();
        // Shael is number 13: three of Sol (12), the rune below it, plus a gem.
        QTest::newRow("Shael: mid, three runes and a gem")
            << 13
            << u"Level Requirement: 29\r\n"
               u"\r\n"
               u"Weapons:\r\n"
               u"----------------\r\n"
               u"20% Increased Attack Speed\r\n"
               u"\r\n"
               u"\r\n"
               u"Helm / Armor / Shield:\r\n"
               u"-----------------------------------\r\n"
               u"20% Faster Hit Recovery (Armor)\r\n"
               u"20% Faster Block (Shields)\r\n"
               u"\r\n"
               u"\r\n"
               u"Rune Words Used In:\r\n"
               u"----------------------------------\r\n"
               u"Melody\r\n"
               u"Rhyme\r\n"
               u"Crescent Moon\r\n"
               u"Stone\r\n"
               u"Duress\r\n"
               u"Ice\r\n"
               u"Oath\r\n"
               u"Peace\r\n"
               u"Treachery\r\n"_s
            << u"} Recipie {\r\n"
               u"-----------\r\n"
               u"Sol Rune\r\n"
               u"Sol Rune\r\n"
               u"Sol Rune\r\n"
               u"Chiped Saphire\r\n"
               u"\r\n"
               u"(Transmute)"_s;
        // Ber is number 30: two of Sur (29), plus a gem.
        QTest::newRow("Ber: high, two runes and a gem")
            << 30
            << u"Level Requirement: 63\r\n"
               u"\r\n"
               u"Weapons:\r\n"
               u"----------------\r\n"
               u"20% Chance of Crushing Blow\r\n"
               u"\r\n"
               u"\r\n"
               u"Helm / Armor / Shield:\r\n"
               u"-----------------------------------\r\n"
               u"Damage reduced by 8%\r\n"
               u"\r\n"
               u"\r\n"
               u"Rune Words Used In:\r\n"
               u"----------------------------------\r\n"
               u"Beast\r\n"
               u"Chains of Honor\r\n"
               u"Enigma\r\n"
               u"Eternity\r\n"
               u"Destruction\r\n"
               u"Infinity\r\n"
               u"Last Wish\r\n"
               u"Wrath\r\n"_s
            << u"} Recipie {\r\n"
               u"-----------\r\n"
               u"Sur Rune\r\n"
               u"Sur Rune\r\n"
               u"Flawless Amethist\r\n"
               u"\r\n"
               u"(Transmute)"_s;
        // Zod is number 33: two of Cham (32), and only one word in its used-in list.
        QTest::newRow("Zod: the last, one rune word") << 33
                                                      << u"Level Requirement: 69\r\n"
                                                         u"\r\n"
                                                         u"Weapons:\r\n"
                                                         u"----------------\r\n"
                                                         u"Indestructible\r\n"
                                                         u"\r\n"
                                                         u"\r\n"
                                                         u"Helm / Armor / Shield:\r\n"
                                                         u"-----------------------------------\r\n"
                                                         u"Indestructible\r\n"
                                                         u"\r\n"
                                                         u"\r\n"
                                                         u"Rune Words Used In:\r\n"
                                                         u"----------------------------------\r\n"
                                                         u"Breath of the Dying\r\n"_s
                                                      << u"} Recipie {\r\n"
                                                         u"-----------\r\n"
                                                         u"Cham Rune\r\n"
                                                         u"Cham Rune\r\n"
                                                         u"Flawless Emerald\r\n"
                                                         u"\r\n"
                                                         u"(Transmute)"_s;
    }

    void textsWrittenOut()
    {
        QFETCH(int, number);
        QFETCH(QString, info);
        QFETCH(QString, recipe);
        // Compared exactly, CRLF line ends included.
        QCOMPARE(RuneInfoText(Rune(number)), info);
        QCOMPARE(RuneRecipeText(Rune(number)), recipe);
    }

    void textsAreBuiltByTheirRules_data()
    {
        QTest::addColumn<int>("number");
        // One row per rune, each named after the rune.
        for (const RuneEntry &entry : AllRunes())
            QTest::newRow(qPrintable(entry.Name)) << entry.Number;
    }

    void textsAreBuiltByTheirRules()
    {
        QFETCH(int, number);
        const RuneEntry &entry = Rune(number);
        const QString info = RuneInfoText(entry);

        // Lines end with CRLF only, the last one included.
        QVERIFY(info.endsWith(QLatin1String("\r\n")));
        // If every '\n' and every '\r' is matched by a CRLF count, no CR or LF stands on its own.
        QCOMPARE(info.count(u'\n'), info.count(QLatin1String("\r\n")));
        QCOMPARE(info.count(u'\r'), info.count(QLatin1String("\r\n")));
        // Because the text ends in CRLF, the split leaves an empty last element.
        const QStringList lines = info.split(QLatin1String("\r\n"));
        // The 12 fixed lines are the level line and a blank, three heading-and-rule pairs, and two
        // blanks after each of the first two blocks; one more element is the empty tail. For El:
        // 12 + 2 + 2 + 8 + 1 = 25.
        QCOMPARE(lines.size(),
                 12 + entry.WeaponLines.size() + entry.ArmorLines.size() + entry.UsedIn.size() + 1);
        QVERIFY(lines.last().isEmpty());

        // Three rules of 16, 35 and 34 hyphens, each under its heading.
        const int weapons = 2;
        // The weapons heading sits at index 2 and its lines start at 4; two blanks follow them.
        // For El (2 weapon lines), armour = 2 + 2 + 2 + 2 = 8 and words = 8 + 2 + 2 + 2 = 14,
        // matching kElInfo.
        const int armour = weapons + 2 + int(entry.WeaponLines.size()) + 2;
        const int words = armour + 2 + int(entry.ArmorLines.size()) + 2;
        QCOMPARE(lines.at(weapons), u"Weapons:"_s);
        QCOMPARE(lines.at(weapons + 1), QString(16, u'-'));
        QCOMPARE(lines.at(armour), u"Helm / Armor / Shield:"_s);
        QCOMPARE(lines.at(armour + 1), QString(35, u'-'));
        QCOMPARE(lines.at(words), u"Rune Words Used In:"_s);
        QCOMPARE(lines.at(words + 1), QString(34, u'-'));
        // The used-in names appear in the same order as the entry holds them.
        QCOMPARE(lines.mid(words + 2, entry.UsedIn.size()), entry.UsedIn);

        // Every rune has one or two lines per block and between 1 and 14 used-in words.
        QVERIFY(!entry.WeaponLines.isEmpty() && entry.WeaponLines.size() <= 2);
        QVERIFY(!entry.ArmorLines.isEmpty() && entry.ArmorLines.size() <= 2);
        QVERIFY(!entry.UsedIn.isEmpty() && entry.UsedIn.size() <= 14);

        // The recipe: no line break after "(Transmute)", the runes of the entry below.
        const QString recipe = RuneRecipeText(entry);
        // El has no recipe, so nothing below applies to it.
        if (number == 1) {
            QVERIFY(recipe.isEmpty());
            return;
        }
        // Ends with a blank line, then "(Transmute)" with no line break after it.
        QVERIFY(recipe.endsWith(QLatin1String("\r\n\r\n(Transmute)")));
        const QStringList recipeLines = recipe.split(QLatin1String("\r\n"));
        QCOMPARE(recipeLines.first(), u"} Recipie {"_s);
        QCOMPARE(recipeLines.at(1), QString(11, u'-'));
        // The recipe runes are always the rune one number below, for example "Sur Rune" for Ber.
        const QString rune = Rune(number - 1).Name + u" Rune"_s;
        QCOMPARE(recipeLines.count(rune), entry.RecipeRuneCount);
        // The lines are the header, the rule, the runes, at most one gem line, a blank and
        // "(Transmute)". For Shael: 2 + 3 + 1 + 2 = 8.
        QCOMPARE(recipeLines.size(), 2 + entry.RecipeRuneCount + (entry.RecipeGem ? 1 : 0) + 2);
    }

    // Every name under "Rune Words Used In:" is a word of the rune word catalogue (spelt as the
    // catalogue spells it, give or take case, blanks and punctuation, or one of the known
    // misspellings), and that word's rune line holds the rune, but for one known stray entry.
    void runeWordsUsedInAreCatalogueWords()
    {
        // Each catalogue word is keyed by the letters of its title's name, so case, blanks and
        // punctuation do not matter when looking it up.
        QHash<QString, const RuneWordRecord *> words;
        for (const RuneWordRecord &word : AllRuneWords())
            words.insert(NameKey(TitleName(word)), &word);
        // Equal sizes mean no two catalogue words share a key, so each lookup below finds exactly
        // one word.
        QCOMPARE(words.size(), qsizetype(AllRuneWords().size()));

        QSet<QString> misspellingsSeen;
        QSet<QPair<QString, QString>> strayWordsSeen;
        for (const RuneEntry &rune : AllRunes()) {
            for (const QString &name : rune.UsedIn) {
                // Misspelt names are mapped to the catalogue spelling; all others stay as they
                // are.
                const QString spelt = KnownMisspellings().value(name, name);
                if (spelt != name)
                    misspellingsSeen.insert(name);
                // value gives null for a name that is not found, and QVERIFY2 ends the slot before
                // the null is dereferenced.
                const RuneWordRecord *word = words.value(NameKey(spelt));
                QVERIFY2(word, qPrintable(rune.Name + u": "_s + name));
                // RunesOf capitalises the same way RuneEntry::Name does, so the contains check
                // works letter for letter.
                if (!RunesOf(*word).contains(rune.Name)) {
                    QVERIFY2(KnownStrayWords().contains({rune.Name, name}),
                             qPrintable(rune.Name + u": "_s + name + u", "_s + word->Runes));
                    strayWordsSeen.insert({rune.Name, name});
                }
            }
        }
        // The lists of exceptions hold nothing that is not in the data.
        QCOMPARE(misspellingsSeen.size(), KnownMisspellings().size());
        QCOMPARE(strayWordsSeen, KnownStrayWords());
    }

    void recipesWrittenOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("recipe");
        // Eld (2): three El runes and no gem.
        QTest::newRow("Eld") << 2
                             << u"} Recipie {\r\n-----------\r\nEl Rune\r\nEl Rune\r\n"
                                "El Rune\r\n\r\n(Transmute)"_s;
        // Thul (10): the last rune with three runes and no gem.
        QTest::newRow("Thul: no gem") << 10
                                      << u"} Recipie {\r\n-----------\r\nOrt Rune\r\n"
                                         "Ort Rune\r\nOrt Rune\r\n\r\n(Transmute)"_s;
        // Amn (11): the first recipe with a gem.
        QTest::newRow("Amn: first gem")
            << 11
            << u"} Recipie {\r\n-----------\r\nThul Rune\r\nThul Rune\r\nThul Rune\r\n"
               "Chiped Topez\r\n\r\n(Transmute)"_s;
        // Um (22): the first recipe with only two runes.
        QTest::newRow("Um: two runes") << 22
                                       << u"} Recipie {\r\n-----------\r\nPul Rune\r\nPul Rune\r\n"
                                          "Flawed Diamond\r\n\r\n(Transmute)"_s;
    }

    void recipesWrittenOut()
    {
        QFETCH(int, number);
        QFETCH(QString, recipe);
        QCOMPARE(RuneRecipeText(Rune(number)), recipe);
    }

    void oddLinesKeptAsTheyAre()
    {
        // Ohm and Lo share their level.
        QVERIFY(RuneInfoText(Rune(27)).startsWith(u"Level Requirement: 57\r\n"_s));
        QVERIFY(RuneInfoText(Rune(28)).startsWith(u"Level Requirement: 57\r\n"_s));
        // Um: Pul's second weapon line again, and a shield line without its closing parenthesis.
        QCOMPARE(Rune(22).WeaponLines.at(1), u"+100 Attack Rating agains Demons"_s);
        // Um's second weapon line is the same text as Pul's, and it is checked verbatim.
        QCOMPARE(Rune(22).WeaponLines.at(1), Rune(21).WeaponLines.at(1));
        // Um's shield line is kept exactly as written, so the texts shown match the data character
        // for character.
        QVERIFY(RuneInfoText(Rune(22)).contains(
            u"\r\n15% to all Resistances (Armor)\r\n22% to all Resistances (Shields\r\n"
            "\r\n\r\nRune Words Used In:"_s));
        // Ist's weapon line keeps its stray letter; El's armour line its leading blank.
        QVERIFY(RuneInfoText(Rune(24)).contains(
            u"----------------\r\nP30% Chance of getting Magic Items\r\n\r\n"_s));
        // The leading blank is part of El's stored armour line, not something the text builder
        // adds.
        QCOMPARE(Rune(1).ArmorLines.at(1), u" +1 Light Radius"_s);
        // The same word written two ways under two runes.
        QVERIFY(Rune(11).UsedIn.contains(u"Call To Arms"_s));
        QVERIFY(Rune(8).UsedIn.contains(u"Call to Arms"_s));
        // Tir has the longest text: 28 lines.
        QCOMPARE(RuneInfoText(Rune(3)).count(QLatin1String("\r\n")), 28);
    }

    // --- The window ------------------------------------------------------------------------

    void windowAndControlsInTheirPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // Places are given in twips and converted through TwipRect, as the window's layout is
        // specified.
        QTest::newRow("txtInfo") << "txtInfo" << TwipRect(1560, 120, 3855, 3975);
        QTest::newRow("Label7") << "Label7" << TwipRect(7680, 3960, 915, 195);
        QTest::newRow("lblr") << "lblr" << TwipRect(7920, 3360, 615, 495);
        QTest::newRow("Label5") << "Label5" << TwipRect(6600, 3960, 915, 195);
        QTest::newRow("lbly") << "lbly" << TwipRect(6720, 3360, 735, 495);
        QTest::newRow("Label3") << "Label3" << TwipRect(5520, 3960, 915, 195);
        QTest::newRow("lblg") << "lblg" << TwipRect(5640, 3360, 615, 495);
        QTest::newRow("txtRecipie") << "txtRecipie" << TwipRect(120, 2040, 1335, 2055);
        QTest::newRow("lblName") << "lblName" << TwipRect(120, 1440, 1335, 495);
        QTest::newRow("imgSel") << "imgSel" << TwipRect(120, 120, 1335, 1335);
        QTest::newRow("Label1") << "Label1" << TwipRect(5520, 120, 3135, 3135);
        // Rows of six in rune order, 480 twips apart.
        QTest::newRow("imgEl") << "imgEl" << TwipRect(5640, 240, 420, 420);
        QTest::newRow("imgIth") << "imgIth" << TwipRect(8040, 240, 420, 420);
        QTest::newRow("imgTal") << "imgTal" << TwipRect(5640, 720, 420, 420);
        QTest::newRow("imgOrt") << "imgOrt" << TwipRect(6600, 720, 420, 420);
        QTest::newRow("imgPul") << "imgPul" << TwipRect(6600, 1680, 420, 420);
        QTest::newRow("imgBer") << "imgBer" << TwipRect(8040, 2160, 420, 420);
        QTest::newRow("imgJah") << "imgJah" << TwipRect(5640, 2640, 420, 420);
        QTest::newRow("imgZod") << "imgZod" << TwipRect(6600, 2640, 420, 420);
    }

    void windowAndControlsInTheirPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        // Each data row opens its own window; cleanup unloads it afterwards.
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        auto *widget = Control<QWidget>(runes.window, control);
        QVERIFY(widget);
        // Every control is a direct child of the window, so its geometry is in window coordinates.
        QCOMPARE(widget->parentWidget(), runes.window);
        QCOMPARE(widget->geometry(), place);
        QVERIFY(widget->isVisible());
    }

    void windowProperties()
    {
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        QCOMPARE(window->objectName(), u"frmMain"_s);
        QCOMPARE(window->windowTitle(), u"Rune Encyclopedia"_s);
        QCOMPARE(window->size(), QSize(Twips(8790), Twips(4245)));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize()); // not sizable
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Icons are compared as rendered 32 by 32 pixmaps, since QIcon itself has no equality.
        QCOMPARE(ImageOf(window->windowIcon().pixmap(32, 32)), ImageOf(BookIcon().pixmap(32, 32)));
        QCOMPARE(window->font(), DefaultDialogFont());

        // Every rune has its picture control, each showing its own picture at its own size.
        QCOMPARE(window->findChildren<Image *>().size(), RuneCount + 1);
        QList<QImage> pictures;
        for (const RuneEntry &entry : AllRunes()) {
            Image *image = RunePicture(window, entry.Name);
            QVERIFY2(image, qPrintable(entry.Name));
            // Column (n − 1) % 6 and row (n − 1) / 6. For example, Ber (30) gives column 5 and row
            // 4, so (8040, 2160).
            QCOMPARE(image->geometry(), TwipRect(5640 + 480 * ((entry.Number - 1) % 6),
                                                 240 + 480 * ((entry.Number - 1) / 6), 420, 420));
            // Rune pictures are shown at their own 28 by 28 size, while imgSel stretches its
            // picture to fill its box.
            QVERIFY(!image->hasScaledContents());
            QCOMPARE(image->toolTip(), entry.Name.toUpper());
            const QPixmap own = Picture(u"runes/%1.png"_s.arg(entry.Name.toLower()));
            QVERIFY2(!own.isNull(), qPrintable(entry.Name));
            QCOMPARE(own.deviceIndependentSize().toSize(), QSize(28, 28));
            QCOMPARE(ImageOf(image->picture()), ImageOf(own));
            pictures << ImageOf(image->picture());
        }
        // All pictures differ.
        for (int a = 0; a < RuneCount; ++a) {
            for (int b = a + 1; b < RuneCount; ++b) {
                QVERIFY2(pictures.at(a) != pictures.at(b),
                         qPrintable(Rune(a + 1).Name + QLatin1Char('/') + Rune(b + 1).Name));
            }
        }
    }

    void openingState()
    {
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        VerifyShowsEl(runes);
        // The name label is shown on a black background.
        QCOMPARE(runes.name->palette().color(QPalette::Window), QColor(Colour::Black));
        QCOMPARE(runes.name->font().pixelSize(), 24); // 18 pt
        QVERIFY(!runes.name->font().bold());
        // Without autoFillBackground the label would not paint its white Window colour.
        QVERIFY(runes.recipe->autoFillBackground());
        QCOMPARE(runes.recipe->palette().color(QPalette::Window), QColor(Colour::White));
        // Not read-only: the user may type into it, as longTextsScrollAndTypedTextIsReplaced
        // shows.
        QVERIFY(!runes.info->isReadOnly());
        QCOMPARE(runes.info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(runes.selected->hasScaledContents());

        // The lamps: a green, a yellow and a red "O" on black, with their captions below.
        const struct {
            Label *lamp;
            Label *caption;
            QRgb colour;
            const char *text;
        } lamps[] = {{Control<Label>(window, "lblg"), Control<Label>(window, "Label3"),
                      Colour::Green, "low lvl rune"},
                     {Control<Label>(window, "lbly"), Control<Label>(window, "Label5"),
                      Colour::Yellow, "mid lvl rune"},
                     {Control<Label>(window, "lblr"), Control<Label>(window, "Label7"), Colour::Red,
                      "hi lvl rune"}};
        for (const auto &l : lamps) {
            QCOMPARE(l.lamp->text(), u"O"_s);
            QCOMPARE(TextColour(l.lamp), QColor(l.colour));
            QCOMPARE(l.lamp->palette().color(QPalette::Window), QColor(Colour::Black));
            QCOMPARE(l.lamp->font().pixelSize(), 24);
            QVERIFY(l.lamp->font().bold());
            QVERIFY(l.lamp->alignment().testFlag(Qt::AlignHCenter));
            QCOMPARE(l.caption->text(), QLatin1String(l.text));
            QVERIFY(l.caption->alignment().testFlag(Qt::AlignHCenter));
        }
        // Label1 is the empty black panel behind the rune pictures.
        QCOMPARE(Control<Label>(window, "Label1")->text(), QString());
        QCOMPARE(Control<Label>(window, "Label1")->palette().color(QPalette::Window),
                 QColor(Colour::Black));

        // Only the text box takes the keyboard focus.
        for (QWidget *child : window->findChildren<QWidget *>()) {
            // The text box's own children, such as its viewport and scroll bars, are skipped along
            // with it.
            if (child == runes.info || runes.info->isAncestorOf(child))
                continue;
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        }
        // Only the tab bit is tested, so both TabFocus and StrongFocus pass.
        QVERIFY(runes.info->focusPolicy() & Qt::TabFocus);
    }

    void picturesLieAboveThePanel()
    {
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        // The place a user clicks at belongs to the picture, not to the panel under it.
        for (const RuneEntry &entry : AllRunes()) {
            Image *image = RunePicture(window, entry.Name);
            // childAt returns the topmost child, so this proves each picture lies above Label1 and
            // receives the clicks.
            QCOMPARE(window->childAt(image->geometry().center()), image);
        }
        // Between the pictures, the panel.
        QCOMPARE(window->childAt(TwipRect(5640, 240, 420, 420).bottomRight() + QPoint(2, 2)),
                 Control<Label>(window, "Label1"));
        // childAt returns the text box's viewport rather than the box itself, hence the ancestor
        // check.
        QVERIFY(runes.info->isAncestorOf(window->childAt(runes.info->geometry().center())));
    }

    void clickingARuneShowsIt_data()
    {
        QTest::addColumn<QString>("rune");
        QTest::addColumn<QRgb>("colour");
        // One or more runes from each tier, with the name colour expected for that tier.
        QTest::newRow("low: Ort") << "Ort" << Colour::Green;
        QTest::newRow("mid: Thul") << "Thul" << Colour::Yellow;
        QTest::newRow("mid: Shael") << "Shael" << Colour::Yellow;
        QTest::newRow("high: Um") << "Um" << Colour::Red;
        QTest::newRow("high: Ber") << "Ber" << Colour::Red;
        QTest::newRow("high: Zod") << "Zod" << Colour::Red;
    }

    void clickingARuneShowsIt()
    {
        QFETCH(QString, rune);
        QFETCH(QRgb, colour);
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        Image *image = RunePicture(window, rune);
        QVERIFY(image);
        // RuneNumber turns the picture's rune name into its catalogue number.
        const RuneEntry &entry = Rune(RuneNumber(rune));

        // The second pass clicks the rune that is already selected and expects the same state as
        // after the first.
        for (int again = 0; again < 2; ++again) { // the selected rune clicked again: the same
            Click(image);
            QCOMPARE(runes.name->text(), rune);
            QCOMPARE(TextColour(runes.name), QColor(colour));
            // The recipe label is compared with the CRLF text as it is, unlike the text box, which
            // is compared after CrlfToLf.
            QCOMPARE(runes.recipe->text(), RuneRecipeText(entry));
            QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(entry)));
            // The enlarged picture is compared by pixels with the picture that was clicked.
            QCOMPARE(ImageOf(runes.selected->picture()), ImageOf(image->picture()));
        }
        // The lamps stay as they were.
        QCOMPARE(TextColour(Control<Label>(window, "lblg")), QColor(Colour::Green));
        QCOMPARE(TextColour(Control<Label>(window, "lbly")), QColor(Colour::Yellow));
        QCOMPARE(TextColour(Control<Label>(window, "lblr")), QColor(Colour::Red));

        // Back to El: its empty recipe empties the box again.
        Click(RunePicture(window, u"El"_s));
        VerifyShowsEl(runes);
    }

    void aClickNeedsPressAndReleaseOnThePicture()
    {
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        Image *ber = RunePicture(window, u"Ber"_s);
        QVERIFY(ber);
        // Pressed on Ber, released off it: nothing is selected.
        QTest::mousePress(ber, Qt::LeftButton, {}, ber->rect().center());
        // The release falls outside the picture, so no click is completed and the selection stays
        // on El.
        QTest::mouseRelease(ber, Qt::LeftButton, {}, QPoint(-10, -10));
        QCOMPARE(runes.name->text(), u"El"_s);
        // The right button selects nothing either.
        QTest::mouseClick(ber, Qt::RightButton, {}, ber->rect().center());
        QCOMPARE(runes.name->text(), u"El"_s);
    }

    void tooltipsNameTheRune_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        // Each tooltip is the rune name in upper case.
        QTest::newRow("El") << "imgEl"
                            << "EL";
        QTest::newRow("Eld") << "imgEld"
                             << "ELD";
        QTest::newRow("Shael") << "imgShael"
                               << "SHAEL";
        QTest::newRow("Io") << "imgIo"
                            << "IO";
        QTest::newRow("Cham") << "imgCham"
                              << "CHAM";
        QTest::newRow("Zod") << "imgZod"
                             << "ZOD";
    }

    void tooltipsNameTheRune()
    {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        auto *image = Control<Image>(runes.window, control);
        QVERIFY(image);
        QCOMPARE(image->toolTip(), tooltip);
    }

    void longTextsScrollAndTypedTextIsReplaced()
    {
        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        frmMain *window = runes.window;
        Click(RunePicture(window, u"Tir"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(3))));
        // A maximum above zero means Tir's 28 lines do not fit in the box, so it scrolls.
        QVERIFY(runes.info->verticalScrollBar()->maximum() > 0);

        // The user may type into the text box; the next selection replaces all of it.
        Click(runes.info);
        QVERIFY(runes.info->hasFocus());
        // Ctrl+End moves the cursor to the end, so the typed text is appended.
        QTest::keyClick(runes.info, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(runes.info, u"my notes"_s);
        QVERIFY(runes.info->toPlainText().endsWith(QLatin1String("my notes")));
        // Selecting another rune replaces the whole text, the user's notes included.
        Click(RunePicture(window, u"Tal"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(7))));
        // Even when the same rune is clicked again.
        QTest::keyClicks(runes.info, u"x"_s);
        // Clicking the already selected rune also rewrites the text, dropping the typed "x".
        Click(RunePicture(window, u"Tal"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(7))));
    }

    void runesButtonTwiceKeepsOneWindowAndItsSelection()
    {
        // The front screen's Command1 button opens the rune window.
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        Click(Button(front, "Command1"));
        const RuneWindow runes = ControlsOf(windows.Find<frmMain>());
        QVERIFY(runes);
        frmMain *window = runes.window;
        // Waits for the window to be shown on screen before clicking in it.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(runes.name->text(), u"El"_s);
        Click(RunePicture(window, u"Ber"_s));

        Click(Button(front, "Command1"));
        // The second press returns the same window rather than a new one, and it keeps its Ber
        // selection and Ber's red name and recipe.
        QCOMPARE(windows.Find<frmMain>(), window);
        // Counts every top-level rune window, not just the registry entry, so a hidden second
        // window would also be caught.
        QCOMPARE(LoadedRuneWindows(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(runes.name->text(), u"Ber"_s);
        QCOMPARE(TextColour(runes.name), QColor(Colour::Red));
        QCOMPARE(runes.recipe->text(), RuneRecipeText(Rune(30)));
    }

    void minimiseStepThenRunesShowsElAgain()
    {
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        Click(Button(front, "Command1"));
        // A QPointer becomes null when the window is deleted, which shows whether the window was
        // really destroyed.
        QPointer<frmMain> first = windows.Find<frmMain>();
        QVERIFY(first);
        Click(RunePicture(first, u"Ber"_s));

        // Command7 unloads the rune window at once; both checks below pass with no wait.
        Click(Button(front, "Command7"));
        QVERIFY(!windows.IsLoaded(u"frmMain"_s));
        QVERIFY(first.isNull());

        // The desktop brings the front screen back; "Runes" opens a fresh window.
        RestoreFromTaskbar(front);
        QVERIFY(!front->HasTaskbarEntry());
        Click(Button(front, "Command1"));
        const RuneWindow runes = ControlsOf(windows.Find<frmMain>());
        QVERIFY(runes);
        // The new window starts on El, not on the Ber selected before.
        VerifyShowsEl(runes);
    }

    void closeBoxThenShowingAgainSelectsEl()
    {
        const RuneWindow shown = ShowRunes(windows);
        QVERIFY(shown);
        QPointer<frmMain> first = shown.window;
        Click(RunePicture(first, u"Zod"_s));
        QCOMPARE(shown.name->text(), u"Zod"_s);

        // close returns true, meaning the window accepted the close.
        QVERIFY(first->close());
        QVERIFY(!windows.IsLoaded(u"frmMain"_s));
        // Deletion may come later through the event loop, so this polls until the pointer clears.
        QTRY_VERIFY(first.isNull());

        const RuneWindow runes = ShowRunes(windows);
        QVERIFY(runes);
        // Showing the window again gives a fresh window on El rather than Zod.
        VerifyShowsEl(runes);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestRunes)
#include "tst_runes.moc"
