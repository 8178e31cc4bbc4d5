// The form the pictures of the first frame are kept in besides their drawing: the very pixels a
// pixmap holds, uncompressed (written by tools/rawpicture). Shown straight from the program's
// memory, they cost no decoding at start-up.
#pragma once

#include <QtGlobal>

inline constexpr char RawPictureMagic[4] = {'P', 'I', 'X', '1'};

struct RawPictureHeader {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format; // a QImage::Format
};
