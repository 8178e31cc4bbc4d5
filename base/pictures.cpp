#include "base/pictures.h"

#include <QFile>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

QPixmap Picture(const QString &name, qreal ratio)
{
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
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
