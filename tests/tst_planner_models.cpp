// The planner's models without a window: the table of words (plans, levels, checks, ladder
// marks), its filter and order, and the bases of the chosen word. Each is run under Qt's model
// tester while it changes as the window changes it, and its rows are checked against the
// catalogue. Qt Core alone: no display.
#include "testsupport.h"

#include "planner/modBaseTable.h"
#include "planner/modEditions.h"
#include "planner/modPlanFilter.h"
#include "planner/modPlanTable.h"
#include "runes/modInfo.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace TestSupport;

Q_DECLARE_METATYPE(Edition)

namespace {

// Counts written as "4 Tir, El, Dol"; every other rune none.
RuneCounts Owned(const QString &text)
{
    RuneCounts owned{};
    for (const QString &item : text.split(u", "_s, Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u' ');
        const QString rune = parts.last();
        owned[std::size_t(RuneNumber(rune) - 1)] = parts.size() > 1 ? parts.first().toInt() : 1;
    }
    return owned;
}

// The rows a view of the model shows, "label: status" (or the column given) in its order.
QStringList Rows(const QAbstractItemModel &model, int column = PlanTable::Status)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, PlanTable::Word).data().toString() + u": "_s +
                    model.index(row, column).data().toString();
    return rows;
}

QStringList Labels(const QAbstractItemModel &model)
{
    QStringList labels;
    for (int row = 0; row < model.rowCount(); ++row)
        labels << model.index(row, PlanTable::Word).data().toString();
    return labels;
}

// A table of words with its filter over it, as the window has them.
struct PlanList {
    PlanTable table;
    PlanFilter shown;

    PlanList() { shown.setSourceModel(&table); }
};

} // namespace

class TestPlannerModels : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnWarnings(); }

    // Qt's model tester over the table and its filter while both go through what the window
    // does to them: edition switched, counts typed, words checked, filters set, every column
    // sorted both ways.
    void tableAndFilterKeepTheModelRules()
    {
        PlanList list;
        QAbstractItemModelTester tableTester(
            &list.table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester shownTester(
            &list.shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.table.setMarks(u"ladder"_s, u"none"_s);
        list.table.setWords(Edition::Resurrected, Owned(u"Tal, Ort, Thul"_s), {u"(3) Pattern"_s});
        for (int column = 0; column < PlanTable::ColumnCount; ++column) {
            list.shown.sort(column, Qt::AscendingOrder);
            list.shown.sort(column, Qt::DescendingOrder);
        }
        list.shown.sort(PlanTable::Status, Qt::AscendingOrder);
        list.table.setOwned(Owned(u"2 Jah, Ber, Ith"_s));
        list.table.setChecked({u"(3) Enigma"_s, u"(4) Spirit"_s});
        QVERIFY(list.table.setData(list.table.index(0, PlanTable::Word), Qt::Checked,
                                   Qt::CheckStateRole));
        WordFilter filter;
        filter.Search = u"jah"_s;
        list.shown.setFilter(filter);
        filter.Kind = WordKind::Armor;
        filter.Level = 65;
        list.shown.setFilter(filter);
        list.table.setOwned(RuneCounts{});
        list.table.setWords(Edition::Classic, Owned(u"Jah"_s), {});
        list.shown.setFilter(WordFilter());
        QCOMPARE(list.shown.rowCount(), 79);
    }

    void basesKeepTheModelRules()
    {
        BaseTable bases;
        QAbstractItemModelTester tester(&bases,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        bases.setWord(FindInEdition(Edition::Classic, u"(4) Spirit"_s));
        QCOMPARE(bases.rowCount(), 42);
        bases.setWord(FindInEdition(Edition::Resurrected, u"(2) Vigilance"_s));
        bases.setWord(nullptr);
        QCOMPARE(bases.rowCount(), 0);
    }

    // Every word of the edition, once, in the edition's order, with its level and its status.
    void tableRowsAreTheEditionsPlans_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Classic") << Edition::Classic;
        QTest::newRow("Resurrected") << Edition::Resurrected;
    }

    void tableRowsAreTheEditionsPlans()
    {
        QFETCH(Edition, edition);
        const RuneCounts owned = Owned(u"Tal, Ral, Ort, 3 Sol, Shael"_s);
        PlanTable table;
        table.setWords(edition, owned, {});
        const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
        const std::vector<WordPlan> plans = PlanAll(owned, edition);
        QCOMPARE(table.rowCount(), int(records.size()));
        QCOMPARE(table.columnCount(), 3);
        for (int row = 0; row < table.rowCount(); ++row) {
            const RuneWordRecord &record = records[std::size_t(row)];
            QCOMPARE(table.index(row, PlanTable::Word).data().toString(), record.Label);
            QCOMPARE(table.index(row, PlanTable::Level).data().toInt(), WordLevel(record));
            QCOMPARE(table.index(row, PlanTable::Status).data().toString(),
                     PlanStatusText(plans[std::size_t(row)]));
            QCOMPARE(table.index(row, PlanTable::Status).data(Qt::ToolTipRole).toString(),
                     PlanStatusText(plans[std::size_t(row)]));
            QCOMPARE(table.index(row, PlanTable::Word)
                         .data(PlanTable::RecordRole)
                         .value<const RuneWordRecord *>(),
                     &record);
        }
        QCOMPARE(table.headerData(PlanTable::Word, Qt::Horizontal, Qt::DisplayRole).toString(),
                 u"Rune Word"_s);
        QCOMPARE(table.headerData(PlanTable::Level, Qt::Horizontal, Qt::DisplayRole).toString(),
                 u"Level"_s);
        QCOMPARE(table.headerData(PlanTable::Status, Qt::Horizontal, Qt::DisplayRole).toString(),
                 u"Status"_s);
    }

    // A count changes the statuses in place, said for the Status column alone; the filter then
    // sorts again.
    void countsChangeTheStatusesOnly()
    {
        PlanList list;
        list.shown.sort(PlanTable::Status, Qt::AscendingOrder);
        QSignalSpy changed(&list.table, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&list.table, &QAbstractItemModel::modelReset);
        list.table.setOwned(Owned(u"Tir, El"_s));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().column(), int(PlanTable::Status));
        QCOMPARE(changed.first().at(1).toModelIndex().column(), int(PlanTable::Status));
        QCOMPARE(Rows(list.shown).first(), u"(2) Steel: Ready"_s);
        list.table.setOwned(Owned(u"Tir, Ral"_s));
        QCOMPARE(Rows(list.shown).first(), u"(2) Leaf: Ready"_s);
    }

    // The planner's order: ready words, then those the cube makes, then by the fewest runes
    // missing, ties in the edition's order; and only the words the filter lets through.
    void filterAndOrder()
    {
        PlanList list;
        list.table.setWords(Edition::Classic, Owned(u"4 Tir, El, Dol, Io"_s), {});
        list.shown.sort(PlanTable::Status, Qt::AscendingOrder);
        WordFilter filter;
        filter.Sockets = 2;
        list.shown.setFilter(filter);
        QCOMPARE(Rows(list.shown), (QStringList{
                                       u"(2) Steel: Ready"_s,
                                       u"(2) White: Ready"_s,
                                       u"(2) Nadir: Cube: Nef from 3 Tir"_s,
                                       u"(2) Leaf: Needs Ral"_s,
                                       u"(2) Prudence: Needs Mal"_s,
                                       u"(2) Strength: Needs Amn"_s,
                                       u"(2) Wind: Needs Sur"_s,
                                       u"(2) Lore: Needs Ort, Sol"_s,
                                       u"(2) Rhyme: Needs Eth, Shael"_s,
                                       u"(2) Smoke: Needs Nef, Lum"_s,
                                       u"(2) Splendor: Needs Eth, Lum"_s,
                                       u"(2) Stealth: Needs Eth, Tal"_s,
                                       u"(2) Zephyr: Needs Eth, Ort"_s,
                                   }));

        filter.Search = u"tir"_s;
        filter.Kind = WordKind::Weapons;
        list.shown.setFilter(filter);
        QCOMPARE(Labels(list.shown),
                 (QStringList{u"(2) Steel"_s, u"(2) Leaf"_s, u"(2) Strength"_s}));
        filter.Level = 20;
        list.shown.setFilter(filter);
        QCOMPARE(Labels(list.shown), (QStringList{u"(2) Steel"_s, u"(2) Leaf"_s}));
    }

    // By name without the socket count and without regard to case; by level with ties in the
    // edition's order; downwards the exact reverse, ties too.
    void sortingByEachColumn()
    {
        PlanList list;
        list.shown.sort(PlanTable::Word, Qt::AscendingOrder);
        const QStringList byName = Labels(list.shown);
        QCOMPARE(byName.first(), u"(3) Ancient's Pledge"_s);
        QCOMPARE(byName.last(), u"(2) Zephyr"_s);
        for (int row = 1; row < byName.size(); ++row)
            QVERIFY2(WordName(byName[row - 1]).compare(WordName(byName[row]), Qt::CaseInsensitive) <
                         0,
                     qPrintable(byName[row]));

        QStringList byLevel;
        for (const RuneWordRecord &record : AllRuneWords())
            byLevel << record.Label;
        std::stable_sort(byLevel.begin(), byLevel.end(), [](const QString &a, const QString &b) {
            return WordLevel(*FindByLabel(a)) < WordLevel(*FindByLabel(b));
        });
        list.shown.sort(PlanTable::Level, Qt::AscendingOrder);
        QCOMPARE(Labels(list.shown), byLevel);
        list.shown.sort(PlanTable::Level, Qt::DescendingOrder);
        std::reverse(byLevel.begin(), byLevel.end());
        QCOMPARE(Labels(list.shown), byLevel);

        list.shown.sort(PlanTable::Status, Qt::DescendingOrder);
        list.table.setOwned(Owned(u"Tir, El"_s));
        QCOMPARE(Labels(list.shown).last(), u"(2) Steel"_s);
    }

    // The filter asks its source only for the roles: any model that gives a record and a sort
    // value in them is filtered and sorted alike.
    void filterWorksThroughTheRoles()
    {
        QStandardItemModel source;
        const QList<std::pair<QString, int>> rows{
            {u"(3) Enigma"_s, 3}, {u"(2) Steel"_s, 1}, {u"(4) Spirit"_s, 2}, {u"(2) Leaf"_s, 1}};
        for (const auto &[label, order] : rows) {
            auto *item = new QStandardItem(label);
            item->setData(QVariant::fromValue(FindByLabel(label)), PlanTable::RecordRole);
            item->setData(order, PlanTable::SortRole);
            source.appendRow(item);
        }
        PlanFilter shown;
        shown.setSourceModel(&source);
        shown.sort(0, Qt::AscendingOrder);
        QCOMPARE(Labels(shown),
                 (QStringList{u"(2) Steel"_s, u"(2) Leaf"_s, u"(4) Spirit"_s, u"(3) Enigma"_s}));
        WordFilter filter;
        filter.Kind = WordKind::Weapons;
        shown.setFilter(filter);
        QCOMPARE(Labels(shown), (QStringList{u"(2) Steel"_s, u"(2) Leaf"_s, u"(4) Spirit"_s}));
    }

    // A check by the user is said by a signal, with its row; checks set as a whole are not.
    void checksAreSaid()
    {
        PlanTable table;
        QSignalSpy edited(&table, &PlanTable::checkEdited);
        const int steel = table.rowOf(u"(2) Steel"_s);
        const int leaf = table.rowOf(u"(2) Leaf"_s);
        QVERIFY(steel >= 0 && leaf >= 0);
        QVERIFY(table.index(steel, PlanTable::Word).flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(table.index(steel, PlanTable::Level).flags() & Qt::ItemIsUserCheckable));
        QVERIFY(
            table.setData(table.index(steel, PlanTable::Word), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().first().toInt(), steel);
        QCOMPARE(table.index(steel, PlanTable::Word).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QVERIFY(
            !table.setData(table.index(steel, PlanTable::Status), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(edited.count(), 1);

        // As a whole, by labels: the alias label checks its word, another edition's is passed
        // over; the labels come back in the edition's order.
        table.setChecked(
            {u"(3) Flickering Flame"_s, u"(2) Steel"_s, u"(2) Leaf"_s, u"(3) Law Bringer"_s});
        QCOMPARE(edited.count(), 1);
        QCOMPARE(table.checkedLabels(),
                 (QStringList{u"(3) Lawbringer"_s, u"(2) Leaf"_s, u"(2) Steel"_s}));
        table.setWords(Edition::Resurrected, RuneCounts{},
                       {u"(3) Flickering Flame"_s, u"(2) Steel"_s});
        QCOMPARE(table.checkedLabels(), (QStringList{u"(3) Flickering Flame"_s, u"(2) Steel"_s}));
        QCOMPARE(edited.count(), 1);
    }

    // The ladder mark the window gives goes in front of the ladder-only words, the empty room
    // in front of the others; its words are the tooltip and description.
    void ladderMarks_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<int>("marked");
        QTest::newRow("Classic: the 23 ladder-only words") << Edition::Classic << 23;
        QTest::newRow("Resurrected: the words with ladder seasons") << Edition::Resurrected << 16;
    }

    void ladderMarks()
    {
        QFETCH(Edition, edition);
        QFETCH(int, marked);
        PlanTable table;
        table.setMarks(u"ladder"_s, u"none"_s);
        table.setWords(edition, RuneCounts{}, {});
        int ladder = 0;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QModelIndex word = table.index(row, PlanTable::Word);
            const RuneWordRecord &record = *table.plan(row).Word;
            const QString mark = word.data(Qt::DecorationRole).toString();
            QCOMPARE(mark, IsLadderOnly(record) ? u"ladder"_s : u"none"_s);
            QCOMPARE(word.data(Qt::ToolTipRole).toString(), LadderMarkText(record));
            QCOMPARE(word.data(Qt::AccessibleDescriptionRole).toString(), LadderMarkText(record));
            ladder += mark == u"ladder"_s;
        }
        QCOMPARE(ladder, marked);
    }

    // The bases of the chosen word in its own edition, one column each of name, tier, item
    // level, level, strength, dexterity and class.
    void basesOfAWord()
    {
        BaseTable bases;
        const RuneWordRecord *flame =
            FindInEdition(Edition::Resurrected, u"(3) Flickering Flame"_s);
        bases.setWord(flame);
        QCOMPARE(bases.word(), flame);
        const std::vector<BaseFit> fits = BasesFor(*flame);
        QCOMPARE(bases.rowCount(), int(fits.size()));
        QCOMPARE(bases.columnCount(), int(BaseTable::ColumnCount));
        const BaseFit &first = fits.front();
        const auto cell = [&bases](int column) { return bases.index(0, column).data().toString(); };
        QCOMPARE(cell(BaseTable::Base), first.Base->Name);
        QCOMPARE(cell(BaseTable::Tier), TierName(first.Base->Tier));
        QCOMPARE(cell(BaseTable::FromItemLevel), QString::number(first.FromItemLevel));
        QCOMPARE(cell(BaseTable::Level), QString::number(first.Base->RequiredLevel));
        QCOMPARE(cell(BaseTable::Strength), QString::number(first.Base->Strength));
        QCOMPARE(cell(BaseTable::Dexterity), QString::number(first.Base->Dexterity));
        QCOMPARE(cell(BaseTable::Class), first.Base->ClassName);
        QStringList headers;
        for (int column = 0; column < bases.columnCount(); ++column)
            headers << bases.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(headers, (QStringList{u"Base"_s, u"Tier"_s, u"Sockets from item level"_s,
                                       u"Level"_s, u"Strength"_s, u"Dexterity"_s, u"Class"_s}));
    }

    // The texts a column can show, which the window fits the column to, hold every cell of every
    // word of both editions.
    void everyTextHoldsEveryCell()
    {
        std::array<QSet<QString>, BaseTable::ColumnCount> every;
        for (int column = 0; column < BaseTable::ColumnCount; ++column) {
            const QStringList texts = BaseTable::EveryText(BaseTable::Column(column));
            every[std::size_t(column)] = QSet<QString>(texts.begin(), texts.end());
        }
        BaseTable bases;
        int cells = 0;
        for (const Edition edition : Editions) {
            for (const RuneWordRecord &record : EditionRuneWords(edition)) {
                bases.setWord(&record);
                for (int row = 0; row < bases.rowCount(); ++row) {
                    for (int column = 0; column < bases.columnCount(); ++column) {
                        const QString text = bases.index(row, column).data().toString();
                        QVERIFY2(every[std::size_t(column)].contains(text),
                                 qPrintable(record.Label + u": "_s + text));
                        ++cells;
                    }
                }
            }
        }
        QVERIFY(cells > 10000);
    }
};

QTEST_GUILESS_MAIN(TestPlannerModels)
#include "tst_planner_models.moc"
