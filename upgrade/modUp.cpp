#include "upgrade/modUp.h"

#include <vector>

namespace {

QString Lines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

struct ItemGroup {
    QString Header;
    QStringList Items;
};

const std::vector<ItemGroup> &Groups()
{
    static const std::vector<ItemGroup> groups{
        {QStringLiteral("-= ARMOR =-"),
         {"Ancient Armor",   "Archon Plate",       "Balrog Skin",     "Boneweave",
          "Breast Plate",    "Chain Mail",         "Cuirass",         "Chaos Armor",
          "Demonhide Armor", "Diamond Mail",       "Dusk Shroud",     "Embossed Plate",
          "Field Plate",     "Full Plate",         "Ghost Armor",     "Gothic Plate",
          "Great Hauberk",   "Hard Leather Armor", "Hellforge Plate", "Kraken Shell",
          "Lacquered Plate", "Leather Armor",      "Light Plate",     "Linked Mail",
          "Loricated Mail",  "Mage Plate",         "Mesh Armor",      "Ornate Armor",
          "Plate Mail",      "Quilted Armor",      "Ring Mail",       "Russet Armor",
          "Sacred Armor",    "Scale Mail",         "Scarab Husk",     "Serpentskin Armor",
          "Shadow Plate",    "Sharktooth Armor",   "Splint Mail",     "Studded Leather Armor",
          "Templar Coat",    "Tigulated Mail",     "Trellised Armor", "Wire Fleece",
          "Wyrmhide"}},
        {QStringLiteral("-=BELT=-"),
         {"Battle Belt", "Belt", "Colossus Girdle", "Demonhide Sash", "Heavy Belt", "Light Belt",
          "Mesh Belt", "Mithril Coil", "Plate Belt", "Sash", "Sharkskin Belt", "Spiderweb Sash",
          "Troll Belt", "Vampirefang Belt", "War Belt"}},
        {QStringLiteral("-=BOOTS=-"),
         {"Battle Boots", "Boneweave Boots", "Chain Boots", "Demonhide Boots",
          "Heavy Leather Boots", "Leather Boots", "Light Plate Boots", "Mesh Boots",
          "Mirrored Boots", "Myrmidon Boots", "Plate Boots", "Scarabshell Boots", "Sharkskin Boots",
          "War Boots", "Wyrmhide Boots"}},
        {QStringLiteral("-=CIRCLET=-"), {"Circlet", "Coronet", "Diadem", "Tiara"}},
        {QStringLiteral("-=GLOVES=-"),
         {"Battle Gauntlets", "Bramble Mitts", "Chain Gloves", "Crusader Gauntlets",
          "Demonhide Gloves", "Gauntlets", "Heavy Bracers", "Heavy Leather Gloves",
          "Leather Gloves", "Light Gauntlets", "Ogre Gauntlets", "Sharkskin Gloves", "Vambraces",
          "Vampirebone Gloves", "War Gauntlets"}},
        {QStringLiteral("-=HELM=-"),
         {"Armet",       "Basinet",    "Bone Helm",  "Bone Visage", "Cap",         "Casque",
          "Corona",      "Crown",      "Death Mask", "Demonhead",   "Full Helm",   "Giant Conch",
          "Grand Crown", "Great Helm", "Grim Helm",  "Helm",        "Hydra Skull", "Mask",
          "Sallet",      "Shako",      "Skull Cap",  "Spired Helm", "War Hat",     "Winged Helm"}},
        // The shields keep an order of their own: not alphabetical.
        {QStringLiteral("-=SHIELD=-"),
         {"Buckler",        "Small Shield",  "Large Shield",  "Kite Shield", "Spiked Shield",
          "Tower Shield",   "Bone Shield",   "Gothic Shield", "Defender",    "Round Shield",
          "Scutum",         "Dragon Shield", "Barbed Shield", "Pavise",      "Grim Shield",
          "Ancient Shield", "Heater",        "Luna",          "Hyperion",    "Monarch",
          "Blade Barrier",  "Aegis",         "Troll Nest",    "Ward"}},
    };
    return groups;
}

} // namespace

const UpgradeExample &ExamplePair()
{
    static const UpgradeExample example{
        QStringLiteral("Ancient Armor"),
        QStringLiteral("Ornate Armor"),
        Lines({"Defense: 218-233", "Durability: 60", "Req Strength: 100", "Armor Type: Medium",
               "Sockets: 4"}),
        Lines({"Defense: 417-450", "Durability: 60", "Req Strength: 170", "Type: Medium",
               "Sockets: 4", "Req Level: 25"}),
    };
    return example;
}

const QStringList &UpgradeList()
{
    static const QStringList list = [] {
        QStringList entries;
        for (const ItemGroup &group : Groups()) {
            if (!entries.isEmpty())
                entries << QString();
            entries << group.Header << group.Items;
        }
        return entries;
    }();
    return list;
}
