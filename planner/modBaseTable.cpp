/*
 * Serves BasesFor's list for one word as a Qt table model. setWord swaps the list inside a model
 * reset, and rowCount, data and headerData read it back. Each cell comes from the static Text,
 * which EveryText also uses, so widths fitted to EveryText's texts hold for any word's cells.
 */
#include "planner/modBaseTable.h"

using namespace Qt::Literals::StringLiterals;

void BaseTable::setWord(const RuneWordRecord *record)
{
    // The reset makes views drop every row at once. The pointers in fits_ point into AllBases'
    // vectors, which are function statics, so they stay valid from word to word.
    beginResetModel();
    word_ = record;
    // A null record clears the table: no rows, and word() returns nullptr.
    fits_ = record ? BasesFor(*record) : std::vector<BaseFit>();
    endResetModel();
}

QStringList BaseTable::EveryText(Column column)
{
    QStringList texts;
    // The item level column shows only the brackets' first levels, 1, 26 and 41, so those three
    // texts are all it can show and no base is needed.
    if (column == FromItemLevel) {
        for (const int level : ItemLevelBrackets)
            texts << QString::number(level);
        return texts;
    }
    // Every base of both editions is listed, at item level 0, which only the item level column
    // reads and which is handled above.
    for (const Edition edition : Editions) {
        for (const BaseItem &base : AllBases(edition))
            texts << Text(base, 0, column);
    }
    return texts;
}

int BaseTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, so no cell has children.
    return parent.isValid() ? 0 : int(fits_.size());
}

int BaseTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BaseTable::data(const QModelIndex &index, int role) const
{
    // Any role but display text gives an empty value. So does an index that is out of range,
    // belongs to another model or has a parent.
    if (role != Qt::DisplayRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BaseFit &fit = fits_[std::size_t(index.row())];
    return Text(*fit.Base, fit.FromItemLevel, Column(index.column()));
}

QVariant BaseTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (Column(section)) {
    case Base:
        return u"Base"_s;
    case Tier:
        return u"Tier"_s;
    case FromItemLevel:
        return u"Sockets from item level"_s;
    case Level:
        return u"Level"_s;
    case Strength:
        return u"Strength"_s;
    case Dexterity:
        return u"Dexterity"_s;
    case Class:
        return u"Class"_s;
    // ColumnCount is no column; it and any other number fall through to the base class.
    case ColumnCount:
        break;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString BaseTable::Text(const BaseItem &base, int fromItemLevel, Column column)
{
    switch (column) {
    case Base:
        return base.Name;
    case Tier:
        return TierName(base.Tier);
    case FromItemLevel:
        return QString::number(fromItemLevel);
    case Level:
        return QString::number(base.RequiredLevel);
    case Strength:
        return QString::number(base.Strength);
    case Dexterity:
        return QString::number(base.Dexterity);
    case Class:
        return base.ClassName;
    case ColumnCount:
        break;
    }
    return {};
}
