// The planner's built-in tables and their reader: every table of the program reads without a
// problem, and a faulty cell is named by its table, row and column, its row left out, and
// nothing stops. Qt Core alone: no display.
#include "testsupport.h"

#include "planner/modEditions.h"
#include "planner/modPlanner.h"
#include "planner/modTable.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

namespace {

// The names of the rows a reader keeps of a table of names, levels and kinds, reading the cells
// as the planner's readers do.
QStringList GoodRows(DataTable &table)
{
    QStringList kept;
    for (qsizetype index = 0; index < table.rowCount(); ++index) {
        DataTable::Row row = table.row(index);
        const QString name = row.filled(u"name"_s);
        const int level = row.number(u"level"_s, 1, 99);
        const qsizetype kind = row.oneOf(u"kind"_s, {u"Armor"_s, u"Helms"_s});
        if (row.good())
            kept << u"%1 %2 %3"_s.arg(name).arg(level).arg(kind);
    }
    return kept;
}

} // namespace

class TestTables : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }

    // The program's own tables: bases and item types of both editions, the remastered words,
    // their effects and widenings, the game's levels.
    void builtInTablesHaveNoProblems() { QCOMPARE(BuiltInTableProblems(), QStringList()); }

    void faultyCells_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("problems");

        const QByteArray header = "name\tlevel\tkind\n";
        QTest::newRow("every cell good")
            << header + "Cap\t1\tHelms\nQuilted\t99\tArmor\r\n"
            << QStringList{u"Cap 1 1"_s, u"Quilted 99 0"_s} << QStringList();
        QTest::newRow("a letter in a number")
            << header + "Cap\t1\tHelms\nMask\t6x\tHelms\n"
            << QStringList{u"Cap 1 1"_s}
            << QStringList{
                   u"t.tsv, row 2, column \"level\": \"6x\" is not a whole number from 1 to 99."_s};
        QTest::newRow("a number out of range, a sign, an empty number")
            << header + "Cap\t100\tHelms\nMask\t-3\tHelms\nHood\t\tHelms\n"
            << QStringList()
            << QStringList{
                   u"t.tsv, row 1, column \"level\": \"100\" is not a whole number from 1 to 99."_s,
                   u"t.tsv, row 2, column \"level\": \"-3\" is not a whole number from 1 to 99."_s,
                   u"t.tsv, row 3, column \"level\": \"\" is not a whole number from 1 to 99."_s};
        QTest::newRow("a name that is none of those allowed")
            << header + "Cap\t1\tHelmets\n"
            << QStringList()
            << QStringList{u"t.tsv, row 1, column \"kind\": \"Helmets\" is not one of Armor, "
                           u"Helms."_s};
        QTest::newRow("an empty cell that must be filled")
            << header + "\t1\tHelms\n"
            << QStringList() << QStringList{u"t.tsv, row 1, column \"name\": \"\" is empty."_s};
        QTest::newRow("a short row, a long row")
            << header + "Cap\t1\nMask\t2\tHelms\tmore\n"
            << QStringList{u"Mask 2 1"_s}
            << QStringList{u"t.tsv, row 2: 4 cells under a header of 3."_s,
                           u"t.tsv, row 1, column \"kind\": \"\" is missing: the row is short."_s};
        QTest::newRow("a column missing: said once")
            << QByteArray("name\tlevel\nCap\t1\nMask\t2\n") << QStringList()
            << QStringList{u"t.tsv has no column \"kind\"."_s};
        QTest::newRow("a column named twice")
            << QByteArray("name\tlevel\tkind\tlevel\nCap\t1\tHelms\t2\n")
            << QStringList{u"Cap 1 1"_s}
            << QStringList{u"t.tsv names the column \"level\" twice."_s};
        QTest::newRow("nothing at all")
            << QByteArray() << QStringList() << QStringList{u"t.tsv has no header line."_s};
    }

    void faultyCells()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, problems);
        DataTable table(u"t.tsv"_s, text);
        QCOMPARE(GoodRows(table), kept);
        QCOMPARE(table.problems(), problems);
    }

    void aTableThatIsNotBuiltIn()
    {
        DataTable table = DataTable::FromResource(u":/planner/data/no-such-table.tsv"_s);
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.problems().size(), 1);
        QVERIFY2(table.problems().front().startsWith(
                     u":/planner/data/no-such-table.tsv cannot be read: "_s),
                 qPrintable(table.problems().front()));
    }

    // The remastered words' reader: a word with a faulty cell is left out and named; the others
    // are read whole, with their effect lines in order.
    void remasteredWordsWithFaults()
    {
        DataTable words(u"words.tsv"_s,
                        "label\ttitle\trunes\tlevel\tkind\titem_types\tfirst_ladder_season\tlast_"
                        "ladder_season\n"
                        "(2) Good\tGood (2 Socket Helms)\tEL - ELD\t11\tHelms\thelm circ\t3\t0\n"
                        "(2) Bad Kind\tBad (2 Socket Helms)\tEL - ELD\t11\tHelmets\thelm\t0\t0\n"
                        "(2) Bad Rune\tBad (2 Socket Helms)\tEL - ELX\t11\tHelms\thelm\t0\t0\n"
                        "No Count\tBad (2 Socket Helms)\tEL - ELD\t11\tHelms\thelm\t0\t0\n"
                        "(2) No Lines\tBad (2 Socket Helms)\tEL - ELD\t11\tHelms\thelm\t0\t0\n"
                        "(2) No Types\tBad (2 Socket Helms)\tEL - ELD\t11\tHelms\t\t0\t0\n");
        DataTable effects(u"effects.tsv"_s, "label\teffect\n"
                                            "(2) Good\t+1 to Light Radius\n"
                                            "(2) Bad Kind\tOne\n"
                                            "(2) Good\t+2 to Mana\n"
                                            "(2) Bad Rune\tOne\n"
                                            "No Count\tOne\n"
                                            "(2) No Types\tOne\n"
                                            "(2) Nowhere\tOne\n");
        const std::vector<RuneWordRecord> read = ReadNewWords(words, effects);
        QCOMPARE(read.size(), std::size_t{1});
        const RuneWordRecord &good = read.front();
        QCOMPARE(good.Label, u"(2) Good"_s);
        QCOMPARE(good.Title, u"Good (2 Socket Helms)"_s);
        QCOMPARE(good.Runes, u"EL - ELD"_s);
        QCOMPARE(good.RequiredLevel, u"11"_s);
        QCOMPARE(good.Kinds, ItemKinds(ItemKind::Helms));
        QCOMPARE(good.ItemTypes, (QStringList{u"helm"_s, u"circ"_s}));
        QCOMPARE(good.FirstLadderSeason, 3);
        QCOMPARE(good.LastLadderSeason, 0);
        QCOMPARE(good.Effects, (QStringList{u"+1 to Light Radius"_s, u"+2 to Mana"_s}));
        QCOMPARE(good.GameEdition, Edition::Resurrected);
        QCOMPARE(
            words.problems(),
            (QStringList{
                u"words.tsv, row 2, column \"kind\": \"Helmets\" is not one of Armor, Helms, "
                u"Shields, Weapons."_s,
                u"words.tsv, row 3, column \"runes\": \"EL - ELX\" names a rune that is none."_s,
                u"words.tsv, row 4, column \"label\": \"No Count\" has no socket count in "
                u"front."_s,
                u"words.tsv, row 5, column \"label\": \"(2) No Lines\" has no effect lines in "
                u"effects.tsv."_s,
                u"words.tsv, row 6, column \"item_types\": \"\" names no item type."_s,
            }));
        QCOMPARE(effects.problems(),
                 QStringList{u"effects.tsv, row 7, column \"label\": \"(2) Nowhere\" is no word of "
                             u"words.tsv."_s});
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
