// The planner's built-in tables (planner/data/*.tsv): tab-separated text, a header line naming
// the columns, then one row a line. Every table is read the same way: cells by their column's
// name, each as what its reader asks for (text, a whole number in a range, one of some names).
// A cell that is not is a problem naming the table, the row (counted from 1 after the header)
// and the column, and the row it stands in is left out; nothing stops the program and nothing
// becomes 0 unseen. Whoever reads a table says what its problems were.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class DataTable {
public:
    // The table in the text; its problems call it by the name given ("bases-classic.tsv").
    DataTable(const QString &name, const QByteArray &text);
    // The table built in at the resource path; one that cannot be read has no rows and says so.
    static DataTable FromResource(const QString &path);

    const QString &name() const { return name_; }
    qsizetype rowCount() const { return qsizetype(rows_.size()); }

    // Every problem met so far, in the order met: with the table and its lines, and with each
    // cell asked for.
    const QStringList &problems() const { return problems_; }

    class Row;
    Row row(qsizetype index);

private:
    friend class Row;
    // The column's place in the header; -1, said once as a problem, for a column it lacks.
    qsizetype column(const QString &name);
    void problem(qsizetype row, const QString &column, const QString &cell, const QString &what);

    QString name_;
    QHash<QString, qsizetype> columns_;
    QStringList missingColumns_; // asked for and said already
    std::vector<QStringList> rows_;
    QStringList problems_;
};

// One row of a table, read cell by cell. Each reader gives the cell's value, or on a problem an
// empty or zero value that the caller leaves out: a row with any problem is not good().
class DataTable::Row {
public:
    Row(DataTable &table, qsizetype index) : table_(table), index_(index) {}

    // The cell's text as it stands; a row without that cell has a problem.
    QString text(const QString &column);
    // The same, and a problem when it is empty.
    QString filled(const QString &column);
    // A whole number written in digits alone, from least to most.
    int number(const QString &column, int least, int most);
    // The cell's words, split at blanks: none for an empty cell.
    QStringList words(const QString &column);
    // The place in names of the name the cell holds exactly, or -1 with a problem.
    qsizetype oneOf(const QString &column, const QStringList &names);

    bool good() const { return good_; }
    // A problem of this row that its reader finds: "an unknown item type", about the cell.
    void problem(const QString &column, const QString &what);

private:
    // The cell into text, or a problem when the row has none there.
    bool cell(const QString &column, QString *text);

    DataTable &table_;
    qsizetype index_;
    bool good_ = true;
};

// The problems of the program's own tables, each said as a warning: they are faults of its data,
// found by its tests.
void WarnOfProblems(const QStringList &problems);
