// The rune planner: for the runes the user owns, which rune words they make now, which they make
// once the cube has turned spare runes into the missing ones, and what the others still lack;
// and the search and filters of the planner's list. Plain data and pure functions, no widgets.
#pragma once

#include "planner/modBases.h"
#include "planner/modKinds.h"
#include "runes/modInfo.h"
#include "runewords/modEdition.h"
#include "runewords/modWordInfo.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

// How many of each rune the user owns: counts[n - 1] for rune n. Counts outside 0 to
// MaxOwnedRunes are taken as the nearest of the two.
using RuneCounts = std::array<int, RuneCount>;
constexpr int MaxOwnedRunes = 99;

// The rune numbers of the word's rune line, in order and with repeats: Last Wish
// ("JAH - MAL - JAH - SUR - JAH - BER") gives 31, 23, 31, 29, 31, 30. The line is split at
// each '-'; names match the rune catalogue's without regard to case, and a name that is no
// rune gives 0.
std::vector<int> RuneLine(const RuneWordRecord &record);

// The character level the finished word asks for, as the game asks it (the book's own text of it
// is the record's RequiredLevel): the highest level requirement of its runes,
// taking the game's own values where the rune catalogue's differ (Hel asks for none, Lo for 59:
// planner/data/rune-levels.tsv), or the game's own level for a word that asks more than its
// runes (Holy Thunder, 24, for its +3 Holy Shock: planner/data/word-levels.tsv).
int WordLevel(const RuneWordRecord &record);

// The word's text as the rune word window shows it (lines joined by CRLF), its required level
// line saying the game's level, WordLevel, with the book's own where it says another:
// "Required Level: 25 (the book says 54)", "Required Level: 27 (the book says ??)".
QString WordText(const RuneWordRecord &record);

enum class PlanStatus {
    Ready, // the owned runes hold every rune the word takes
    Cube,  // the cube makes every missing rune from the spare runes
    Needs, // neither
};

// What the owned runes do for one word. The counts are by rune, index n - 1 for rune n.
struct WordPlan {
    const RuneWordRecord *Word = nullptr;
    // The word's place in its edition's EditionRuneWords() (found by its label), -1 for a word
    // of no edition.
    int Place = -1;
    PlanStatus Status = PlanStatus::Needs;
    RuneCounts Missing{};  // the word's own runes beyond those owned
    int MissingCopies = 0; // the sum of Missing
    RuneCounts Spare{};    // owned runes beyond those the word takes: all the cube may use
    // For Cube only, else all zero:
    RuneCounts CubeFrom{};   // the spare runes the cube starts from
    RuneCounts Transmutes{}; // how often the recipe that makes each rune is done
};

// The plan for one word. A rune the word takes is never cubed away: only the copies beyond
// those the word takes are spare. Gems are taken to be at hand.
WordPlan PlanWord(const RuneWordRecord &record, const RuneCounts &owned);

// The plan for several words made together, as one word taking all their runes: only the runes
// beyond those all of them take are spare and may be cubed. Word is null and Place -1, unless
// there is exactly one word (then it is that word's own plan); no words at all are Ready.
WordPlan PlanWords(const std::vector<const RuneWordRecord *> &words, const RuneCounts &owned);

// The plans for all words of the edition, one for each record of EditionRuneWords(edition) and
// in that order.
std::vector<WordPlan> PlanAll(const RuneCounts &owned, Edition edition);

// One line for the planner's list:
//   "Ready"
//   "Cube: Ber from 4 Lo + 2 Flawless Topaz + Flawless Amethyst": the missing runes, the spare
//       runes the cube starts from and the gems of the recipes used, lowest recipe first, each
//       counted by how often its recipe is done; gems by the game's names
//   "Needs Ber, 2 Jah": the missing runes
// Runes are listed in rune order, a count in front where more than one copy is meant (always,
// for the runes the cube starts from).
QString PlanStatusText(const WordPlan &plan);

// The lines shown under the word's information text, joined by CRLF with no line break after
// the last:
//   Ready: "You have every rune."
//   Cube:  "Cube from your spare runes:", then each recipe, lowest first:
//          "Cube 2 Lo + Diamond into Sur (2 times)"
//   Needs: "Missing: Ber, 2 Jah", then for each missing rune what the spare runes would make
//          of it alone: "Ber: cube 2 Sur + Flawless Amethyst into Ber" (several recipes joined
//          by ", then ") or "No cube path makes 2 Jah from your spare runes."; and when each
//          could be made alone, "Your spare runes cannot make them all at once."
QString PlanDetailText(const WordPlan &plan);

// For a Cube plan, what the game's save files hold of the gems its recipes take, one line for each
// gem in recipe order, joined by CRLF: "Flawless Topaz: 2 needed, 3 in your saves"; held(name)
// gives the count of the gem of that name (the game's). Empty for the other plans.
QString PlanGemsText(const WordPlan &plan, const std::function<int(const QString &)> &held);

// The planner's order of statuses, lower first: Ready words, then Cube words, then the others
// by the fewest runes missing (copies counted).
int PlanOrder(const WordPlan &plan);
// The planner's order of plans: by PlanOrder, ties in the edition's order, and a word of no
// edition after the others.
bool PlanBefore(const WordPlan &a, const WordPlan &b);

// Whether the word can only be made in ladder games: a classic ladder-only word, or one that the
// remastered edition made ladder-only in some of its seasons.
bool IsLadderOnly(const RuneWordRecord &record);

// The words of the ladder mark's tooltip and description: "Ladder only: a single-player game
// cannot make it" for a classic ladder-only word, the word's seasons for a remastered one
// ("Ladder only in seasons 1–2", LadderSeasonText()); empty for a word without the mark.
QString LadderMarkText(const RuneWordRecord &record);

// Whether every word of the search text (split at white space) occurs, without regard to case,
// in the word's label, title, rune line or effect lines (effects, section headers and lines,
// note), or every one occurs in the name of one base the word fits ("phase blade": the words a
// Phase Blade can carry). An empty search matches every word. The bases are those of the
// record's own edition.
bool MatchesSearch(const RuneWordRecord &record, const QString &search);

// What the planner's list shows: every condition must hold.
struct WordFilter {
    QString Search;
    WordKind Kind = WordKind::All;
    int Sockets = 0; // 2 to 6, or 0 for any
    int Level = 0;   // words that ask for a higher level are left out; 0 for any level

    bool operator==(const WordFilter &) const = default;
};
bool Matches(const RuneWordRecord &record, const WordFilter &filter);

// The problems met reading the planner's built-in tables (bases and item types, the remastered
// edition's words, the game's levels): none, unless the program's own data is faulty.
QStringList BuiltInTableProblems();
