// Draws every picture of the program into the assets folder, at its design size and at twice
// that size ("@2x") for high-density screens. All drawings are our own, made with QPainter
// from shapes and fixed random seeds, so the output is the same on every run.
//
//   drawassets <assets-folder> [<hicolor-folder>]
//
// Given a second folder, it also draws the program's icon for the desktop there, in the layout
// of the hicolor icon theme: <N>x<N>/apps/<name>.png at the theme's usual sizes, and the same
// at twice the size in <N>x<N>@2/apps/ for high-density screens.

#include "drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

std::vector<Drawing> &Drawings()
{
    static std::vector<Drawing> drawings;
    return drawings;
}

void Add(const QString &path, QSize size, std::function<void(QPainter &)> draw)
{
    Drawings().push_back({path, size, std::move(draw)});
}

void AddIcon(const QString &path, std::function<void(QPainter &, double)> draw)
{
    for (int s : {32, 16})
        Add(path + QString::number(s), QSize(s, s), [draw, s](QPainter &p) { draw(p, s); });
}

QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QFont LetteringFont(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

namespace {

// The icon theme finds the program's icon under the name of its desktop entry.
const QString kDesktopIconName = u"org.tervalo.encyclopedia"_s;

bool Render(const Drawing &drawing, int scale, const QString &file)
{
    QImage image(drawing.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        drawing.draw(painter);
    }
    QDir().mkpath(QFileInfo(file).path());
    if (image.save(file, "PNG", 9))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return false;
}

bool DrawPictures(const QDir &root)
{
    for (const Drawing &drawing : Drawings()) {
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : u"@%1x"_s.arg(scale);
            if (!Render(drawing, scale, root.filePath(drawing.path + suffix + u".png"_s)))
                return false;
        }
    }
    std::printf("%zu pictures drawn\n", Drawings().size());
    return true;
}

bool DrawDesktopIcons(const QDir &hicolor)
{
    const std::vector<int> sides{16, 22, 24, 32, 48, 64, 128, 256};
    for (int side : sides) {
        const Drawing icon{kDesktopIconName, QSize(side, side),
                           [side](QPainter &p) { DrawBookIcon(p, side); }};
        for (int scale : {1, 2}) {
            const QString folder =
                u"%1x%1%2/apps"_s.arg(side).arg(scale == 1 ? QString() : u"@2"_s);
            if (!Render(icon, scale,
                        hicolor.filePath(folder + QLatin1Char('/') + icon.path + u".png"_s)))
                return false;
        }
    }
    std::printf("%zu desktop icons drawn\n", sides.size() * 2);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: drawassets <assets-folder> [<hicolor-folder>]\n");
        return 2;
    }
    RegisterFront();
    RegisterRunes();
    RegisterInfo();
    RegisterGems();
    RegisterMercs();
    RegisterItems();
    RegisterPlanner();
    if (!DrawPictures(QDir(QString::fromLocal8Bit(argv[1]))))
        return 1;
    if (argc == 3 && !DrawDesktopIcons(QDir(QString::fromLocal8Bit(argv[2]))))
        return 1;
    return 0;
}
