// The bases that can carry the planner's chosen word, as a table: one row a base, in BasesFor's
// order (tier, then required level, then name), in the word's own edition. Qt Core alone.
#pragma once

#include "planner/modBases.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class BaseTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Base, Tier, FromItemLevel, Level, Strength, Dexterity, Class, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The bases of the word, or none.
    void setWord(const RuneWordRecord *record);
    const RuneWordRecord *word() const { return word_; }

    // Every text the column can show, for any word of either edition: a view fits the column to
    // them once, and keeps that width from word to word.
    static QStringList EveryText(Column column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The text of the base's cell in the column, at the item level given.
    static QString Text(const BaseItem &base, int fromItemLevel, Column column);

    const RuneWordRecord *word_ = nullptr;
    std::vector<BaseFit> fits_;
};
