// Draws every picture of the program into the assets folder, at its design size and at twice
// that size ("@2x") for high-density screens. All drawings are our own, made with QPainter
// from shapes and fixed random seeds, so the output is the same on every run.
//
//   drawassets <assets-folder>

#include "drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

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

namespace {

bool Render(const Drawing &drawing, const QDir &root, int scale)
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
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString file = root.filePath(drawing.path + suffix + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(file).path());
    return image.save(file, "PNG", 9);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawassets <assets-folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    RegisterFront();
    RegisterRunes();
    RegisterInfo();
    RegisterGems();
    RegisterMercs();
    RegisterItems();
    for (const Drawing &drawing : Drawings()) {
        for (int scale : {1, 2}) {
            if (!Render(drawing, root, scale)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(drawing.path));
                return 1;
            }
        }
    }
    std::printf("%zu pictures drawn\n", Drawings().size());
    return 0;
}
