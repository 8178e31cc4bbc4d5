/*
 * Builds the four mercenary entries from fixed line lists, along with the two pieces of the Desert
 * Mercenaries' text. Every info text is its lines joined by CRLF, followed by CRLF CRLF after the
 * last line. The desert entry is built from the same two line lists that DesertFirstPart and
 * DesertRemainder join, so the two parts laid end to end equal that entry's Info exactly. AllMercs
 * builds the vector once and returns it by reference.
 */
#include "mercs/modMercs.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one line end used by every text built here, in InfoText and in both desert parts alike, so
// the parts join to the same characters as the whole.
const QString Crlf = u"\r\n"_s;

// An info text: the lines joined by CRLF, then CRLF CRLF after the last one.
QString InfoText(const QStringList &lines) { return lines.join(Crlf) + Crlf + Crlf; }

// The Desert Mercenaries' lines up to the attack note; their notes block follows it.
const QStringList &DesertSkillLines()
{
    // Built once, on first call. The attack note is the last line and carries no line end here;
    // DesertFirstPart relies on that, and DesertRemainder makes up for it by starting with CRLF.
    static const QStringList lines{
        u"Hired From: Greiz ( Act II )"_s,
        QString(),
        u"Gear:"_s,
        u"ARMOR - HELMS - SPEARS - POLEARMS"_s,
        QString(),
        u"Stats Per Level:"_s,
        u"+1.5 Strength"_s,
        u"1.5 Dexterity"_s,
        u"+9.5 Defense"_s,
        u"+2 All Resist"_s,
        u"+10 Life"_s,
        QString(),
        u"Skills When Hired In Normal:"_s,
        u"Combat - Has Prayer Aura"_s,
        u"Defensive - Has Defiance Aura"_s,
        u"Offensive - Has Blessed Aim Aura"_s,
        QString(),
        u"Skills When Hired In Nightmare:"_s,
        u"Combat - Has Thorns Aura"_s,
        u"Defensive - Has Holy Freeze Aura"_s,
        u"Offensive - Has Might Aura"_s,
        QString(),
        u"Skills When Hired In Hell:"_s,
        u"Combat - Has Prayer Aura"_s,
        u"Defensive - Has Defiance Aura"_s,
        u"Offensive - Has Blessed Aim Aura"_s,
        QString(),
        u"( All Desert Mercenaries Use Jab As There Attack )"_s,
    };
    return lines;
}

const QStringList &DesertNoteLines()
{
    // The notes block, kept apart from the skill lines so that DesertRemainder can produce it on
    // its own while BuildMercs joins both lists into one.
    static const QStringList lines{
        QString(),
        u"NOTES:"_s,
        u"Desert Mercenaries Will Share There Auras With Party Members."_s,
    };
    return lines;
}

std::vector<MercEntry> BuildMercs()
{
    // Returns the entries in portrait order, Rouge Scouts first. The desert entry sits at index 1,
    // which is the slot the header's DesertMercenaries constant names. Its Info comes from the two
    // line lists concatenated into one list, so the CRLF between the attack note and the notes
    // block is the same one DesertRemainder starts with.
    return {
        {u"Rouge Scouts"_s, InfoText({
                                u"Hired From: Kashya ( Act I )"_s,
                                QString(),
                                u"Gear:"_s,
                                u"ARMOR - HELMS - BOWS"_s,
                                QString(),
                                u"Stats Per Level:"_s,
                                u"+1 Strngth"_s,
                                u" +2 Dexterity"_s,
                                u"+6.5 Defense"_s,
                                u"+2 All Resist"_s,
                                u"+8 Life"_s,
                                QString(),
                                u"Skills:"_s,
                                u"Fire Arrow -or- Ice Arrow"_s,
                                u"Inner Sight"_s,
                                QString(),
                                u"NOTES:"_s,
                                u"Cannot Use Amazon Only Bows -or- Crossbows."_s,
                            })},
        {u"Desert Mercenaries"_s, InfoText(DesertSkillLines() + DesertNoteLines())},
        {u"Iron Wolves"_s,
         InfoText({
             u"Hired From: Asheara ( Act III )"_s,
             QString(),
             u"Gear:"_s,
             u"ARMOR - HELMS - SHIELDS - SWORDS"_s,
             QString(),
             u"Stats Per Level:"_s,
             u"+1.5 Strength"_s,
             u"1.5 Dexterity"_s,
             u"+4.5 Defense"_s,
             u"+2 All Resist"_s,
             u"+6 Life"_s,
             QString(),
             u"Skills:"_s,
             u"Lightning - Chagerd Bolt & Lightning"_s,
             u"Fire - Inferno & Fire Ball"_s,
             u"Cold - Glacial Spike -or- Ice Blast & Frozen Armor"_s,
             QString(),
             u"NOTES:"_s,
             u"Iron Wolves Do Not Use There Sword to Attack, Use One That Has Good "
             "Casting Capabilities"_s,
         })},
        {u"Barbarians"_s, InfoText({
                              u"Hired From Qual-Kehk ( Act V )"_s,
                              QString(),
                              u"Gear:"_s,
                              u"ARMOR - HELMS - SWORDS"_s,
                              QString(),
                              u"Stats Per Level:"_s,
                              u"+2 Strength"_s,
                              u"1.5 Dexterity"_s,
                              u"+7.5 Defense"_s,
                              u"+1.5 All Resist"_s,
                              u"+12 Life"_s,
                              QString(),
                              u"Skills:"_s,
                              u"Bash"_s,
                              u"Stun"_s,
                              QString(),
                              u"NOTES:"_s,
                              u" + Barbarian Mercenaries Can Use Barbarian Only Helms"_s,
                              u" + Barbarian Mercenaries Cannot Duel Wield"_s,
                          })},
    };
}

} // namespace

const std::vector<MercEntry> &AllMercs()
{
    // Built on the first call and never changed afterwards, so the reference and every element
    // reference stay valid for the program's run.
    static const std::vector<MercEntry> mercs = BuildMercs();
    return mercs;
}

// Only the skill lines, joined by CRLF, with no line end after the last one.
QString DesertFirstPart() { return DesertSkillLines().join(Crlf); }

// The opening CRLF ends the attack-note line that DesertFirstPart leaves open. After the notes,
// CRLF CRLF closes the text the way InfoText does, so DesertFirstPart() + DesertRemainder() equals
// the desert entry's Info character for character.
QString DesertRemainder() { return Crlf + DesertNoteLines().join(Crlf) + Crlf + Crlf; }
