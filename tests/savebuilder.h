// Save files built by the tests, bit by bit, from the described layout of the game's files (no
// real file of the 2026 tables, nor a remastered shared stash, is licensed for the project), and
// small changes to real files: bits set, an item's code replaced, the checksum made right again.
// Qt Core alone.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace SaveBuilder {

// Where the tests' copies of the real save files are.
QString DataPath(const QString &relative);
QByteArray ReadData(const QString &relative);

// Makes the file, and its folders, with the bytes, replacing it whole as the game replaces its
// save files; a failure of the test when that cannot be done.
void WriteWhole(const QString &path, const QByteArray &bytes);

// Bits of a file, least significant bit of each byte first.
quint32 GetBits(const QByteArray &bytes, qint64 bit, int width);
void SetBits(QByteArray &bytes, qint64 bit, int width, quint32 value);
void SetLe32(QByteArray &bytes, qsizetype at, quint32 value);

// Sets a character file's checksum to what its bytes give.
void FixChecksum(QByteArray &bytes);

// The bits of an item code's characters in the remastered edition's Huffman code, as a string
// of '0' and '1' in the order they are read: "r01 ".
QString HuffmanBits(QByteArrayView code);

// The first item of a remastered file whose code is the given one, found by its code bits at bit
// 53 of a byte border after `from`: the item's first byte, or -1.
qsizetype FindRemasteredItem(const QByteArray &bytes, QByteArrayView code, qsizetype from = 0);

// The same for a classic file: an item starting with "JM" whose code at bit 76 is the given one.
qsizetype FindClassicItem(const QByteArray &bytes, QByteArrayView code, qsizetype from = 0);

// An item to build for a remastered file.
struct Item {
    QByteArray Code;  // "r01", without the trailing blank
    int Location = 0; // 0 stored, 4 cursor, 6 in a socket
    int Panel = 1;    // 1 inventory, 4 cube, 5 stash
    int X = 0;
    int Y = 0;
    bool Simple = true;
    std::optional<int> Count; // 2026 files: the count bit set, with this count
    quint32 ExtraFlags = 0;   // more flag bits set (bit 28, bit 16 for an ear)
    // Extended items: normal quality, its sockets and what they hold, its properties (stat,
    // value; the stat's parameter 0) and an armour's defence and durability.
    int Sockets = 0;
    std::vector<Item> InSockets;
    QList<std::pair<int, quint32>> Properties;
};

// A simple item (runes and gems are), with a count in the 2026 files when given; an extended
// one (its fields set after).
Item Simple(const QByteArray &code, int location, int panel, int x = 0, int y = 0,
            std::optional<int> count = std::nullopt);
Item Extended(const QByteArray &code, int location, int panel);

// A writer of bits in the files' order.
class BitWriter {
public:
    void Put(quint64 value, int width);
    void PutBits(const QString &bits);   // '0' and '1' in order
    void PutBytes(QByteArrayView bytes); // on a byte border
    void Align();
    const QByteArray &Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    qint64 m_bit = 0;
};

// One item (with the items in its sockets) of the given save version (97 to 105).
void PutItem(BitWriter &writer, const Item &item, int version);

// "JM", the number of items, the items.
void PutList(BitWriter &writer, const QList<Item> &items, int version);

// A character file of save version 105: the header (with the name, class, level and hardcore
// bit at their places in 105), a few stats, the skills, the player's items, no corpse, no
// mercenary's items, no golem; with the six bytes some 2026 files end with when `tail`.
struct Character105 {
    QString Name = QString::fromLatin1("Builtone");
    int Class = 7;
    int Level = 42;
    bool Hardcore = false;
    bool Expansion = false; // the bit is unreliable in 105: the reader reads jf and kf anyway
    bool Tail = true;
    QList<Item> Items;
};
QByteArray Build(const Character105 &character);

// One section of a remastered shared stash: the 64-byte header and a list of items. Kind (2026
// files only): 0 a tab, 1 materials, 2 the chronicle (no list, its own mark and bytes).
QByteArray StashSection(int version, int kind, const QList<Item> &items);

} // namespace SaveBuilder
