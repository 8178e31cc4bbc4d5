/*
 * Parses a tab-separated table, from memory or from a resource, and hands out its rows through Row
 * readers that find cells by column name. The constructor turns the header into a map from column
 * name to place, splits every later line into cells, and notes header and overlong-row problems.
 * Each Row reader goes through cell(), which asks column() for the place and adds a problem to the
 * owning table when the cell is absent or unfit. Problems collect in the table in the order met. A
 * Row's good() turns false with its first problem, so callers read all the cells they need and
 * then test good().
 */
#include "planner/modTable.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

DataTable::DataTable(const QString &name, const QByteArray &text) : name_(name)
{
    // Empty lines are dropped before the header is taken, so blank lines never become the header
    // and never count as rows.
    QStringList lines = QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (lines.isEmpty()) {
        problems_ << u"%1 has no header line."_s.arg(name_);
        return;
    }
    const QStringList header = lines.takeFirst().split(u'\t');
    for (qsizetype i = 0; i < header.size(); ++i) {
        // The first of two equal column names keeps its place; the later one is only reported, so
        // every read by that name sees the first column.
        if (columns_.contains(header[i]))
            problems_ << u"%1 names the column \"%2\" twice."_s.arg(name_, header[i]);
        else
            columns_.insert(header[i], i);
    }
    rows_.reserve(std::size_t(lines.size()));
    for (const QString &line : std::as_const(lines)) {
        rows_.push_back(line.split(u'\t'));
        // Only overlong rows are reported here; a short row is found when a reader asks for a cell
        // past its end. The number is rows_.size() after the push, so the first line under the
        // header is row 1.
        if (rows_.back().size() > header.size())
            problems_ << u"%1, row %2: %3 cells under a header of %4."_s.arg(name_)
                             .arg(rows_.size())
                             .arg(rows_.back().size())
                             .arg(header.size());
    }
}

DataTable DataTable::FromResource(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Empty text adds the no-header problem, and the assignment below replaces it, so an
        // unreadable file reports only the read error and has no rows.
        DataTable table(name, {});
        table.problems_ = QStringList{u"%1 cannot be read: %2."_s.arg(path, file.errorString())};
        return table;
    }
    return DataTable(name, file.readAll());
}

DataTable::Row DataTable::row(qsizetype index) { return Row(*this, index); }

qsizetype DataTable::column(const QString &name)
{
    // missingColumns_ holds the names already reported, so a column the header lacks costs one
    // problem for the whole table however many rows ask for it; each such call still returns -1.
    const auto found = columns_.constFind(name);
    if (found != columns_.constEnd())
        return *found;
    if (!missingColumns_.contains(name)) {
        missingColumns_ << name;
        problems_ << u"%1 has no column \"%2\"."_s.arg(name_, name);
    }
    return -1;
}

void DataTable::problem(qsizetype row, const QString &column, const QString &cell,
                        const QString &what)
{
    problems_ << u"%1, row %2, column \"%3\": \"%4\" %5."_s.arg(name_).arg(row + 1).arg(column,
                                                                                        cell, what);
}

bool DataTable::Row::cell(const QString &column, QString *text)
{
    const qsizetype at = table_.column(column);
    const QStringList &cells = table_.rows_[std::size_t(index_)];
    if (at >= 0 && at < cells.size()) {
        *text = cells[at];
        return true;
    }
    // A missing column is said once for the table; a short row here.
    if (at >= 0)
        problem(column, u"is missing: the row is short"_s);
    good_ = false;
    text->clear();
    return false;
}

QString DataTable::Row::text(const QString &column)
{
    QString text;
    cell(column, &text);
    return text;
}

QString DataTable::Row::filled(const QString &column)
{
    QString text;
    if (cell(column, &text) && text.isEmpty())
        problem(column, u"is empty"_s);
    return text;
}

int DataTable::Row::number(const QString &column, int least, int most)
{
    QString text;
    if (!cell(column, &text))
        return 0;
    // At most nine digits keeps toInt() below 1,000,000,000, well inside int, so it cannot
    // overflow; signs, blanks and other characters fail the test. For example, "042" gives 42,
    // while "4 2" or "-3" becomes -1.
    const bool digits =
        !text.isEmpty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int value = digits ? text.toInt() : -1;
    if (value >= least && value <= most)
        return value;
    problem(column, u"is not a whole number from %1 to %2"_s.arg(least).arg(most));
    return 0;
}

QStringList DataTable::Row::words(const QString &column)
{
    return text(column).split(u' ', Qt::SkipEmptyParts);
}

qsizetype DataTable::Row::oneOf(const QString &column, const QStringList &names)
{
    QString text;
    if (!cell(column, &text))
        return -1;
    const qsizetype found = names.indexOf(text);
    if (found < 0)
        problem(column, u"is not one of %1"_s.arg(names.join(u", "_s)));
    return found;
}

void DataTable::Row::problem(const QString &column, const QString &what)
{
    good_ = false;
    // columns_ is read directly rather than through column(), so an unknown column adds no second
    // missing-column problem; cells.value() gives an empty cell text for -1 or for a place past
    // the row's end.
    const qsizetype at = table_.columns_.value(column, -1);
    const QStringList &cells = table_.rows_[std::size_t(index_)];
    table_.problem(index_, column, cells.value(at), what);
}

void WarnOfProblems(const QStringList &problems)
{
    for (const QString &problem : problems)
        qWarning("built-in table: %s", qPrintable(problem));
}
