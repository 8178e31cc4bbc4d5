// The rune word catalogue: the 79 rune words, the labels they are listed under, and the
// information text shown for each.
#pragma once

#include "runewords/modEdition.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

enum class WordLayout { Standard, LevelAfterBlank, TwoSections, WithNote };

struct WordSection {
    QString Header;
    QStringList Lines;
};

// The kinds of item the rune word window lists a word under ("Sorted By: Armor" and so on).
enum class ItemKind { Armor = 0x1, Helms = 0x2, Shields = 0x4, Weapons = 0x8 };
Q_DECLARE_FLAGS(ItemKinds, ItemKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(ItemKinds)

struct RuneWordRecord {
    QString Label;         // "(3) Ancient's Pledge"
    QString AliasLabel;    // a second label, or empty
    QString Title;         // first line of the text
    QString Runes;         // the rune line, stored exactly
    QString RequiredLevel; // what follows "Required Level: "
    WordLayout Layout = WordLayout::Standard;
    QStringList Effects;                 // Standard, LevelAfterBlank, WithNote
    std::array<WordSection, 2> Sections; // TwoSections
    QString Note;                        // WithNote
    int ClosingBreaks = 2;               // CRLFs after the last line
    ItemKinds Kinds;                     // the kind lists of the rune word window it is in
    bool LadderOnly = false;             // made only in ladder games
    QStringList ItemTypes; // the game's item-type codes it may be made in: "tors", "shld"...
    // The ladder seasons in which the word can be made only in ladder games, first and last
    // (0: none; a first without a last: from that season on). Only the remastered edition's
    // words have them; the book's words have none.
    int FirstLadderSeason = 0;
    int LastLadderSeason = 0;
    // The edition whose word it is: the book's records are the classic edition's.
    Edition GameEdition = Edition::Classic;
};

// The 79 records, read only.
const std::vector<RuneWordRecord> &AllRuneWords();

// The record whose label or alias label equals the text exactly, or nullptr: among the 79, or
// among the records given.
const RuneWordRecord *FindByLabel(const QString &text);
const RuneWordRecord *FindByLabel(const std::vector<RuneWordRecord> &records, QStringView text);

// A label is the word's socket count in brackets, then its name: "(3) Enigma". The name
// without the count ("Enigma"), and the count (3); a label without a count in front is all
// name, and its count 0.
QStringView WordName(QStringView label);
int SocketCount(QStringView label);
int SocketCount(const RuneWordRecord &record);

// The record's whole information text, lines joined by CRLF.
QString InfoText(const RuneWordRecord &record);
