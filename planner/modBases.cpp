#include "planner/modBases.h"

#include "planner/modPlanner.h"

#include <QFile>
#include <QHash>
#include <QStringView>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// One tab-separated table built into the program: its header's column names and its rows.
class Table {
public:
    explicit Table(const QString &resource)
    {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("the built-in table %s is missing", qPrintable(resource));
        const QStringList lines =
            QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList header = lines.value(0).split(u'\t');
        for (qsizetype i = 0; i < header.size(); ++i)
            m_columns.insert(header[i], i);
        for (qsizetype i = 1; i < lines.size(); ++i)
            m_rows.push_back(lines[i].split(u'\t'));
    }

    const std::vector<QStringList> &Rows() const { return m_rows; }

    // The row's cell in the named column; empty where the row is short.
    QString Cell(const QStringList &row, const QString &column) const
    {
        const auto found = m_columns.constFind(column);
        if (found == m_columns.constEnd())
            qFatal("the built-in table has no column %s", qPrintable(column));
        return row.value(*found);
    }

    int Number(const QStringList &row, const QString &column) const
    {
        return Cell(row, column).toInt();
    }

private:
    QHash<QString, qsizetype> m_columns;
    std::vector<QStringList> m_rows;
};

// An item type's row: every type above it and its own socket maxima by bracket.
struct ItemTypeRow {
    QStringList Ancestors;
    std::array<int, 3> MaxSockets{};
};

const std::array<QString, 3> kMaxSocketColumns{
    u"max_sockets_ilvl_1_25"_s, u"max_sockets_ilvl_26_40"_s, u"max_sockets_ilvl_41_plus"_s};

QHash<QString, ItemTypeRow> ReadItemTypes(const QString &resource)
{
    const Table table(resource);
    QHash<QString, ItemTypeRow> types;
    for (const QStringList &row : table.Rows()) {
        ItemTypeRow type;
        type.Ancestors = table.Cell(row, u"ancestors"_s).split(u' ', Qt::SkipEmptyParts);
        for (std::size_t b = 0; b < kMaxSocketColumns.size(); ++b)
            type.MaxSockets[b] = table.Number(row, kMaxSocketColumns[b]);
        types.insert(table.Cell(row, u"code"_s), type);
    }
    return types;
}

QString ClassName(const QString &code)
{
    static const QHash<QString, QString> names{
        {u"ama"_s, u"Amazon"_s},    {u"ass"_s, u"Assassin"_s},    {u"bar"_s, u"Barbarian"_s},
        {u"dru"_s, u"Druid"_s},     {u"nec"_s, u"Necromancer"_s}, {u"pal"_s, u"Paladin"_s},
        {u"sor"_s, u"Sorceress"_s}, {u"war"_s, u"Warlock"_s},
    };
    if (code.isEmpty())
        return {};
    const auto found = names.constFind(code);
    if (found == names.constEnd())
        qFatal("the built-in bases name an unknown class %s", qPrintable(code));
    return *found;
}

BaseTier TierNamed(const QString &tier)
{
    if (tier == u"exceptional"_s)
        return BaseTier::Exceptional;
    if (tier == u"elite"_s)
        return BaseTier::Elite;
    if (tier != u"normal"_s)
        qFatal("the built-in bases name an unknown tier %s", qPrintable(tier));
    return BaseTier::Normal;
}

// A base's socket maximum for each bracket is the lesser of its own limit and its own item
// type's maximum for that bracket; the types above it do not count.
std::vector<BaseItem> ReadBases(const QString &basesResource, const QString &typesResource)
{
    const QHash<QString, ItemTypeRow> types = ReadItemTypes(typesResource);
    const Table table(basesResource);
    std::vector<BaseItem> bases;
    bases.reserve(table.Rows().size());
    for (const QStringList &row : table.Rows()) {
        BaseItem base;
        base.Name = table.Cell(row, u"name"_s);
        base.Code = table.Cell(row, u"code"_s);
        base.Type = table.Cell(row, u"type"_s);
        const auto type = types.constFind(base.Type);
        if (type == types.constEnd())
            qFatal("the built-in base %s has an unknown type", qPrintable(base.Name));
        base.TypeTree = QStringList{base.Type} + type->Ancestors;
        base.Tier = TierNamed(table.Cell(row, u"tier"_s));
        base.Level = table.Number(row, u"level"_s);
        base.RequiredLevel = table.Number(row, u"levelreq"_s);
        base.Strength = table.Number(row, u"reqstr"_s);
        base.Dexterity = table.Number(row, u"reqdex"_s);
        base.GemSockets = table.Number(row, u"gemsockets"_s);
        for (std::size_t b = 0; b < base.MaxSockets.size(); ++b)
            base.MaxSockets[b] = std::min(base.GemSockets, type->MaxSockets[b]);
        base.ClassName = ClassName(table.Cell(row, u"class"_s));
        bases.push_back(std::move(base));
    }
    return bases;
}

} // namespace

const std::vector<BaseItem> &AllBases(Edition edition)
{
    if (edition == Edition::Resurrected) {
        static const std::vector<BaseItem> bases =
            ReadBases(u":/planner/data/bases-resurrected.tsv"_s,
                      u":/planner/data/itemtypes-resurrected.tsv"_s);
        return bases;
    }
    static const std::vector<BaseItem> bases =
        ReadBases(u":/planner/data/bases-classic.tsv"_s, u":/planner/data/itemtypes-classic.tsv"_s);
    return bases;
}

std::vector<BaseFit> BasesFor(const RuneWordRecord &record, Edition edition)
{
    return BasesFor(record.ItemTypes, SocketCount(record), edition);
}

std::vector<BaseFit> BasesFor(const QStringList &itemTypes, int sockets, Edition edition)
{
    std::vector<BaseFit> fits;
    if (sockets <= 0)
        return fits;
    for (const BaseItem &base : AllBases(edition)) {
        const bool ofType =
            std::any_of(itemTypes.begin(), itemTypes.end(),
                        [&base](const QString &t) { return base.TypeTree.contains(t); });
        if (!ofType)
            continue;
        for (std::size_t b = 0; b < base.MaxSockets.size(); ++b) {
            if (base.MaxSockets[b] >= sockets) {
                fits.push_back({&base, ItemLevelBrackets[b]});
                break;
            }
        }
    }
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
    return {};
}
