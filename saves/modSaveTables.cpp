/*
 * Builds the lookup tables a save reader needs from tab-separated text: a hash from packed item
 * code to what the item is, and, per stat id, the bit widths that stat takes. SplitRows checks the
 * comment line and the header and cuts each row into fields. ReadItems and ReadStats then check
 * every row and stop at the first fault, returned as text with its line number. ParseSaveTables
 * reads items, then stats, and empties both on either fault. BuiltInSaveTables loads each set's
 * pair of resource files once and returns a reference that lives as long as the program.
 */
#include "saves/modSaveTables.h"

#include "runes/modInfo.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// SaveGemName indexes this with gem / 5 and GemGrades with gem % 5; for example, gem 8 gives kind
// 1 and grade 3, "Flawless Topaz".
constexpr std::array<const char *, 7> GemKinds = {"Amethyst", "Topaz",   "Sapphire", "Emerald",
                                                  "Ruby",     "Diamond", "Skull"};
// The middle grade is empty, so a plain gem reads "Diamond" with no prefix, and each prefix
// carries its own trailing space.
constexpr std::array<const char *, 5> GemGrades = {"Chipped ", "Flawed ", "", "Flawless ",
                                                   "Perfect "};
// The codes, gem by gem: 5 * kind + grade.
constexpr std::array<const char *, SaveGemCount> GemCodes = {
    "gcv", "gfv", "gsv", "gzv", "gpv", // amethyst
    "gcy", "gfy", "gsy", "gly", "gpy", // topaz
    "gcb", "gfb", "gsb", "glb", "gpb", // sapphire
    "gcg", "gfg", "gsg", "glg", "gpg", // emerald
    "gcr", "gfr", "gsr", "glr", "gpr", // ruby
    "gcw", "gfw", "gsw", "glw", "gpw", // diamond
    "skc", "skf", "sku", "skl", "skz", // skull
};

const QByteArray ItemHeader =
    "code\tname\ttable\ttype\tstackable\tquest\tcompactsave\tnodurability\t"
    "gemsockets";
const QByteArray StatHeader = "ID\tStat\tCSvBits\tCSvSigned\tCSvParam\tSave Bits\tSave Add\t"
                              "Save Param Bits\tEncode";

// A whole number from 0 to max, or nothing.
std::optional<int> Number(QByteArrayView field, int max)
{
    bool ok = false;
    const int value = field.toInt(&ok);
    // A leading '+' is refused explicitly, and negative values fail the range check, so only plain
    // digit strings within 0..max pass.
    if (!ok || value < 0 || value > max || field.startsWith('+'))
        return std::nullopt;
    return value;
}

// A width: empty for none (0), else a number from 0 to 32.
std::optional<int> Width(QByteArrayView field)
{
    // An empty cell means the table gives no width and counts as 0, not as a fault.
    return field.isEmpty() ? std::optional<int>(0) : Number(field, 32);
}

// The rows of a table: the comment line and the header checked, then the fields of each row with
// the row's line number. Fails with the fault.
struct Rows {
    QList<std::pair<int, QList<QByteArrayView>>> Rows;
    QString Error;
};

Rows SplitRows(const QByteArray &text, const QByteArray &header, qsizetype columns)
{
    Rows rows;
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line(text.constData() + start, end - start);
        // Dropping the '\r' makes files with CRLF line endings read the same as LF ones.
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
        start = end + 1;
    }
    // Fewer than two lines means the header is absent, so this is refused before any row is read.
    if (lines.size() < 2 || !lines[0].startsWith('#')) {
        rows.Error = u"line 1: not the table's comment line"_s;
        return rows;
    }
    if (lines[1] != QByteArrayView(header)) {
        rows.Error = u"line 2: not the table's header"_s;
        return rows;
    }
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // Only an empty final line is skipped; an empty line anywhere else becomes a one-field row
        // and fails the column count.
        if (lines[i].isEmpty() && i == lines.size() - 1)
            break;
        QList<QByteArrayView> fields;
        // Empty fields are kept, so n tabs always give n + 1 fields; for example, "a\t\tb" gives
        // three.
        for (qsizetype start = 0;;) {
            const qsizetype end = lines[i].indexOf('\t', start);
            fields << lines[i].sliced(start, (end < 0 ? lines[i].size() : end) - start);
            if (end < 0)
                break;
            start = end + 1;
        }
        // Rows are kept with their 1-based line number so later faults can name the line.
        const int lineNumber = static_cast<int>(i + 1);
        if (fields.size() != columns) {
            rows.Error =
                u"line %1: %2 fields, not %3"_s.arg(lineNumber).arg(fields.size()).arg(columns);
            return rows;
        }
        rows.Rows.append({lineNumber, fields});
    }
    // A table with a header but no rows is refused.
    if (rows.Rows.isEmpty())
        rows.Error = u"no rows"_s;
    return rows;
}

// The code is one to four of the characters an item code is made of.
bool IsItemCode(QByteArrayView code)
{
    // Only lowercase letters and digits are allowed, so a code that passes has no trailing blank
    // for SaveItemCode to drop.
    if (code.isEmpty() || code.size() > 4)
        return false;
    for (const char c : code) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

QString ReadItems(const QByteArray &text, QHash<quint32, SaveItemKind> &items)
{
    const Rows rows = SplitRows(text, ItemHeader, 9);
    if (!rows.Error.isEmpty())
        return rows.Error;
    QHash<quint32, int> gems;
    for (int gem = 0; gem < SaveGemCount; ++gem)
        gems.insert(SaveItemCode(GemCodes[gem]), gem);
    for (const auto &[line, fields] : rows.Rows) {
        const auto fault = [line = line](const QString &what) {
            return u"line %1: %2"_s.arg(line).arg(what);
        };
        if (!IsItemCode(fields[0]))
            return fault(u"not an item code"_s);
        const quint32 code = SaveItemCode(fields[0]);
        if (items.contains(code))
            return fault(u"the code %1 a second time"_s.arg(SaveItemCodeText(code)));
        SaveItemKind kind;
        const QByteArrayView table = fields[2];
        if (table != "armor" && table != "weapons" && table != "misc")
            return fault(u"no table armor, weapons or misc"_s);
        kind.Armor = table == "armor";
        kind.Weapon = table == "weapons";
        // Columns 5 to 9 must all be numbers from 0 to 999, but only stackable and quest are kept;
        // the fault text names the column from 1.
        std::array<int, 5> flags{};
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::optional<int> value = Number(fields[4 + static_cast<qsizetype>(i)], 999);
            if (!value)
                return fault(u"not a number in column %1"_s.arg(5 + i));
            flags[i] = *value;
        }
        kind.Stackable = flags[0] != 0;
        kind.Quest = flags[1] != 0;
        kind.Tome = fields[0] == "tbk" || fields[0] == "ibk";
        if (fields[3] == "rune") {
            // "El Rune": the rune catalogue's name, and the code's number is the catalogue's.
            const QByteArrayView name = fields[1];
            // Both the name and the code must agree with the catalogue: "El Rune" gives
            // RuneNumber("El") and "r01" gives 1. A missing number leaves coded empty, which never
            // equals number, so the row is refused.
            const int number =
                name.endsWith(" Rune") ? RuneNumber(QString::fromLatin1(name.chopped(5))) : 0;
            const std::optional<int> coded = fields[0].size() == 3 && fields[0][0] == 'r'
                                                 ? Number(fields[0].sliced(1), 99)
                                                 : std::nullopt;
            if (number == 0 || coded != number)
                return fault(u"the rune %1 is not the rune catalogue's %2"_s.arg(
                    QString::fromLatin1(name), SaveItemCodeText(code)));
            kind.Rune = number;
        }
        // Codes that are not gems get -1.
        kind.Gem = gems.value(code, -1);
        items.insert(code, kind);
    }
    // Every gem and every rune r01 to r33 must have a row; the rune code is zero-padded to two
    // digits, so rune 7 is looked up as "r07".
    for (int gem = 0; gem < SaveGemCount; ++gem) {
        if (!items.contains(SaveItemCode(GemCodes[gem])))
            return u"no row for the gem %1"_s.arg(QLatin1StringView(GemCodes[gem]));
    }
    for (int rune = 1; rune <= RuneCount; ++rune) {
        if (!items.contains(SaveItemCode(u"r%1"_s.arg(rune, 2, 10, QChar(u'0')).toLatin1())))
            return u"no row for the rune %1"_s.arg(Rune(rune).Name);
    }
    return {};
}

QString ReadStats(const QByteArray &text, std::array<SaveStatWidths, SaveStatIds> &stats)
{
    const Rows rows = SplitRows(text, StatHeader, 9);
    if (!rows.Error.isEmpty())
        return rows.Error;
    // Marks the ids already given, so a repeated id with equal widths passes while one with
    // different widths is refused.
    std::array<bool, SaveStatIds> seen{};
    for (const auto &[line, fields] : rows.Rows) {
        const auto fault = [line = line](const QString &what) {
            return u"line %1: %2"_s.arg(line).arg(what);
        };
        // 0x1FF ends a property list: no stat has that number.
        const std::optional<int> id = Number(fields[0], SaveStatIds - 2);
        if (!id)
            return fault(u"not a stat number"_s);
        // Only CSvBits, Save Bits and Save Param Bits (fields 2, 5, 7) are read; ids with no row
        // keep all widths at 0.
        const std::optional<int> character = Width(fields[2]);
        const std::optional<int> value = Width(fields[5]);
        const std::optional<int> param = Width(fields[7]);
        if (!character || !value || !param)
            return fault(u"a width that is not a number from 0 to 32"_s);
        const SaveStatWidths widths{*character, *value, *param};
        SaveStatWidths &row = stats[static_cast<std::size_t>(*id)];
        // The game's own tables name some numbers twice, with the same widths.
        if (seen[static_cast<std::size_t>(*id)] &&
            (row.CharacterBits != widths.CharacterBits || row.ValueBits != widths.ValueBits ||
             row.ParamBits != widths.ParamBits))
            return fault(u"the stat %1 a second time, with other widths"_s.arg(*id));
        seen[static_cast<std::size_t>(*id)] = true;
        row = widths;
    }
    return {};
}

SaveTables LoadBuiltIn(const QString &items, const QString &stats)
{
    // The ":/" prefix reads from the Qt resources; if either file fails to open, the error names
    // both.
    QFile itemFile(u":/saves/data/"_s + items);
    QFile statFile(u":/saves/data/"_s + stats);
    if (!itemFile.open(QIODevice::ReadOnly) || !statFile.open(QIODevice::ReadOnly)) {
        SaveTables tables;
        tables.Error = u"%1, %2: not built in"_s.arg(items, stats);
        return tables;
    }
    return ParseSaveTables(itemFile.readAll(), items, statFile.readAll(), stats);
}

} // namespace

quint32 SaveItemCode(QByteArrayView code)
{
    // Trailing blanks go first, so "r01 " and "r01" pack alike; characters past the fourth are
    // ignored.
    while (code.endsWith(' '))
        code.chop(1);
    quint32 value = 0;
    // The first character goes in the lowest byte: "r01" gives 'r' | '0' << 8 | '1' << 16.
    for (qsizetype i = 0; i < code.size() && i < 4; ++i)
        value |= quint32(quint8(code[i])) << (8 * i);
    return value;
}

QString SaveItemCodeText(quint32 code)
{
    QString text;
    // Bytes are read from the lowest until the rest is zero, undoing SaveItemCode.
    for (; code != 0; code >>= 8)
        text += QChar(char16_t(code & 0xFF));
    return text.trimmed();
}

SaveTables ParseSaveTables(const QByteArray &items, const QString &itemsName,
                           const QByteArray &stats, const QString &statsName)
{
    SaveTables tables;
    // The stats are read only if the items read; on either fault the whole result is reset, so
    // Items and Stats stay empty and Error names the failing table.
    if (const QString error = ReadItems(items, tables.Items); !error.isEmpty()) {
        tables = {};
        tables.Error = itemsName + u", "_s + error;
    } else if (const QString error = ReadStats(stats, tables.Stats); !error.isEmpty()) {
        tables = {};
        tables.Error = statsName + u", "_s + error;
    }
    return tables;
}

// Each function-local static is loaded on its first call only; a set that failed keeps its Error
// for the rest of the run.
const SaveTables &BuiltInSaveTables(SaveTableSet set)
{
    switch (set) {
    case SaveTableSet::Classic114: {
        static const SaveTables tables =
            LoadBuiltIn(u"items-classic-1.14.tsv"_s, u"itemstatcost-classic-1.14.tsv"_s);
        return tables;
    }
    case SaveTableSet::Resurrected24: {
        static const SaveTables tables =
            LoadBuiltIn(u"items-resurrected-2.4.tsv"_s, u"itemstatcost-resurrected-2.4.tsv"_s);
        return tables;
    }
    case SaveTableSet::Resurrected27: {
        static const SaveTables tables =
            LoadBuiltIn(u"items-resurrected-2.7.tsv"_s, u"itemstatcost-resurrected-2.7.tsv"_s);
        return tables;
    }
    // Resurrected2026 leaves the switch and uses the static below, as would any other value that
    // reaches this point.
    case SaveTableSet::Resurrected2026:
        break;
    }
    static const SaveTables tables =
        LoadBuiltIn(u"items-resurrected-2026.tsv"_s, u"itemstatcost-resurrected-2026.tsv"_s);
    return tables;
}

QString SaveGemName(int gem)
{
    // An index outside 0..34 gives an empty name.
    if (gem < 0 || gem >= SaveGemCount)
        return {};
    return QLatin1StringView(GemGrades[static_cast<std::size_t>(gem % 5)]) +
           QLatin1StringView(GemKinds[static_cast<std::size_t>(gem / 5)]);
}
