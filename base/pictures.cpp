#include "base/pictures.h"

#include "base/rawpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// The picture's pixels when the program keeps them uncompressed (the first frame's), else null.
// The pixmap shows them from the program's memory as they are: nothing is decoded or copied.
QPixmap RawPicture(const QString &name)
{
    const QResource raw(u":/raw/"_s + name + u".pixels"_s);
    RawPictureHeader header{};
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
        raw.size() < qint64(sizeof header))
        return {};
    std::memcpy(&header, raw.data(), sizeof header);
    const qint64 size = qint64(header.bytesPerLine) * header.height;
    if (std::memcmp(header.magic, RawPictureMagic, sizeof header.magic) != 0 ||
        raw.size() != qint64(sizeof header) + size)
        return {};
    const QImage pixels(raw.data() + sizeof header, int(header.width), int(header.height),
                        qsizetype(header.bytesPerLine), QImage::Format(header.format));
    return QPixmap::fromImage(pixels);
}

} // namespace

QPixmap Picture(const QString &name, qreal ratio)
{
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio <= 1.0) {
        if (QPixmap raw = RawPicture(name); !raw.isNull())
            return raw;
    }
    const QString file = u":/"_s + name;
    // Every picture is also drawn at twice its size ("name@2x.png"), for high-density screens.
    // Read by that name it has a device pixel ratio of 2: it keeps the plain picture's logical
    // size and is shown sharp.
    if (ratio > 1.0) {
        QString twice = file;
        twice.insert(file.lastIndexOf(u'.'), u"@2x"_s);
        if (QFile::exists(twice))
            return QPixmap(twice);
    }
    QPixmap picture(file);
    if (picture.isNull())
        qWarning("no picture %s", qPrintable(name));
    return picture;
}

QIcon BookIcon()
{
    QIcon icon;
    icon.addPixmap(Picture(u"icons/book32.png"_s));
    icon.addPixmap(Picture(u"icons/book16.png"_s));
    return icon;
}
