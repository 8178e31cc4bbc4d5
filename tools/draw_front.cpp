// The front screen's background, its two picture buttons, and the window icon (the open book
// of draw_book.cpp).
#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Draws one house standing on y = ground, with a wall of height h and a roof peak roof above it,
// then a grid of windows. Each window takes one draw from rng, so the order of the DrawHouse calls
// fixes which windows come out lit.
void DrawHouse(QPainter &p, double x, double ground, double w, double h, double roof,
               const QColor &wall, QRandomGenerator &rng)
{
    QPainterPath body;
    body.moveTo(x, ground);
    body.lineTo(x, ground - h);
    body.lineTo(x + w / 2, ground - h - roof);
    body.lineTo(x + w, ground - h);
    body.lineTo(x + w, ground);
    body.closeSubpath();
    p.setPen(QPen(QColor(8, 8, 14), 1.5));
    p.setBrush(wall);
    p.drawPath(body);
    // Windows, a few of them lit.
    const int rows = std::max(1, int(h / 34));
    // One window column per 30 pixels of width and one row per 34 pixels of height, with at least
    // one of each; the first house (w 120, h 150) gets 4 by 4.
    const int cols = std::max(1, int(w / 30));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Each window is 10 pixels wide and centred in its slice of the wall: for x = -10, w =
            // 120 and cols = 4, column 0 starts at -10 + 15 - 5 = 0.
            const double wx = x + (c + 0.5) * w / cols - 5;
            // Rows start 14 below the wall top and step by 34; for h = 150 the fourth row ends at
            // 14 + 102 + 14 = 130, inside the wall.
            const double wy = ground - h + 14 + r * 34;
            const bool lit = rng.bounded(100) < 35;
            p.setPen(Qt::NoPen);
            if (lit) {
                // The glow is painted before the pane so the pane stays sharp on top of it.
                QRadialGradient glow(wx + 5, wy + 7, 16);
                glow.setColorAt(0, QColor(255, 170, 60, 90));
                glow.setColorAt(1, QColor(255, 170, 60, 0));
                p.setBrush(glow);
                p.drawEllipse(QPointF(wx + 5, wy + 7), 16, 16);
            }
            p.setBrush(lit ? QColor(240, 160, 60) : QColor(20, 20, 30));
            p.drawRect(QRectF(wx, wy, 10, 14));
        }
    }
}

// Seventy tongues, each rising from the area's bottom edge to between 35% and 100% of its height
// and 8 to 26 pixels wide. A tongue's centre can fall anywhere across the width, so up to half a
// tongue may reach past either side.
void DrawFlames(QPainter &p, const QRectF &area, QRandomGenerator &rng)
{
    for (int i = 0; i < 70; ++i) {
        const double x = area.left() + rng.bounded(area.width());
        const double h = area.height() * (0.35 + rng.bounded(0.65));
        const double w = 8 + rng.bounded(18.0);
        QPainterPath tongue;
        tongue.moveTo(x - w / 2, area.bottom());
        tongue.cubicTo(x - w / 2, area.bottom() - h * 0.5, x + w * 0.6, area.bottom() - h * 0.6,
                       x + rng.bounded(10.0) - 5, area.bottom() - h);
        tongue.cubicTo(x + w * 0.2, area.bottom() - h * 0.5, x + w / 2, area.bottom() - h * 0.4,
                       x + w / 2, area.bottom());
        tongue.closeSubpath();
        // The gradient runs from the bottom to this tongue's own tip, so every tongue fades out at
        // its top whatever its height.
        QLinearGradient fire(0, area.bottom(), 0, area.bottom() - h);
        fire.setColorAt(0, QColor(255, 230, 120, 220));
        fire.setColorAt(0.45, QColor(255, 120, 20, 190));
        fire.setColorAt(1, QColor(150, 20, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fire);
        p.drawPath(tongue);
    }
}

void DrawBackground(QPainter &p)
{
    // A fixed seed gives the same picture on every run. Stars, title flames, house windows and the
    // square's fire all draw from this one generator in turn, so adding a draw anywhere changes
    // everything drawn after it.
    QRandomGenerator rng(1999);
    const double W = 800, H = 600, ground = 395;

    QLinearGradient sky(0, 0, 0, ground);
    sky.setColorAt(0, QColor(2, 2, 8));
    sky.setColorAt(0.7, QColor(10, 12, 30));
    sky.setColorAt(1, QColor(28, 22, 30));
    p.fillRect(QRectF(0, 0, W, ground), sky);
    p.setPen(Qt::NoPen);
    // Stars keep at least 60 pixels clear of the ground line; one in ten is drawn larger.
    for (int i = 0; i < 160; ++i) {
        const int a = 60 + rng.bounded(160);
        p.setBrush(QColor(220, 220, 255, a));
        const double r = rng.bounded(100) < 10 ? 1.2 : 0.6;
        p.drawEllipse(QPointF(rng.bounded(W), rng.bounded(ground - 60)), r, r);
    }
    // The moon, behind thin clouds.
    QRadialGradient moon(660, 170, 60);
    moon.setColorAt(0, QColor(230, 225, 200, 255));
    moon.setColorAt(0.45, QColor(210, 205, 180, 255));
    moon.setColorAt(0.5, QColor(120, 120, 140, 60));
    moon.setColorAt(1, QColor(40, 40, 60, 0));
    p.setBrush(moon);
    p.drawEllipse(QPointF(660, 170), 60, 60);
    p.setBrush(QColor(12, 12, 28, 150));
    p.drawEllipse(QRectF(560, 170, 220, 22));
    p.drawEllipse(QRectF(600, 195, 160, 14));

    // The flaming title at the top: a bar of fire under our own lettering.
    DrawFlames(p, QRectF(150, 20, 500, 90), rng);
    QFont titleFont = LetteringFont(u"Liberation Serif"_s, 54);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QPainterPath title;
    title.addText(0, 0, titleFont, u"ENCYCLOPEDIA"_s);
    const QRectF tb = title.boundingRect();
    // addText put the baseline at y = 0; this moves the text's box to centre on x = 400 and puts
    // the baseline at y = 112, which is also where the metal gradient ends.
    title.translate(W / 2 - tb.width() / 2 - tb.left(), 112);
    QLinearGradient metal(0, 112 - tb.height(), 0, 112);
    metal.setColorAt(0, QColor(255, 236, 150));
    metal.setColorAt(0.5, QColor(230, 120, 30));
    metal.setColorAt(1, QColor(120, 20, 0));
    p.setPen(QPen(QColor(40, 5, 0), 2));
    p.setBrush(metal);
    p.drawPath(title);

    // Houses and a tower around the square.
    const QColor wall(34, 30, 36);
    // The first house starts at -10 and the last ends at 820, so the row of roofs runs past both
    // edges of the 800-pixel picture.
    DrawHouse(p, -10, ground, 120, 150, 60, wall, rng);
    DrawHouse(p, 100, ground, 90, 110, 45, Mix(wall, Qt::black, 0.2), rng);
    DrawHouse(p, 180, ground, 70, 170, 40, wall, rng);
    DrawHouse(p, 560, ground, 90, 130, 50, Mix(wall, Qt::black, 0.15), rng);
    DrawHouse(p, 640, ground, 110, 160, 55, wall, rng);
    DrawHouse(p, 740, ground, 80, 120, 40, Mix(wall, Qt::black, 0.25), rng);
    // The tower.
    p.setPen(QPen(QColor(8, 8, 14), 1.5));
    p.setBrush(QColor(28, 26, 34));
    // The tower stands 360 to 430 wide; the spire overhangs it by 8 on each side and peaks over
    // its centre at x = 395.
    p.drawRect(QRectF(360, 180, 70, ground - 180));
    QPainterPath spire;
    spire.moveTo(352, 180);
    spire.lineTo(395, 105);
    spire.lineTo(438, 180);
    spire.closeSubpath();
    p.drawPath(spire);
    p.setBrush(QColor(240, 160, 60));
    p.drawEllipse(QPointF(395, 230), 9, 9);
    // Low wall behind the square.
    p.setBrush(QColor(24, 22, 28));
    // These two walls fill the gaps between the third house (ending at 250), the tower, and the
    // fourth house (starting at 560).
    p.drawRect(QRectF(250, ground - 40, 110, 40));
    p.drawRect(QRectF(430, ground - 40, 130, 40));

    // The square: cobbles in perspective.
    QLinearGradient stones(0, ground, 0, H);
    stones.setColorAt(0, QColor(30, 28, 32));
    stones.setColorAt(1, QColor(12, 10, 12));
    p.fillRect(QRectF(0, ground, W, H - ground), stones);
    p.setPen(QPen(QColor(8, 8, 10), 1));
    for (int row = 0; row < 14; ++row) {
        const double t = row / 14.0;
        // Squaring t bunches the rows near the ground line and spreads them toward the bottom: row
        // 7 has t = 0.5 and lands at 395 + 205 × 0.25 ≈ 446.
        const double y = ground + (H - ground) * t * t;
        p.drawLine(QPointF(0, y), QPointF(W, y));
    }
    for (int col = -20; col <= 20; ++col) {
        const double x0 = W / 2 + col * 22;
        // Lines are 22 apart at the ground line and 90 apart at the bottom, so they splay outward
        // like cobble joints seen in perspective.
        const double x1 = W / 2 + col * 90;
        p.drawLine(QPointF(x0, ground), QPointF(x1, H));
    }
    // A fire in the middle of the square, and its light on the stones.
    QRadialGradient light(400, 470, 230);
    light.setColorAt(0, QColor(255, 140, 40, 110));
    light.setColorAt(1, QColor(255, 140, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(400, 470), 230, 110);
    p.setBrush(QColor(50, 40, 36));
    p.drawEllipse(QRectF(350, 458, 100, 34));
    // The flames' bottom edge, at y = 475, falls inside the dark pit ellipse (458 to 492), so the
    // fire rises out of it.
    DrawFlames(p, QRectF(368, 400, 64, 75), rng);
}

// Draws a downward triangle of side-relative size s. Its left half is grey and its right half
// black, split at x = s/2, and a light line runs along its top edge.
void DrawMinimise(QPainter &p, double s)
{
    // A grey triangle pointing down: light top edge, dark right half.
    const QPointF a(s * 0.12, s * 0.25), b(s * 0.88, s * 0.25), c(s * 0.5, s * 0.82);
    QPainterPath left;
    left.moveTo(a);
    left.lineTo(QPointF(s * 0.5, s * 0.25));
    left.lineTo(c);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(QPointF(s * 0.5, s * 0.25));
    right.lineTo(b);
    right.lineTo(c);
    right.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(left);
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(right);
    p.setPen(QPen(QColor(220, 220, 220), s / 16.0));
    p.drawLine(a, b);
}

void DrawExit(QPainter &p, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    // The grey disc sits offset down and to the right of the red ones and shows as a shadow. The
    // cross is centred at 0.46 s, the centre of the red faces.
    p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.82, s * 0.82));
    p.setBrush(QColor(128, 0, 0));
    p.drawEllipse(QRectF(s * 0.05, s * 0.05, s * 0.82, s * 0.82));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRectF(s * 0.11, s * 0.11, s * 0.70, s * 0.70));
    QPen cross(Qt::white, s * 0.12, Qt::SolidLine, Qt::SquareCap);
    p.setPen(cross);
    p.drawLine(QPointF(s * 0.31, s * 0.31), QPointF(s * 0.61, s * 0.61));
    p.drawLine(QPointF(s * 0.61, s * 0.31), QPointF(s * 0.31, s * 0.61));
}

} // namespace

void RegisterFront()
{
    Add(u"front/background"_s, QSize(800, 600), DrawBackground);
    AddIcon(u"front/minimise"_s, DrawMinimise);
    AddIcon(u"front/exit"_s, DrawExit);
    AddIcon(u"icons/book"_s, DrawBookIcon);
}
