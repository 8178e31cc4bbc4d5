// The save-file reader on any bytes: it never reads outside them, never crashes or hangs, and a
// file it refuses counts nothing. Steam's libraryfolders.vdf reader on the same bytes.
#include "saves/modSaveCatalogue.h"
#include "saves/modSaveFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Not copied: a read past the input's end is a read past libFuzzer's buffer, which the
    // address sanitizer stops at.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The file's name only says a stash's hardcore and a personal stash's name.
    const SaveFile file = ReadSave(bytes, u"SharedStashHardCoreV2.d2i"_s);
    int lots = 0;
    for (const SaveLot &lot : file.RuneLots) {
        if (lot.What < 1 || lot.What > RuneCount || lot.Count <= 0)
            __builtin_trap();
        lots += lot.Count;
    }
    if (lots != file.RuneTotal() || (!file.IsRead() && (lots != 0 || file.Reason.isEmpty())))
        __builtin_trap();
    SteamLibraryFolders(bytes);
    return 0;
}
