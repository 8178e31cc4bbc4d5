#include "mercs/modMercs.h"

#include <QStringList>

namespace {

const QString Crlf = QStringLiteral("\r\n");

// An info text: the lines joined by CRLF, then CRLF CRLF after the last one.
QString InfoText(const QStringList &lines)
{
    return lines.join(Crlf) + Crlf + Crlf;
}

// The Desert Mercenaries' lines up to the attack note; their notes block follows it.
const QStringList &DesertSkillLines()
{
    static const QStringList lines{
        QStringLiteral("Hired From: Greiz ( Act II )"),
        QString(),
        QStringLiteral("Gear:"),
        QStringLiteral("ARMOR - HELMS - SPEARS - POLEARMS"),
        QString(),
        QStringLiteral("Stats Per Level:"),
        QStringLiteral("+1.5 Strength"),
        QStringLiteral("1.5 Dexterity"),
        QStringLiteral("+9.5 Defense"),
        QStringLiteral("+2 All Resist"),
        QStringLiteral("+10 Life"),
        QString(),
        QStringLiteral("Skills When Hired In Normal:"),
        QStringLiteral("Combat - Has Prayer Aura"),
        QStringLiteral("Defensive - Has Defiance Aura"),
        QStringLiteral("Offensive - Has Blessed Aim Aura"),
        QString(),
        QStringLiteral("Skills When Hired In Nightmare:"),
        QStringLiteral("Combat - Has Thorns Aura"),
        QStringLiteral("Defensive - Has Holy Freeze Aura"),
        QStringLiteral("Offensive - Has Might Aura"),
        QString(),
        QStringLiteral("Skills When Hired In Hell:"),
        QStringLiteral("Combat - Has Prayer Aura"),
        QStringLiteral("Defensive - Has Defiance Aura"),
        QStringLiteral("Offensive - Has Blessed Aim Aura"),
        QString(),
        QStringLiteral("( All Desert Mercenaries Use Jab As There Attack )"),
    };
    return lines;
}

const QStringList &DesertNoteLines()
{
    static const QStringList lines{
        QString(),
        QStringLiteral("NOTES:"),
        QStringLiteral("Desert Mercenaries Will Share There Auras With Party Members."),
    };
    return lines;
}

std::vector<MercEntry> BuildMercs()
{
    return {
        {QStringLiteral("Rouge Scouts"),
         InfoText({
             QStringLiteral("Hired From: Kashya ( Act I )"),
             QString(),
             QStringLiteral("Gear:"),
             QStringLiteral("ARMOR - HELMS - BOWS"),
             QString(),
             QStringLiteral("Stats Per Level:"),
             QStringLiteral("+1 Strngth"),
             QStringLiteral(" +2 Dexterity"),
             QStringLiteral("+6.5 Defense"),
             QStringLiteral("+2 All Resist"),
             QStringLiteral("+8 Life"),
             QString(),
             QStringLiteral("Skills:"),
             QStringLiteral("Fire Arrow -or- Ice Arrow"),
             QStringLiteral("Inner Sight"),
             QString(),
             QStringLiteral("NOTES:"),
             QStringLiteral("Cannot Use Amazon Only Bows -or- Crossbows."),
         })},
        {QStringLiteral("Desert Mercenaries"), InfoText(DesertSkillLines() + DesertNoteLines())},
        {QStringLiteral("Iron Wolves"),
         InfoText({
             QStringLiteral("Hired From: Asheara ( Act III )"),
             QString(),
             QStringLiteral("Gear:"),
             QStringLiteral("ARMOR - HELMS - SHIELDS - SWORDS"),
             QString(),
             QStringLiteral("Stats Per Level:"),
             QStringLiteral("+1.5 Strength"),
             QStringLiteral("1.5 Dexterity"),
             QStringLiteral("+4.5 Defense"),
             QStringLiteral("+2 All Resist"),
             QStringLiteral("+6 Life"),
             QString(),
             QStringLiteral("Skills:"),
             QStringLiteral("Lightning - Chagerd Bolt & Lightning"),
             QStringLiteral("Fire - Inferno & Fire Ball"),
             QStringLiteral("Cold - Glacial Spike -or- Ice Blast & Frozen Armor"),
             QString(),
             QStringLiteral("NOTES:"),
             QStringLiteral("Iron Wolves Do Not Use There Sword to Attack, Use One That Has Good "
                            "Casting Capabilities"),
         })},
        {QStringLiteral("Barbarians"),
         InfoText({
             QStringLiteral("Hired From Qual-Kehk ( Act V )"),
             QString(),
             QStringLiteral("Gear:"),
             QStringLiteral("ARMOR - HELMS - SWORDS"),
             QString(),
             QStringLiteral("Stats Per Level:"),
             QStringLiteral("+2 Strength"),
             QStringLiteral("1.5 Dexterity"),
             QStringLiteral("+7.5 Defense"),
             QStringLiteral("+1.5 All Resist"),
             QStringLiteral("+12 Life"),
             QString(),
             QStringLiteral("Skills:"),
             QStringLiteral("Bash"),
             QStringLiteral("Stun"),
             QString(),
             QStringLiteral("NOTES:"),
             QStringLiteral(" + Barbarian Mercenaries Can Use Barbarian Only Helms"),
             QStringLiteral(" + Barbarian Mercenaries Cannot Duel Wield"),
         })},
    };
}

} // namespace

const std::vector<MercEntry> &AllMercs()
{
    static const std::vector<MercEntry> mercs = BuildMercs();
    return mercs;
}

QString DesertFirstPart()
{
    return DesertSkillLines().join(Crlf);
}

QString DesertRemainder()
{
    return Crlf + DesertNoteLines().join(Crlf) + Crlf + Crlf;
}
