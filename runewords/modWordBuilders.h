// The builders of rune word records, for the catalogues that make them: the book's 79 words and
// the remastered edition's own. Each takes a record (or its first fields) and gives it back
// with one more thing set.
#pragma once

#include "runewords/modWordInfo.h"

namespace WordBuilders {

// A word whose text is laid out the usual way: title, runes, level, effects.
RuneWordRecord Word(QString label, QString title, QString runes, QString level,
                    QStringList effects);

// A word whose effects come in two sections, each under its own header.
RuneWordRecord TwoSectionWord(QString label, QString title, QString runes, QString level,
                              WordSection first, WordSection second);

// A word whose text has an empty line between the runes and the level, none after the level.
RuneWordRecord LevelAfterBlank(RuneWordRecord record);

// A word whose effects are followed by a note.
RuneWordRecord WithNote(RuneWordRecord record, QString note, int closingBreaks);

// A word that some lists show under a second label.
RuneWordRecord Aliased(QString aliasLabel, RuneWordRecord record);

// The kinds of item the rune word window lists the word under, and the game's item types it
// may be made in.
RuneWordRecord Fits(ItemKinds kinds, QStringList itemTypes, RuneWordRecord record);

// A word made only in ladder games.
RuneWordRecord Ladder(RuneWordRecord record);

// A word made only in ladder games in the seasons first to last (a last of 0: from first on).
RuneWordRecord LadderSeasons(int first, int last, RuneWordRecord record);

// A word of the edition.
RuneWordRecord OfEdition(Edition edition, RuneWordRecord record);

} // namespace WordBuilders
