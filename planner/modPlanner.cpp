#include "planner/modPlanner.h"

#include "planner/modBases.h"
#include "planner/modEditions.h"
#include "planner/modTable.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kBreak = u"\r\n"_s;

std::size_t Index(int runeNumber) { return static_cast<std::size_t>(runeNumber - 1); }

RuneCounts RunesTaken(const RuneWordRecord &record)
{
    RuneCounts taken{};
    for (const int number : RuneLine(record)) {
        if (number > 0)
            ++taken[Index(number)];
    }
    return taken;
}

// What `make` gives for each word of the edition, in the edition's order.
template <typename Make> auto ForEachWord(Edition edition, Make make)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
    std::vector<decltype(make(records.front()))> made;
    made.reserve(records.size());
    for (const RuneWordRecord &record : records)
        made.push_back(make(record));
    return made;
}

// The runes each word of the edition takes, read once.
const std::vector<RuneCounts> &CatalogueRunesTaken(Edition edition)
{
    if (edition == Edition::Resurrected) {
        static const std::vector<RuneCounts> taken = ForEachWord(Edition::Resurrected, RunesTaken);
        return taken;
    }
    static const std::vector<RuneCounts> taken = ForEachWord(Edition::Classic, RunesTaken);
    return taken;
}

// The word's place in its edition's list, by its label; -1 for a word of no edition.
int PlaceOf(const RuneWordRecord &record)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(record.GameEdition);
    const RuneWordRecord *found = FindByLabel(records, record.Label);
    return found ? static_cast<int>(found - records.data()) : -1;
}

// The record's place in its edition's list when it is that very record, else -1: the edition's
// own records have what is worked out for them kept, a copy has it worked out afresh.
int OwnPlace(const RuneWordRecord &record)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(record.GameEdition);
    const std::less<const RuneWordRecord *> before;
    const RuneWordRecord *first = records.data();
    if (before(&record, first) || !before(&record, first + records.size()))
        return -1;
    return static_cast<int>(&record - first);
}

struct CubeWork {
    bool Feasible = false;
    RuneCounts From{};
    RuneCounts Transmutes{};
};

// Whether the cube makes the demanded runes from the pool, and how. Recipes only go upward, so
// from the highest rune down each demand is best met from the pool first and only the
// shortfall cubed from the rune below; that shortfall adds to the demand one rune lower.
CubeWork CubeFromPool(RuneCounts demand, const RuneCounts &pool)
{
    CubeWork work;
    int poolBelow = std::accumulate(pool.begin(), pool.end(), 0);
    for (int number = RuneCount; number >= 1; --number) {
        const std::size_t i = Index(number);
        poolBelow -= pool[i];
        const int taken = std::min(pool[i], demand[i]);
        work.From[i] = taken;
        const int shortfall = demand[i] - taken;
        if (shortfall == 0)
            continue;
        const int perTransmute = Rune(number).RecipeRuneCount;
        if (number == 1 || perTransmute <= 0)
            return work;
        demand[i - 1] += shortfall * perTransmute;
        // Each rune of a demand comes from the pool at or below its rune, so a demand beyond
        // that pool can never be met; stopping here also keeps the products small.
        if (demand[i - 1] > poolBelow)
            return work;
        work.Transmutes[i] = shortfall;
    }
    work.Feasible = true;
    return work;
}

WordPlan MakePlan(const RuneWordRecord *record, int place, const RuneCounts &taken,
                  const RuneCounts &owned)
{
    WordPlan plan;
    plan.Word = record;
    plan.Place = place;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int count = std::clamp(owned[i], 0, MaxOwnedRunes);
        plan.Missing[i] = std::max(0, taken[i] - count);
        plan.Spare[i] = std::max(0, count - taken[i]);
        plan.MissingCopies += plan.Missing[i];
    }
    if (plan.MissingCopies == 0) {
        plan.Status = PlanStatus::Ready;
        return plan;
    }
    const CubeWork work = CubeFromPool(plan.Missing, plan.Spare);
    if (work.Feasible) {
        plan.Status = PlanStatus::Cube;
        plan.CubeFrom = work.From;
        plan.Transmutes = work.Transmutes;
    }
    return plan;
}

// "Jah" for one copy, "2 Jah" for more.
QString CountedName(int count, int runeNumber)
{
    const QString &name = Rune(runeNumber).Name;
    return count > 1 ? QString::number(count) + u' ' + name : name;
}

// The runes of the counts in rune order, comma-separated; with alwaysCount, "1 Jah" too.
QString RuneList(const RuneCounts &counts, bool alwaysCount = false)
{
    QStringList names;
    for (int number = 1; number <= RuneCount; ++number) {
        const int count = counts[Index(number)];
        if (count <= 0)
            continue;
        names << (alwaysCount ? QString::number(count) + u' ' + Rune(number).Name
                              : CountedName(count, number));
    }
    return names.join(u", "_s);
}

// One recipe done `times` times: "2 Sur + Flawless Amethyst into Ber (2 times)".
QString RecipeText(int runeNumber, int times)
{
    const RuneEntry &made = Rune(runeNumber);
    QString text = QString::number(made.RecipeRuneCount) + u' ' + Rune(runeNumber - 1).Name;
    if (!made.RecipeGemGameName.isEmpty())
        text += u" + "_s + made.RecipeGemGameName;
    text += u" into "_s + made.Name;
    if (times > 1)
        text += u" ("_s + QString::number(times) + u" times)"_s;
    return text;
}

// The recipes of a cube plan, lowest first.
QStringList RecipeTexts(const RuneCounts &transmutes)
{
    QStringList recipes;
    for (int number = 1; number <= RuneCount; ++number) {
        if (const int times = transmutes[Index(number)]; times > 0)
            recipes << RecipeText(number, times);
    }
    return recipes;
}

QString CubeStatusText(const WordPlan &plan)
{
    QString text = u"Cube: "_s + RuneList(plan.Missing) + u" from "_s +
                   RuneList(plan.CubeFrom, /*alwaysCount=*/true);
    // The gems of the recipes, each as often as its recipe is done: "+ 2 Flawless Topaz".
    for (int number = 1; number <= RuneCount; ++number) {
        const QString &gem = Rune(number).RecipeGemGameName;
        if (const int times = plan.Transmutes[Index(number)]; times > 0 && !gem.isEmpty())
            text += u" + "_s + (times > 1 ? QString::number(times) + u' ' : QString()) + gem;
    }
    return text;
}

QStringList NeedsDetailLines(const WordPlan &plan)
{
    QStringList lines{u"Missing: "_s + RuneList(plan.Missing)};
    bool eachAlone = true;
    for (int number = 1; number <= RuneCount; ++number) {
        const int count = plan.Missing[Index(number)];
        if (count <= 0)
            continue;
        RuneCounts demand{};
        demand[Index(number)] = count;
        const CubeWork alone = CubeFromPool(demand, plan.Spare);
        if (alone.Feasible) {
            lines << CountedName(count, number) + u": cube "_s +
                         RecipeTexts(alone.Transmutes).join(u", then "_s);
        } else {
            lines << u"No cube path makes "_s + CountedName(count, number) +
                         u" from your spare runes."_s;
            eachAlone = false;
        }
    }
    if (eachAlone)
        lines << u"Your spare runes cannot make them all at once."_s;
    return lines;
}

// Where the game asks another level than the catalogues give: of a rune (Hel, Lo), or of a word
// for more than its runes (Holy Thunder). Read once from the built-in tables.
struct GameLevels {
    QHash<int, int> OfRune;     // by rune number
    QHash<QString, int> OfWord; // by the word's name
    QStringList Problems;
};

GameLevels ReadGameLevels()
{
    GameLevels levels;
    DataTable runes = DataTable::FromResource(u":/planner/data/rune-levels.tsv"_s);
    for (qsizetype index = 0; index < runes.rowCount(); ++index) {
        DataTable::Row row = runes.row(index);
        const int number = RuneNumber(row.text(u"rune"_s));
        const int level = row.number(u"level"_s, 0, MaxLevel);
        if (number == 0)
            row.problem(u"rune"_s, u"is no rune"_s);
        if (row.good())
            levels.OfRune.insert(number, level);
    }
    DataTable words = DataTable::FromResource(u":/planner/data/word-levels.tsv"_s);
    for (qsizetype index = 0; index < words.rowCount(); ++index) {
        DataTable::Row row = words.row(index);
        const QString name = row.text(u"word"_s);
        const int level = row.number(u"level"_s, 1, MaxLevel);
        const bool known = std::any_of(Editions.begin(), Editions.end(), [&name](Edition edition) {
            const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
            return std::any_of(records.begin(), records.end(), [&name](const RuneWordRecord &r) {
                return WordName(r.Label) == name;
            });
        });
        if (!known)
            row.problem(u"word"_s, u"is no rune word"_s);
        if (row.good())
            levels.OfWord.insert(name, level);
    }
    levels.Problems = runes.problems() + words.problems();
    WarnOfProblems(levels.Problems);
    return levels;
}

const GameLevels &Levels()
{
    static const GameLevels levels = ReadGameLevels();
    return levels;
}

int GameRuneLevel(int runeNumber)
{
    return Levels().OfRune.value(runeNumber, Rune(runeNumber).Level);
}

// A catalogue word's base names in lower case, for the search: each name, and all of them in
// one text to rule a term out at once.
struct BaseNames {
    QStringList Names;
    QString Joined;
};

BaseNames BaseNamesOf(const RuneWordRecord &record)
{
    BaseNames names;
    for (const BaseFit &fit : BasesFor(record))
        names.Names << fit.Base->Name.toLower();
    names.Joined = names.Names.join(u'\n');
    return names;
}

// The base names of each word of an edition, in its edition's bases, made the first time the
// search looks past the texts of that edition's words.
const BaseNames &CatalogueBaseNames(Edition edition, int place)
{
    const auto at = static_cast<std::size_t>(place);
    if (edition == Edition::Resurrected) {
        static const std::vector<BaseNames> names = ForEachWord(Edition::Resurrected, BaseNamesOf);
        return names[at];
    }
    static const std::vector<BaseNames> names = ForEachWord(Edition::Classic, BaseNamesOf);
    return names[at];
}

QStringList SearchTerms(const QString &search)
{
    return search.simplified().split(u' ', Qt::SkipEmptyParts);
}

bool ContainsTerm(const RuneWordRecord &record, const QString &term)
{
    const auto has = [&term](const QString &text) {
        return text.contains(term, Qt::CaseInsensitive);
    };
    const auto anyHas = [&has](const QStringList &lines) {
        return std::any_of(lines.begin(), lines.end(), has);
    };
    return has(record.Label) || has(record.AliasLabel) || has(record.Title) || has(record.Runes) ||
           anyHas(record.Effects) || has(record.Sections[0].Header) ||
           anyHas(record.Sections[0].Lines) || has(record.Sections[1].Header) ||
           anyHas(record.Sections[1].Lines) || has(record.Note);
}

// Every term occurs in the word's texts, or every term occurs in the name of one base it fits:
// "phase blade" finds the words a Phase Blade can carry, and "ber jah" still only the words
// with both runes, not those with one of them that also fit a Halberd.
bool MatchesTerms(const RuneWordRecord &record, const QStringList &terms)
{
    if (std::all_of(terms.begin(), terms.end(),
                    [&record](const QString &term) { return ContainsTerm(record, term); }))
        return true;
    QStringList lowered;
    for (const QString &term : terms)
        lowered << term.toLower();
    const int place = OwnPlace(record);
    const BaseNames ownNames = place < 0 ? BaseNamesOf(record) : BaseNames();
    const BaseNames &names = place < 0 ? ownNames : CatalogueBaseNames(record.GameEdition, place);
    const auto inName = [&lowered](const QString &name) {
        return std::all_of(lowered.begin(), lowered.end(),
                           [&name](const QString &term) { return name.contains(term); });
    };
    return inName(names.Joined) && std::any_of(names.Names.begin(), names.Names.end(), inName);
}

// The kind of item, the sockets and the level: what the planner's choice boxes filter by.
bool MatchesChoices(const RuneWordRecord &record, const WordFilter &filter)
{
    return IsKind(record, filter.Kind) &&
           (filter.Sockets == 0 || SocketCount(record) == filter.Sockets) &&
           (filter.Level <= 0 || WordLevel(record) <= filter.Level);
}

} // namespace

std::vector<int> RuneLine(const RuneWordRecord &record)
{
    std::vector<int> numbers;
    for (const QStringView name : QStringView(record.Runes).split(u'-'))
        numbers.push_back(RuneNumber(name.trimmed()));
    return numbers;
}

int WordLevel(const RuneWordRecord &record)
{
    const GameLevels &levels = Levels();
    if (const auto word = levels.OfWord.constFind(WordName(record.Label).toString());
        word != levels.OfWord.constEnd())
        return *word;
    int level = 0;
    for (const int number : RuneLine(record)) {
        if (number > 0)
            level = std::max(level, GameRuneLevel(number));
    }
    return level;
}

QString WordText(const RuneWordRecord &record)
{
    const QString crlf = u"\r\n"_s;
    const QString prefix = u"Required Level: "_s;
    const QString level = QString::number(WordLevel(record));
    QString line = prefix + level;
    if (record.RequiredLevel != level)
        line += u" (the book says "_s + record.RequiredLevel + u')';
    QStringList lines = InfoText(record).split(crlf);
    const qsizetype at = lines.indexOf(prefix + record.RequiredLevel);
    if (at >= 0)
        lines[at] = line;
    return lines.join(crlf);
}

WordPlan PlanWord(const RuneWordRecord &record, const RuneCounts &owned)
{
    return MakePlan(&record, PlaceOf(record), RunesTaken(record), owned);
}

WordPlan PlanWords(const std::vector<const RuneWordRecord *> &words, const RuneCounts &owned)
{
    if (words.size() == 1)
        return PlanWord(*words.front(), owned);
    RuneCounts taken{};
    for (const RuneWordRecord *record : words) {
        const RuneCounts own = RunesTaken(*record);
        for (std::size_t i = 0; i < taken.size(); ++i)
            taken[i] += own[i];
    }
    return MakePlan(nullptr, -1, taken, owned);
}

std::vector<WordPlan> PlanAll(const RuneCounts &owned, Edition edition)
{
    const std::vector<RuneWordRecord> &records = EditionRuneWords(edition);
    const std::vector<RuneCounts> &taken = CatalogueRunesTaken(edition);
    std::vector<WordPlan> plans;
    plans.reserve(records.size());
    for (std::size_t place = 0; place < records.size(); ++place)
        plans.push_back(MakePlan(&records[place], static_cast<int>(place), taken[place], owned));
    return plans;
}

QString PlanStatusText(const WordPlan &plan)
{
    switch (plan.Status) {
    case PlanStatus::Ready:
        return u"Ready"_s;
    case PlanStatus::Cube:
        return CubeStatusText(plan);
    case PlanStatus::Needs:
        return u"Needs "_s + RuneList(plan.Missing);
    }
    return {};
}

QString PlanDetailText(const WordPlan &plan)
{
    switch (plan.Status) {
    case PlanStatus::Ready:
        return u"You have every rune."_s;
    case PlanStatus::Cube: {
        QStringList lines{u"Cube from your spare runes:"_s};
        for (const QString &recipe : RecipeTexts(plan.Transmutes))
            lines << u"Cube "_s + recipe;
        return lines.join(kBreak);
    }
    case PlanStatus::Needs:
        return NeedsDetailLines(plan).join(kBreak);
    }
    return {};
}

QString PlanGemsText(const WordPlan &plan, const std::function<int(const QString &)> &held)
{
    if (plan.Status != PlanStatus::Cube)
        return {};
    QStringList lines;
    for (int number = 1; number <= RuneCount; ++number) {
        const QString &gem = Rune(number).RecipeGemGameName;
        if (const int times = plan.Transmutes[Index(number)]; times > 0 && !gem.isEmpty())
            lines << u"%1: %2 needed, %3 in your saves"_s.arg(gem).arg(times).arg(held(gem));
    }
    return lines.join(kBreak);
}

int PlanOrder(const WordPlan &plan)
{
    // A word takes six runes at most; words planned together, more, but never a thousand.
    constexpr int kStatusStep = 1000;
    const int missing =
        plan.Status == PlanStatus::Needs ? std::min(plan.MissingCopies, kStatusStep - 1) : 0;
    return static_cast<int>(plan.Status) * kStatusStep + missing;
}

bool PlanBefore(const WordPlan &a, const WordPlan &b)
{
    // A word of no edition (Place -1) goes after the others.
    const auto key = [](const WordPlan &plan) {
        return std::pair(PlanOrder(plan), static_cast<unsigned>(plan.Place));
    };
    return key(a) < key(b);
}

bool IsLadderOnly(const RuneWordRecord &record)
{
    return record.LadderOnly || record.FirstLadderSeason > 0;
}

QString LadderMarkText(const RuneWordRecord &record)
{
    if (record.LadderOnly)
        return u"Ladder only: a single-player game cannot make it"_s;
    return LadderSeasonText(record);
}

bool MatchesSearch(const RuneWordRecord &record, const QString &search)
{
    return MatchesTerms(record, SearchTerms(search));
}

bool Matches(const RuneWordRecord &record, const WordFilter &filter)
{
    return MatchesChoices(record, filter) && MatchesSearch(record, filter.Search);
}

QStringList BuiltInTableProblems()
{
    QStringList problems;
    for (const Edition edition : Editions)
        problems << BaseTableProblems(edition);
    return problems + EditionTableProblems() + Levels().Problems;
}
