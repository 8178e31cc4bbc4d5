// The planner's words as a table: every rune word of one edition, one row each in the edition's
// order, with its label (a check box, and the ladder mark's words), the level it asks for and
// what the owned runes make of it. Qt Core alone: the window gives the pictures of the marks.
#pragma once

#include "planner/modPlanner.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

class PlanTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Word, Level, Status, ColumnCount };
    enum Role {
        // What each column sorts by: the name without its socket count, folded for comparing
        // without regard to case ("enigma"); the level; the planner's order of statuses
        // (PlanOrder). Rows with the same value keep the edition's order.
        SortRole = Qt::UserRole + 1,
        // The row's record (const RuneWordRecord *), in every column: what a filter looks at.
        RecordRole,
    };

    // The classic edition's words, no rune owned, none checked.
    explicit PlanTable(QObject *parent = nullptr);

    // Every row new: the edition's words planned for the owned runes, the words of those labels
    // checked.
    void setWords(Edition edition, const RuneCounts &owned, const QStringList &checked);
    // New counts for the same words: only the Status column changes.
    void setOwned(const RuneCounts &owned);
    // The words of those labels (or alias labels) checked, the others not; labels of no word
    // listed are passed over.
    void setChecked(const QStringList &checked);
    // What the Word column shows in front of a ladder-only word's label and of any other: a
    // picture and the empty room that keeps the labels in one line.
    void setMarks(const QVariant &ladderOnly, const QVariant &none);

    Edition edition() const { return edition_; }
    const RuneCounts &owned() const { return owned_; }
    const WordPlan &plan(int row) const { return plans_[std::size_t(row)]; }
    // The row of the word of that label or alias label, -1 for a word not listed.
    int rowOf(QStringView label) const;
    // The checked words' labels, in the edition's order.
    QStringList checkedLabels() const;
    std::vector<const RuneWordRecord *> checkedWords() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The user checks or unchecks a word: Qt::CheckStateRole in the Word column.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The user checked or unchecked the word of the row (setData, not setChecked).
    void checkEdited(int row);

private:
    void takeWords(Edition edition, const RuneCounts &owned, const QStringList &checked);
    void takePlans(const RuneCounts &owned);
    void takeChecks(const QStringList &checked);

    Edition edition_ = Edition::Classic;
    RuneCounts owned_{};
    std::vector<WordPlan> plans_;
    std::vector<QString> statusTexts_;
    std::vector<int> levels_;
    std::vector<QString> sortNames_;
    std::vector<bool> checked_;
    QVariant ladderMark_;
    QVariant noMark_;
};

Q_DECLARE_METATYPE(const RuneWordRecord *)
