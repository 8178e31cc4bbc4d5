// The mercenary guide's catalogue: the four kinds of hireable mercenaries, each with its name and
// the info text shown for it (where it is hired, its gear, its gains per level, its skills and
// notes).
#pragma once

#include <QString>

#include <vector>

struct MercEntry {
    QString Name; // shown above the info text: "Rouge Scouts"
    QString Info; // lines joined by CRLF, ending with CRLF CRLF after the last line
};

// The four entries, in the order of their portraits (Image1 to Image4).
const std::vector<MercEntry> &AllMercs();

// The Desert Mercenaries' place among the entries: their text is written in two steps.
constexpr int DesertMercenaries = 1;

// The two parts of the Desert Mercenaries' text: the lines up to the attack note, without a line
// end after it, and the rest (the notes block) to append to them. Together they are its Info.
QString DesertFirstPart();
QString DesertRemainder();
