/*
 * Holds the upgrading guide's fixed texts: one example pair of items with their stats, and the
 * list of base items by kind. Groups keeps each kind's header with its item names. UpgradeList
 * flattens them into one list, and ExamplePair builds the two stat blocks with Lines. Both return
 * references to function-local statics, built on their first call and kept until the program ends,
 * so a caller may hold the reference.
 */
#include "upgrade/modUp.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes one string of the lines joined by CR LF, with no separator after the last line. {"a", "b"}
// gives "a\r\nb", and an empty list gives an empty string.
QString Lines(const QStringList &lines) { return lines.join(u"\r\n"_s); }

// One kind of item: Header is the list entry shown above it, and Items are the names in the order
// they are listed.
struct ItemGroup {
    QString Header;
    QStringList Items;
};

const std::vector<ItemGroup> &Groups()
{
    // Seven groups holding 45 armours, 15 belts, 15 boots, 4 circlets, 15 gloves, 24 helms and 24
    // shields: 142 names in all.
    static const std::vector<ItemGroup> groups{
        {u"-= ARMOR =-"_s, {u"Ancient Armor"_s,   u"Archon Plate"_s,
                            u"Balrog Skin"_s,     u"Boneweave"_s,
                            u"Breast Plate"_s,    u"Chain Mail"_s,
                            u"Cuirass"_s,         u"Chaos Armor"_s,
                            u"Demonhide Armor"_s, u"Diamond Mail"_s,
                            u"Dusk Shroud"_s,     u"Embossed Plate"_s,
                            u"Field Plate"_s,     u"Full Plate"_s,
                            u"Ghost Armor"_s,     u"Gothic Plate"_s,
                            u"Great Hauberk"_s,   u"Hard Leather Armor"_s,
                            u"Hellforge Plate"_s, u"Kraken Shell"_s,
                            u"Lacquered Plate"_s, u"Leather Armor"_s,
                            u"Light Plate"_s,     u"Linked Mail"_s,
                            u"Loricated Mail"_s,  u"Mage Plate"_s,
                            u"Mesh Armor"_s,      u"Ornate Armor"_s,
                            u"Plate Mail"_s,      u"Quilted Armor"_s,
                            u"Ring Mail"_s,       u"Russet Armor"_s,
                            u"Sacred Armor"_s,    u"Scale Mail"_s,
                            u"Scarab Husk"_s,     u"Serpentskin Armor"_s,
                            u"Shadow Plate"_s,    u"Sharktooth Armor"_s,
                            u"Splint Mail"_s,     u"Studded Leather Armor"_s,
                            u"Templar Coat"_s,    u"Tigulated Mail"_s,
                            u"Trellised Armor"_s, u"Wire Fleece"_s,
                            u"Wyrmhide"_s}},
        {u"-=BELT=-"_s,
         {u"Battle Belt"_s, u"Belt"_s, u"Colossus Girdle"_s, u"Demonhide Sash"_s, u"Heavy Belt"_s,
          u"Light Belt"_s, u"Mesh Belt"_s, u"Mithril Coil"_s, u"Plate Belt"_s, u"Sash"_s,
          u"Sharkskin Belt"_s, u"Spiderweb Sash"_s, u"Troll Belt"_s, u"Vampirefang Belt"_s,
          u"War Belt"_s}},
        {u"-=BOOTS=-"_s,
         {u"Battle Boots"_s, u"Boneweave Boots"_s, u"Chain Boots"_s, u"Demonhide Boots"_s,
          u"Heavy Leather Boots"_s, u"Leather Boots"_s, u"Light Plate Boots"_s, u"Mesh Boots"_s,
          u"Mirrored Boots"_s, u"Myrmidon Boots"_s, u"Plate Boots"_s, u"Scarabshell Boots"_s,
          u"Sharkskin Boots"_s, u"War Boots"_s, u"Wyrmhide Boots"_s}},
        {u"-=CIRCLET=-"_s, {u"Circlet"_s, u"Coronet"_s, u"Diadem"_s, u"Tiara"_s}},
        {u"-=GLOVES=-"_s,
         {u"Battle Gauntlets"_s, u"Bramble Mitts"_s, u"Chain Gloves"_s, u"Crusader Gauntlets"_s,
          u"Demonhide Gloves"_s, u"Gauntlets"_s, u"Heavy Bracers"_s, u"Heavy Leather Gloves"_s,
          u"Leather Gloves"_s, u"Light Gauntlets"_s, u"Ogre Gauntlets"_s, u"Sharkskin Gloves"_s,
          u"Vambraces"_s, u"Vampirebone Gloves"_s, u"War Gauntlets"_s}},
        {u"-=HELM=-"_s,
         {u"Armet"_s,     u"Basinet"_s,     u"Bone Helm"_s,   u"Bone Visage"_s, u"Cap"_s,
          u"Casque"_s,    u"Corona"_s,      u"Crown"_s,       u"Death Mask"_s,  u"Demonhead"_s,
          u"Full Helm"_s, u"Giant Conch"_s, u"Grand Crown"_s, u"Great Helm"_s,  u"Grim Helm"_s,
          u"Helm"_s,      u"Hydra Skull"_s, u"Mask"_s,        u"Sallet"_s,      u"Shako"_s,
          u"Skull Cap"_s, u"Spired Helm"_s, u"War Hat"_s,     u"Winged Helm"_s}},
        // The shields keep an order of their own: not alphabetical.
        {u"-=SHIELD=-"_s,
         {u"Buckler"_s,       u"Small Shield"_s, u"Large Shield"_s, u"Kite Shield"_s,
          u"Spiked Shield"_s, u"Tower Shield"_s, u"Bone Shield"_s,  u"Gothic Shield"_s,
          u"Defender"_s,      u"Round Shield"_s, u"Scutum"_s,       u"Dragon Shield"_s,
          u"Barbed Shield"_s, u"Pavise"_s,       u"Grim Shield"_s,  u"Ancient Shield"_s,
          u"Heater"_s,        u"Luna"_s,         u"Hyperion"_s,     u"Monarch"_s,
          u"Blade Barrier"_s, u"Aegis"_s,        u"Troll Nest"_s,   u"Ward"_s}},
    };
    return groups;
}

} // namespace

const UpgradeExample &ExamplePair()
{
    // The four values go to UpgradeExample's fields in their declaration order. frmUp shows
    // NamePre and NamePost as the names and StatsPre and StatsPost as the stats, five lines before
    // and six after.
    static const UpgradeExample example{
        u"Ancient Armor"_s,
        u"Ornate Armor"_s,
        Lines({u"Defense: 218-233"_s, u"Durability: 60"_s, u"Req Strength: 100"_s,
               u"Armor Type: Medium"_s, u"Sockets: 4"_s}),
        Lines({u"Defense: 417-450"_s, u"Durability: 60"_s, u"Req Strength: 170"_s,
               u"Type: Medium"_s, u"Sockets: 4"_s, u"Req Level: 25"_s}),
    };
    return example;
}

const QStringList &UpgradeList()
{
    // The lambda runs once, on the first call, and its result is kept for every later call.
    static const QStringList list = [] {
        QStringList entries;
        for (const ItemGroup &group : Groups()) {
            // A blank entry goes only between groups, never before the first or after the last.
            // That gives 7 headers, 6 blanks and 142 names, 155 entries in all.
            if (!entries.isEmpty())
                entries << QString();
            // Each group adds its header first and then its items, keeping the order Groups gives
            // them.
            entries << group.Header << group.Items;
        }
        return entries;
    }();
    return list;
}
