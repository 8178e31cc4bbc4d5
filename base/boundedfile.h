// Reading a whole file that the program does not control (the planner's saved state, the game's
// save files) without trusting it: only a regular file is read (a symbolic link to one is
// followed), never a FIFO, a device or a folder, and never more than a given number of bytes.
// Qt Core alone, so that the catalogues may read files through it.
#pragma once

#include <QByteArray>
#include <QString>

namespace BoundedFile {

enum class Outcome {
    Read,       // bytes holds the whole file
    Missing,    // nothing of that name (or a folder on its path is missing)
    NotAFile,   // a folder, a FIFO, a device, a socket, or a link that leads nowhere
    TooLarge,   // larger than the limit
    Unreadable, // the system refused to open or read it; reason says why
};

struct Result {
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    QString reason; // the system's own words, for NotAFile and Unreadable where it gave some
};

// Reads the file at path whole if it is a regular file of at most limit bytes. Never blocks:
// the file is opened without waiting for a writer, checked to be a regular file through the very
// handle that is then read (so a file swapped in between cannot be a FIFO after all), and read
// with at most limit + 1 bytes asked for, so a file that grows while it is read is still bounded.
Result Read(const QString &path, qint64 limit);

} // namespace BoundedFile
