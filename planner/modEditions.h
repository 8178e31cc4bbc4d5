// The rune words of each edition of the game. The classic edition is the book's own catalogue;
// the remastered edition keeps the classic words with the changes its tables made (wider bases
// for Insight, Infinity, Pride and Obedience, no ladder-only marks), has Plague in its finished
// form, and adds the words of its later patches. Its own words and the changes are built-in
// tables (planner/data/words-resurrected.tsv, effects-resurrected.tsv and
// widened-resurrected.tsv), read the first time they are asked for.
#pragma once

#include "planner/modTable.h"
#include "runewords/modEdition.h"
#include "runewords/modWordInfo.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// The edition's rune words in the order of the book's All list: Classic the book's 79 records
// themselves (AllRuneWords()); Resurrected its 99, each new word at its place in that order.
const std::vector<RuneWordRecord> &EditionRuneWords(Edition edition);

// The edition's record whose label or alias label equals the text exactly, or nullptr.
const RuneWordRecord *FindInEdition(Edition edition, QStringView label);

// "Classic", "Resurrected"; and the edition of that name, without regard to case.
QString EditionName(Edition edition);
std::optional<Edition> EditionNamed(QStringView name);

// What the word's ladder seasons say, for its mark: "Ladder only in seasons 1–2", "Ladder only
// from season 3", "Ladder only in season 4" (first and last the same); empty for a word made in
// every game of the edition, which every word without ladder seasons is.
QString LadderSeasonText(const RuneWordRecord &record);

// The remastered edition's own words from its two tables: one row a word (label, title, runes,
// level, kind, item types, ladder seasons), and its effect lines, one row a line in order. A
// row with a problem is left out, and the problem is in the tables' problems.
std::vector<RuneWordRecord> ReadNewWords(DataTable &words, DataTable &effects);

// The problems met reading the remastered edition's tables: none, unless the program's own data
// is faulty.
QStringList EditionTableProblems();
