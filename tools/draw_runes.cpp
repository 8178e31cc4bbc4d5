// The 33 rune stones: a grey stone on a black ground, the rune's own glyph cut into it. Each
// glyph is a few strokes between the points of a three by four grid on the stone's face.
#include "drawing.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

struct RuneGlyph {
    const char *name;    // the picture is runes/<name>.png
    const char *strokes; // "M0M3 M0R1": columns L, M, R and rows 0 to 3; "O" a ring
};

constexpr RuneGlyph kGlyphs[] = {
    {"el", "M0M3 M0R1"},
    {"eld", "M0M3 M0R1 M1R2"},
    {"tir", "M0M3 M0L1 M0R1"},
    {"nef", "L0L3 R0R3 L1R2"},
    {"eth", "M0M3 L1R1 L2R2"},
    {"ith", "L0R3 R0L3"},
    {"tal", "M1M3 L0M1 R0M1"},
    {"ral", "L0L3 L0R1 R1L2 L2R3"},
    {"ort", "M0M3 L0R0 L3R3"},
    {"thul", "L0L3 R0R3 L0R3"},
    {"amn", "L0L3 R0R3 L1R1"},
    {"sol", "R0L1 L1R2 R2L3"},
    {"shael", "M0M3 L1M2 R1M2"},
    {"dol", "L0L3 L0R1 R1R2 R2L3"},
    {"hel", "M0M3 L1R2 R1L2"},
    {"io", "M0M3 L3R3"},
    {"lum", "L0L3 L3R3"},
    {"ko", "M0M3 M1R0 M2R3"},
    {"fal", "M0M3 M0R0 M1R1"},
    {"lem", "L3L0 L0M1 M1R0 R0R3"},
    {"pul", "L0L3 L0R0 R0R1 R1L1"},
    {"um", "L0L3 L3R3 R3R0"},
    {"mal", "L0R0 R0L3 L3R3"},
    {"ist", "M0M3 L1R0 L3R2"},
    {"gul", "R0L0 L0L3 L3R3 R3R2 R2M2"},
    {"vex", "L0M3 M3R0"},
    {"ohm", "L3M0 M0R3 L2R2"},
    {"lo", "L0L3 R0R3 L0R0 L3R3"},
    {"sur", "L0R3 R0L3 M0M3"},
    {"ber", "L1M0 M0R1 R1M2 M2L1 M2M3"},
    {"jah", "L0L2 L2R1 R1R3"},
    {"cham", "M0M3 L0R1 L1R2 L2R3"},
    {"zod", "M0M3 O"},
};

constexpr double kSize = 28;

QPointF GridPoint(char column, char row)
{
    const double x = column == 'L' ? 9.0 : column == 'M' ? 14.0 : 19.0;
    const double y = 7.5 + (row - '0') * 13.0 / 3.0;
    return {x, y};
}

// The stone's outline: a rounded, slightly uneven pebble, the same for every run.
QPainterPath StoneOutline(int seed)
{
    QRandomGenerator rng(static_cast<quint32>(seed) * 7919u + 13u);
    constexpr int corners = 12;
    QPointF points[corners];
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * M_PI * i / corners;
        const double rx = 11.0 + rng.bounded(1.2);
        const double ry = 12.0 + rng.bounded(1.2);
        points[i] = QPointF(14 + rx * std::cos(angle), 14 + ry * std::sin(angle));
    }
    QPainterPath path;
    auto middle = [](QPointF a, QPointF b) { return (a + b) / 2; };
    path.moveTo(middle(points[corners - 1], points[0]));
    for (int i = 0; i < corners; ++i)
        path.quadTo(points[i], middle(points[i], points[(i + 1) % corners]));
    path.closeSubpath();
    return path;
}

QPainterPath GlyphPath(const char *strokes)
{
    QPainterPath path;
    for (const char *c = strokes; *c;) {
        if (*c == ' ') {
            ++c;
        } else if (*c == 'O') {
            path.addEllipse(QPointF(14, 14), 4.2, 4.2);
            ++c;
        } else {
            path.moveTo(GridPoint(c[0], c[1]));
            path.lineTo(GridPoint(c[2], c[3]));
            c += 4;
        }
    }
    return path;
}

void DrawRune(QPainter &p, int number, const char *strokes)
{
    p.fillRect(QRectF(0, 0, kSize, kSize), Qt::black);

    const QPainterPath stone = StoneOutline(number);
    QRadialGradient face(10, 9, 19);
    face.setColorAt(0, QColor(205, 205, 200));
    face.setColorAt(0.6, QColor(150, 150, 148));
    face.setColorAt(1, QColor(95, 95, 95));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(face);
    p.drawPath(stone);

    // A few pits in the stone.
    QRandomGenerator rng(static_cast<quint32>(number) * 104729u + 1u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const QPointF at(6 + rng.bounded(16.0), 6 + rng.bounded(16.0));
        p.setBrush(QColor(110, 110, 108, 140));
        p.drawEllipse(at, 0.6, 0.6);
    }

    // The glyph, cut in: a light edge below and to the right, the dark groove on top.
    const QPainterPath glyph = GlyphPath(strokes);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(225, 225, 220), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph.translated(0.7, 0.7));
    p.setPen(QPen(QColor(30, 30, 32), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
}

} // namespace

void RegisterRunes()
{
    int number = 0;
    for (const RuneGlyph &glyph : kGlyphs) {
        ++number;
        const char *strokes = glyph.strokes;
        Add(u"runes/"_s + QLatin1String(glyph.name), QSize(28, 28),
            [number, strokes](QPainter &p) { DrawRune(p, number, strokes); });
    }
}
