// Reading a whole file that the program does not control (the game's save files) without
// trusting it: only a regular file is read (a symbolic link to one is followed), never a FIFO, a
// device or a folder, and never more than a given number of bytes. Qt Core alone, so that the
// catalogues may read files through it.
//
// A stand-in with the interface of the project's bounded reader, until that one is merged: the
// merge replaces these two files with it.
#pragma once

#include <QByteArray>
#include <QString>

namespace BoundedFile {

enum class Outcome {
    Read,       // bytes holds the whole file
    Missing,    // nothing of that name
    NotAFile,   // a folder, a FIFO, a device, a socket, or a link that leads nowhere
    TooLarge,   // larger than the limit
    Unreadable, // the system refused to open or read it; reason says why
};

struct Result {
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    QString reason;
};

// Reads the file at path whole if it is a regular file of at most limit bytes, never waiting for
// a writer.
Result Read(const QString &path, qint64 limit);

} // namespace BoundedFile
