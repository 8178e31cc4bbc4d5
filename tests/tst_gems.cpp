// The gem encyclopedia: its catalogue, the board's cells and what a click on them shows, the
// window's opening state and how it keeps or loses its state.
#include "testsupport.h"

#include "app/frmFront.h"
#include "app/windows.h"
#include "base/controls.h"
#include "gems/frmGemz.h"
#include "gems/modGems.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

using namespace TestSupport;

namespace {

// The board cell of a gem, as the window lays it out, in twips.
QRect CellRect(int cell)
{
    // Cells sit on a 720-twip pitch from 240 twips, yet each is 735 twips wide, so every cell
    // reaches 15 twips into its right and lower neighbour. Cell 8, for example, is row 2, column
    // 2, which gives TwipRect(960, 960, 735, 735), while cell 9 starts at 1680 and cell 8 ends at
    // 1695.
    return TwipRect(240 + 720 * (BoardColumn(cell) - 1), 240 + 720 * (BoardRow(cell) - 1), 735,
                    735);
}

// A click where the user points, at a place in the window: it goes to whichever control lies
// uppermost there.
void ClickWindowAt(QWidget *window, QPoint point)
{
    // The click goes to the window handle, not to a widget, so Qt's own hit-testing picks the
    // uppermost child under the point. The point is in the window's coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// Everything a click can change.
struct Shown {
    // The five texts are compared as one value, so a wrong text in any box fails the same
    // comparison and shows all five.
    QString name, sell, armor, shield, weapon;
    // The defaulted comparison checks member by member, which QCOMPARE on two Shown values needs.
    bool operator==(const Shown &) const = default;
};

// The controls a gem click fills, by their object names.
QLabel *NameBox(const QWidget *gems) { return Control<QLabel>(gems, "lblName"); }
QLabel *SellBox(const QWidget *gems) { return Control<QLabel>(gems, "lblSell"); }
QLineEdit *ArmorBox(const QWidget *gems) { return Control<QLineEdit>(gems, "txtArmor"); }
QLineEdit *ShieldBox(const QWidget *gems) { return Control<QLineEdit>(gems, "txtShield"); }
QLineEdit *WeaponBox(const QWidget *gems) { return Control<QLineEdit>(gems, "txtWeapon"); }

// Reads the five controls in the order of Shown's members, so the result lines up field by field
// with ShownFor and kNothing.
Shown ShownIn(const QWidget *gems)
{
    return {NameBox(gems)->text(), SellBox(gems)->text(), ArmorBox(gems)->text(),
            ShieldBox(gems)->text(), WeaponBox(gems)->text()};
}

// The expected texts come from the catalogue entry. The cell must lie in 1..GemCount, because
// GemAt gives null outside that range (see noGemOutsideTheCells) and the pointer is dereferenced
// here.
Shown ShownFor(int cell)
{
    const GemEntry *gem = GemAt(cell);
    return {gem->Name, gem->Sell, gem->Armor, gem->Shield, gem->Weapon};
}

// The state before any gem is clicked: the placeholder name, a sell value of "0" and three empty
// bonus boxes. These are the same texts controlsInTheirPlaces expects on opening.
const Shown kNothing{u"NO GEM SELECTED"_s, u"0"_s, {}, {}, {}};

void AddGem(int cell, const char *name, const char *sell, const char *armor, const char *shield,
            const char *weapon)
{
    // The row tag joins the cell and the name, e.g. "10 Flawed Ruby"; the literals are read as
    // Latin-1.
    QTest::addRow("%d %s", cell, name)
        << cell
        << Shown{QString::fromLatin1(name), QString::fromLatin1(sell), QString::fromLatin1(armor),
                 QString::fromLatin1(shield), QString::fromLatin1(weapon)};
}

} // namespace

// Registers Shown with the meta-type system so it can serve as a test data column and as a QFETCH
// target.
Q_DECLARE_METATYPE(Shown)

namespace QTest {
// A failed comparison shows the five texts.
template <> inline char *toString(const Shown &s)
{
    // A failure then prints, for example, "Skull | 5000 | Replenish Life +3, … | … | …" instead of
    // an opaque struct.
    return QTest::toString(QStringList{s.name, s.sell, s.armor, s.shield, s.weapon}.join(u" | "_s));
}
} // namespace QTest

// Each test function and data row opens its windows through its own registry. Because cleanup
// unloads them all, every row meets a freshly loaded frmGemz and can expect kNothing.
class TestGems : public QObject {
    Q_OBJECT

    Windows::Registry windows; // the test's own windows

    // Opens the window by name through the registry. The cast gives null if what opened is not a
    // frmGemz, which opensInItsInitialState checks with QVERIFY.
    frmGemz *openGems() { return qobject_cast<frmGemz *>(ShowWindow(windows, u"frmGemz"_s)); }

private slots:
    void init() { FailOnWarnings(); }
    // Testlib runs cleanup after every data row as well, so clicks and typed text from one row
    // never reach the next row's window.
    void cleanup() { windows.UnloadAll(); }

    // A few whole entries as the board's table gives them: the first and last gem, a row that
    // breaks its pattern, and the skulls.
    void catalogueEntriesWrittenOut_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<Shown>("gem");
        AddGem(1, "Chipped Amethist", "250", "+3 to Strength", "+8 to Defense",
               "+40 to Attack Rating");
        AddGem(10, "Flawed Ruby", "750", "+17 to Max Hit Points", "15% Resist Fire",
               "+5-8 Fire Damage");
        AddGem(24, "Flawless Topez", "7500", "+20% Chance to Find Magic Items",
               "28% Resist Lightning", "1-30 Lightning Damage");
        AddGem(30, "Perfect Topez", "15000", "+24% Chance to Find Magic Items",
               "40% Resist Lightning", "1-40 Lightning Damage");
        AddGem(31, "Chipped Skull", "500", "Replenish Life +2, Regenerate Mana 8%",
               "Attacker Takes 4 Damage", "Hit Steals 2% Life, 1% Mana");
        AddGem(35, "Perfect Skull", "30000", "Replenish Life +5, Regenerate Mana 19%",
               "Attacker Takes 20 Damage", "Hit Steals 4% Life, 3% Mana");
    }

    void catalogueEntriesWrittenOut()
    {
        QFETCH(int, cell);
        QFETCH(Shown, gem);
        // Only the catalogue is compared here, no window; the click tests then compare the window
        // against the same ShownFor values.
        QCOMPARE(ShownFor(cell), gem);
    }

    // The 35 entries in cell order, each gem once.
    void catalogueHoldsEveryCellOnce()
    {
        // The catalogue's length must match GemCount, and GemCount itself must be 35 (six kinds by
        // five grades plus five skulls).
        QCOMPARE(AllGems().size(), std::size_t(GemCount));
        QCOMPARE(GemCount, 35);
        QSet<QString> names;
        for (std::size_t i = 0; i < AllGems().size(); ++i) {
            const GemEntry &entry = AllGems()[i];
            // Entries are stored in cell order from 1, so index i holds cell i + 1; a gap or swap
            // fails here.
            QCOMPARE(entry.Cell, int(i) + 1);
            // GemAt must return a pointer into the same storage as AllGems, so the addresses are
            // compared rather than the contents.
            QCOMPARE(GemAt(entry.Cell), &entry);
            // The message is the cell number, because the name it would otherwise show is the very
            // thing that is empty.
            QVERIFY2(!entry.Name.isEmpty(), qPrintable(QString::number(entry.Cell)));
            names.insert(entry.Name);
            for (const QString &bonus : {entry.Armor, entry.Shield, entry.Weapon})
                QVERIFY2(!bonus.isEmpty(), qPrintable(entry.Name));
        }
        // A repeated name collapses in the set, leaving fewer than 35 distinct names.
        QCOMPARE(names.size(), GemCount);
    }

    // The board as a grid: the first five rows are the grades from chipped to perfect, the six
    // columns the kinds; the last row holds the skulls, a grade a column. Within a kind the
    // sell value rises with the grade; the gems of one row sell for the same.
    void boardIsAGridOfGradesAndKinds()
    {
        // The third grade is an empty string: gems of that grade carry the bare kind name. For
        // example, cell 33 is row 6, column 3, so grades.at(2) is empty and the name is just
        // "Skull".
        const QStringList grades{u"Chipped"_s, u"Flawed"_s, QString(), u"Flawless"_s, u"Perfect"_s};
        const QStringList kinds{u"Amethist"_s, u"Diamond"_s, u"Emerald"_s,
                                u"Ruby"_s,     u"Saphire"_s, u"Topez"_s};
        QHash<QString, int> lastSell; // by kind
        QHash<int, QString> rowSell;  // by row, the gems only
        for (const GemEntry &gem : AllGems()) {
            const int row = BoardRow(gem.Cell);
            const int column = BoardColumn(gem.Cell);
            // The last board row holds only skulls; there the column, not the row, picks the
            // grade.
            const bool skull = row == BoardRows;
            const QString grade = grades.at(skull ? column - 1 : row - 1);
            const QString kind = skull ? u"Skull"_s : kinds.at(column - 1);
            // Worked case: cell 10 is row 2, column 4, which gives "Flawed" + ' ' + "Ruby" =
            // "Flawed Ruby", matching the catalogue entry checked above.
            QCOMPARE(gem.Name, grade.isEmpty() ? kind : grade + u' ' + kind);

            bool digits = false;
            // The ok flag catches a sell text that is not a plain integer, since toInt would
            // return 0 for it.
            const int sell = gem.Sell.toInt(&digits);
            QVERIFY2(digits && sell > 0, qPrintable(gem.Name));
            // value() gives 0 for a kind seen for the first time. AllGems runs in cell order, so
            // each kind's grades arrive from chipped upward, and each must sell for strictly more
            // than the last; Topez goes 7500 at cell 24 to 15000 at cell 30.
            QVERIFY2(sell > lastSell.value(kind), qPrintable(gem.Name));
            lastSell[kind] = sell;
            if (!skull) {
                // The first gem of a row compares with itself through the default; every later gem
                // in the row must carry the same sell text. The comparison is on the strings, not
                // the numbers.
                QCOMPARE(rowSell.value(row, gem.Sell), gem.Sell);
                rowSell[row] = gem.Sell;
            }
        }
        // Seven kinds in all: the six gem kinds plus Skull.
        QCOMPARE(lastSell.size(), 7);
    }

    void noGemOutsideTheCells()
    {
        // Cells below 1 and past 35 have no entry; 36 is the empty sixth tile of the skull row.
        for (int cell : {-1, 0, 36, 37})
            QVERIFY(!GemAt(cell));
    }

    void cellRowAndColumn_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 1 << 1 << 1;
        QTest::newRow("end of row 1") << 6 << 1 << 6;
        QTest::newRow("start of row 2") << 7 << 2 << 1;
        QTest::newRow("Perfect Topez") << 30 << 5 << 6;
        QTest::newRow("Chipped Skull") << 31 << 6 << 1;
        QTest::newRow("Perfect Skull") << 35 << 6 << 5;
    }

    // Row and column are 1-based and six cells wide: cell 7 wraps to row 2, column 1, and the
    // skulls take row 6.
    void cellRowAndColumn()
    {
        QFETCH(int, cell);
        QFETCH(int, row);
        QFETCH(int, column);
        QCOMPARE(BoardRow(cell), row);
        QCOMPARE(BoardColumn(cell), column);
    }

    void opensInItsInitialState()
    {
        frmGemz *gems = openGems();
        QVERIFY(gems);
        QCOMPARE(gems->objectName(), u"frmGemz"_s);
        QCOMPARE(gems->windowTitle(), u"Gem Encyclopedia"_s);
        QVERIFY(!gems->windowIcon().isNull());

        // Fixed single border: the client area cannot be resized; a close box only.
        const QSize client(Twips(10710), Twips(4845));
        // A fixed size: size, minimum and maximum all equal the client area of 10710 by 4845
        // twips.
        QCOMPARE(gems->size(), client);
        QCOMPARE(gems->minimumSize(), client);
        QCOMPARE(gems->maximumSize(), client);
        const Qt::WindowFlags flags = gems->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A Qt::Tool window would lose its taskbar button.
        QVERIFY(!flags.testFlag(Qt::Tool)); // it has a taskbar entry
        // Centred on the screen, give or take the width of the desktop's frame.
        const QPoint offCentre = gems->frameGeometry().center() -
                                 QGuiApplication::primaryScreen()->availableGeometry().center();
        // The Manhattan length adds the horizontal and vertical offsets, so 3 px right and 1 px
        // down passes, while 3 and 2 fails.
        QVERIFY2(offCentre.manhattanLength() <= 4, "the window opens centred on the screen");

        // Nothing is selected until a cell is clicked.
        QCOMPARE(ShownIn(gems), kNothing);
    }

    void controlsInTheirPlaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // Rows with 0 skip the font checks; bold is then not compared either.
        QTest::addColumn<double>("points"); // 0: the window's font
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("bordered");
        QTest::newRow("Shape1") << "Shape1" << TwipRect(120, 120, 4575, 4575) << "" << 0.0 << false
                                << false;
        QTest::newRow("Image34") << "Image34" << TwipRect(240, 240, 4305, 4305) << "" << 0.0
                                 << false << false;
        QTest::newRow("lblName") << "lblName" << TwipRect(4800, 120, 5775, 615) << "NO GEM SELECTED"
                                 << 24.0 << true << true;
        QTest::newRow("Label41") << "Label41" << TwipRect(7560, 960, 1710, 300)
                                 << "SELL VALUE:" << 12.0 << true << false;
        QTest::newRow("lblSell") << "lblSell" << TwipRect(9360, 840, 1215, 495) << "0" << 18.0
                                 << true << true;
        QTest::newRow("Label37") << "Label37" << TwipRect(4800, 1200, 2025, 300)
                                 << "ARMOR / HELM:" << 12.0 << true << false;
        QTest::newRow("txtArmor") << "txtArmor" << TwipRect(4800, 1560, 5775, 735) << "" << 13.5
                                  << false << true;
        QTest::newRow("Label38") << "Label38" << TwipRect(4800, 2400, 1080, 300)
                                 << "SHIELD:" << 12.0 << true << false;
        QTest::newRow("txtShield")
            << "txtShield" << TwipRect(4800, 2760, 5655, 735) << "" << 13.5 << false << true;
        QTest::newRow("Label39") << "Label39" << TwipRect(4800, 3600, 1230, 300)
                                 << "WEAPON:" << 12.0 << true << false;
        QTest::newRow("txtWeapon")
            << "txtWeapon" << TwipRect(4800, 3960, 5655, 735) << "" << 13.5 << false << true;
        // Label1 to Label35 each sit exactly on CellRect, carry a box border and show no text.
        for (int cell = 1; cell <= GemCount; ++cell) {
            const QString name = u"Label%1"_s.arg(cell);
            QTest::newRow(qPrintable(name)) << name << CellRect(cell) << "" << 0.0 << false << true;
        }
    }

    void controlsInTheirPlaces()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, bordered);
        frmGemz *gems = openGems();
        // findChild searches recursively, so the next line confirms the control is a direct child
        // of the window.
        auto *widget = gems->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), gems);
        QCOMPARE(widget->geometry(), place);
        QVERIFY(widget->isVisible());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // The picture control skips the text check but still goes through the border check
            // below.
            if (control != QLatin1String("Image34"))
                QCOMPARE(label->text(), text);
            // "Bordered" here means the frame shape is exactly QFrame::Box.
            QCOMPARE(label->frameShape() == QFrame::Box, bordered);
        }
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            QCOMPARE(box->text(), text);
            QVERIFY(box->hasFrame());
        }
        if (points > 0) {
            // Point sizes are checked as pixel sizes at 96 per inch: 24 pt gives 32 px, 18 pt
            // gives 24 px, 13.5 pt gives 18 px and 12 pt gives 16 px.
            QCOMPARE(widget->font().pixelSize(), qRound(points * 96 / 72));
            QCOMPARE(widget->font().bold(), bold);
        }
    }

    void boardLooksAsDesigned()
    {
        frmGemz *gems = openGems();
        // The picture fills its control; the cells let it show through.
        auto *board = Control<Image>(gems, "Image34");
        auto *square = Control<QWidget>(gems, "Shape1");
        // The list runs Label1 to Label35 in number order, which the stacking loop below depends
        // on.
        const QList<Label *> cells = Controls<Label>(gems, "Label", 1, GemCount);
        QVERIFY(board && square && !cells.contains(nullptr));
        QVERIFY(board->hasScaledContents());
        // A 175 px square picture is stretched over the 4305-twip control.
        QCOMPARE(board->picture().deviceIndependentSize().toSize(), QSize(175, 175));
        // The square paints its own black background, while the cells below paint nothing, so the
        // board picture shows through them.
        QCOMPARE(square->palette().color(QPalette::Window), QColor(Colour::Black));
        QVERIFY(square->autoFillBackground());
        for (Label *cell : cells) {
            QVERIFY(!cell->autoFillBackground());
            QVERIFY(cell->text().isEmpty());
        }
        // The name and the sell value stand centred in their boxes.
        QVERIFY(NameBox(gems)->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(SellBox(gems)->alignment().testFlag(Qt::AlignHCenter));

        // Stacking, top first: the cells in falling order, the picture, the black square.
        QWidgetList order;
        // children() is in stacking order, bottom first: a later sibling draws above an earlier
        // one. A widget's index therefore ranks its height.
        for (QObject *child : gems->children()) {
            if (auto *widget = qobject_cast<QWidget *>(child))
                order << widget;
        }
        const qsizetype shape = order.indexOf(square);
        const qsizetype picture = order.indexOf(board);
        // The square must lie below the picture, so the picture covers it except along the margin.
        QVERIFY(shape >= 0 && shape < picture);
        qsizetype below = picture;
        // Each cell must lie above the picture and above the cell before it, so Label35 is
        // topmost. This is why a click on an overlap strip goes to the higher-numbered cell.
        for (Label *cell : cells) {
            const qsizetype at = order.indexOf(cell);
            QVERIFY2(at > below, qPrintable(cell->objectName()));
            below = at;
        }
    }

    void focusStaysWithTheTextBoxes()
    {
        frmGemz *gems = openGems();
        // Focus is only meaningful once the window is active; until then focusWidget may not
        // report the text box.
        QVERIFY(QTest::qWaitForWindowActive(gems));
        QLineEdit *armor = ArmorBox(gems);
        QLineEdit *shield = ShieldBox(gems);
        QLineEdit *weapon = WeaponBox(gems);
        QVERIFY(armor && shield && weapon);
        // The armor box holds the focus on opening.
        QCOMPARE(QApplication::focusWidget(), armor);

        // Only the three text boxes take the focus.
        for (QWidget *widget : gems->findChildren<QWidget *>()) {
            const bool textBox = widget == armor || widget == shield || widget == weapon;
            // Every other child, the cells included, has NoFocus, so clicking the board cannot
            // pull the focus away.
            QCOMPARE(widget->focusPolicy() != Qt::NoFocus, textBox);
        }

        // Tab walks txtArmor, txtShield, txtWeapon and round again.
        for (QLineEdit *next : {shield, weapon, armor}) {
            // The key goes to whichever box has the focus now, so each step tests one link of the
            // tab chain. The third step wraps from txtWeapon back to txtArmor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }

        // A click on the board leaves the focus where it was.
        ClickWindowAt(gems, CellRect(9).center());
        QCOMPARE(ShownIn(gems), ShownFor(9));
        // After the three tabs the focus is back on txtArmor, and the click did not move it.
        QCOMPARE(QApplication::focusWidget(), armor);
    }

    void clickOnACellShowsItsGem_data()
    {
        QTest::addColumn<int>("cell");
        for (int cell = 1; cell <= GemCount; ++cell)
            QTest::addRow("Label%d %s", cell, qPrintable(GemAt(cell)->Name)) << cell;
    }

    void clickOnACellShowsItsGem()
    {
        QFETCH(int, cell);
        frmGemz *gems = openGems();
        const QRect place = CellRect(cell);
        ClickWindowAt(gems, place.center());
        QCOMPARE(ShownIn(gems), ShownFor(cell));

        // From another gem as well: a click replaces every text.
        const int other = cell == 33 ? 1 : 33;
        ClickWindowAt(gems, CellRect(other).center());
        QCOMPARE(ShownIn(gems), ShownFor(other));
        // A point just inside the top-left corner must select the cell too, not only its centre.
        ClickWindowAt(gems, place.topLeft() + QPoint(3, 3));
        QCOMPARE(ShownIn(gems), ShownFor(cell));
    }

    // Neighbouring cells share a one-pixel strip: the cell to the right or below lies above and
    // takes the click there.
    void clickOnTheOverlapGoesToTheHigherCell_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cell");
        const int y = CellRect(1).center().y();
        // Cell 2's first pixel column is also cell 1's last, because of the 15-twip overlap.
        const int edge = CellRect(2).left(); // the shared column of cells 1 and 2
        QTest::newRow("left of the strip") << QPoint(edge - 1, y) << 1;
        QTest::newRow("strip between 1 and 2") << QPoint(edge, y) << 2;
        // Rows and columns share the same 720-twip pitch, so cell 7's top equals cell 2's left,
        // and edge serves as the y of the strip between rows.
        QTest::newRow("strip between 1 and 7") << QPoint(CellRect(1).center().x(), edge) << 7;
        // This point lies in all four cells; 8 is the highest of them.
        QTest::newRow("corner of 1, 2, 7 and 8") << QPoint(edge, edge) << 8;
        QTest::newRow("strip between 17 and 18")
            << QPoint(CellRect(18).left(), CellRect(17).center().y()) << 18;
        // Cell 28 is row 5, column 4 and cell 34 is row 6, column 4, so this point is on the
        // vertical strip they share.
        QTest::newRow("strip between 28 and 34")
            << QPoint(CellRect(28).center().x(), CellRect(34).top()) << 34;
        // Cell 35's top-right pixel also lies in cells 29 and 30; 35 is above both.
        QTest::newRow("corner of 29, 30, 35") << CellRect(35).topRight() << 35;
        // 48 px is 720 twips at 96 dpi, one cell pitch. Going that far up from cell 35's
        // bottom-right reaches the point where cell 30's lower-left corner overlaps cell 35's
        // right edge.
        QTest::newRow("corner of 30 and 35") << CellRect(35).bottomRight() - QPoint(0, 48) << 35;
    }

    void clickOnTheOverlapGoesToTheHigherCell()
    {
        QFETCH(QPoint, point);
        QFETCH(int, cell);
        frmGemz *gems = openGems();
        ClickWindowAt(gems, point);
        QCOMPARE(ShownIn(gems), ShownFor(cell));
    }

    // The right column and the bottom row of cells reach past the picture onto the black
    // square; that strip still belongs to them.
    void clickPastThePictureEdgeStillSelects_data()
    {
        QTest::addColumn<int>("cell");
        // The right column (6, 12, 18, 24, 30) and the skull row (31 to 35).
        for (int cell : {6, 12, 18, 24, 30, 31, 32, 33, 34, 35})
            QTest::addRow("Label%d", cell) << cell;
    }

    void clickPastThePictureEdgeStillSelects()
    {
        QFETCH(int, cell);
        frmGemz *gems = openGems();
        const QRect place = CellRect(cell);
        // Right-column cells are clicked on their last pixel column, bottom-row cells on their
        // last pixel row. Cell 30 ends at 4575 twips, past the picture's 4545 but within the
        // square's 4695.
        const QPoint point = BoardColumn(cell) == BoardColumns
                                 ? QPoint(place.right(), place.center().y())
                                 : QPoint(place.center().x(), place.bottom());
        // The point must miss the picture yet hit the square, so only the cell's own hit area can
        // explain a selection.
        QVERIFY(!Control<QWidget>(gems, "Image34")->geometry().contains(point));
        QVERIFY(Control<QWidget>(gems, "Shape1")->geometry().contains(point));
        ClickWindowAt(gems, point);
        QCOMPARE(ShownIn(gems), ShownFor(cell));
    }

    void clickOutsideTheCellsChangesNothing_data()
    {
        QTest::addColumn<QPoint>("point");
        // The tile where a 36th cell would sit, at row 6, column 6: 240 + 720 × 5 = 3840 twips on
        // both axes.
        const QRect empty = TwipRect(240 + 720 * 5, 240 + 720 * 5, 735, 735);
        QTest::newRow("empty tile") << empty.center();
        // A point just inside the empty tile, beside the corner that cells 30 and 35 reach; no
        // cell may answer.
        QTest::newRow("empty tile, inner corner") << empty.topLeft() + QPoint(1, 1);
        QTest::newRow("black margin, top left") << TwipRect(120, 120, 120, 120).center();
        QTest::newRow("black margin, right") << QPoint(TwipRect(120, 120, 4575, 4575).right(), 100);
        QTest::newRow("black margin, bottom")
            << QPoint(100, TwipRect(120, 120, 4575, 4575).bottom());
        QTest::newRow("black margin, corner") << TwipRect(120, 120, 4575, 4575).bottomRight();
        // Left of the black square, which starts at 120 twips.
        QTest::newRow("window edge") << QPoint(2, 2);
        QTest::newRow("lblName") << TwipRect(4800, 120, 5775, 615).center();
        QTest::newRow("Label41") << TwipRect(7560, 960, 1710, 300).center();
        QTest::newRow("lblSell") << TwipRect(9360, 840, 1215, 495).center();
        QTest::newRow("Label37") << TwipRect(4800, 1200, 2025, 300).center();
        QTest::newRow("Label38") << TwipRect(4800, 2400, 1080, 300).center();
        QTest::newRow("Label39") << TwipRect(4800, 3600, 1230, 300).center();
        QTest::newRow("between name and headings") << TwipRect(6000, 800, 100, 100).center();
        QTest::newRow("right of txtShield") << TwipRect(10500, 3000, 150, 150).center();
        QTest::newRow("below txtWeapon") << TwipRect(6000, 4710, 100, 100).center();
    }

    void clickOutsideTheCellsChangesNothing()
    {
        QFETCH(QPoint, point);
        frmGemz *gems = openGems();
        ClickWindowAt(gems, point);
        // With nothing selected, a miss leaves the placeholder texts.
        QCOMPARE(ShownIn(gems), kNothing);

        ClickWindowAt(gems, CellRect(27).center());
        // The click gives the shield box focus, and End puts the cursor after the shown bonus, so
        // the typed text is appended.
        Click(ShieldBox(gems));
        QTest::keyClick(ShieldBox(gems), Qt::Key_End);
        QTest::keyClicks(ShieldBox(gems), u" typed"_s);
        const Shown before = ShownIn(gems);
        QCOMPARE(before.shield, ShownFor(27).shield + u" typed"_s);
        // The second miss must keep both the selection and the typed edit: a click off the cells
        // neither selects nor resets.
        ClickWindowAt(gems, point);
        QCOMPARE(ShownIn(gems), before);
    }

    void typedTextStaysUntilTheNextClick()
    {
        frmGemz *gems = openGems();
        ClickWindowAt(gems, CellRect(33).center());
        // The texts of cell 33, written out; its name is the bare kind because its grade is the
        // empty middle one.
        const Shown skull{u"Skull"_s, u"5000"_s, u"Replenish Life +3, Regenerate Mana 12%"_s,
                          u"Attacker Takes 8 Damage"_s, u"Hit Steals 3% Life, 2% Mana"_s};
        QCOMPARE(ShownIn(gems), skull);

        for (QLineEdit *box : {ArmorBox(gems), ShieldBox(gems), WeaponBox(gems)}) {
            Click(box);
            // Ctrl+A selects the whole text, so the typing replaces the bonus instead of adding to
            // it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, u"my notes"_s);
            QCOMPARE(box->text(), u"my notes"_s);
        }
        // The same cell again writes the same texts over whatever was typed.
        ClickWindowAt(gems, CellRect(33).center());
        // Clicking the same cell rewrites all five texts from the catalogue, discarding what was
        // typed.
        QCOMPARE(ShownIn(gems), skull);
    }

    void showingAgainKeepsTheState()
    {
        // The front screen's Command3 button is what opens the encyclopedia in this test.
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        Click(Button(front, "Command3"));
        auto *gems = windows.Find<frmGemz>();
        QVERIFY(gems);
        // The window must be exposed before clicks are sent to its handle.
        QVERIFY(QTest::qWaitForWindowExposed(gems));
        ClickWindowAt(gems, CellRect(20).center());
        // The key goes straight to the weapon box, with no click first, so the selection from cell
        // 20 stays in place.
        QTest::keyClick(WeaponBox(gems), Qt::Key_End);
        QTest::keyClicks(WeaponBox(gems), u"!"_s);
        const Shown before = ShownIn(gems);
        QCOMPARE(before.weapon, ShownFor(20).weapon + u"!"_s);

        Click(Button(front, "Command3"));
        // A second press finds the loaded window and shows it again: the same object, with the
        // typed "!" still there.
        QCOMPARE(windows.Find<frmGemz>(), gems);
        QVERIFY(gems->isVisible());
        QCOMPARE(ShownIn(gems), before);
    }

    void closedWindowOpensAfresh_data()
    {
        QTest::addColumn<bool>("byMinimise");
        QTest::newRow("close box") << false;
        QTest::newRow("front screen's minimise") << true;
    }

    void closedWindowOpensAfresh()
    {
        QFETCH(bool, byMinimise);
        frmFront *front = ShowFrontWithPanel(windows);
        QVERIFY(front);
        Click(Button(front, "Command3"));
        // The guard turns null once the widget is deleted, which the wait below depends on.
        QPointer<frmGemz> gems = windows.Find<frmGemz>();
        QVERIFY(gems);
        QVERIFY(QTest::qWaitForWindowExposed(gems));
        ClickWindowAt(gems, CellRect(35).center());
        QCOMPARE(ShownIn(gems), ShownFor(35));

        if (byMinimise) {
            // The front screen's Command7 minimises it, and as the checks below show, that also
            // unloads the gem window.
            Click(Button(front, "Command7"));
            QVERIFY(front->isMinimized());
        } else {
            QVERIFY(gems->close());
        }
        // The registry drops the window at once, but the widget is deleted later, so QTRY polls
        // until the guard reads null.
        QVERIFY(!windows.IsLoaded(u"frmGemz"_s));
        QTRY_VERIFY(gems.isNull());

        if (byMinimise)
            RestoreFromTaskbar(front);
        Click(Button(front, "Command3"));
        auto *again = windows.Find<frmGemz>();
        QVERIFY(again);
        QVERIFY(again->isVisible());
        // The reopened window is a new one, and shows the placeholder, not cell 35.
        QCOMPARE(ShownIn(again), kNothing);
    }
};

ENCYCLOPEDIA_TEST_MAIN(TestGems)
#include "tst_gems.moc"
