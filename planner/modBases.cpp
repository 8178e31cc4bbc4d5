/*
 * Reads each edition's base table and item type table from the program's resources into BaseItem
 * lists, once per edition on first use, and answers which bases can carry a rune word.
 * ReadItemTypes turns the type table into ancestors and socket maxima by code. ReadBases joins
 * each base to its own type's row, caps its sockets and drops rows with problems, and Read keeps
 * the result in a function static. BasesFor then filters those bases by type tree and socket count
 * and sorts them.
 */
#include "planner/modBases.h"

#include "planner/modTable.h"

#include <QHash>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// An item type's row: every type above it and its own socket maxima by bracket.
struct ItemTypeRow {
    QStringList Ancestors;
    std::array<int, 3> MaxSockets{};
};

// The type table's columns for the three item level brackets, in ItemLevelBrackets' order, so
// index b of MaxSockets is bracket b.
const std::array<QString, 3> kMaxSocketColumns{
    u"max_sockets_ilvl_1_25"_s, u"max_sockets_ilvl_26_40"_s, u"max_sockets_ilvl_41_plus"_s};

// More strength or dexterity than any item asks.
constexpr int kMostAttribute = 999;

QHash<QString, ItemTypeRow> ReadItemTypes(DataTable &table)
{
    QHash<QString, ItemTypeRow> types;
    for (qsizetype index = 0; index < table.rowCount(); ++index) {
        DataTable::Row row = table.row(index);
        ItemTypeRow type;
        type.Ancestors = row.words(u"ancestors"_s);
        for (std::size_t b = 0; b < kMaxSocketColumns.size(); ++b)
            type.MaxSockets[b] = row.number(kMaxSocketColumns[b], 0, MostSockets);
        const QString code = row.text(u"code"_s);
        // The row is kept only if every read above went well; a later row with the same code
        // replaces the earlier one, as QHash::insert does.
        if (row.good())
            types.insert(code, type);
    }
    return types;
}

// The classes by the tables' codes, and the names the list shows; an empty code for any class.
const QStringList kClassCodes{u""_s,    u"ama"_s, u"ass"_s, u"bar"_s, u"dru"_s,
                              u"nec"_s, u"pal"_s, u"sor"_s, u"war"_s};
// Name i belongs to code i, so the index oneOf gives picks the name; index 0 is the empty code and
// a null name, for bases of any class.
const QStringList kClassNames{QString(),      u"Amazon"_s,    u"Assassin"_s,
                              u"Barbarian"_s, u"Druid"_s,     u"Necromancer"_s,
                              u"Paladin"_s,   u"Sorceress"_s, u"Warlock"_s};

// The tiers by the tables' words, in BaseTier's order.
const QStringList kTierWords{u"normal"_s, u"exceptional"_s, u"elite"_s};

// A base's socket maximum for each bracket is the lesser of its own limit and its own item
// type's maximum for that bracket; the types above it do not count.
std::vector<BaseItem> ReadBases(DataTable &table, const QHash<QString, ItemTypeRow> &types)
{
    std::vector<BaseItem> bases;
    bases.reserve(std::size_t(table.rowCount()));
    for (qsizetype index = 0; index < table.rowCount(); ++index) {
        DataTable::Row row = table.row(index);
        BaseItem base;
        base.Name = row.filled(u"name"_s);
        base.Code = row.filled(u"code"_s);
        base.Type = row.filled(u"type"_s);
        // A base whose type is not in the type table is dropped. The type problem is recorded only
        // when the row had none yet, so a row already faulty gets no second problem from this
        // check.
        const auto type = types.constFind(base.Type);
        if (type == types.constEnd()) {
            if (row.good())
                row.problem(u"type"_s, u"is no item type of the item type table"_s);
            continue;
        }
        // The tree starts with the base's own type, so a word naming that type or any ancestor
        // matches it in BasesFor.
        base.TypeTree = QStringList{base.Type} + type->Ancestors;
        // The tier is the index of its word in kTierWords, which follows BaseTier's order Normal,
        // Exceptional, Elite.
        base.Tier = BaseTier(row.oneOf(u"tier"_s, kTierWords));
        base.Level = row.number(u"level"_s, 0, MaxLevel);
        base.RequiredLevel = row.number(u"levelreq"_s, 0, MaxLevel);
        base.Strength = row.number(u"reqstr"_s, 0, kMostAttribute);
        base.Dexterity = row.number(u"reqdex"_s, 0, kMostAttribute);
        base.GemSockets = row.number(u"gemsockets"_s, 0, MostSockets);
        // Example: a base with 4 sockets of its own, whose type allows 3, 4 and 6 by bracket, gets
        // 3, 4 and 4.
        for (std::size_t b = 0; b < base.MaxSockets.size(); ++b)
            base.MaxSockets[b] = std::min(base.GemSockets, type->MaxSockets[b]);
        base.ClassName = kClassNames.value(row.oneOf(u"class"_s, kClassCodes));
        if (row.good())
            bases.push_back(std::move(base));
    }
    return bases;
}

struct EditionBases {
    std::vector<BaseItem> Bases;
    QStringList Problems;
};

EditionBases ReadEditionBases(const QString &basesResource, const QString &typesResource)
{
    DataTable types = DataTable::FromResource(typesResource);
    DataTable table = DataTable::FromResource(basesResource);
    EditionBases read;
    read.Bases = ReadBases(table, ReadItemTypes(types));
    // Both tables' problems are kept with the bases and passed to WarnOfProblems once, when the
    // edition is first read.
    read.Problems = types.problems() + table.problems();
    WarnOfProblems(read.Problems);
    return read;
}

const EditionBases &Read(Edition edition)
{
    // Each edition has its own function static, so its tables are read on the first call for that
    // edition only. The bases' addresses then stay fixed for the program's life, which BaseFit's
    // pointers rely on.
    if (edition == Edition::Resurrected) {
        static const EditionBases bases =
            ReadEditionBases(u":/planner/data/bases-resurrected.tsv"_s,
                             u":/planner/data/itemtypes-resurrected.tsv"_s);
        return bases;
    }
    static const EditionBases bases = ReadEditionBases(u":/planner/data/bases-classic.tsv"_s,
                                                       u":/planner/data/itemtypes-classic.tsv"_s);
    return bases;
}

} // namespace

const std::vector<BaseItem> &AllBases(Edition edition) { return Read(edition).Bases; }

QStringList BaseTableProblems(Edition edition) { return Read(edition).Problems; }

std::vector<BaseFit> BasesFor(const RuneWordRecord &record)
{
    return BasesFor(record.ItemTypes, SocketCount(record), record.GameEdition);
}

std::vector<BaseFit> BasesFor(const QStringList &itemTypes, int sockets, Edition edition)
{
    std::vector<BaseFit> fits;
    // A count of 0 or less gives an empty list without reading any table.
    if (sockets <= 0)
        return fits;
    for (const BaseItem &base : AllBases(edition)) {
        // A base fits when any of the word's item types lies in its type tree: its own type or one
        // above it.
        const bool ofType =
            std::any_of(itemTypes.begin(), itemTypes.end(),
                        [&base](const QString &t) { return base.TypeTree.contains(t); });
        if (!ofType)
            continue;
        // The brackets are tried from the lowest item level up, and the first whose maximum
        // reaches the count gives FromItemLevel. For example, 4 sockets and maxima 3, 4, 4 fit
        // from item level 26. A base whose maxima all fall short is left out.
        for (std::size_t b = 0; b < base.MaxSockets.size(); ++b) {
            if (base.MaxSockets[b] >= sockets) {
                fits.push_back({&base, ItemLevelBrackets[b]});
                break;
            }
        }
    }
    // Tier compares by its enum order, then required level, then name by QString's operator<,
    // which is case-sensitive.
    std::sort(fits.begin(), fits.end(), [](const BaseFit &a, const BaseFit &b) {
        return std::tie(a.Base->Tier, a.Base->RequiredLevel, a.Base->Name) <
               std::tie(b.Base->Tier, b.Base->RequiredLevel, b.Base->Name);
    });
    return fits;
}

QString TierName(BaseTier tier)
{
    switch (tier) {
    case BaseTier::Normal:
        return u"Normal"_s;
    case BaseTier::Exceptional:
        return u"Exceptional"_s;
    case BaseTier::Elite:
        return u"Elite"_s;
    }
    // Reached only for a value outside the three tiers, which gives an empty name.
    return {};
}
