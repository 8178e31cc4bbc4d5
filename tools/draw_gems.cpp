// The gem board: six columns of gem kinds (amethyst, diamond, emerald, ruby, sapphire, topaz) in
// five grades from chipped to perfect, and a last row of five skulls beside an empty tile.
//
// The gem window stretches the 175-pixel board over 4305 twips (287 pixels) and lays its cells
// on a 48-pixel step from the board's corner. The tiles are drawn on that same step, scaled
// back to the board's size, so each drawing sits centred under its cell.
#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kBoard = 175.0;   // the board's side in pixels
constexpr double kShown = 287.0;   // its side as the window shows it
constexpr double kCellStep = 48.0; // the window's cell step, in shown pixels
constexpr double kScale = kBoard / kShown;
constexpr int kTiles = 6;

// The edge between tile columns (or rows) c - 1 and c, on whole pixels of the board.
double TileEdge(int c)
{
    if (c >= kTiles)
        return kBoard;
    return std::round(c * kCellStep * kScale);
}

// Where the middle of cell c (0-based) falls on the board.
double CellCentre(int c) { return (c * kCellStep + (kCellStep + 1) / 2) * kScale; }

struct GemColours {
    QColor light, base, dark;
};

// Amethyst, diamond, emerald, ruby, sapphire, topaz.
const GemColours kKinds[kTiles] = {
    {QColor(226, 170, 255), QColor(150, 62, 205), QColor(70, 20, 110)},
    {QColor(255, 255, 255), QColor(214, 220, 232), QColor(120, 130, 150)},
    {QColor(160, 255, 170), QColor(30, 175, 70), QColor(8, 80, 30)},
    {QColor(255, 160, 160), QColor(210, 25, 40), QColor(100, 6, 14)},
    {QColor(160, 190, 255), QColor(40, 84, 225), QColor(12, 28, 110)},
    {QColor(255, 245, 170), QColor(240, 196, 30), QColor(135, 90, 0)},
};

void DrawTile(QPainter &p, const QRectF &tile, bool empty)
{
    // Grey bevel: light on the top and left, dark on the bottom and right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 104));
    p.drawRect(tile);
    QPainterPath light;
    light.moveTo(tile.bottomLeft());
    light.lineTo(tile.topLeft());
    light.lineTo(tile.topRight());
    light.lineTo(tile.topRight() + QPointF(-2.5, 2.5));
    light.lineTo(tile.topLeft() + QPointF(2.5, 2.5));
    light.lineTo(tile.bottomLeft() + QPointF(2.5, -2.5));
    light.closeSubpath();
    p.setBrush(QColor(186, 186, 194));
    p.drawPath(light);
    QPainterPath dark;
    dark.moveTo(tile.bottomLeft());
    dark.lineTo(tile.bottomRight());
    dark.lineTo(tile.topRight());
    dark.lineTo(tile.topRight() + QPointF(-2.5, 2.5));
    dark.lineTo(tile.bottomRight() + QPointF(-2.5, -2.5));
    dark.lineTo(tile.bottomLeft() + QPointF(2.5, -2.5));
    dark.closeSubpath();
    p.setBrush(QColor(62, 62, 70));
    p.drawPath(dark);

    const QRectF inside = tile.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient blue(inside.topLeft(), inside.bottomRight());
    if (empty) {
        blue.setColorAt(0, QColor(10, 12, 28));
        blue.setColorAt(1, QColor(4, 5, 14));
    } else {
        blue.setColorAt(0, QColor(28, 38, 92));
        blue.setColorAt(1, QColor(12, 18, 54));
    }
    p.setBrush(blue);
    p.drawRect(inside);
}

QPen Outline(const GemColours &k) { return QPen(k.dark.darker(160), 0.7); }

void Sparkle(QPainter &p, QPointF at, double r)
{
    p.setPen(QPen(QColor(255, 255, 255, 230), 0.6));
    p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
    p.drawLine(at - QPointF(0, r), at + QPointF(0, r));
}

// A rough broken stone: an irregular outline, one light and one dark face.
void DrawChipped(QPainter &p, QPointF c, const GemColours &k, QRandomGenerator &rng)
{
    QPolygonF stone;
    const int points = 7;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * (i + rng.bounded(0.4)) / points;
        const double r = 3.6 + rng.bounded(2.0);
        stone << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(Outline(k));
    p.setBrush(k.base);
    p.drawPolygon(stone);
    p.setPen(Qt::NoPen);
    p.setBrush(k.light);
    p.drawPolygon(QPolygonF{stone[3], stone[4], stone[5], c});
    p.setBrush(k.dark);
    p.drawPolygon(QPolygonF{stone[0], stone[1], c});
}

// A flawed stone: larger and more even than a chip, with facets and a dark flaw across it.
void DrawFlawed(QPainter &p, QPointF c, const GemColours &k, QRandomGenerator &rng)
{
    QPolygonF stone;
    const int points = 8;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / points + rng.bounded(0.25);
        const double r = 5.6 + rng.bounded(1.0);
        stone << c + QPointF(r * std::cos(a), r * 0.9 * std::sin(a));
    }
    p.setPen(Outline(k));
    p.setBrush(k.base);
    p.drawPolygon(stone);
    p.setPen(Qt::NoPen);
    p.setBrush(k.light);
    p.drawPolygon(QPolygonF{stone[4], stone[5], stone[6], c + QPointF(-0.5, -0.5)});
    p.setBrush(Mix(k.base, k.dark, 0.6));
    p.drawPolygon(QPolygonF{stone[0], stone[1], stone[2], c + QPointF(0.5, 0.5)});
    // The flaw.
    p.setPen(QPen(k.dark.darker(180), 0.7));
    QPainterPath flaw;
    flaw.moveTo(c + QPointF(-4, 2.5));
    flaw.lineTo(c + QPointF(-1, 0.5));
    flaw.lineTo(c + QPointF(0.5, 2));
    flaw.lineTo(c + QPointF(3.5, -1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flaw);
}

// A square cut: a square table framed by four faces, lit from the top left.
void DrawSquare(QPainter &p, QPointF c, const GemColours &k)
{
    const double o = 7.5, t = 3.8;
    const QPointF A = c + QPointF(-o, -o), B = c + QPointF(o, -o), C = c + QPointF(o, o),
                  D = c + QPointF(-o, o);
    const QPointF a = c + QPointF(-t, -t), b = c + QPointF(t, -t), cc = c + QPointF(t, t),
                  d = c + QPointF(-t, t);
    p.setPen(Qt::NoPen);
    p.setBrush(k.light);
    p.drawPolygon(QPolygonF{A, B, b, a});
    p.setBrush(Mix(k.light, k.base, 0.5));
    p.drawPolygon(QPolygonF{A, a, d, D});
    p.setBrush(Mix(k.base, k.dark, 0.45));
    p.drawPolygon(QPolygonF{B, C, cc, b});
    p.setBrush(k.dark);
    p.drawPolygon(QPolygonF{D, d, cc, C});
    QLinearGradient table(a, cc);
    table.setColorAt(0, Mix(k.base, k.light, 0.35));
    table.setColorAt(1, k.base);
    p.setBrush(table);
    p.drawPolygon(QPolygonF{a, b, cc, d});
    p.setPen(Outline(k));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF{A, B, C, D});
    Sparkle(p, a + QPointF(1.2, 1.2), 1.6);
}

// A round brilliant: a circle of faces around an octagonal table.
void DrawRound(QPainter &p, QPointF c, const GemColours &k)
{
    const double r = 9.0, t = 4.6;
    QRadialGradient body(c + QPointF(-3, -3), r * 1.6);
    body.setColorAt(0, k.light);
    body.setColorAt(0.45, k.base);
    body.setColorAt(1, k.dark);
    p.setPen(Outline(k));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QPolygonF table;
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        table << c + QPointF(t * std::cos(a), t * std::sin(a));
    }
    p.setPen(QPen(Mix(k.dark, k.base, 0.4), 0.5));
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        p.drawLine(table[i], c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    QLinearGradient top(c + QPointF(-t, -t), c + QPointF(t, t));
    top.setColorAt(0, Mix(k.light, Qt::white, 0.3));
    top.setColorAt(1, k.base);
    p.setBrush(top);
    p.drawPolygon(table);
    Sparkle(p, c + QPointF(-4.5, -4.5), 2.0);
}

// A pear: a drop with its point upwards, faceted, with a bright gleam.
void DrawPear(QPainter &p, QPointF c, const GemColours &k)
{
    const double w = 7.6, h = 10.0;
    const QPointF tip = c + QPointF(0, -h);
    const QPointF round = c + QPointF(0, 3.0);
    QPainterPath pear;
    pear.moveTo(tip);
    pear.cubicTo(tip + QPointF(3.5, 4.5), round + QPointF(w, -4.5), round + QPointF(w, 0));
    pear.arcTo(QRectF(round.x() - w, round.y() - w, 2 * w, 2 * w), 0, -180);
    pear.cubicTo(round + QPointF(-w, -4.5), tip + QPointF(-3.5, 4.5), tip);
    pear.closeSubpath();

    QRadialGradient body(c + QPointF(-3, -2), h * 1.5);
    body.setColorAt(0, k.light);
    body.setColorAt(0.5, k.base);
    body.setColorAt(1, k.dark);
    p.setPen(Outline(k));
    p.setBrush(body);
    p.drawPath(pear);

    // Faces: a table in the belly and lines to the rim.
    const QPointF t0 = round + QPointF(0, -6.5), t1 = round + QPointF(4.2, -1),
                  t2 = round + QPointF(0, 4.5), t3 = round + QPointF(-4.2, -1);
    p.setPen(QPen(Mix(k.dark, k.base, 0.4), 0.5));
    p.drawLine(t0, tip);
    p.drawLine(t1, round + QPointF(w, 0));
    p.drawLine(t2, round + QPointF(0, w));
    p.drawLine(t3, round + QPointF(-w, 0));
    QLinearGradient top(t3, t1);
    top.setColorAt(0, Mix(k.light, Qt::white, 0.35));
    top.setColorAt(1, k.base);
    p.setBrush(top);
    p.drawPolygon(QPolygonF{t0, t1, t2, t3});
    Sparkle(p, c + QPointF(-3.2, -3.5), 2.2);
}

// Skulls, from a small cracked one (grade 0) to a polished one with a sapphire in its forehead
// (grade 4).
void DrawSkull(QPainter &p, QPointF c, int grade)
{
    const double s = 0.78 + 0.06 * grade; // the finer, the larger
    const QColor bone = Mix(QColor(150, 136, 100), QColor(246, 240, 222), grade / 4.0);
    const QColor shade = bone.darker(170);

    p.save();
    p.translate(c);
    p.scale(s, s);

    QRadialGradient fill(QPointF(-3, -5), 14);
    fill.setColorAt(0, grade >= 3 ? Mix(bone, Qt::white, 0.6) : bone.lighter(112));
    fill.setColorAt(1, shade);
    p.setPen(QPen(QColor(40, 34, 24), 0.8));
    p.setBrush(fill);

    // Cranium and jaw as one outline.
    QPainterPath head;
    head.addEllipse(QPointF(0, -2.5), 9.0, 8.5);
    QPainterPath jaw;
    jaw.addRoundedRect(QRectF(-5.2, 2.5, 10.4, 7.0), 2.2, 2.2);
    p.drawPath(head.united(jaw));

    // Eye sockets, nose and teeth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(-3.6, 0.2), 2.6, 2.3);
    p.drawEllipse(QPointF(3.6, 0.2), 2.6, 2.3);
    p.drawPolygon(QPolygonF{QPointF(0, 2.2), QPointF(-1.2, 4.6), QPointF(1.2, 4.6)});
    p.setPen(QPen(QColor(40, 34, 24), 0.6));
    p.drawLine(QPointF(-4.2, 6.6), QPointF(4.2, 6.6));
    for (int i = -3; i <= 3; ++i) {
        if (grade == 0 && i == 1)
            continue; // a missing tooth
        p.drawLine(QPointF(i * 1.3, 5.6), QPointF(i * 1.3, 8.8));
    }

    // Cracks on the lower grades.
    p.setBrush(Qt::NoBrush);
    if (grade <= 1) {
        p.setPen(QPen(QColor(30, 24, 16), 0.8));
        QPainterPath crack;
        crack.moveTo(-2.5, -10.8);
        crack.lineTo(-1.0, -7.5);
        crack.lineTo(-3.2, -5.2);
        crack.lineTo(-1.8, -2.6);
        p.drawPath(crack);
    }
    if (grade == 0) {
        QPainterPath crack;
        crack.moveTo(8.6, -5.5);
        crack.lineTo(5.8, -4.5);
        crack.lineTo(6.6, -2.0);
        p.drawPath(crack);
        // A chip broken out of the crown.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 26, 64));
        p.drawPolygon(QPolygonF{QPointF(4.0, -10.9), QPointF(7.2, -9.0), QPointF(5.2, -7.4)});
    }

    // A gleam on the polished ones.
    if (grade >= 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(-4.2, -6.5), 2.2, 1.2);
    }

    // The perfect skull's forehead stone.
    if (grade == 4) {
        const GemColours &blue = kKinds[4];
        QRadialGradient gem(QPointF(-0.6, -6.8), 3.2);
        gem.setColorAt(0, blue.light);
        gem.setColorAt(0.5, blue.base);
        gem.setColorAt(1, blue.dark);
        p.setPen(QPen(blue.dark.darker(150), 0.5));
        p.setBrush(gem);
        p.drawPolygon(
            QPolygonF{QPointF(0, -9.3), QPointF(2.3, -6.3), QPointF(0, -3.6), QPointF(-2.3, -6.3)});
        Sparkle(p, QPointF(-0.7, -7.0), 1.0);
    }
    p.restore();
}

void DrawBoard(QPainter &p)
{
    p.fillRect(QRectF(0, 0, kBoard, kBoard), QColor(62, 62, 70));
    QRandomGenerator rng(3535);
    for (int row = 0; row < kTiles; ++row) {
        for (int col = 0; col < kTiles; ++col) {
            const QRectF tile(QPointF(TileEdge(col), TileEdge(row)),
                              QPointF(TileEdge(col + 1), TileEdge(row + 1)));
            const bool empty = row == kTiles - 1 && col == kTiles - 1;
            DrawTile(p, tile, empty);
            if (empty)
                continue;
            const QPointF centre(CellCentre(col), CellCentre(row));
            const GemColours &kind = kKinds[col];
            switch (row) {
            case 0:
                DrawChipped(p, centre, kind, rng);
                break;
            case 1:
                DrawFlawed(p, centre, kind, rng);
                break;
            case 2:
                DrawSquare(p, centre, kind);
                break;
            case 3:
                DrawRound(p, centre, kind);
                break;
            case 4:
                DrawPear(p, centre + QPointF(0, 0.5), kind);
                break;
            default:
                DrawSkull(p, centre + QPointF(0, 0.5), col);
                break;
            }
        }
    }
}

} // namespace

void RegisterGems() { Add(u"gems/board"_s, QSize(175, 175), DrawBoard); }
