// The rune catalogue's data and texts, and the rune window: its layout, its opening state,
// selecting runes by clicking their pictures, and how it is shown, closed and shown again.
#include "testsupport.h"

#include "base/controls.h"
#include "base/pictures.h"
#include "app/frmFront.h"
#include "app/windows.h"
#include "runes/frmMain.h"
#include "runes/modInfo.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// The runes as the reference tables list them: recipe runes as "<count> x <rune line>", and the
// lines of each field separated by semicolons.
struct RuneRow {
    int number;
    const char *name;
    QRgb colour;
    int level;
    const char *recipeRunes;
    const char *recipeGem;
    const char *weapon;
    const char *armor;
    const char *usedIn;
};

// clang-format off
const RuneRow kRows[] = {
    {1, "El", Colour::Green, 11, "", "",
     "+50 to Attack Rating;+1 to Light Radius",
     "+15 Defense; +1 Light Radius",
     "Honor;Malice;Steel;Breath of the Dying;Wind;Death;Fortitude;Voice of Reason"},
    {2, "Eld", Colour::Green, 11, "3 x El Rune", "",
     "75% Damage to Undead;+50 to Attack Rating Against Undead",
     "15% Stamina Drained per Hit (Armor Only);15% Increased Chance of Blocking (Shields Only)",
     "Silence;Breath of the Dying;Passion;Faith;Principle"},
    {3, "Tir", Colour::Green, 13, "3 x Eld Rune", "",
     "+2 to mana per Kill",
     "+2 Mana per Kill",
     "Honor;Leaf;Nadir;Silence;Steel;Strength;Wealth;Beast;Cresent Moon;Prudence;Edge;Grief;"
     "Harmony;Insight"},
    {4, "Nef", Colour::Green, 13, "3 x Tir Rune", "",
     "Knockback",
     "+30 Defence vs, Missiles",
     "Black;Melody;Nadir;Radiance;Smoke;Strength"},
    {5, "Eth", Colour::Green, 15, "3 x Nef Rune", "",
     "-25% Target Defense",
     "15% Regenerate Mana",
     "Fury;Holy Thunder;Malice;Memory;Rhyme;Stealth;Zephyr;Bramble;Breath of the Dying;Splendor;"
     "Grief;Obedience"},
    {6, "Ith", Colour::Green, 15, "3 x Eth Rune", "",
     "+9 to Max Damage",
     "15% Damage Goes to Mana",
     "Honor;Malice;Radiance;Enigma;Harmony;Rain"},
    {7, "Tal", Colour::Green, 17, "3 x Ith Rune", "",
     "+75 Poison Damage Over for 5 Seconds",
     "30% Poison Resist (Armor);35% Poison Resist (Shields)",
     "Ancient's Pledge;Holy Thunder;Stealth;Venom;Edge;Spirit"},
    {8, "Ral", Colour::Green, 19, "3 x Tal Rune", "",
     "+5-30 Fire Damage",
     "30% Fire Resist (Armor);35% Fire Resist (Shields)",
     "Ancient's Pledge;Holy Thunder;King's Grace;Leaf;Bramble;Call to Arms"},
    {9, "Ort", Colour::Green, 21, "3 x Ral Rune", "",
     "+1-50 Lightning Damage",
     "30% Lightning Resist (Armor);35% Lightning Resist (Shields)",
     "Ancient's Pledge;Holy Thunder;Lore;Zephyr;Famine;Passion;Death;Spirit;Rain"},
    {10, "Thul", Colour::Yellow, 23, "3 x Ort Rune", "",
     "+3-14 Cold Damage",
     "30% Cold Resist (Armor);35% Cold Resist (Shields)",
     "Black;King's Grace;Heart Of The Oak;Duress;Obedience;Spirit;Peace;Treachery"},
    {11, "Amn", Colour::Yellow, 25, "3 x Thul Rune", "Chiped Topez",
     "7% Life Stolen Per hit",
     "Attacker Takes Damage Of 14",
     "Honor;King's Grace;Strength;Call To Arms;Eternity;Hand Of Justice;Edge;Ice;Lawbringer;"
     "Spirit;Myth;Peace"},
    {12, "Sol", Colour::Yellow, 27, "3 x Amn Rune", "Chiped Amethist",
     "+9 to Minimum Damage",
     "Damage Reduced By 7",
     "Honor;Lore;Memory;Radiance;Eternity;Dragon;Fortitude;Harmony;Enlightenment"},
    {13, "Shael", Colour::Yellow, 29, "3 x Sol Rune", "Chiped Saphire",
     "20% Increased Attack Speed",
     "20% Faster Hit Recovery (Armor);20% Faster Block (Shields)",
     "Melody;Rhyme;Crescent Moon;Stone;Duress;Ice;Oath;Peace;Treachery"},
    {14, "Dol", Colour::Yellow, 31, "3 x Shael Rune", "Chiped Ruby",
     "Hit causes Monster to Flee 25%",
     "+7 Replenish Life",
     "Silence;Venom;White;Chains of Honor;Exile;Passion;Fortitude"},
    {15, "Hel", Colour::Yellow, 33, "3 x Dol Rune", "Chiped Emerald",
     "-20% Requirements",
     "-15% Requirements",
     "Lionheart;Silence;Breath of the Dying;Doom;Death;Obedience;Rift;Myth"},
    {16, "Io", Colour::Yellow, 35, "3 x Hel Rune", "Chiped Diamond",
     "+10 to Vitality",
     "+10 to Vitality",
     "Black;Memory;White;Delirium;Dream;Pride"},
    {17, "Lum", Colour::Yellow, 37, "3 x Io Rune", "Flawed Topez",
     "+10 to Energy",
     "+10 to Energy",
     "Lionheart;Memory;Smoke;Beast;Stone;Splendor;Oath;Wrath"},
    {18, "Ko", Colour::Yellow, 39, "3 x Lum Rune", "Flawed Amethist",
     "+10 to Dexterity",
     "+10 to Dexterity",
     "Wealth;Sanctuary;Destruction;Harmony;Lawbringer;Obedience;Rift;Voice fo Reason"},
    {19, "Fal", Colour::Yellow, 41, "3 x Ko Rune", "Flawed Saphire",
     "+10 to Strength",
     "+10 to Strength",
     "Lionheart;Chaos;Famine;Gloom;Kingslayer;Obedience;Plague"},
    {20, "Lem", Colour::Yellow, 43, "3 x Fal Rune", "Flawed Ruby",
     "75% Extra Gold from Monsters",
     "50% Extra Gold from Monsters",
     "Delirium;Passion;Faith;Lawbringer;Rift;Treachery"},
    {21, "Pul", Colour::Yellow, 45, "3 x Lem Rune", "Flawed Emerald",
     "+75% Damage to Demons;+100 Attack Rating agains Demons",
     "+30% Enhanced Defense",
     "Gloom;Heart of the Oak;Stone;Dream;Oath;Wrath;Enlightenment"},
    {22, "Um", Colour::Red, 47, "2 x Pul Rune", "Flawed Diamond",
     "25% Chance of Open Wounds;+100 Attack Rating agains Demons",
     "15% to all Resistances (Armor);22% to all Resistances (Shields",
     "Beast;Chaos;Chains of Honor;Creasent Moon;Doom;Gloom;Kingslayer;Stone;Duress;Bone"},
    {23, "Mal", Colour::Red, 49, "2 x Um Rune", "Topez",
     "Prevent Monster Heal",
     "Magic Damage reduced by 7",
     "Venom;Beast;Call to Arms;Kingslayer;Sanctuary;Prudence;Brand;Grief;Infinity;Last Wish;Oath;"
     "Rain"},
    {24, "Ist", Colour::Red, 51, "2 x Mal Rune", "Amethist",
     "P30% Chance of getting Magic Items",
     "25% Chance of getting Magic Items",
     "Silence;Call to Arms;Delirium;Eternity;Exile;Infinity"},
    {25, "Gul", Colour::Red, 53, "2 x Ist Rune", "Saphire",
     "+20% to Attack Rating",
     "5% to Maximum Posion Resist",
     "Fury;Kingslayer;Brand;Death;Rift;Principal"},
    {26, "Vex", Colour::Red, 55, "2 x Gul Rune", "Ruby",
     "7% Mana stolen per Hit",
     "5% to Maximum Fire Resist",
     "Silence;Breath of the Dying;Exile;Heart of the Oak;Death;Destruction;Pheonix"},
    {27, "Ohm", Colour::Red, 57, "2 x Vex Rune", "Emerald",
     "+50% Enhanced Damage",
     "5% to Maximum Cold Resist",
     "Bramble;Call to Arms;Chaos;Doom;Exile;Faith"},
    {28, "Lo", Colour::Red, 57, "2 x Ohm Rune", "Diamond",
     "20% Deadly Strike",
     "5% to Maximum Lightning Resist",
     "Doom;Hand of Justice;Brand;Destruction;Dragon;Fortitude;Grief;Ice;Pheonix"},
    {29, "Sur", Colour::Red, 61, "2 x Lo Rune", "Flawless Topez",
     "Hit Blinds Target",
     "+5% to Maximum Mana (Armor);+50 to Mana (Shields)",
     "Bramble;Eternity;Wind;Dragon;Last Wish;Pride"},
    {30, "Ber", Colour::Red, 63, "2 x Sur Rune", "Flawless Amethist",
     "20% Chance of Crushing Blow",
     "Damage reduced by 8%",
     "Beast;Chains of Honor;Enigma;Eternity;Destruction;Infinity;Last Wish;Wrath"},
    {31, "Jah", Colour::Red, 65, "2 x Ber Rune", "Flawless Saphire",
     "Ignores Target's Defense",
     "+5% to Maximum Life (Armor/Helms);+50 to Life (Shields)",
     "Fury;Enigma;Famine;Brand;Destruction;Dream;Faith;Ice;Last Wish;Pheonix"},
    {32, "Cham", Colour::Red, 67, "2 x Jah Rune", "Flawless Ruby",
     "Freezes Target",
     "Cannot be Frozen",
     "Doom;Hand of Justice;Pride;Plague"},
    {33, "Zod", Colour::Red, 69, "2 x Cham Rune", "Flawless Emerald",
     "Indestructible",
     "Indestructible",
     "Breath of the Dying"},
};
// clang-format on

QStringList Split(const char *lines)
{
    return QString::fromLatin1(lines).split(u';');
}

// Each line followed by CRLF.
QString Block(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

QString ExpectedInfo(const RuneRow &row)
{
    QStringList lines{QStringLiteral("Level Requirement: %1").arg(row.level), QString(),
                      QStringLiteral("Weapons:"), QStringLiteral("----------------")};
    lines << Split(row.weapon) << QString() << QString();
    lines << QStringLiteral("Helm / Armor / Shield:")
          << QStringLiteral("-----------------------------------");
    lines << Split(row.armor) << QString() << QString();
    lines << QStringLiteral("Rune Words Used In:")
          << QStringLiteral("----------------------------------");
    lines << Split(row.usedIn);
    return Block(lines);
}

QString ExpectedRecipe(const RuneRow &row)
{
    const QString runes = QString::fromLatin1(row.recipeRunes);
    if (runes.isEmpty())
        return {};
    const int count = runes.section(QLatin1String(" x "), 0, 0).toInt();
    const QString rune = runes.section(QLatin1String(" x "), 1);
    QStringList lines{QStringLiteral("} Recipie {"), QStringLiteral("-----------")};
    for (int i = 0; i < count; ++i)
        lines << rune;
    if (*row.recipeGem)
        lines << QString::fromLatin1(row.recipeGem);
    lines << QString();
    return Block(lines) + QStringLiteral("(Transmute)");
}

const QString kElInfo = QStringLiteral("Level Requirement: 11\r\n"
                                       "\r\n"
                                       "Weapons:\r\n"
                                       "----------------\r\n"
                                       "+50 to Attack Rating\r\n"
                                       "+1 to Light Radius\r\n"
                                       "\r\n"
                                       "\r\n"
                                       "Helm / Armor / Shield:\r\n"
                                       "-----------------------------------\r\n"
                                       "+15 Defense\r\n"
                                       " +1 Light Radius\r\n"
                                       "\r\n"
                                       "\r\n"
                                       "Rune Words Used In:\r\n"
                                       "----------------------------------\r\n"
                                       "Honor\r\n"
                                       "Malice\r\n"
                                       "Steel\r\n"
                                       "Breath of the Dying\r\n"
                                       "Wind\r\n"
                                       "Death\r\n"
                                       "Fortitude\r\n"
                                       "Voice of Reason\r\n");

QImage ImageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QColor TextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The rune window and the controls whose content the tests read, found by their object names.
struct RuneWindow {
    frmMain *window = nullptr;
    Label *name = nullptr;          // lblName
    Label *recipe = nullptr;        // txtRecipie
    QPlainTextEdit *info = nullptr; // txtInfo
    Image *selected = nullptr;      // imgSel

    explicit operator bool() const { return window && name && recipe && info && selected; }
};

RuneWindow ControlsOf(frmMain *window)
{
    RuneWindow runes;
    runes.window = window;
    runes.name = Control<Label>(window, "lblName");
    runes.recipe = Control<Label>(window, "txtRecipie");
    runes.info = Control<QPlainTextEdit>(window, "txtInfo");
    runes.selected = Control<Image>(window, "imgSel");
    return runes;
}

RuneWindow ShowRunes()
{
    return ControlsOf(qobject_cast<frmMain *>(ShowWindow(QStringLiteral("frmMain"))));
}

// The picture of a rune in the rune window: "img" and the rune's name.
Image *RunePicture(const QWidget *window, const QString &rune)
{
    return Control<Image>(window, u"img"_s + rune);
}

int RuneNumber(const QString &name)
{
    for (const RuneEntry &entry : AllRunes()) {
        if (entry.Name == name)
            return entry.Number;
    }
    return 0;
}

int LoadedRuneWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmMain *>(widget) != nullptr ? 1 : 0;
    return count;
}

} // namespace

class TestRunes : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }
    void cleanup() { Windows::UnloadAll(); }

    // --- The catalogue ---------------------------------------------------------------------

    void everyRuneAsListed_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("info");
        for (const RuneRow &row : kRows) {
            QTest::newRow(row.name) << row.number << QString::fromLatin1(row.name) << row.colour
                                    << row.level << ExpectedRecipe(row) << ExpectedInfo(row);
        }
    }

    void everyRuneAsListed()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        QFETCH(int, level);
        QFETCH(QString, recipe);
        QFETCH(QString, info);

        const RuneEntry &entry = Rune(number);
        QCOMPARE(&entry, &AllRunes()[number - 1]);
        QCOMPARE(entry.Number, number);
        QCOMPARE(entry.Name, name);
        QCOMPARE(TierColour(entry.Tier), colour);
        QCOMPARE(entry.Level, level);
        QCOMPARE(RuneRecipeText(entry), recipe);
        QCOMPARE(RuneInfoText(entry), info);
        // The builders keep no state: asking twice gives the same text.
        QCOMPARE(RuneInfoText(entry), RuneInfoText(entry));
    }

    void textsAreBuiltByTheirRules_data()
    {
        QTest::addColumn<int>("number");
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
        QCOMPARE(info.count(u'\n'), info.count(QLatin1String("\r\n")));
        QCOMPARE(info.count(u'\r'), info.count(QLatin1String("\r\n")));
        const QStringList lines = info.split(QLatin1String("\r\n"));
        QCOMPARE(lines.size(),
                 12 + entry.WeaponLines.size() + entry.ArmorLines.size() + entry.UsedIn.size() + 1);
        QVERIFY(lines.last().isEmpty());

        // Three rules of 16, 35 and 34 hyphens, each under its heading.
        const int weapons = 2;
        const int armour = weapons + 2 + int(entry.WeaponLines.size()) + 2;
        const int words = armour + 2 + int(entry.ArmorLines.size()) + 2;
        QCOMPARE(lines.at(weapons), QStringLiteral("Weapons:"));
        QCOMPARE(lines.at(weapons + 1), QString(16, u'-'));
        QCOMPARE(lines.at(armour), QStringLiteral("Helm / Armor / Shield:"));
        QCOMPARE(lines.at(armour + 1), QString(35, u'-'));
        QCOMPARE(lines.at(words), QStringLiteral("Rune Words Used In:"));
        QCOMPARE(lines.at(words + 1), QString(34, u'-'));
        QCOMPARE(lines.mid(words + 2, entry.UsedIn.size()), entry.UsedIn);

        QVERIFY(!entry.WeaponLines.isEmpty() && entry.WeaponLines.size() <= 2);
        QVERIFY(!entry.ArmorLines.isEmpty() && entry.ArmorLines.size() <= 2);
        QVERIFY(!entry.UsedIn.isEmpty() && entry.UsedIn.size() <= 14);

        // The recipe: no line break after "(Transmute)", the runes of the entry below.
        const QString recipe = RuneRecipeText(entry);
        if (number == 1) {
            QVERIFY(recipe.isEmpty());
            return;
        }
        QVERIFY(recipe.endsWith(QLatin1String("\r\n\r\n(Transmute)")));
        const QStringList recipeLines = recipe.split(QLatin1String("\r\n"));
        QCOMPARE(recipeLines.first(), QStringLiteral("} Recipie {"));
        QCOMPARE(recipeLines.at(1), QString(11, u'-'));
        const QString rune = Rune(number - 1).Name + QStringLiteral(" Rune");
        QCOMPARE(recipeLines.count(rune), entry.RecipeRuneCount);
        QCOMPARE(recipeLines.size(), 2 + entry.RecipeRuneCount + (entry.RecipeGem ? 1 : 0) + 2);
    }

    void tiersFollowTheRuneOrder()
    {
        for (const RuneEntry &entry : AllRunes()) {
            const RuneTier expected = entry.Number <= 9    ? RuneTier::Low
                                      : entry.Number <= 21 ? RuneTier::Mid
                                                           : RuneTier::High;
            QVERIFY2(entry.Tier == expected, qPrintable(entry.Name));
            // Three runes make the next one up to Pul, two from Um on; gems from Amn on.
            QCOMPARE(entry.RecipeRuneCount, entry.Number == 1 ? 0 : entry.Number < 22 ? 3 : 2);
            QCOMPARE(entry.RecipeGem.has_value(), entry.Number >= 11);
        }
        QCOMPARE(TierColour(RuneTier::Low), FromBgr(0x0000FF00));
        QCOMPARE(TierColour(RuneTier::Mid), FromBgr(0x0000FFFF));
        QCOMPARE(TierColour(RuneTier::High), FromBgr(0x000000FF));
        QCOMPARE(TierLampCaption(RuneTier::Low), QStringLiteral("low lvl rune"));
        QCOMPARE(TierLampCaption(RuneTier::Mid), QStringLiteral("mid lvl rune"));
        QCOMPARE(TierLampCaption(RuneTier::High), QStringLiteral("hi lvl rune"));
    }

    void elInfoTextInFull() { QCOMPARE(RuneInfoText(Rune(1)), kElInfo); }

    void recipesWrittenOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("recipe");
        QTest::newRow("El: no recipe") << 1 << QString();
        QTest::newRow("Eld") << 2
                             << QStringLiteral(
                                    "} Recipie {\r\n-----------\r\nEl Rune\r\nEl Rune\r\n"
                                    "El Rune\r\n\r\n(Transmute)");
        QTest::newRow("Thul: no gem") << 10
                                      << QStringLiteral("} Recipie {\r\n-----------\r\nOrt Rune\r\n"
                                                        "Ort Rune\r\nOrt Rune\r\n\r\n(Transmute)");
        QTest::newRow("Amn: first gem")
            << 11
            << QStringLiteral(
                   "} Recipie {\r\n-----------\r\nThul Rune\r\nThul Rune\r\nThul Rune\r\n"
                   "Chiped Topez\r\n\r\n(Transmute)");
        QTest::newRow("Um: two runes")
            << 22
            << QStringLiteral("} Recipie {\r\n-----------\r\nPul Rune\r\nPul Rune\r\n"
                              "Flawed Diamond\r\n\r\n(Transmute)");
        QTest::newRow("Ber") << 30
                             << QStringLiteral(
                                    "} Recipie {\r\n-----------\r\nSur Rune\r\nSur Rune\r\n"
                                    "Flawless Amethist\r\n\r\n(Transmute)");
        QTest::newRow("Zod") << 33
                             << QStringLiteral(
                                    "} Recipie {\r\n-----------\r\nCham Rune\r\nCham Rune\r\n"
                                    "Flawless Emerald\r\n\r\n(Transmute)");
    }

    void recipesWrittenOut()
    {
        QFETCH(int, number);
        QFETCH(QString, recipe);
        QCOMPARE(RuneRecipeText(Rune(number)), recipe);
    }

    void oddLinesKeptAsTheyAre()
    {
        // Zod: a single rune word, still followed by a line break.
        QVERIFY(RuneInfoText(Rune(33)).endsWith(
            QStringLiteral("Rune Words Used In:\r\n----------------------------------\r\n"
                           "Breath of the Dying\r\n")));
        QCOMPARE(Rune(33).UsedIn, QStringList{QStringLiteral("Breath of the Dying")});
        // Ohm and Lo share their level.
        QVERIFY(RuneInfoText(Rune(27)).startsWith(QStringLiteral("Level Requirement: 57\r\n")));
        QVERIFY(RuneInfoText(Rune(28)).startsWith(QStringLiteral("Level Requirement: 57\r\n")));
        // Um: Pul's second weapon line again, and a shield line without its closing parenthesis.
        QCOMPARE(Rune(22).WeaponLines.at(1), QStringLiteral("+100 Attack Rating agains Demons"));
        QCOMPARE(Rune(22).WeaponLines.at(1), Rune(21).WeaponLines.at(1));
        QVERIFY(RuneInfoText(Rune(22)).contains(QStringLiteral(
            "\r\n15% to all Resistances (Armor)\r\n22% to all Resistances (Shields\r\n"
            "\r\n\r\nRune Words Used In:")));
        // Ist's weapon line keeps its stray letter; El's armour line its leading blank.
        QVERIFY(RuneInfoText(Rune(24)).contains(
            QStringLiteral("----------------\r\nP30% Chance of getting Magic Items\r\n\r\n")));
        QCOMPARE(Rune(1).ArmorLines.at(1), QStringLiteral(" +1 Light Radius"));
        // The same word written two ways under two runes.
        QVERIFY(Rune(11).UsedIn.contains(QStringLiteral("Call To Arms")));
        QVERIFY(Rune(8).UsedIn.contains(QStringLiteral("Call to Arms")));
        // Tir has the longest text: 28 lines.
        QCOMPARE(RuneInfoText(Rune(3)).count(QLatin1String("\r\n")), 28);
    }

    // --- The window ------------------------------------------------------------------------

    void windowAndControlsInTheirPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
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
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        auto *widget = Control<QWidget>(runes.window, control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), runes.window);
        QCOMPARE(widget->geometry(), place);
        QVERIFY(widget->isVisible());
    }

    void windowProperties()
    {
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        QCOMPARE(window->objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Rune Encyclopedia"));
        QCOMPARE(window->size(), QSize(Twips(8790), Twips(4245)));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // not sizable
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(ImageOf(window->windowIcon().pixmap(32, 32)), ImageOf(BookIcon().pixmap(32, 32)));
        QCOMPARE(window->font(), DefaultDialogFont());

        // Every rune has its picture control, each showing its own picture at its own size.
        QCOMPARE(window->findChildren<Image *>().size(), RuneCount + 1);
        QList<QImage> pictures;
        for (const RuneEntry &entry : AllRunes()) {
            Image *image = RunePicture(window, entry.Name);
            QVERIFY2(image, qPrintable(entry.Name));
            QCOMPARE(image->geometry(), TwipRect(5640 + 480 * ((entry.Number - 1) % 6),
                                                 240 + 480 * ((entry.Number - 1) / 6), 420, 420));
            QVERIFY(!image->hasScaledContents());
            QCOMPARE(image->toolTip(), entry.Name.toUpper());
            const QPixmap own = Picture(QStringLiteral("runes/%1.png").arg(entry.Name.toLower()));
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
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        QCOMPARE(TextColour(runes.name), QColor(Colour::Green));
        QCOMPARE(runes.name->palette().color(QPalette::Window), QColor(Colour::Black));
        QCOMPARE(runes.name->font().pixelSize(), 24); // 18 pt
        QVERIFY(!runes.name->font().bold());
        QVERIFY(runes.recipe->text().isEmpty());
        QVERIFY(runes.recipe->autoFillBackground());
        QCOMPARE(runes.recipe->palette().color(QPalette::Window), QColor(Colour::White));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(kElInfo));
        QVERIFY(!runes.info->isReadOnly());
        QCOMPARE(runes.info->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(runes.selected->hasScaledContents());
        QCOMPARE(ImageOf(runes.selected->picture()),
                 ImageOf(Picture(QStringLiteral("runes/el.png"))));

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
            QCOMPARE(l.lamp->text(), QStringLiteral("O"));
            QCOMPARE(TextColour(l.lamp), QColor(l.colour));
            QCOMPARE(l.lamp->palette().color(QPalette::Window), QColor(Colour::Black));
            QCOMPARE(l.lamp->font().pixelSize(), 24);
            QVERIFY(l.lamp->font().bold());
            QVERIFY(l.lamp->alignment().testFlag(Qt::AlignHCenter));
            QCOMPARE(l.caption->text(), QLatin1String(l.text));
            QVERIFY(l.caption->alignment().testFlag(Qt::AlignHCenter));
        }
        QCOMPARE(Control<Label>(window, "Label1")->text(), QString());
        QCOMPARE(Control<Label>(window, "Label1")->palette().color(QPalette::Window),
                 QColor(Colour::Black));

        // Only the text box takes the keyboard focus.
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child == runes.info || runes.info->isAncestorOf(child))
                continue;
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
        }
        QVERIFY(runes.info->focusPolicy() & Qt::TabFocus);
    }

    void picturesLieAboveThePanel()
    {
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        // The place a user clicks at belongs to the picture, not to the panel under it.
        for (const RuneEntry &entry : AllRunes()) {
            Image *image = RunePicture(window, entry.Name);
            QCOMPARE(window->childAt(image->geometry().center()), image);
        }
        // Between the pictures, the panel.
        QCOMPARE(window->childAt(TwipRect(5640, 240, 420, 420).bottomRight() + QPoint(2, 2)),
                 Control<Label>(window, "Label1"));
        QVERIFY(runes.info->isAncestorOf(window->childAt(runes.info->geometry().center())));
    }

    void clickingARuneShowsIt_data()
    {
        QTest::addColumn<QString>("rune");
        QTest::addColumn<QRgb>("colour");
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
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        Image *image = RunePicture(window, rune);
        QVERIFY(image);
        const RuneEntry &entry = Rune(RuneNumber(rune));

        for (int again = 0; again < 2; ++again) { // the selected rune clicked again: the same
            Click(image);
            QCOMPARE(runes.name->text(), rune);
            QCOMPARE(TextColour(runes.name), QColor(colour));
            QCOMPARE(runes.recipe->text(), RuneRecipeText(entry));
            QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(entry)));
            QCOMPARE(ImageOf(runes.selected->picture()), ImageOf(image->picture()));
        }
        // The lamps stay as they were.
        QCOMPARE(TextColour(Control<Label>(window, "lblg")), QColor(Colour::Green));
        QCOMPARE(TextColour(Control<Label>(window, "lbly")), QColor(Colour::Yellow));
        QCOMPARE(TextColour(Control<Label>(window, "lblr")), QColor(Colour::Red));

        // Back to El: its empty recipe empties the box again.
        Click(RunePicture(window, u"El"_s));
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        QCOMPARE(TextColour(runes.name), QColor(Colour::Green));
        QVERIFY(runes.recipe->text().isEmpty());
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(kElInfo));
    }

    void aClickNeedsPressAndReleaseOnThePicture()
    {
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        Image *ber = RunePicture(window, u"Ber"_s);
        QVERIFY(ber);
        // Pressed on Ber, released off it: nothing is selected.
        QTest::mousePress(ber, Qt::LeftButton, {}, ber->rect().center());
        QTest::mouseRelease(ber, Qt::LeftButton, {}, QPoint(-10, -10));
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        // The right button selects nothing either.
        QTest::mouseClick(ber, Qt::RightButton, {}, ber->rect().center());
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
    }

    void tooltipsNameTheRune_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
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
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        auto *image = Control<Image>(runes.window, control);
        QVERIFY(image);
        QCOMPARE(image->toolTip(), tooltip);
    }

    void longTextsScrollAndTypedTextIsReplaced()
    {
        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        Click(RunePicture(window, u"Tir"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(3))));
        QVERIFY(runes.info->verticalScrollBar()->maximum() > 0);

        // The user may type into the text box; the next selection replaces all of it.
        Click(runes.info);
        QVERIFY(runes.info->hasFocus());
        QTest::keyClick(runes.info, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(runes.info, QStringLiteral("my notes"));
        QVERIFY(runes.info->toPlainText().endsWith(QLatin1String("my notes")));
        Click(RunePicture(window, u"Tal"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(7))));
        // Even when the same rune is clicked again.
        QTest::keyClicks(runes.info, QStringLiteral("x"));
        Click(RunePicture(window, u"Tal"_s));
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(RuneInfoText(Rune(7))));
    }

    void runesButtonTwiceKeepsOneWindowAndItsSelection()
    {
        frmFront *front = ShowFrontWithPanel();
        QVERIFY(front);
        Click(Button(front, "Command1"));
        const RuneWindow runes = ControlsOf(Windows::Find<frmMain>());
        QVERIFY(runes);
        frmMain *window = runes.window;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        Click(RunePicture(window, u"Ber"_s));

        Click(Button(front, "Command1"));
        QCOMPARE(Windows::Find<frmMain>(), window);
        QCOMPARE(LoadedRuneWindows(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(runes.name->text(), QStringLiteral("Ber"));
        QCOMPARE(TextColour(runes.name), QColor(Colour::Red));
        QCOMPARE(runes.recipe->text(), RuneRecipeText(Rune(30)));
    }

    void minimiseStepThenRunesShowsElAgain()
    {
        frmFront *front = ShowFrontWithPanel();
        QVERIFY(front);
        Click(Button(front, "Command1"));
        QPointer<frmMain> first = Windows::Find<frmMain>();
        QVERIFY(first);
        Click(RunePicture(first, u"Ber"_s));

        Click(Button(front, "Command7"));
        QVERIFY(!Windows::IsLoaded(QStringLiteral("frmMain")));
        QVERIFY(first.isNull());

        // The desktop brings the front screen back; "Runes" opens a fresh window.
        RestoreFromTaskbar(front);
        QVERIFY(!front->HasTaskbarEntry());
        Click(Button(front, "Command1"));
        const RuneWindow runes = ControlsOf(Windows::Find<frmMain>());
        QVERIFY(runes);
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        QCOMPARE(TextColour(runes.name), QColor(Colour::Green));
        QVERIFY(runes.recipe->text().isEmpty());
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(kElInfo));
    }

    void closeBoxThenShowingAgainSelectsEl()
    {
        const RuneWindow shown = ShowRunes();
        QVERIFY(shown);
        QPointer<frmMain> first = shown.window;
        Click(RunePicture(first, u"Zod"_s));
        QCOMPARE(shown.name->text(), QStringLiteral("Zod"));

        QVERIFY(first->close());
        QVERIFY(!Windows::IsLoaded(QStringLiteral("frmMain")));
        QTRY_VERIFY(first.isNull());

        const RuneWindow runes = ShowRunes();
        QVERIFY(runes);
        frmMain *window = runes.window;
        QCOMPARE(runes.name->text(), QStringLiteral("El"));
        QVERIFY(runes.recipe->text().isEmpty());
        QCOMPARE(runes.info->toPlainText(), CrlfToLf(kElInfo));
        QCOMPARE(ImageOf(runes.selected->picture()),
                 ImageOf(RunePicture(window, u"El"_s)->picture()));
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestRunes)
#include "tst_runes.moc"
