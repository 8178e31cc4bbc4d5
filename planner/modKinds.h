// The kinds of item the planner's list is filtered by: every word, or the words of one kind of
// item, those the rune word window lists under "Sorted By: Armor" and so on.
#pragma once

#include "runewords/modWordInfo.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

enum class WordKind {
    All = 0,
    Armor = int(ItemKind::Armor),
    Helms = int(ItemKind::Helms),
    Shields = int(ItemKind::Shields),
    Weapons = int(ItemKind::Weapons),
};

// Every kind, in the order of the planner's choice box: All first.
constexpr std::array<WordKind, 5> WordKinds{WordKind::All, WordKind::Armor, WordKind::Helms,
                                            WordKind::Shields, WordKind::Weapons};

// The kind's name, as the choice box shows it and the saved state writes it: "All", "Armor",
// "Helms", "Shields", "Weapons".
QString KindName(WordKind kind);

// The kind of that name, without regard to case; none for any other text.
std::optional<WordKind> KindNamed(QStringView name);

// Whether the word is of the kind: every word is of All.
bool IsKind(const RuneWordRecord &record, WordKind kind);
