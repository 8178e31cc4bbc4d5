// The rune words of each edition of the game. The classic edition is the book's own catalogue;
// the remastered edition keeps the classic words with the changes its tables made (Famine's
// cold damage, wider bases for Insight, Infinity, Pride and Obedience, no ladder-only marks),
// has Plague in its finished form, and adds the words of its later patches. Plain data, read
// only, made the first time it is asked for.
#pragma once

#include "planner/modBases.h"
#include "runewords/modWordInfo.h"

#include <QString>

#include <vector>

// The edition's rune words in the order of the book's All list: Classic the book's 79 records
// themselves (AllRuneWords()); Resurrected its 99, each new word at its place in that order.
const std::vector<RuneWordRecord> &EditionRuneWords(Edition edition);

// The edition's record whose label or alias label equals the text exactly, or nullptr.
const RuneWordRecord *FindInEdition(Edition edition, const QString &label);

// "Classic", "Resurrected".
QString EditionName(Edition edition);

// What the word's ladder seasons say, for its mark: "Ladder only in seasons 1–2", "Ladder only
// from season 3", "Ladder only in season 4" (first and last the same); empty for a word made in
// every game of the edition, which every word without ladder seasons is.
QString LadderSeasonText(const RuneWordRecord &record);
