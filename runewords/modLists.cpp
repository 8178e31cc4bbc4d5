/*
 * Holds the six word lists the rune word window can show, and maps each sort entry text to one of
 * them. SortEntries and the private lists are function-local statics, built once on first use and
 * never changed, so the references and pointers handed out stay valid for the rest of the run.
 * WordListFor finds a text among the sort entries and returns the list at the same position, so
 * the order of SortEntries and of the lists array must stay in step. The list texts are labels
 * that the window passes to FindByLabel, which matches them exactly against each record's Label or
 * AliasLabel.
 */
#include "runewords/modLists.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every word under its own label.
const QStringList &AllList()
{
    // Entries follow the order in which BuildRuneWords makes its records. Each must equal a
    // record's Label character for character, since a text that matches no Label or AliasLabel
    // shows nothing when chosen.
    static const QStringList list{
        u"(3) Ancient's Pledge"_s,
        u"(5) Beast"_s,
        u"(3) Black"_s,
        u"(3) Bone"_s,
        u"(4) Bramble"_s,
        u"(4) Brand"_s,
        u"(6) Breath Of The Dying"_s,
        u"(5) Call To Arms"_s,
        u"(3) Chaos"_s,
        u"(4) Chains Of Honor"_s,
        u"(3) Crescent Moon"_s,
        u"(5) Death"_s,
        u"(3) Delirium"_s,
        u"(5) Destruction"_s,
        u"(5) Doom"_s,
        u"(3) Dragon"_s,
        u"(3) Dream"_s,
        u"(3) Duress"_s,
        u"(3) Edge"_s,
        u"(3) Enigma"_s,
        u"(3) Enlightenment"_s,
        u"(5) Eternity"_s,
        u"(4) Exile"_s,
        u"(4) Faith"_s,
        u"(4) Famine"_s,
        u"(4) Fortitude"_s,
        u"(3) Fury"_s,
        u"(3) Gloom"_s,
        u"(5) Grief"_s,
        u"(4) Hand Of Justice"_s,
        u"(4) Harmony"_s,
        u"(4) Heart Of The Oak"_s,
        u"(4) Holy Thunder"_s,
        u"(5) Honor"_s,
        u"(4) Ice"_s,
        u"(4) Infinity"_s,
        u"(4) Insight"_s,
        u"(3) King's Grace"_s,
        u"(4) Kingslayer"_s,
        u"(6) Last Wish"_s,
        u"(3) Lawbringer"_s,
        u"(2) Leaf"_s,
        u"(3) Lion Heart"_s,
        u"(2) Lore"_s,
        u"(3) Malice"_s,
        u"(3) Melody"_s,
        u"(4) Memory"_s,
        u"(3) Myth"_s,
        u"(2) Nadir"_s,
        u"(4) Oath"_s,
        u"(5) Obedience"_s,
        u"(4) Passion"_s,
        u"(3) Peace"_s,
        u"(4) Phoenix"_s,
        u"(3) Plague"_s,
        u"(4) Pride"_s,
        u"(3) Principal"_s,
        u"(2) Prudence"_s,
        u"(3) Radiance"_s,
        u"(3) Rain"_s,
        u"(2) Rhyme"_s,
        u"(4) Rift"_s,
        u"(3) Sanctuary"_s,
        u"(6) Silence"_s,
        u"(2) Smoke"_s,
        u"(4) Spirit"_s,
        u"(2) Splendor"_s,
        u"(2) Stealth"_s,
        u"(2) Steel"_s,
        u"(4) Stone"_s,
        u"(2) Strength"_s,
        u"(3) Treachery"_s,
        u"(3) Venom"_s,
        u"(4) Voice Of Reason"_s,
        u"(3) Wealth"_s,
        u"(2) White"_s,
        u"(2) Wind"_s,
        u"(4) Wrath"_s,
        u"(2) Zephyr"_s,
    };
    return list;
}

// Words for body armour.
const QStringList &ArmorList()
{
    // Every entry names a record whose Kinds include ItemKind::Armor. The list is fixed here and
    // not built from those Kinds, so changing a record's Kinds does not move the word in or out of
    // it.
    static const QStringList list{
        u"(4) Bramble"_s,       u"(3) Bone"_s,      u"(4) Chains Of Honor"_s,
        u"(3) Dragon"_s,        u"(3) Duress"_s,    u"(3) Enigma"_s,
        u"(3) Enlightenment"_s, u"(4) Fortitude"_s, u"(3) Gloom"_s,
        u"(3) Lion Heart"_s,    u"(3) Myth"_s,      u"(3) Peace"_s,
        u"(3) Principal"_s,     u"(2) Prudence"_s,  u"(3) Rain"_s,
        u"(2) Smoke"_s,         u"(2) Stealth"_s,   u"(4) Stone"_s,
        u"(3) Treachery"_s,     u"(3) Wealth"_s,
    };
    return list;
}

// Words for helms.
const QStringList &HelmsList()
{
    // Dream is in this list and in the shield list under the same label, so both lead FindByLabel
    // to one record.
    static const QStringList list{
        u"(3) Delirium"_s, u"(3) Dream"_s, u"(2) Lore"_s, u"(2) Nadir"_s, u"(3) Radiance"_s,
    };
    return list;
}

// Words for shields.
const QStringList &ShieldsList()
{
    // As with the other kind lists, entries are primary labels and are not derived from each
    // record's Kinds.
    static const QStringList list{
        u"(3) Ancient's Pledge"_s, u"(3) Dragon"_s, u"(3) Dream"_s,     u"(4) Exile"_s,
        u"(4) Phoenix"_s,          u"(2) Rhyme"_s,  u"(3) Sanctuary"_s, u"(4) Spirit"_s,
        u"(2) Splendor"_s,
    };
    return list;
}

// Every word, grouped by socket count from 2 to 6; an empty entry between two groups.
const QStringList &SocketsList()
{
    // The empty QString() entries become blank rows, four of them. Choosing one makes FindByLabel
    // return nullptr, because no record's Label is empty and an empty AliasLabel is skipped, so
    // the info text stays as it was. "(3) Law Bringer" and "(4) Voice of Reason" are alias
    // spellings that resolve only through AliasLabel.
    static const QStringList list{
        u"(2) Leaf"_s,
        u"(2) Lore"_s,
        u"(2) Nadir"_s,
        u"(2) Prudence"_s,
        u"(2) Rhyme"_s,
        u"(2) Smoke"_s,
        u"(2) Splendor"_s,
        u"(2) Stealth"_s,
        u"(2) Steel"_s,
        u"(2) Strength"_s,
        u"(2) White"_s,
        u"(2) Wind"_s,
        u"(2) Zephyr"_s,
        QString(),
        u"(3) Ancient's Pledge"_s,
        u"(3) Black"_s,
        u"(3) Bone"_s,
        u"(3) Chaos"_s,
        u"(3) Crescent Moon"_s,
        u"(3) Delirium"_s,
        u"(3) Dragon"_s,
        u"(3) Dream"_s,
        u"(3) Duress"_s,
        u"(3) Edge"_s,
        u"(3) Enigma"_s,
        u"(3) Enlightenment"_s,
        u"(3) Fury"_s,
        u"(3) Gloom"_s,
        u"(3) King's Grace"_s,
        u"(3) Law Bringer"_s,
        u"(3) Lion Heart"_s,
        u"(3) Malice"_s,
        u"(3) Melody"_s,
        u"(3) Myth"_s,
        u"(3) Peace"_s,
        u"(3) Plague"_s,
        u"(3) Principal"_s,
        u"(3) Radiance"_s,
        u"(3) Rain"_s,
        u"(3) Sanctuary"_s,
        u"(3) Treachery"_s,
        u"(3) Venom"_s,
        u"(3) Wealth"_s,
        QString(),
        u"(4) Bramble"_s,
        u"(4) Brand"_s,
        u"(4) Chains Of Honor"_s,
        u"(4) Exile"_s,
        u"(4) Faith"_s,
        u"(4) Famine"_s,
        u"(4) Fortitude"_s,
        u"(4) Hand Of Justice"_s,
        u"(4) Harmony"_s,
        u"(4) Heart Of The Oak"_s,
        u"(4) Holy Thunder"_s,
        u"(4) Ice"_s,
        u"(4) Infinity"_s,
        u"(4) Insight"_s,
        u"(4) Kingslayer"_s,
        u"(4) Memory"_s,
        u"(4) Oath"_s,
        u"(4) Passion"_s,
        u"(4) Phoenix"_s,
        u"(4) Pride"_s,
        u"(4) Rift"_s,
        u"(4) Spirit"_s,
        u"(4) Stone"_s,
        u"(4) Voice of Reason"_s,
        u"(4) Wrath"_s,
        QString(),
        u"(5) Beast"_s,
        u"(5) Call To Arms"_s,
        u"(5) Death"_s,
        u"(5) Destruction"_s,
        u"(5) Doom"_s,
        u"(5) Eternity"_s,
        u"(5) Grief"_s,
        u"(5) Honor"_s,
        u"(5) Obedience"_s,
        QString(),
        u"(6) Breath Of The Dying"_s,
        u"(6) Last Wish"_s,
        u"(6) Silence"_s,
    };
    return list;
}

// Words for weapons.
const QStringList &WeaponsList()
{
    // Lawbringer and Voice of Reason again appear under their alias spellings; the other entries
    // are primary labels.
    static const QStringList list{
        u"(5) Beast"_s,         u"(3) Black"_s,
        u"(4) Brand"_s,         u"(6) Breath Of The Dying"_s,
        u"(5) Call To Arms"_s,  u"(3) Chaos"_s,
        u"(3) Crescent Moon"_s, u"(5) Death"_s,
        u"(5) Destruction"_s,   u"(5) Doom"_s,
        u"(3) Edge"_s,          u"(5) Eternity"_s,
        u"(4) Faith"_s,         u"(4) Famine"_s,
        u"(4) Fortitude"_s,     u"(3) Fury"_s,
        u"(5) Grief"_s,         u"(4) Hand Of Justice"_s,
        u"(4) Harmony"_s,       u"(4) Heart Of The Oak"_s,
        u"(4) Holy Thunder"_s,  u"(5) Honor"_s,
        u"(4) Ice"_s,           u"(4) Infinity"_s,
        u"(4) Insight"_s,       u"(3) King's Grace"_s,
        u"(4) Kingslayer"_s,    u"(6) Last Wish"_s,
        u"(3) Law Bringer"_s,   u"(2) Leaf"_s,
        u"(3) Malice"_s,        u"(3) Melody"_s,
        u"(4) Memory"_s,        u"(4) Oath"_s,
        u"(5) Obedience"_s,     u"(4) Passion"_s,
        u"(4) Phoenix"_s,       u"(3) Plague"_s,
        u"(4) Pride"_s,         u"(4) Rift"_s,
        u"(6) Silence"_s,       u"(4) Spirit"_s,
        u"(2) Steel"_s,         u"(2) Strength"_s,
        u"(3) Venom"_s,         u"(4) Voice of Reason"_s,
        u"(2) White"_s,         u"(2) Wind"_s,
        u"(4) Wrath"_s,         u"(2) Zephyr"_s,
    };
    return list;
}

} // namespace

// The window loads the list of the first entry at start by taking value(0). The position of each
// entry here is its index into WordListFor's list array.
const QStringList &SortEntries()
{
    static const QStringList entries{
        u"Sorted By: All"_s,     u"Sorted By: Armor"_s,   u"Sorted By: Helms"_s,
        u"Sorted By: Shields"_s, u"Sorted By: Sockets"_s, u"Sorted By: Weapons"_s,
    };
    return entries;
}

// Returns a pointer rather than a reference so that a text that is no sort entry, such as a typed
// one, can be told apart: it gives nullptr, and the caller leaves its list alone.
const QStringList *WordListFor(const QString &sortEntry)
{
    // The lists in the order of the sort entries.
    static const std::array<const QStringList *, 6> lists{
        &AllList(), &ArmorList(), &HelmsList(), &ShieldsList(), &SocketsList(), &WeaponsList(),
    };
    // indexOf compares whole texts case-sensitively: "Sorted By: Helms" gives 2 and so
    // &HelmsList(), while "sorted by: helms" or "Sort List By: All" gives -1.
    const qsizetype index = SortEntries().indexOf(sortEntry);
    // The index from SortEntries is used without a bounds check, so adding an entry there needs a
    // list added to this array in the same place.
    return index < 0 ? nullptr : lists[static_cast<std::size_t>(index)];
}
