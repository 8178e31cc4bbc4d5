#include "planner/modEditions.h"

#include "planner/modBases.h"
#include "planner/modKinds.h"
#include "runes/modInfo.h"
#include "runewords/modWordBuilders.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace WordBuilders;

namespace {

// The last ladder season the tables may give.
constexpr int kLastSeason = 99;

// The kinds a word can be of: every kind but All.
constexpr std::array<WordKind, 4> kItemKinds{WordKind::Armor, WordKind::Helms, WordKind::Shields,
                                             WordKind::Weapons};

bool NameBefore(const RuneWordRecord &a, const RuneWordRecord &b)
{
    return WordName(a.Label).compare(WordName(b.Label), Qt::CaseInsensitive) < 0;
}

// A classic word's wider bases in the remastered tables: an item type, and the name its title
// gives that type.
struct Widening {
    QString ItemType;
    QString TypeName;
};

// The widenings by the classic word's name, in the table's order; the row of each word, for
// a problem found later.
struct Widenings {
    QHash<QString, QList<Widening>> ByName;
    QHash<QString, qsizetype> RowOf;
};

Widenings ReadWidenings(DataTable &table)
{
    Widenings widenings;
    for (qsizetype index = 0; index < table.rowCount(); ++index) {
        DataTable::Row row = table.row(index);
        const QString word = row.filled(u"word"_s);
        Widening widening{row.filled(u"item_type"_s), row.filled(u"type_name"_s)};
        if (!row.good())
            continue;
        widenings.ByName[word] << widening;
        widenings.RowOf.insert(word, index);
    }
    return widenings;
}

// A classic word as the remastered tables have it: made in every game (the edition's ladder
// seasons replace the ladder-only mark, and no classic word has any), and in the wider item
// types of its widenings, which its title then names too. Famine's cold damage lost its length
// (4 seconds) there, but the book's line never gave it ("Adds 50 - 200 Cold Damage"), so the
// line stays as it is.
RuneWordRecord Remastered(const RuneWordRecord &classic, const QList<Widening> &widenings)
{
    RuneWordRecord record = OfEdition(Edition::Resurrected, classic);
    record.LadderOnly = false;
    for (const Widening &widening : widenings) {
        record.ItemTypes << widening.ItemType;
        record.Title.insert(record.Title.lastIndexOf(u')'), u", "_s + widening.TypeName);
    }
    return record;
}

struct ResurrectedWords {
    std::vector<RuneWordRecord> Words;
    QStringList Problems;
};

// The classic words, each as the remastered tables have it, and the remastered edition's own
// words, each placed before the first classic word whose name comes after its own; one of a
// classic word's name (Plague, finished) takes that word's place.
ResurrectedWords BuildResurrected()
{
    DataTable wordTable = DataTable::FromResource(u":/planner/data/words-resurrected.tsv"_s);
    DataTable effectTable = DataTable::FromResource(u":/planner/data/effects-resurrected.tsv"_s);
    DataTable widenedTable = DataTable::FromResource(u":/planner/data/widened-resurrected.tsv"_s);
    std::vector<RuneWordRecord> added = ReadNewWords(wordTable, effectTable);
    Widenings widenings = ReadWidenings(widenedTable);

    std::stable_sort(added.begin(), added.end(), NameBefore);
    QSet<QString> addedNames;
    for (const RuneWordRecord &record : added)
        addedNames.insert(WordName(record.Label).toString());
    ResurrectedWords built;
    std::vector<RuneWordRecord> &words = built.Words;
    words.reserve(AllRuneWords().size() + added.size());
    auto next = added.begin();
    for (const RuneWordRecord &classic : AllRuneWords()) {
        while (next != added.end() && NameBefore(*next, classic))
            words.push_back(std::move(*next++));
        const QString name = WordName(classic.Label).toString();
        const QList<Widening> widened = widenings.ByName.take(name);
        widenings.RowOf.remove(name);
        if (!addedNames.contains(name))
            words.push_back(Remastered(classic, widened));
    }
    std::move(next, added.end(), std::back_inserter(words));
    for (auto left = widenings.RowOf.cbegin(); left != widenings.RowOf.cend(); ++left)
        widenedTable.row(left.value()).problem(u"word"_s, u"is no classic rune word"_s);

    built.Problems = wordTable.problems() + effectTable.problems() + widenedTable.problems();
    WarnOfProblems(built.Problems);
    return built;
}

const ResurrectedWords &Resurrected()
{
    static const ResurrectedWords words = BuildResurrected();
    return words;
}

} // namespace

std::vector<RuneWordRecord> ReadNewWords(DataTable &words, DataTable &effects)
{
    // The effect lines of each word, in order, and the row of each word's first line.
    QHash<QString, QStringList> lines;
    QHash<QString, qsizetype> firstLine;
    for (qsizetype index = 0; index < effects.rowCount(); ++index) {
        DataTable::Row row = effects.row(index);
        const QString label = row.filled(u"label"_s);
        const QString effect = row.filled(u"effect"_s);
        if (!row.good())
            continue;
        lines[label] << effect;
        firstLine.insert(label, firstLine.value(label, index));
    }

    QStringList kinds;
    for (const WordKind kind : kItemKinds)
        kinds << KindName(kind);
    std::vector<RuneWordRecord> read;
    read.reserve(std::size_t(words.rowCount()));
    for (qsizetype index = 0; index < words.rowCount(); ++index) {
        DataTable::Row row = words.row(index);
        const QString label = row.filled(u"label"_s);
        const QString title = row.filled(u"title"_s);
        const QString runes = row.filled(u"runes"_s);
        const int level = row.number(u"level"_s, 1, MaxLevel);
        const qsizetype kind = row.oneOf(u"kind"_s, kinds);
        const QStringList itemTypes = row.words(u"item_types"_s);
        const int firstSeason = row.number(u"first_ladder_season"_s, 0, kLastSeason);
        const int lastSeason = row.number(u"last_ladder_season"_s, 0, kLastSeason);
        if (itemTypes.isEmpty())
            row.problem(u"item_types"_s, u"names no item type"_s);
        for (const QStringView rune : QStringView(runes).split(u'-')) {
            if (RuneNumber(rune.trimmed()) == 0) {
                row.problem(u"runes"_s, u"names a rune that is none"_s);
                break;
            }
        }
        if (SocketCount(label) == 0)
            row.problem(u"label"_s, u"has no socket count in front"_s);
        QStringList effectLines = lines.take(label);
        firstLine.remove(label);
        if (row.good() && effectLines.isEmpty())
            row.problem(u"label"_s, u"has no effect lines in "_s + effects.name());
        if (!row.good())
            continue;
        const auto itemKind = ItemKind(int(kItemKinds[std::size_t(kind)]));
        read.push_back(OfEdition(
            Edition::Resurrected,
            LadderSeasons(
                firstSeason, lastSeason,
                Fits(itemKind, itemTypes,
                     Word(label, title, runes, QString::number(level), std::move(effectLines))))));
    }
    // Lines of no word read.
    for (auto left = firstLine.cbegin(); left != firstLine.cend(); ++left)
        effects.row(left.value()).problem(u"label"_s, u"is no word of "_s + words.name());
    return read;
}

const std::vector<RuneWordRecord> &EditionRuneWords(Edition edition)
{
    return edition == Edition::Classic ? AllRuneWords() : Resurrected().Words;
}

QStringList EditionTableProblems() { return Resurrected().Problems; }

const RuneWordRecord *FindInEdition(Edition edition, QStringView label)
{
    return FindByLabel(EditionRuneWords(edition), label);
}

QString EditionName(Edition edition)
{
    return edition == Edition::Classic ? u"Classic"_s : u"Resurrected"_s;
}

std::optional<Edition> EditionNamed(QStringView name)
{
    for (const Edition edition : Editions) {
        if (name.compare(EditionName(edition), Qt::CaseInsensitive) == 0)
            return edition;
    }
    return std::nullopt;
}

QString LadderSeasonText(const RuneWordRecord &record)
{
    const int first = record.FirstLadderSeason;
    const int last = record.LastLadderSeason;
    if (first <= 0)
        return {};
    if (last <= 0)
        return u"Ladder only from season %1"_s.arg(first);
    if (last == first)
        return u"Ladder only in season %1"_s.arg(first);
    return u"Ladder only in seasons %1–%2"_s.arg(first).arg(last);
}
