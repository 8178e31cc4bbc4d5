/*
 * Builds and patches save files for tests, bit by bit, with the least significant bit of each byte
 * first. BitWriter appends bits into a growing byte array. PutItem writes one item's fields in the
 * file's order, then the items in its sockets. PutList puts "JM" and a count before the items.
 * Build and StashSection assemble whole files or sections and write their size field last; Build
 * then sets the checksum, which must come after the size. GetBits, SetBits and the two Find
 * functions read and patch real files.
 */
#include "savebuilder.h"

#include "saves/modSaveFile.h"
#include "saves/modSaveTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace SaveBuilder {

namespace {

// The item codes' Huffman code as the format description gives it, bits in reading order.
const QHash<char, QString> &Huffman()
{
    // Built once on the first call and shared after that. A character missing from the table gives
    // an empty string through value(), so HuffmanBits leaves it out without any error.
    static const QHash<char, QString> codes = {
        {' ', u"10"_s},        {'0', u"11111011"_s}, {'1', u"1111100"_s},  {'2', u"001100"_s},
        {'3', u"1101101"_s},   {'4', u"11111010"_s}, {'5', u"00010110"_s}, {'6', u"1101111"_s},
        {'7', u"01111"_s},     {'8', u"000100"_s},   {'9', u"01110"_s},    {'a', u"11110"_s},
        {'b', u"0101"_s},      {'c', u"01000"_s},    {'d', u"110001"_s},   {'e', u"110000"_s},
        {'f', u"010011"_s},    {'g', u"11010"_s},    {'h', u"00011"_s},    {'i', u"1111110"_s},
        {'j', u"000101110"_s}, {'k', u"010010"_s},   {'l', u"11101"_s},    {'m', u"01101"_s},
        {'n', u"001101"_s},    {'o', u"1111111"_s},  {'p', u"11001"_s},    {'q', u"11011001"_s},
        {'r', u"11100"_s},     {'s', u"0010"_s},     {'t', u"01100"_s},    {'u', u"00001"_s},
        {'v', u"1101110"_s},   {'w', u"00000"_s},    {'x', u"00111"_s},    {'y', u"0001010"_s},
        {'z', u"11011000"_s},
    };
    return codes;
}

const SaveTables &TablesOf(int version)
{
    // The thresholds pick the table set: 105 and above give Resurrected2026, 99 to 104 give
    // Resurrected27, and anything lower gives Resurrected24. For example, version 100 gives
    // Resurrected27.
    return BuiltInSaveTables(version >= 105  ? SaveTableSet::Resurrected2026
                             : version >= 99 ? SaveTableSet::Resurrected27
                                             : SaveTableSet::Resurrected24);
}

} // namespace

QString DataPath(const QString &relative)
{
    return QStringLiteral(ENCYCLOPEDIA_SAVES_DATA) + u'/' + relative;
}

QByteArray ReadData(const QString &relative)
{
    QFile file(DataPath(relative));
    // This returns a value, so the QVERIFY macros cannot be used here, because they return from a
    // void function; qFatal ends the whole test run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no test file %s", qPrintable(relative));
    return file.readAll();
}

void WriteWhole(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // QSaveFile writes to a temporary file and only replaces the target on commit(), so the target
    // is never left half written.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.commit());
}

// Bit n is bit n & 7 of byte n >> 3. Each bit read goes to the next higher place of the value, so
// width is at most 32. For example, bit 10 with width 3 reads bits 2 to 4 of byte 1.
quint32 GetBits(const QByteArray &bytes, qint64 bit, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i, ++bit)
        value |= quint32((quint8(bytes[bit >> 3]) >> (bit & 7)) & 1) << i;
    return value;
}

void SetBits(QByteArray &bytes, qint64 bit, int width, quint32 value)
{
    // Each bit of the value is set or cleared one at a time, and the other bits of the same bytes
    // are kept.
    for (int i = 0; i < width; ++i, ++bit) {
        const char mask = char(1 << (bit & 7));
        if ((value >> i) & 1)
            bytes[bit >> 3] = char(bytes[bit >> 3] | mask);
        else
            bytes[bit >> 3] = char(bytes[bit >> 3] & ~mask);
    }
}

// Writes the value little-endian into four bytes that already exist; the array does not grow.
void SetLe32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// The result goes to offset 12, so callers must set every other byte first, including the size at
// offset 8.
void FixChecksum(QByteArray &bytes) { SetLe32(bytes, 12, SaveChecksum(bytes)); }

QString HuffmanBits(QByteArrayView code)
{
    QString bits;
    for (const char c : code)
        bits += Huffman().value(c);
    return bits;
}

qsizetype FindRemasteredItem(const QByteArray &bytes, QByteArrayView code, qsizetype from)
{
    const QString bits = HuffmanBits(code);
    // Tries every byte offset from `from`. The code's bits start 53 bits after the item's first
    // byte, which matches PutItem: 32 flag bits, then 3 + 3 + 4 + 4 + 4 + 3. The loop stops once
    // the code's bits would run past the end of the array.
    for (qsizetype at = from; (at * 8 + 53 + bits.size()) <= bytes.size() * 8; ++at) {
        bool same = true;
        for (qsizetype i = 0; same && i < bits.size(); ++i)
            same = GetBits(bytes, at * 8 + 53 + i, 1) == (bits[i] == u'1' ? 1u : 0u);
        if (same)
            return at;
    }
    return -1;
}

qsizetype FindClassicItem(const QByteArray &bytes, QByteArrayView code, qsizetype from)
{
    // Only offsets where "JM" appears are tried. The 108-bit bound is bit 76 plus four 8-bit
    // characters.
    for (qsizetype at = bytes.indexOf("JM", from); at >= 0 && at * 8 + 108 <= bytes.size() * 8;
         at = bytes.indexOf("JM", at + 1)) {
        bool same = true;
        for (qsizetype i = 0; same && i < code.size(); ++i)
            same = GetBits(bytes, at * 8 + 76 + 8 * i, 8) == quint32(quint8(code[i]));
        if (same)
            return at;
    }
    return -1;
}

Item Simple(const QByteArray &code, int location, int panel, int x, int y, std::optional<int> count)
{
    Item item;
    item.Code = code;
    item.Location = location;
    item.Panel = panel;
    item.X = x;
    item.Y = y;
    item.Count = count;
    return item;
}

Item Extended(const QByteArray &code, int location, int panel)
{
    // Same as a simple item at 0, 0 with no count; only the Simple flag is cleared.
    Item item = Simple(code, location, panel);
    item.Simple = false;
    return item;
}

void BitWriter::Put(quint64 value, int width)
{
    // A zero byte is added whenever a write reaches a new byte, so only the 1 bits need to be set.
    // After every call, m_bytes holds exactly the bytes that m_bit has reached.
    for (int i = 0; i < width; ++i, ++m_bit) {
        if ((m_bit & 7) == 0)
            m_bytes.append('\0');
        if ((value >> i) & 1)
            m_bytes[m_bit >> 3] = char(m_bytes[m_bit >> 3] | (1 << (m_bit & 7)));
    }
}

void BitWriter::PutBits(const QString &bits)
{
    for (const QChar bit : bits)
        Put(bit == u'1' ? 1 : 0, 1);
}

void BitWriter::PutBytes(QByteArrayView bytes)
{
    // Aligning first makes each byte land whole in one byte of the array.
    Align();
    for (const char byte : bytes)
        Put(quint8(byte), 8);
}

// Rounds up to the next multiple of 8: 13 becomes 16, and 16 stays 16. No byte is added here; the
// next Put adds it.
void BitWriter::Align() { m_bit = (m_bit + 7) & ~qint64(7); }

void PutItem(BitWriter &writer, const Item &item, int version)
{
    writer.Align();
    const SaveTables &tables = TablesOf(version);
    const SaveItemKind kind = tables.Items.value(SaveItemCode(item.Code));
    // Bit 4 is always set, bit 21 is set for a simple item, and bit 11 is set when the item has
    // sockets.
    quint32 flags = (1u << 4) | item.ExtraFlags;
    if (item.Simple)
        flags |= 1u << 21;
    if (item.Sockets > 0)
        flags |= 1u << 11;
    writer.Put(flags, 32);
    writer.Put(5, 3); // the item's version
    writer.Put(quint32(item.Location), 3);
    writer.Put(0, 4); // slot
    writer.Put(quint32(item.X), 4);
    writer.Put(quint32(item.Y), 4);
    writer.Put(quint32(item.Panel), 3);
    // The code gets a trailing blank, so "r01" is written as the bits of "r01 ".
    writer.PutBits(HuffmanBits(item.Code + ' '));
    if (item.Simple) {
        if (kind.Quest)
            writer.Put(0, 2);
        writer.Put(0, 1); // filled sockets
        // The count bit, and the 8-bit count after it, exist only from version 105 on.
        if (version >= 105) {
            writer.Put(item.Count ? 1 : 0, 1);
            if (item.Count)
                writer.Put(quint32(*item.Count), 8);
        }
        // Every item ends on a byte border, so the next item, or the list's end, starts on a whole
        // byte.
        writer.Align();
        return;
    }
    // The number of socketed items is a 3-bit field, so at most 7 can be stored.
    writer.Put(quint32(item.InSockets.size()), 3);
    writer.Put(0x12345678, 32); // unique id
    writer.Put(50, 7);          // item level
    writer.Put(2, 4);           // normal quality
    writer.Put(0, 1);           // no picture
    writer.Put(0, 1);           // no class data
    writer.Put(0, 1);           // no further data
    // Armour gets an 11-bit field holding 25; armour and weapons then both get two fields, of 8
    // and 9 bits.
    if (kind.Armor)
        writer.Put(25, 11);
    if (kind.Armor || kind.Weapon) {
        writer.Put(20, 8);
        writer.Put(17, 9);
    }
    if (version >= 105)
        writer.Put(0, 1); // no quantity
    else if (kind.Stackable)
        writer.Put(0, 9);
    if (item.Sockets > 0)
        writer.Put(quint32(item.Sockets), 4);
    // Some stats are followed by others, stored without their own number.
    static const QHash<int, QList<int>> followers = {{17, {18}}, {48, {49}},     {50, {51}},
                                                     {52, {53}}, {54, {55, 56}}, {57, {58, 59}}};
    for (const auto &[stat, value] : item.Properties) {
        writer.Put(quint32(stat), 9);
        // Only the first stat number is written, but every follower is written too, each with the
        // same value and its own widths. For example, stat 54 writes 9 bits for 54, then parameter
        // and value for 54, 55 and 56.
        for (const int written : QList<int>{stat} + followers.value(stat)) {
            const SaveStatWidths &widths = tables.Stats[static_cast<std::size_t>(written)];
            writer.Put(0, widths.ParamBits);
            writer.Put(value, widths.ValueBits);
        }
    }
    // Nine 1 bits end the property list.
    writer.Put(0x1FF, 9);
    if (version >= 105)
        writer.Put(0, 1); // no count
    writer.Align();
    // Socketed items come after their holder's own fields, each one written in full by a recursive
    // call.
    for (const Item &socketed : item.InSockets)
        PutItem(writer, socketed, version);
}

void PutList(BitWriter &writer, const QList<Item> &items, int version)
{
    writer.PutBytes("JM");
    writer.Put(quint32(items.size()), 16);
    for (const Item &item : items)
        PutItem(writer, item, version);
    writer.Align();
}

QByteArray Build(const Character105 &character)
{
    QByteArray header(833, '\0');
    SetLe32(header, 0, 0xAA55AA55);
    SetLe32(header, 4, 105);
    header[20] = char((character.Hardcore ? 1 << 2 : 0) | (character.Expansion ? 1 << 5 : 0));
    header[24] = char(character.Class);
    header[27] = char(character.Level);
    const QByteArray name = character.Name.toUtf8();
    header.replace(299, name.size(), name);
    header.replace(403, 4, "Woo!");
    BitWriter writer;
    writer.PutBytes(header);
    writer.PutBytes("gf");
    const SaveTables &tables = TablesOf(105);
    // Stat 0 is written with 30 and stat 12 with the level, each value taking that stat's
    // CharacterBits width.
    for (const auto &[stat, value] : {std::pair{0, 30u}, std::pair{12, quint32(character.Level)}}) {
        writer.Put(quint32(stat), 9);
        writer.Put(value, tables.Stats[static_cast<std::size_t>(stat)].CharacterBits);
    }
    writer.Put(0x1FF, 9);
    writer.PutBytes("if");
    writer.PutBytes(QByteArray(30, '\0'));
    PutList(writer, character.Items, 105);
    PutList(writer, {}, 105); // no corpse
    writer.PutBytes("jf");
    writer.PutBytes("kf");
    writer.PutBytes(QByteArrayView("\0", 1)); // no iron golem
    if (character.Tail)
        writer.PutBytes(QByteArrayView("\x01\x00lf\x00\x00", 6));
    QByteArray bytes = writer.Bytes();
    // The size is written only after the last byte is in place, and the checksum only after the
    // size, because the checksum is computed over the finished bytes.
    SetLe32(bytes, 8, quint32(bytes.size()));
    FixChecksum(bytes);
    return bytes;
}

QByteArray StashSection(int version, int kind, const QList<Item> &items)
{
    BitWriter writer;
    QByteArray header(64, '\0');
    SetLe32(header, 0, 0xAA55AA55);
    // The section's own version field is 2 from 105 on, 1 from 99 to 104, and 0 below; for
    // example, version 99 gives 1.
    SetLe32(header, 4, version >= 105 ? 2 : version >= 99 ? 1 : 0);
    SetLe32(header, 8, quint32(version));
    SetLe32(header, 12, 1000); // gold
    header[20] = char(kind);
    writer.PutBytes(header);
    // Kind 2 gets fixed bytes instead of an item list, so `items` is ignored for it.
    if (kind == 2)
        writer.PutBytes("\xC0\xED\xEA\xC0 the chronicle's own bytes");
    else
        PutList(writer, items, version);
    QByteArray bytes = writer.Bytes();
    // The size at offset 16 counts the whole section, header included; no checksum is set here.
    SetLe32(bytes, 16, quint32(bytes.size()));
    return bytes;
}

} // namespace SaveBuilder
