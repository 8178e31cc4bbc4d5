// Turns a picture into the very pixels a pixmap holds, uncompressed: the form the program keeps
// the pictures of its first frame in, so that showing them costs no decoding.
//
//   rawpicture <picture> <pixels>
//
// The output is a small header (base/pictures.h, RawPictureHeader) followed by the rows.
#include "base/rawpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture <picture> <pixels>\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    // What the toolkit keeps of the picture once it is a pixmap: its pixel format, opaque
    // pictures as such, the alpha premultiplied.
    const QImage pixels = QPixmap::fromImage(picture).toImage();
    RawPictureHeader header{};
    std::memcpy(header.magic, RawPictureMagic, sizeof header.magic);
    header.width = quint32(pixels.width());
    header.height = quint32(pixels.height());
    header.bytesPerLine = quint32(pixels.bytesPerLine());
    header.format = quint32(pixels.format());

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char *>(&header), sizeof header) != sizeof header ||
        out.write(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes()) !=
            pixels.sizeInBytes()) {
        std::fprintf(stderr, "rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
