#include "saves/modSaveFile.h"

#include "base/boundedfile.h"

#include <QFileInfo>

#include <bit>
#include <map>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a damaged file gets wrong, for SaveRefusal::Damaged.
const QString LongerThanRecorded = u"it is longer than it records"_s;
const QString SectionMissing = u"a part of it is not where the game writes it"_s;
const QString ItemsDoNotEnd = u"its items do not end where the file does"_s;
const QString NoItemStart = u"an item does not start where the game writes one"_s;
const QString NestedSockets = u"an item in a socket has items in its own sockets"_s;
const QString NoQuality = u"an item of a quality the game does not have"_s;
const QString NameTooLong = u"a name longer than the game allows"_s;
const QString NoClass = u"a character class the game does not have"_s;
const QString SectionLength = u"a stash section shorter than its header"_s;
const QString CorpseList = u"its corpse list is not as the game writes it"_s;

// A refusal on the way through a file: the walk stops there and the file is refused whole.
struct Refused {
    SaveRefusal Refusal;
    QString Detail;
};

[[noreturn]] void Refuse(SaveRefusal refusal, const QString &detail = {})
{
    throw Refused{refusal, detail};
}

quint32 Le32(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < 4)
        Refuse(SaveRefusal::CutShort);
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// The bits of a part of the file, least significant bit of each byte first, read across byte
// borders. A read past the part's end refuses the file as cut short: nothing is ever read beyond
// it.
class BitReader {
public:
    BitReader(const QByteArray &bytes, qsizetype begin, qsizetype end)
        : m_data(reinterpret_cast<const quint8 *>(bytes.constData())), m_position(begin * 8),
          m_end(end * 8)
    {
    }

    // Up to 32 bits as a number, the first bit read the lowest.
    quint32 Read(int width)
    {
        if (width > m_end - m_position)
            Refuse(SaveRefusal::CutShort);
        quint32 value = 0;
        for (int got = 0; got < width;) {
            const int shift = static_cast<int>(m_position & 7);
            const int take = std::min(8 - shift, width - got);
            const quint32 chunk = (quint32(m_data[m_position >> 3]) >> shift) & ((1u << take) - 1);
            value |= chunk << got;
            got += take;
            m_position += take;
        }
        return value;
    }

    bool Flag() { return Read(1) != 0; }

    void Skip(qint64 width)
    {
        if (width > m_end - m_position)
            Refuse(SaveRefusal::CutShort);
        m_position += width;
    }

    // On to the next byte border (nowhere when on one).
    void Align() { m_position = std::min(m_end, (m_position + 7) & ~qint64(7)); }

    qsizetype Byte() const { return static_cast<qsizetype>(m_position >> 3); }
    bool AtEnd() const { return m_position == m_end; }

    // The next bytes are the text, taken; refuses the file as damaged if they are not.
    void Expect(const char (&text)[3], const QString &detail = SectionMissing)
    {
        Align();
        if (m_end - m_position < 16)
            Refuse(SaveRefusal::CutShort);
        if (m_data[Byte()] != quint8(text[0]) || m_data[Byte() + 1] != quint8(text[1]))
            Refuse(SaveRefusal::Damaged, detail);
        m_position += 16;
    }

    // Whether the next bytes are the text (not taken).
    bool Sees(QByteArrayView text) const
    {
        if ((m_end - m_position) / 8 < text.size() || (m_position & 7) != 0)
            return false;
        return QByteArrayView(m_data + Byte(), text.size()) == text;
    }

private:
    const quint8 *m_data;
    qint64 m_position; // in bits
    qint64 m_end;      // in bits
};

// The Huffman code of the characters of an item code in the remastered edition's files, the
// bits in the order they are read.
constexpr std::array<std::pair<char, const char *>, 37> ItemCodeHuffman = {{
    {' ', "10"},        {'0', "11111011"}, {'1', "1111100"},  {'2', "001100"}, {'3', "1101101"},
    {'4', "11111010"},  {'5', "00010110"}, {'6', "1101111"},  {'7', "01111"},  {'8', "000100"},
    {'9', "01110"},     {'a', "11110"},    {'b', "0101"},     {'c', "01000"},  {'d', "110001"},
    {'e', "110000"},    {'f', "010011"},   {'g', "11010"},    {'h', "00011"},  {'i', "1111110"},
    {'j', "000101110"}, {'k', "010010"},   {'l', "11101"},    {'m', "01101"},  {'n', "001101"},
    {'o', "1111111"},   {'p', "11001"},    {'q', "11011001"}, {'r', "11100"},  {'s', "0010"},
    {'t', "01100"},     {'u', "00001"},    {'v', "1101110"},  {'w', "00000"},  {'x', "00111"},
    {'y', "0001010"},   {'z', "11011000"},
}};

// The code as a tree: a node's two children by the next bit; a leaf holds its character.
struct HuffmanTree {
    struct Node {
        std::array<int, 2> Child{-1, -1};
        char Leaf = 0;
    };
    std::vector<Node> Nodes;
    int Depth = 0;

    HuffmanTree()
    {
        Nodes.emplace_back();
        for (const auto &[character, code] : ItemCodeHuffman) {
            int node = 0;
            int depth = 0;
            for (const char *bit = code; *bit; ++bit, ++depth) {
                const std::size_t side = *bit == '1' ? 1 : 0;
                if (Nodes[static_cast<std::size_t>(node)].Child[side] < 0) {
                    Nodes[static_cast<std::size_t>(node)].Child[side] =
                        static_cast<int>(Nodes.size());
                    Nodes.emplace_back();
                }
                node = Nodes[static_cast<std::size_t>(node)].Child[side];
            }
            Nodes[static_cast<std::size_t>(node)].Leaf = character;
            Depth = std::max(Depth, depth);
        }
    }
};

const HuffmanTree &ItemCodeTree()
{
    static const HuffmanTree tree;
    return tree;
}

// The facts of one item that the counting needs.
struct ItemFacts {
    int Location = 0;
    int Panel = 0;
    int FilledSockets = 0;
    const SaveItemKind *Kind = nullptr; // null for an ear
    int Count = -1;                     // the count of a 2026 file's item, -1 without one
};

// Where the items of a list lie, and whether they count.
struct ListPlace {
    enum class Owner {
        Player,    // the character's own items: the item's location and panel say where
        Stash,     // a stash file's section or page: Where says where
        Uncounted, // the corpse, the mercenary, the iron golem
    };
    Owner By = Owner::Uncounted;
    SavePlace Where;
    bool Materials = false; // the materials section: an item's count is how many it is
};

// Walks the items of one file of one save version, counting the runes and gems.
class Walker {
public:
    Walker(int version, const SaveTables &tables)
        : m_version(version), m_remastered(version >= 97), m_version105(version >= 105),
          m_tables(tables)
    {
    }

    // The character's stats, from the byte at. Returns the byte after them.
    qsizetype ReadStats(BitReader &bits)
    {
        bits.Expect("gf");
        for (;;) {
            const quint32 id = bits.Read(9);
            if (id == 0x1FF)
                break;
            const int width = m_tables.Stats[id].CharacterBits;
            if (width == 0)
                Refuse(SaveRefusal::UnknownProperty, QString::number(id));
            bits.Read(width);
        }
        bits.Align();
        return bits.Byte();
    }

    // A list: "JM", the number of items at its top, then each with the items in its sockets.
    void ReadList(BitReader &bits, const ListPlace &place)
    {
        bits.Expect("JM");
        const quint32 count = bits.Read(16);
        for (quint32 i = 0; i < count; ++i)
            ReadItemWithSockets(bits, place);
    }

    // One item at the top of a list and the items in its sockets, which follow it at once.
    void ReadItemWithSockets(BitReader &bits, const ListPlace &place)
    {
        const ItemFacts item = ReadItem(bits, place.Materials);
        Count(item, place);
        for (int socket = 0; socket < item.FilledSockets; ++socket) {
            if (ReadItem(bits, false).FilledSockets != 0)
                Refuse(SaveRefusal::Damaged, NestedSockets);
        }
    }

    void Finish(SaveFile &file)
    {
        for (const auto &[key, count] : m_runes) {
            file.Runes[static_cast<std::size_t>(key.first - 1)] += count;
            file.RuneLots.push_back({key.first, key.second, count});
        }
        for (const auto &[key, count] : m_gems) {
            file.Gems[static_cast<std::size_t>(key.first)] += count;
            file.GemLots.push_back({key.first, key.second, count});
        }
    }

private:
    ItemFacts ReadItem(BitReader &bits, bool materials)
    {
        bits.Align();
        // The classic game starts every item with "JM"; that checks the walk, never skips it.
        if (!m_remastered)
            bits.Expect("JM", NoItemStart);
        ItemFacts item;
        const quint32 flags = bits.Read(32);
        const bool socketed = (flags >> 11) & 1;
        const bool ear = (flags >> 16) & 1;
        const bool simple = (flags >> 21) & 1;
        const bool personalised = (flags >> 24) & 1;
        const bool runeWord = (flags >> 26) & 1;
        // In the 2026 files an unidentified unique item carries more data than any description
        // explains: such a file is refused rather than guessed at.
        if (m_version105 && ((flags >> 28) & 1))
            Refuse(SaveRefusal::UnreadableItem, u"an unidentified unique item"_s);
        bits.Read(m_remastered ? 3 : 10); // the item's version
        item.Location = static_cast<int>(bits.Read(3));
        bits.Read(4); // equipped slot
        bits.Read(4); // x
        bits.Read(4); // y
        item.Panel = static_cast<int>(bits.Read(3));
        if (ear) {
            if (m_version105)
                Refuse(SaveRefusal::UnreadableItem, u"an ear"_s);
            bits.Read(3); // the class
            bits.Read(7); // the level
            ReadName(bits);
            bits.Align();
            return item;
        }
        const quint32 code = ReadCode(bits);
        const auto kind = m_tables.Items.constFind(code);
        if (kind == m_tables.Items.cend())
            Refuse(SaveRefusal::UnknownItem, SaveItemCodeText(code));
        item.Kind = &kind.value();
        if (simple) {
            if (m_remastered) {
                if (item.Kind->Quest)
                    bits.Read(2); // the difficulty
                item.FilledSockets = static_cast<int>(bits.Read(1));
                if (m_version105 && bits.Flag()) {
                    const int count = static_cast<int>(bits.Read(8));
                    if (materials)
                        item.Count = count;
                }
            } else {
                item.FilledSockets = static_cast<int>(bits.Read(3));
            }
            bits.Align();
            return item;
        }
        item.FilledSockets = static_cast<int>(bits.Read(3));
        bits.Read(32); // unique id
        bits.Read(7);  // item level
        const quint32 quality = bits.Read(4);
        if (bits.Flag())
            bits.Read(3); // which picture
        if (bits.Flag())
            bits.Read(11); // class-specific data
        switch (quality) {
        case 1: // low quality
        case 3: // superior
            bits.Read(3);
            break;
        case 2: // normal
            break;
        case 4: // magic: prefix and suffix
            bits.Read(11);
            bits.Read(11);
            break;
        case 5: // set
        case 7: // unique
            bits.Read(12);
            break;
        case 6: // rare
        case 8: // crafted: two name parts, then up to three prefixes and three suffixes
            bits.Read(8);
            bits.Read(8);
            for (int affix = 0; affix < 6; ++affix) {
                if (bits.Flag())
                    bits.Read(11);
            }
            break;
        default:
            Refuse(SaveRefusal::Damaged, NoQuality);
        }
        if (runeWord)
            bits.Read(16);
        if (personalised)
            ReadName(bits);
        if (item.Kind->Tome)
            bits.Read(5);
        if (bits.Flag())
            bits.Skip(m_remastered ? 128 : 96);
        if (item.Kind->Armor)
            bits.Read(11); // defence
        if (item.Kind->Armor || item.Kind->Weapon) {
            if (bits.Read(8) != 0) // maximum durability, then the current one
                bits.Read(9);
        }
        if (m_version105) {
            if (bits.Flag())
                bits.Read(9); // quantity
        } else if (item.Kind->Stackable) {
            bits.Read(9);
        }
        if (socketed)
            bits.Read(4); // sockets
        const quint32 setMask = quality == 5 ? bits.Read(5) : 0;
        const int lists = 1 + std::popcount(setMask) + (runeWord ? 1 : 0);
        for (int list = 0; list < lists; ++list)
            ReadProperties(bits);
        if (m_version105 && bits.Flag())
            bits.Read(8);
        bits.Align();
        return item;
    }

    // The four characters of an item code: 8 bits each in the classic game, Huffman-coded in
    // the remastered edition.
    quint32 ReadCode(BitReader &bits)
    {
        QByteArray code(4, ' ');
        for (qsizetype i = 0; i < 4; ++i) {
            if (!m_remastered) {
                code[i] = static_cast<char>(bits.Read(8));
                continue;
            }
            const HuffmanTree &tree = ItemCodeTree();
            int node = 0;
            for (int depth = 0;; ++depth) {
                const std::size_t side = bits.Read(1);
                node = tree.Nodes[static_cast<std::size_t>(node)].Child[side];
                if (node < 0 || depth >= tree.Depth)
                    Refuse(SaveRefusal::UnknownItem, QString::fromLatin1(code.left(i)) + u'?');
                if (tree.Nodes[static_cast<std::size_t>(node)].Leaf != 0)
                    break;
            }
            code[i] = tree.Nodes[static_cast<std::size_t>(node)].Leaf;
        }
        // Only the characters of item codes: anything else is no code of the tables.
        for (const char c : code) {
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '))
                Refuse(SaveRefusal::UnknownItem, QString::fromLatin1(code.toHex(' ')));
        }
        return SaveItemCode(code);
    }

    // A name to its 0: 7-bit characters, 8-bit from version 98 on.
    void ReadName(BitReader &bits)
    {
        const int width = m_version >= 98 ? 8 : 7;
        for (int length = 0; bits.Read(width) != 0; ++length) {
            if (length >= 16)
                Refuse(SaveRefusal::Damaged, NameTooLong);
        }
    }

    // A property list: a stat's number, its parameter and value, to the number 0x1FF. Some
    // stats are followed by others stored without their own number.
    void ReadProperties(BitReader &bits)
    {
        for (;;) {
            const quint32 id = bits.Read(9);
            if (id == 0x1FF)
                return;
            SkipStat(bits, id);
            const auto followers = [&](std::initializer_list<quint32> ids) {
                for (const quint32 follower : ids)
                    SkipStat(bits, follower);
            };
            switch (id) {
            case 17: // enhanced maximum damage, then minimum
                followers({18});
                break;
            case 48: // fire, lightning, magic, cold and poison damage: minimum, then the rest
                followers({49});
                break;
            case 50:
                followers({51});
                break;
            case 52:
                followers({53});
                break;
            case 54:
                followers({55, 56});
                break;
            case 57:
                followers({58, 59});
                break;
            default:
                break;
            }
        }
    }

    void SkipStat(BitReader &bits, quint32 id)
    {
        const SaveStatWidths &widths = m_tables.Stats[id];
        if (widths.ValueBits == 0)
            Refuse(SaveRefusal::UnknownProperty, QString::number(id));
        bits.Skip(widths.ParamBits + widths.ValueBits);
    }

    // A rune or gem at the top of a counted list: where it lies, and how many it is.
    void Count(const ItemFacts &item, const ListPlace &place)
    {
        if (!item.Kind || (item.Kind->Rune == 0 && item.Kind->Gem < 0))
            return;
        const bool stored =
            item.Location == 0 && (item.Panel == 1 || item.Panel == 4 || item.Panel == 5);
        const bool onCursor = item.Location == 4;
        std::optional<SavePlace> where;
        if (place.By == ListPlace::Owner::Player) {
            if (onCursor)
                where = SavePlace{SavePlaceKind::Cursor, 0};
            else if (stored)
                where = SavePlace{item.Panel == 1   ? SavePlaceKind::Inventory
                                  : item.Panel == 4 ? SavePlaceKind::Cube
                                                    : SavePlaceKind::Stash,
                                  0};
        } else if (place.By == ListPlace::Owner::Stash && (stored || onCursor)) {
            where = place.Where;
        }
        if (!where)
            return;
        const int count = place.Materials && item.Count >= 0 ? item.Count : 1;
        if (count == 0)
            return;
        if (item.Kind->Rune != 0)
            m_runes[{item.Kind->Rune, *where}] += count;
        else
            m_gems[{item.Kind->Gem, *where}] += count;
    }

    int m_version;
    bool m_remastered;
    bool m_version105;
    const SaveTables &m_tables;
    std::map<std::pair<int, SavePlace>, int> m_runes;
    std::map<std::pair<int, SavePlace>, int> m_gems;
};

// The tables of a save version, or nothing for a version the program does not read.
std::optional<SaveTableSet> TablesOf(quint32 version)
{
    switch (version) {
    case 96:
        return SaveTableSet::Classic114;
    case 97:
    case 98:
        return SaveTableSet::Resurrected24;
    case 99:
        return SaveTableSet::Resurrected27;
    case 105:
        return SaveTableSet::Resurrected2026;
    default:
        return std::nullopt;
    }
}

// Refuses a version the program does not read, naming the patch of an old one.
const SaveTables &TablesOrRefuse(quint32 version)
{
    const std::optional<SaveTableSet> set = TablesOf(version);
    if (!set) {
        if (version > 96)
            Refuse(SaveRefusal::NewerVersion);
        const QString patch = version == 71   ? u"1.00 to 1.06"_s
                              : version == 87 ? u"1.07"_s
                              : version == 89 ? u"1.08"_s
                              : version == 92 ? u"1.09"_s
                                              : QString();
        Refuse(SaveRefusal::OlderVersion, patch);
    }
    const SaveTables &tables = BuiltInSaveTables(*set);
    if (!tables.Error.isEmpty())
        Refuse(SaveRefusal::BrokenTable, tables.Error);
    return tables;
}

QString NameAt(const QByteArray &bytes, qsizetype at)
{
    const QByteArray field = bytes.mid(at, 16);
    const qsizetype end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

void ReadCharacter(const QByteArray &bytes, SaveFile &file)
{
    const quint32 version = Le32(bytes, 4);
    const SaveTables &tables = TablesOrRefuse(version);
    const quint32 recorded = Le32(bytes, 8);
    if (recorded > quint32(bytes.size()))
        Refuse(SaveRefusal::CutShort);
    if (recorded < quint32(bytes.size()))
        Refuse(SaveRefusal::Damaged, LongerThanRecorded);
    // Version 105 dropped the old name field: the fields after it moved 16 bytes down.
    const bool version105 = version >= 105;
    const qsizetype statsAt = version105 ? 833 : 765;
    if (bytes.size() < statsAt)
        Refuse(SaveRefusal::CutShort);
    if (SaveChecksum(bytes) != Le32(bytes, 12))
        Refuse(SaveRefusal::Checksum);

    file.Kind = SaveFileKind::Character;
    file.Version = static_cast<int>(version);
    file.Edition = version >= 97 ? SaveEdition::Resurrected : SaveEdition::Classic;
    const qsizetype moved = version105 ? 16 : 0;
    const quint8 status = quint8(bytes[36 - moved]);
    file.Hardcore = (status >> 2) & 1;
    const bool expansion = ((status >> 5) & 1) || version105;
    static const std::array<QString, 8> classes = {u"Amazon"_s,   u"Sorceress"_s, u"Necromancer"_s,
                                                   u"Paladin"_s,  u"Barbarian"_s, u"Druid"_s,
                                                   u"Assassin"_s, u"Warlock"_s};
    const int classNumber = quint8(bytes[40 - moved]);
    if (classNumber > (version105 ? 7 : 6))
        Refuse(SaveRefusal::Damaged, NoClass);
    file.ClassName = classes[static_cast<std::size_t>(classNumber)];
    file.Level = quint8(bytes[43 - moved]);
    file.Name = NameAt(bytes, version105 ? 299 : version >= 98 ? 267 : 20);
    const bool hasMercenary = Le32(bytes, 179 - moved) != 0;

    // A newly made character can be its header alone.
    if (bytes.size() == statsAt)
        return;
    Walker walker(static_cast<int>(version), tables);
    BitReader bits(bytes, statsAt, bytes.size());
    walker.ReadStats(bits);
    bits.Expect("if");
    bits.Skip(30 * 8); // the skills
    walker.ReadList(bits, {ListPlace::Owner::Player, {}, false});
    // The corpse: its equipment, never counted.
    bits.Expect("JM", CorpseList);
    const quint32 corpses = bits.Read(16);
    if (corpses > 1)
        Refuse(SaveRefusal::Damaged, CorpseList);
    for (quint32 corpse = 0; corpse < corpses; ++corpse) {
        bits.Skip(12 * 8);
        walker.ReadList(bits, {});
    }
    if (expansion) {
        bits.Expect("jf");
        if (hasMercenary)
            walker.ReadList(bits, {});
        bits.Expect("kf");
        const quint32 golem = bits.Read(8);
        if (golem > 1)
            Refuse(SaveRefusal::Damaged, SectionMissing);
        if (golem == 1)
            walker.ReadItemWithSockets(bits, {});
        // Some 2026 characters end with these six bytes, others not.
        if (version105 && bits.Sees(QByteArrayView("\x01\x00lf\x00\x00", 6)))
            bits.Skip(6 * 8);
    }
    bits.Align();
    if (!bits.AtEnd())
        Refuse(SaveRefusal::Damaged, ItemsDoNotEnd);
    walker.Finish(file);
}

// The remastered shared stash: sections to the end of the file, each a 64-byte header and a list.
void ReadSharedStash(const QByteArray &bytes, SaveFile &file)
{
    file.Kind = SaveFileKind::SharedStash;
    file.Edition = SaveEdition::Resurrected;
    std::optional<Walker> walker;
    int tab = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        if (bytes.size() - at < 64)
            Refuse(SaveRefusal::CutShort);
        if (Le32(bytes, at) != 0xAA55AA55)
            Refuse(SaveRefusal::Damaged, SectionMissing);
        const quint32 format = Le32(bytes, at + 4);
        const quint32 version = Le32(bytes, at + 8);
        const quint32 length = Le32(bytes, at + 16);
        if (!walker) {
            if (version < 97)
                Refuse(SaveRefusal::NotASaveFile);
            if (format > 2)
                Refuse(SaveRefusal::NewerVersion);
            walker.emplace(static_cast<int>(version), TablesOrRefuse(version));
            file.Version = static_cast<int>(version);
        } else if (int(version) != file.Version) {
            Refuse(SaveRefusal::Damaged, SectionMissing);
        }
        if (length < 64)
            Refuse(SaveRefusal::Damaged, SectionLength);
        if (length > quint32(bytes.size() - at))
            Refuse(SaveRefusal::CutShort);
        const qsizetype end = at + qsizetype(length);
        // The 2026 files say what a section is: a tab, the materials, or the chronicle.
        const quint8 kind = version >= 105 ? quint8(bytes[at + 20]) : 0;
        if (kind > 2)
            Refuse(SaveRefusal::NewerVersion);
        if (kind == 2) {
            // The chronicle holds no items.
            if (length < 68 || Le32(bytes, at + 64) != 0xC0EAEDC0)
                Refuse(SaveRefusal::Damaged, SectionMissing);
            at = end;
            continue;
        }
        ListPlace place{ListPlace::Owner::Stash, {SavePlaceKind::Materials, 0}, kind == 1};
        if (kind == 0)
            place.Where = {SavePlaceKind::SharedStashTab, ++tab};
        BitReader bits(bytes, at + 64, end);
        walker->ReadList(bits, place);
        bits.Align();
        if (!bits.AtEnd())
            Refuse(SaveRefusal::Damaged, ItemsDoNotEnd);
        at = end;
    }
    if (walker)
        walker->Finish(file);
}

// PlugY's pages: "ST", perhaps 32 bits of flags, a name to its 0, a list of classic items.
void ReadPlugYPages(const QByteArray &bytes, qsizetype at, SaveFile &file, SavePlaceKind page)
{
    file.Edition = SaveEdition::Classic;
    const quint32 pages = Le32(bytes, at);
    at += 4;
    Walker walker(96, TablesOrRefuse(96));
    for (quint32 number = 1; number <= pages; ++number) {
        if (bytes.size() - at < 2)
            Refuse(SaveRefusal::CutShort);
        if (bytes[at] != 'S' || bytes[at + 1] != 'T')
            Refuse(SaveRefusal::Damaged, SectionMissing);
        at += 2;
        // Later PlugY versions put 32 bits of flags first: they are there unless the two bytes
        // after the next 0 start the list. The flags and a name of at most 20 characters end
        // within 25 bytes: nothing further is searched.
        const auto zeroFrom = [&bytes](qsizetype from, qsizetype within) {
            const QByteArrayView rest = QByteArrayView(bytes).sliced(std::min(from, bytes.size()));
            const qsizetype zero = rest.first(std::min(within, rest.size())).indexOf('\0');
            if (zero < 0)
                Refuse(rest.size() < within ? SaveRefusal::CutShort : SaveRefusal::Damaged,
                       NameTooLong);
            return from + zero;
        };
        const qsizetype zero = zeroFrom(at, 25);
        if (QByteArrayView(bytes).sliced(zero + 1).first(
                std::min<qsizetype>(2, bytes.size() - zero - 1)) != "JM")
            at += 4;
        // The page's name, at most 20 characters.
        const qsizetype nameEnd = zeroFrom(at, 21);
        BitReader bits(bytes, nameEnd + 1, bytes.size());
        walker.ReadList(bits, {ListPlace::Owner::Stash, {page, static_cast<int>(number)}, false});
        bits.Align();
        at = bits.Byte();
    }
    if (at != bytes.size())
        Refuse(SaveRefusal::Damaged, ItemsDoNotEnd);
    walker.Finish(file);
}

void ReadBytes(const QByteArray &bytes, const QString &fileName, SaveFile &file)
{
    const QByteArrayView start(bytes);
    if (start.startsWith("\x55\xAA\x55\xAA")) {
        // A character file has its version here; a shared stash section its format, 0 to 2.
        if (Le32(bytes, 4) < 16) {
            ReadSharedStash(bytes, file);
            file.Hardcore = fileName.contains(u"HardCore"_s, Qt::CaseInsensitive);
        } else {
            ReadCharacter(bytes, file);
        }
    } else if (start.startsWith(QByteArrayView("SSS\0", 4))) {
        file.Kind = SaveFileKind::PlugYSharedStash;
        file.Hardcore = fileName.contains(u"_HC_"_s, Qt::CaseInsensitive);
        if (bytes.size() < 6)
            Refuse(SaveRefusal::CutShort);
        const QByteArrayView version = start.sliced(4, 2);
        if (version != "01" && version != "02")
            Refuse(SaveRefusal::NewerVersion);
        // Version 02 keeps the shared gold before the pages.
        ReadPlugYPages(bytes, version == "02" ? 10 : 6, file, SavePlaceKind::PlugYSharedPage);
    } else if (start.startsWith("CSTM01")) {
        file.Kind = SaveFileKind::PlugYPersonalStash;
        file.Name = QFileInfo(fileName).completeBaseName();
        ReadPlugYPages(bytes, 10, file, SavePlaceKind::PlugYPersonalPage);
    } else if (start.startsWith("D2X")) {
        Refuse(SaveRefusal::OtherTool);
    } else if (start.startsWith("JM")) {
        Refuse(SaveRefusal::SingleItem);
    } else {
        Refuse(SaveRefusal::NotASaveFile);
    }
}

} // namespace

QString SavePlaceText(SavePlace place)
{
    switch (place.Kind) {
    case SavePlaceKind::Inventory:
        return u"inventory"_s;
    case SavePlaceKind::Cube:
        return u"cube"_s;
    case SavePlaceKind::Stash:
        return u"stash"_s;
    case SavePlaceKind::Cursor:
        return u"cursor"_s;
    case SavePlaceKind::SharedStashTab:
        return u"shared stash tab %1"_s.arg(place.Number);
    case SavePlaceKind::Materials:
        return u"materials"_s;
    case SavePlaceKind::PlugYSharedPage:
        return u"shared stash page %1"_s.arg(place.Number);
    case SavePlaceKind::PlugYPersonalPage:
        return u"personal stash page %1"_s.arg(place.Number);
    }
    return {};
}

bool MayBeBeingWritten(SaveRefusal refusal)
{
    return refusal == SaveRefusal::Checksum || refusal == SaveRefusal::CutShort;
}

int SaveFile::RuneTotal() const
{
    int total = 0;
    for (const int count : Runes)
        total += count;
    return total;
}

QString SaveRefusalText(SaveRefusal refusal, const QString &detail)
{
    const auto with = [&detail](const QString &plain, const QString &detailed) {
        return detail.isEmpty() ? plain : detailed.arg(detail);
    };
    switch (refusal) {
    case SaveRefusal::None:
        return {};
    case SaveRefusal::Missing:
        return u"No such file."_s;
    case SaveRefusal::NotAFile:
        return u"Not a file: a folder, a device or a pipe."_s;
    case SaveRefusal::TooLarge:
        return u"Too large to be a save file of the game."_s;
    case SaveRefusal::Unreadable:
        return with(u"The file cannot be read."_s, u"The file cannot be read (%1)."_s);
    case SaveRefusal::NotASaveFile:
        return u"Not a save file of the game."_s;
    case SaveRefusal::OtherTool:
        return u"A stash file of another tool (ATMA or GoMule), not a save file the program "
               u"reads."_s;
    case SaveRefusal::SingleItem:
        return u"A single item exported on its own, not a save file the program reads."_s;
    case SaveRefusal::OlderVersion:
        return with(u"Saved by an older version of the game than the program reads."_s,
                    u"Saved by an older version of the game (%1) than the program reads."_s);
    case SaveRefusal::NewerVersion:
        return u"Saved by a newer version of the game than the program reads."_s;
    case SaveRefusal::CutShort:
        return u"The file is cut short."_s;
    case SaveRefusal::Checksum:
        return u"The file is being written or is damaged (its checksum does not match)."_s;
    case SaveRefusal::Damaged:
        return with(u"The file is damaged."_s, u"The file is damaged (%1)."_s);
    case SaveRefusal::UnknownItem:
        return u"An item the program does not know (code %1): the file may come from a mod or a "
               u"newer patch."_s.arg(detail);
    case SaveRefusal::UnknownProperty:
        return u"A property the program does not know (number %1): the file may come from a mod "
               u"or a newer patch."_s.arg(detail);
    case SaveRefusal::UnreadableItem:
        return u"An item the program cannot read in files of this version (%1)."_s.arg(detail);
    case SaveRefusal::BrokenTable:
        return u"The program's own table for this version is damaged (%1)."_s.arg(detail);
    }
    return {};
}

quint32 SaveChecksum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const quint32 byte = i >= 12 && i < 16 ? 0 : quint8(bytes[i]);
        sum = std::rotl(sum, 1) + byte;
    }
    return sum;
}

SaveFile ReadSave(const QByteArray &bytes, const QString &fileName)
{
    SaveFile file;
    try {
        ReadBytes(bytes, fileName, file);
    } catch (const Refused &refused) {
        const SaveFileKind kind = file.Kind;
        const bool hardcore = file.Hardcore;
        file = SaveFile{};
        file.Kind = kind;
        file.Hardcore = hardcore;
        file.Refusal = refused.Refusal;
        file.Reason = SaveRefusalText(refused.Refusal, refused.Detail);
    }
    return file;
}

SaveFile ReadSaveFile(const QString &path)
{
    const BoundedFile::Result read = BoundedFile::Read(path, SaveFileLimit);
    SaveRefusal refusal = SaveRefusal::None;
    switch (read.outcome) {
    case BoundedFile::Outcome::Read:
        return ReadSave(read.bytes, QFileInfo(path).fileName());
    case BoundedFile::Outcome::Missing:
        refusal = SaveRefusal::Missing;
        break;
    case BoundedFile::Outcome::NotAFile:
        refusal = SaveRefusal::NotAFile;
        break;
    case BoundedFile::Outcome::TooLarge:
        refusal = SaveRefusal::TooLarge;
        break;
    case BoundedFile::Outcome::Unreadable:
        refusal = SaveRefusal::Unreadable;
        break;
    }
    SaveFile file;
    file.Refusal = refusal;
    file.Reason = SaveRefusalText(refusal, read.reason);
    return file;
}
