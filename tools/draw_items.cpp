// The item pictures of the picture bank and the upgrading guide's arrow.
#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace {

// Dark outline colour that Part, Gem, Belt, Buckle, Bone and the eye and nose parts use for their
// edges, so that every item picture shares the same edge colour.
const QColor kOutline(28, 22, 18);
constexpr double kPi = std::numbers::pi;

// Polished metal, lit from the upper left, across the given span.
QLinearGradient Metal(double x1, double x2, const QColor &base)
{
    // The gradient runs along x only, since both ends sit at y 0, so the shading changes across
    // the span and not down it; outside x1..x2 Qt's default pad spread repeats the end colours.
    QLinearGradient g(x1, 0, x2, 0);
    g.setColorAt(0.0, base.darker(170));
    // The highlight sits 30% of the way in. For example, Metal(16, 46, ...) puts its brightest
    // stop at x 25, left of centre, which reads as light from the upper left; the right edge gets
    // the darkest stop.
    g.setColorAt(0.3, base.lighter(150));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(200));
    return g;
}

QLinearGradient Gold(double x1, double x2)
{
    // Same horizontal layout as Metal but with fixed gold stops and the highlight at 35% of the
    // span, so Gold(6, 56) is brightest at x 23.5.
    QLinearGradient g(x1, 0, x2, 0);
    g.setColorAt(0.0, QColor(130, 90, 20));
    g.setColorAt(0.35, QColor(255, 225, 120));
    g.setColorAt(0.6, QColor(215, 165, 45));
    g.setColorAt(1.0, QColor(110, 70, 15));
    return g;
}

void Gem(QPainter &p, QPointF centre, double r, const QColor &colour)
{
    // The radial centre is moved up and left by 0.35 r and the radius is widened to 1.4 r, so the
    // bright stop lands on the upper-left of the disc and the rim only reaches the darker stops
    // toward the lower right. For example, r 3.2 at (31, 31) gives a centre of (29.88, 29.88) and
    // a radius of 4.48. The pen and brush stay set on the painter after the call.
    QRadialGradient g(centre - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, colour.lighter(190));
    g.setColorAt(0.4, colour);
    g.setColorAt(1, colour.darker(220));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
}

void Rivet(QPainter &p, QPointF centre, double r, const QColor &colour)
{
    // Three stacked disks: a darker shadow moved 0.4 px down-right, the rivet body, then a small
    // highlight of 0.4 r moved up-left by 0.3 r. The painter keeps NoPen and the last brush
    // afterwards, so callers set their own pen before they stroke anything.
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(200));
    p.drawEllipse(centre + QPointF(0.4, 0.4), r, r);
    p.setBrush(colour);
    p.drawEllipse(centre, r, r);
    p.setBrush(colour.lighter(170));
    p.drawEllipse(centre - QPointF(r * 0.3, r * 0.3), r * 0.4, r * 0.4);
}

// Fills a path with a brush, runs a pattern clipped to it, then outlines it.
void Part(QPainter &p, const QPainterPath &path, const QBrush &fill,
          const std::function<void()> &pattern = {}, double outline = 1.0)
{
    // The fill is drawn without a pen and the outline is drawn last, so the outline lies on top of
    // whatever the pattern paints near the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    if (pattern) {
        // save and restore keep the clip, and any pen or brush the pattern sets, from reaching the
        // outline step. IntersectClip narrows any clip that is already active instead of replacing
        // it, so nested Parts and SplintMail's body clip still apply.
        p.save();
        p.setClipPath(path, Qt::IntersectClip);
        pattern();
        p.restore();
    }
    // Outline width defaults to 1.0. Callers pass 0.7–0.9 for small parts such as strips, spikes
    // and eyes, and 1.2 for the kite shield.
    p.setPen(QPen(kOutline, outline));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Mail over the whole width from `top` down to `bottom`: rows of rings three pixels apart, every
// other row shifted by half a ring, each ring drawn as its upper arc and, when a pen is given for
// it, its lower arc.
void MailRings(QPainter &p, int top, int bottom, const QPen &upper, const QPen &lower = Qt::NoPen)
{
    p.setBrush(Qt::NoBrush);
    for (int y = top; y < bottom; y += 3) {
        // x runs to 64, past the 62-px item width, so rows shifted by 2 px still reach the right
        // edge; the caller's clip trims the overflow.
        for (int x = 0; x < 64; x += 4) {
            // y / 3 is integer division, so the shift alternates by row. With top 5, y 5 gives 1
            // (shift 2), y 8 gives 2 (no shift), y 11 gives 3 (shift 2). Each ring box is 4×3, so
            // rings touch side by side and rows abut.
            const QRectF ring(x + (y / 3 % 2) * 2, y, 4, 3);
            p.setPen(upper);
            // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock,
            // so 0 with a span of 180*16 is the upper half and 180*16 with the same span is the
            // lower half.
            p.drawArc(ring, 0, 180 * 16);
            // The default argument builds a QPen with style NoPen, so calls that pass only an
            // upper pen get upper arcs alone, as in the plate armour's mail skirt.
            if (lower.style() != Qt::NoPen) {
                p.setPen(lower);
                p.drawArc(ring, 180 * 16, 180 * 16);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Body armours, 62 x 91

enum class Torso { Coat, Plate };

// The outline starts at the left end of the neck, follows the neck curve to the right, goes around
// the right sleeve, down the right side to the hem, across the curved hem, and back up the left
// side and sleeve. Plate rounds its shoulders with quadTo where Coat uses straight corners, and
// Plate's sleeves end 2 px higher.
QPainterPath TorsoPath(Torso kind)
{
    QPainterPath path;
    path.moveTo(22, 6);
    // Neck curve from (22, 6) to (40, 6). Neckline and the plate gorget reuse these end points so
    // their collars sit on this edge.
    path.quadTo(31, 15, 40, 6);
    if (kind == Torso::Plate) {
        path.lineTo(52, 8);
        path.quadTo(60, 12, 60, 24);
        path.lineTo(59, 35);
        path.lineTo(49, 36);
    } else {
        path.lineTo(51, 9);
        path.lineTo(58, 18);
        path.lineTo(59, 37);
        path.lineTo(50, 38);
    }
    // Armpit at (48, 32), waist at (47, 60), then the hem flares out to (53, 85). The hem's quadTo
    // bows down through y 88 at the middle.
    path.lineTo(48, 32);
    path.lineTo(47, 60);
    path.lineTo(53, 85);
    path.quadTo(31, 91, 9, 85);
    path.lineTo(15, 60);
    path.lineTo(14, 32);
    // The left sleeve's lower end takes the same y as the right sleeve for each kind (36 for
    // Plate, 38 for Coat), so both sleeves end at one height.
    path.lineTo(12, kind == Torso::Plate ? 36 : 38);
    if (kind == Torso::Plate) {
        path.lineTo(3, 35);
        path.lineTo(2, 24);
        path.quadTo(2, 12, 10, 8);
    } else {
        path.lineTo(3, 37);
        path.lineTo(4, 18);
        path.lineTo(11, 9);
    }
    path.closeSubpath();
    return path;
}

// A positive r gives equal x and y corner radii. Zero, the default, or a negative r gives square
// corners.
QPainterPath Rect(double x, double y, double w, double h, double r = 0)
{
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

void Belt(QPainter &p, double y, const QColor &leather)
{
    // The band spans x 13..49 and is 5 px tall. The buckle is a 6-px square centred on x 31 that
    // starts half a pixel above the band, so it stands out past both edges. Callers draw Belt
    // after their body Part, so it lies on top and is not clipped to the torso.
    Part(p, Rect(13, y, 36, 5), leather.darker(140));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(200, 190, 150));
    p.drawRect(QRectF(28, y - 0.5, 6, 6));
}

void Neckline(QPainter &p, const QColor &colour)
{
    // Both curves run between the torso's neck points. The return curve's control point is deeper
    // (y 19 against 15), so the filled shape is a crescent hanging below the neck edge.
    QPainterPath collar;
    collar.moveTo(22, 6);
    collar.quadTo(31, 15, 40, 6);
    collar.quadTo(31, 19, 22, 6);
    Part(p, collar, colour);
}

void Stitches(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    // Qt measures dash patterns in pen widths, so {2, 2} at width 0.7 gives dashes and gaps of 1.4
    // px.
    QPen pen(colour, 0.7, Qt::DashLine);
    pen.setDashPattern({2, 2});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void QuiltedArmour(QPainter &p)
{
    const QPainterPath body = TorsoPath(Torso::Coat);
    Part(p, body, QColor(214, 196, 150), [&p] {
        p.setPen(QPen(QColor(150, 128, 86), 0.9));
        // Each pair of lines runs 91 px across for 91 px down, at 45 degrees both ways. Starting
        // at i = −100 means the diagonals still cross the whole 62×91 area once the body clip
        // trims them. This makes a diamond quilt with an 8-px pitch.
        for (int i = -100; i < 100; i += 8) {
            p.drawLine(QPointF(i, 0), QPointF(i + 91, 91));
            p.drawLine(QPointF(i + 91, 0), QPointF(i, 91));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 98, 60));
        // Dots sit at (x + 4, y + 4), starting at (7, 8) and repeating every 8 px, one small dot
        // per quilting cell. Brush and NoPen stay set only inside Part's saved state.
        for (int y = 4; y < 91; y += 8)
            for (int x = 3; x < 62; x += 8)
                p.drawEllipse(QPointF(x + 4, y + 4), 0.8, 0.8);
    });
    Neckline(p, QColor(170, 150, 108));
    Belt(p, 58, QColor(150, 110, 70));
}

void LeatherArmour(QPainter &p, const QColor &leather, bool panels, bool studs)
{
    const QPainterPath body = TorsoPath(Torso::Coat);
    // Horizontal shading over the full 62-px width, lightest at 35%, so the light falls from the
    // left like Metal.
    QLinearGradient shade(0, 0, 62, 0);
    shade.setColorAt(0, leather.darker(150));
    shade.setColorAt(0.35, leather.lighter(125));
    shade.setColorAt(1, leather.darker(170));
    Part(p, body, shade, [&] {
        if (panels) {
            // Boiled-leather plates over the chest and the skirt.
            for (double y : {18.0, 30.0, 42.0, 64.0, 74.0}) {
                QPainterPath band = Rect(0, y, 62, 10);
                p.setPen(QPen(leather.darker(210), 1.0));
                p.setBrush(Qt::NoBrush);
                p.drawPath(band);
            }
        }
        // A dashed rounded frame over the chest from (16, 14) to (46, 58), then a centre seam down
        // x 31.
        Stitches(p, Rect(16, 14, 30, 44, 3), leather.lighter(170));
        p.setPen(QPen(leather.darker(200), 1.0));
        p.drawLine(QPointF(31, 13), QPointF(31, 58));
        if (studs) {
            // Twelve rows of studs, from y 17 to 83, 6 px apart. y / 6 alternates the offset: y 17
            // gives 2 (no shift), y 23 gives 3 (shift 3), so neighbouring rows are staggered by
            // half a step.
            for (int y = 17; y < 88; y += 6)
                for (int x = 7; x < 58; x += 6)
                    Rivet(p, QPointF(x + (y / 6 % 2) * 3, y), 1.1, QColor(190, 190, 200));
        }
    });
    // Neckline and Belt come after the Part, so they cover the pattern and the torso outline at
    // the neck and waist.
    Neckline(p, leather.darker(160));
    Belt(p, 58, leather);
}

void MailArmour(QPainter &p, const QColor &metal, int kind)
{
    // kind 0: rings sewn on leather, 1: overlapping scales, 2: chain links.
    const QPainterPath body = TorsoPath(Torso::Coat);
    // Kind 0 shows brown leather under the rings; the other kinds use a darker tint of the metal.
    // Any kind other than 0 or 1 takes the chain-link branch.
    const QColor base = kind == 0 ? QColor(120, 84, 50) : metal.darker(130);
    Part(p, body, base, [&] {
        if (kind == 0) {
            p.setBrush(Qt::NoBrush);
            for (int y = 8; y < 91; y += 5)
                for (int x = 2; x < 62; x += 5) {
                    p.setPen(QPen(metal.lighter(120), 1.0));
                    // Rings of radius 1.8 on a 5-px grid. y / 5 alternates the 2.5-px shift by
                    // row: y 8 gives 1 (shifted), y 13 gives 2 (not shifted).
                    p.drawEllipse(QPointF(x + (y / 5 % 2) * 2.5, y), 1.8, 1.8);
                }
        } else if (kind == 1) {
            // Rows are 4 px apart but each scale is 5.5 px tall, so every row covers the lower 1.5
            // px of the row above. Drawing top to bottom keeps the lower scales in front.
            for (int y = 6; y < 91; y += 4) {
                for (int x = 0; x < 64; x += 5) {
                    const double cx = x + (y / 4 % 2) * 2.5;
                    QPainterPath scale;
                    // One scale is a flat top edge 5.4 px wide closed by two curves meeting at a
                    // point 5.5 px below, with its own left-to-right gradient so each scale is lit
                    // separately.
                    scale.moveTo(cx - 2.7, y);
                    scale.lineTo(cx + 2.7, y);
                    scale.quadTo(cx + 2.7, y + 4.5, cx, y + 5.5);
                    scale.quadTo(cx - 2.7, y + 4.5, cx - 2.7, y);
                    QLinearGradient g(cx - 2.7, 0, cx + 2.7, 0);
                    g.setColorAt(0, metal.lighter(150));
                    g.setColorAt(1, metal.darker(150));
                    p.setPen(QPen(metal.darker(250), 0.5));
                    p.setBrush(g);
                    p.drawPath(scale);
                }
            }
        } else {
            MailRings(p, 5, 91, QPen(metal.lighter(160), 0.8), QPen(metal.darker(200), 0.8));
        }
        // Light from the upper left over the whole shirt.
        QLinearGradient light(0, 0, 62, 0);
        light.setColorAt(0, QColor(0, 0, 0, 90));
        light.setColorAt(0.35, QColor(255, 255, 255, 50));
        light.setColorAt(1, QColor(0, 0, 0, 110));
        // The translucent overlay is painted after the pattern and inside the body clip. It
        // darkens both edges and lightens the left third, so the rings and scales share one
        // lighting across the whole shirt.
        p.fillRect(QRectF(0, 0, 62, 91), light);
    });
    Neckline(p, kind == 0 ? QColor(90, 60, 35) : metal.darker(160));
    Belt(p, 58, QColor(110, 70, 40));
}

void BreastPlate(QPainter &p)
{
    // Draws a plain leather coat first, then lays the metal plate, its shine line and four gold
    // rivets over the chest.
    LeatherArmour(p, QColor(120, 80, 45), false, false);
    QPainterPath plate;
    plate.moveTo(17, 12);
    plate.quadTo(31, 20, 45, 12);
    plate.lineTo(46, 40);
    // The lower edge bows down to y 48 at the centre, so the plate ends in a rounded point above
    // the belt at 58.
    plate.quadTo(31, 56, 16, 40);
    plate.closeSubpath();
    Part(p, plate, Metal(16, 46, QColor(170, 172, 180)), [&p] {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        p.drawLine(QPointF(31, 20), QPointF(31, 48));
    });
    for (QPointF r : {QPointF(19, 16), QPointF(43, 16), QPointF(19, 38), QPointF(43, 38)})
        Rivet(p, r, 1.2, QColor(200, 170, 90));
}

void SplintMail(QPainter &p)
{
    MailArmour(p, QColor(150, 150, 160), 2);
    // Vertical metal splints riveted over the mail.
    const QPainterPath body = TorsoPath(Torso::Coat);
    // setClipPath here replaces the clip, which is the default operation. The strips' Parts then
    // intersect it with each strip, so strip ends never pass the torso edge. restore drops the
    // clip before the belt is drawn.
    p.save();
    p.setClipPath(body);
    // Nine chest strips at x 6, 12, …, 54, each 4.5 px wide with a 1.5-px gap. Each gets its own
    // Metal span, so every strip has its own highlight, and a gold rivet near each end.
    for (int x = 6; x < 58; x += 6) {
        const QPainterPath strip = Rect(x, 12, 4.5, 44, 1.5);
        Part(p, strip, Metal(x, x + 4.5, QColor(160, 160, 168)), {}, 0.7);
        Rivet(p, QPointF(x + 2.25, 15), 0.8, QColor(210, 180, 90));
        Rivet(p, QPointF(x + 2.25, 52), 0.8, QColor(210, 180, 90));
    }
    // Eight shorter skirt strips at x 10..52, from y 63 to 87, below the belt.
    for (int x = 10; x < 54; x += 6) {
        const QPainterPath strip = Rect(x, 63, 4.5, 24, 1.5);
        Part(p, strip, Metal(x, x + 4.5, QColor(150, 150, 158)), {}, 0.7);
    }
    p.restore();
    Belt(p, 58, QColor(110, 70, 40));
}

// Style switches for PlateArmour. RegisterItems fills these fields with designated initialisers,
// so the field order here must stay as it is.
struct PlateStyle {
    // A default QColor is invalid. Every caller sets steel, and trim is tested with isValid before
    // it is drawn.
    QColor steel{};
    QColor trim{};          // edging colour, invalid for none
    bool mailSkirt = false; // mail below the waist instead of plates
    bool lames = false;     // overlapping bands over the belly
    bool fluted = false;    // grooves down the chest
    bool heavy = false;     // big layered shoulders
    bool ornate = false;    // gold scrollwork and a stone
};

QPainterPath Pauldron(bool left, double size)
{
    // The ellipse is 1.3 × size wide and size tall, starting at y 5. The left plate starts at x 1;
    // the right one ends at x 61. For example, size 15 gives a 19.5-px width, so the right plate
    // spans 41.5..61.
    const double x = left ? 1 : 61 - size * 1.3;
    QPainterPath path;
    path.addEllipse(QRectF(x, 5, size * 1.3, size));
    return path;
}

void PlateArmour(QPainter &p, const PlateStyle &style)
{
    const QPainterPath body = TorsoPath(Torso::Plate);
    // Steel shading runs across the torso's own width, x 2..60. Everything inside the lambda is
    // clipped to the torso.
    Part(p, body, Metal(2, 60, style.steel), [&] {
        if (style.mailSkirt) {
            // The mail skirt first darkens the area from the waist down, then draws only the upper
            // arcs of the rings over it.
            p.fillRect(QRectF(0, 60, 62, 31), style.steel.darker(150));
            MailRings(p, 60, 91, QPen(style.steel.lighter(130), 0.7));
        } else {
            // The skirt: overlapping plates.
            for (double y : {62.0, 70.0, 78.0}) {
                QPainterPath lame = Rect(0, y, 62, 8.5);
                p.setPen(QPen(style.steel.darker(260), 0.9));
                p.setBrush(Metal(0, 62, style.steel.darker(115)));
                p.drawPath(lame);
                p.setPen(QPen(style.steel.lighter(170), 0.6));
                p.drawLine(QPointF(0, y + 1.2), QPointF(62, y + 1.2));
            }
        }
        if (style.lames) {
            // Belly bands 6.5 px tall at 6-px steps, spanning x 12..50, with the same half-pixel
            // overlap as the skirt.
            for (double y : {40.0, 46.0, 52.0}) {
                p.setPen(QPen(style.steel.darker(250), 0.9));
                p.setBrush(Metal(14, 48, style.steel));
                p.drawPath(Rect(12, y, 38, 6.5));
            }
        }
        if (style.fluted) {
            for (int i = -3; i <= 3; ++i) {
                const double x = 31 + i * 4.5;
                p.setPen(QPen(style.steel.darker(220), 0.8));
                p.drawLine(QPointF(x, 16), QPointF(31 + i * 3.2, 58));
                p.setPen(QPen(style.steel.lighter(170), 0.6));
                p.drawLine(QPointF(x + 1, 16), QPointF(31 + i * 3.2 + 1, 58));
            }
        }
        // The ridge down the middle of the chest.
        p.setPen(QPen(style.steel.lighter(180), 1.0));
        p.drawLine(QPointF(31.5, 14), QPointF(31.5, 58));
        p.setPen(QPen(style.steel.darker(220), 1.0));
        p.drawLine(QPointF(30.5, 14), QPointF(30.5, 58));
        if (style.ornate) {
            // Gold scrollwork on the chest and a stone at its centre.
            QPen scroll(QColor(235, 190, 70), 1.3);
            p.setPen(scroll);
            p.setBrush(Qt::NoBrush);
            // Each side is the same pair of curves with x mirrored around 31 by the side factor,
            // so the scrollwork stays symmetric.
            for (int side : {-1, 1}) {
                QPainterPath curl;
                curl.moveTo(31, 30);
                curl.cubicTo(31 + side * 8, 20, 31 + side * 16, 26, 31 + side * 12, 34);
                curl.cubicTo(31 + side * 9, 39, 31 + side * 5, 34, 31 + side * 8, 31);
                p.drawPath(curl);
                QPainterPath lower;
                lower.moveTo(31, 38);
                lower.cubicTo(31 + side * 6, 46, 31 + side * 14, 44, 31 + side * 13, 52);
                p.drawPath(lower);
            }
        }
        // Waist.
        p.setPen(QPen(kOutline, 1.0));
        // The waist band at y 57..62 is gold on the ornate suit and dark steel otherwise. Because
        // it is drawn inside the clip, its ends follow the torso's sides.
        p.setBrush(style.ornate ? QBrush(Gold(14, 48)) : QBrush(style.steel.darker(170)));
        p.drawPath(Rect(13, 57, 36, 5));
    });

    // Shoulder plates.
    for (bool left : {true, false}) {
        // Heavy suits get 20-px shoulders (26 px wide) in place of 15 (19.5 wide).
        const double size = style.heavy ? 20 : 15;
        const QPainterPath shoulder = Pauldron(left, size);
        const QRectF box = shoulder.boundingRect();
        // The Metal span comes from each pauldron's bounding box, so both plates are lit the same
        // way no matter where they sit.
        Part(p, shoulder, Metal(box.left(), box.right(), style.steel), [&] {
            if (style.heavy) {
                p.setPen(QPen(style.steel.darker(250), 0.9));
                p.setBrush(Qt::NoBrush);
                // Upper-half arcs of the plate's own box moved down 6 and 12 px, clipped to the
                // plate, draw the edges of two layered lames.
                p.drawArc(box.adjusted(0, 6, 0, 6), 0, 180 * 16);
                p.drawArc(box.adjusted(0, 12, 0, 12), 0, 180 * 16);
            }
        });
        if (style.trim.isValid()) {
            p.setPen(QPen(style.trim, 1.6));
            p.setBrush(Qt::NoBrush);
            // From 200 degrees over a 140-degree span covers the lower part of the ellipse, inset
            // 1 px, so the trim edges the bottom of each shoulder.
            p.drawArc(box.adjusted(1, 1, -1, -1), 200 * 16, 140 * 16);
        }
    }

    // Gorget.
    QPainterPath collar;
    // The collar spans x 21..41 and sits 4 px deep at its ends. It is drawn after the shoulders,
    // so it lies over them and over the torso's neck.
    collar.moveTo(21, 5);
    collar.quadTo(31, 15, 41, 5);
    collar.lineTo(41, 9);
    collar.quadTo(31, 20, 21, 9);
    collar.closeSubpath();
    Part(p, collar, style.ornate ? QBrush(Gold(21, 41)) : QBrush(Metal(21, 41, style.steel)));

    if (style.trim.isValid()) {
        // The trim stroke is 1.6 px but is clipped to the torso, so only its inner 0.8 px shows,
        // as a band just inside the edge. That stroke also covers the inner half of the dark
        // outline, which is why the outline is stroked again unclipped.
        p.save();
        p.setClipPath(body);
        p.setPen(QPen(style.trim, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        p.restore();
        p.setPen(QPen(kOutline, 1.0));
        p.drawPath(body);
    }
    if (style.ornate) {
        // The stone sits at (31, 31), where both curls start. The two rivets sit at the ends of
        // the waist band, at its mid-height of 59.5.
        Gem(p, QPointF(31, 31), 3.2, QColor(200, 20, 30));
        for (QPointF r : {QPointF(18, 59.5), QPointF(44, 59.5)})
            Rivet(p, r, 1.2, QColor(200, 30, 40));
    }
}

// ---------------------------------------------------------------------------------------------
// Belts, 62 x 33

QPainterPath BeltBand()
{
    // A belt seen from the front, its ends bending slightly away.
    QPainterPath band;
    // At the middle the top edge reaches y 10 and the bottom edge y 21, so the band keeps the
    // 11-px height it has at its ends and bows upward as a whole.
    band.moveTo(2, 12);
    band.quadTo(31, 8, 60, 12);
    band.lineTo(60, 23);
    band.quadTo(31, 19, 2, 23);
    band.closeSubpath();
    return band;
}

void Buckle(QPainter &p, QRectF box, const QColor &metal)
{
    QPainterPath frame;
    // The outer rounded box and an inner box inset 2 px, filled with the odd-even rule, leave a
    // 2-px frame with a hole. The prong is drawn down the centre, 2 px short of each end.
    frame.addRoundedRect(box, 1.5, 1.5);
    frame.addRect(box.adjusted(2, 2, -2, -2));
    frame.setFillRule(Qt::OddEvenFill);
    Part(p, frame, Metal(box.left(), box.right(), metal), {}, 0.8);
    p.setPen(QPen(metal.darker(160), 1.2));
    p.drawLine(QPointF(box.center().x(), box.top() + 2),
               QPointF(box.center().x(), box.bottom() - 2));
}

void PlatedBelt(QPainter &p)
{
    Part(p, BeltBand(), QColor(90, 50, 30), [&p] {
        // Six plates at x 3 + 9.6 i, each 8.4 px wide, leaving 1.2-px gaps; the last one ends at x
        // 59.4. They are 16 px tall, taller than the band, so the band clip trims them to its
        // curve. Their nested Parts keep that clip because Part intersects.
        for (int i = 0; i < 6; ++i) {
            const double x = 3 + i * 9.6;
            const QPainterPath plate = Rect(x, 9, 8.4, 16, 1.5);
            Part(p, plate, Gold(x, x + 8.4), {}, 0.7);
            // The stone is centred on its plate: x + 4.2 across, and y 16.5 at mid-height of the
            // plate's 9..25 span.
            Gem(p, QPointF(x + 4.2, 16.5), 2.2, QColor(210, 20, 25));
        }
    });
}

void ChainBelt(QPainter &p)
{
    const QColor steel(170, 172, 180);
    for (int row = 0; row < 2; ++row) {
        // Fourteen links at 4.2-px steps, each 5.5 wide, so neighbours overlap by 1.3 px.
        for (int i = 0; i < 14; ++i) {
            const double x = 2 + i * 4.2;
            // Only the top row arches: it is lifted by 2·sin(i/13·π), which is 0 at i 0 and 13 and
            // about 1.98 at i 6 and 7, to follow a bowed band.
            const double y = 11 + row * 5 + (row == 0 ? -std::sin(i / 13.0 * kPi) * 2 : 0);
            // Each link is stroked twice on the same ellipse: a thick dark ring, then a thin light
            // one inside it, giving an outlined link.
            p.setPen(QPen(steel.darker(220), 2.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(x, y, 5.5, 4));
            p.setPen(QPen(steel.lighter(130), 1.0));
            p.drawEllipse(QRectF(x, y, 5.5, 4));
        }
    }
    // The ring buckle.
    QPainterPath ring;
    // Two concentric circles with odd-even fill make a ring 2.5 px wide. It is drawn after the
    // links, so it covers the middle of the chain.
    ring.addEllipse(QPointF(31, 16.5), 8, 8);
    ring.addEllipse(QPointF(31, 16.5), 5.5, 5.5);
    ring.setFillRule(Qt::OddEvenFill);
    Part(p, ring, Metal(23, 39, steel), {}, 0.8);
    p.setPen(QPen(steel.darker(200), 1.4));
    p.drawLine(QPointF(31, 11), QPointF(31, 22));
}

void LeatherBelt(QPainter &p, const QColor &leather, int buckles)
{
    // Vertical shading from the top of the band (y 9) to below its bottom, lighter above.
    QLinearGradient shade(0, 9, 0, 24);
    shade.setColorAt(0, leather.lighter(130));
    shade.setColorAt(1, leather.darker(150));
    Part(p, BeltBand(), shade, [&] {
        Stitches(p, Rect(3, 12, 56, 9), leather.lighter(180));
        // Straps that carry the buckles.
        for (int i = 0; i < buckles; ++i) {
            // Buckle centres are spread 17 px apart and centred on x 31. Two buckles give 22.5 and
            // 39.5; three give 14, 31 and 48; zero skip both loops. The strap spans x − 9..x − 2.
            // This formula is repeated in the buckle loop below, and the two must match.
            const double x = 31 + (i - (buckles - 1) / 2.0) * 17;
            p.fillRect(QRectF(x - 9, 11, 7, 12), leather.darker(170));
        }
    });
    for (int i = 0; i < buckles; ++i) {
        const double x = 31 + (i - (buckles - 1) / 2.0) * 17;
        // The buckles are drawn after the band's Part and outside its clip, so their 15-px height
        // stands 2 px above the band's top edge. Each box spans x − 4..x + 5.
        Buckle(p, QRectF(x - 4, 9, 9, 15), QColor(200, 175, 90));
    }
}

// ---------------------------------------------------------------------------------------------
// Gloves, 62 x 63

QPainterPath GlovePath(bool flaredCuff)
{
    // The back of the hand.
    QPainterPath glove;
    // The back of the hand spans y 20..42. Each finger column is 7 px wide from x 19 and ends at y
    // 30, so it merges with the hand; a finger's height is 30 minus its top.
    glove.addRoundedRect(QRectF(18, 20, 29, 22), 4, 4);
    // Fingers, pointing up.
    const double tops[] = {12, 6, 5, 10};
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(19 + i * 7, tops[i], 7, 30 - tops[i]), 3.5, 3.5);
        glove = glove.united(finger);
    }
    // The thumb, reaching out to the left.
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-4, -3.5, 18, 7), 3.5, 3.5);
    // QTransform applies the later call first, so the thumb bar, built around the origin, is
    // rotated −40 degrees about its own centre and then moved to (15, 34).
    glove = glove.united(QTransform().translate(15, 34).rotate(-40).map(thumb));
    // The cuff.
    QPainterPath cuff;
    cuff.moveTo(19, 40);
    cuff.lineTo(46, 40);
    // The cuff is 27 px wide at the wrist. The flared cuff widens to x 13..52 at the bottom; the
    // plain one only to x 18..47.
    cuff.lineTo(flaredCuff ? 52 : 47, 60);
    cuff.lineTo(flaredCuff ? 13 : 18, 60);
    cuff.closeSubpath();
    return glove.united(cuff);
}

void FingerLines(QPainter &p, const QColor &colour, double width)
{
    p.setPen(QPen(colour, width));
    // Lines at x 26, 33 and 40 sit on the borders between the four 7-px fingers.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(19 + i * 7, 14), QPointF(19 + i * 7, 29));
}

void LeatherGlove(QPainter &p, const QColor &leather, bool studs)
{
    QLinearGradient shade(10, 0, 52, 0);
    shade.setColorAt(0, leather.darker(140));
    shade.setColorAt(0.4, leather.lighter(125));
    shade.setColorAt(1, leather.darker(170));
    Part(p, GlovePath(false), shade, [&] {
        FingerLines(p, leather.darker(200), 0.9);
        // The darker fill covers everything from the wrist line (y 42) down. The clip limits it to
        // the cuff.
        p.fillRect(QRectF(0, 42, 62, 18), leather.darker(130));
        Stitches(p, Rect(20, 44, 25, 14, 2), leather.lighter(170));
        p.setPen(QPen(leather.darker(200), 0.9));
        p.drawLine(QPointF(18, 42), QPointF(47, 42));
        if (studs) {
            // Knuckle studs sit at 22.5 + 7 i, each finger's centre, in rows y 24, 30 and 36. The
            // cuff gets a separate row of five at y 51.
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 4; ++i)
                    Rivet(p, QPointF(22.5 + i * 7, 24 + row * 6), 1.2, QColor(200, 200, 210));
            for (int i = 0; i < 5; ++i)
                Rivet(p, QPointF(22 + i * 5.5, 51), 1.1, QColor(200, 200, 210));
        }
    });
}

void ChainGlove(QPainter &p)
{
    const QColor steel(160, 162, 172);
    Part(p, GlovePath(false), steel.darker(150), [&] {
        // Rings cover the full height. The light overlay that follows darkens the edges and
        // brightens the left, and a leather band across y 54..60 meets the cuff's lower edge at
        // 60.
        MailRings(p, 0, 63, QPen(steel.lighter(140), 0.8), QPen(steel.darker(220), 0.7));
        QLinearGradient light(10, 0, 52, 0);
        light.setColorAt(0, QColor(0, 0, 0, 90));
        light.setColorAt(0.4, QColor(255, 255, 255, 60));
        light.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillRect(QRectF(0, 0, 62, 63), light);
        // A leather cuff band.
        p.fillRect(QRectF(0, 54, 62, 6), QColor(100, 65, 40));
    });
}

void PlateGauntlet(QPainter &p, const QColor &steel, const QColor &trim, bool spikes)
{
    // Steel shading spans x 12..52 to match the flared cuff, the widest part of the outline.
    Part(p, GlovePath(true), Metal(12, 52, steel), [&] {
        // Jointed fingers.
        p.setPen(QPen(steel.darker(250), 0.8));
        // Joint lines every 4.5 px from y 12 to 25.5 across each finger's width. The clip removes
        // those above the shorter fingers' tops (12 and 10).
        for (int i = 0; i < 4; ++i)
            for (double y = 12; y < 30; y += 4.5)
                p.drawLine(QPointF(19 + i * 7, y), QPointF(26 + i * 7, y));
        FingerLines(p, steel.darker(250), 0.9);
        // Plates over the back of the hand and the cuff.
        p.drawLine(QPointF(18, 31), QPointF(47, 31));
        p.drawLine(QPointF(18, 41), QPointF(47, 41));
        p.drawLine(QPointF(16, 48), QPointF(49, 48));
        // A valid trim redraws the wrist line at 41 in the trim colour and adds a band near the
        // cuff's bottom. An invalid QColor, as item 24 passes, draws neither.
        if (trim.isValid()) {
            p.setPen(QPen(trim, 2.0));
            p.drawLine(QPointF(13, 59), QPointF(52, 59));
            p.drawLine(QPointF(18, 41), QPointF(47, 41));
        }
        p.setPen(QPen(steel.lighter(170), 0.8));
        p.drawLine(QPointF(24, 33), QPointF(24, 39));
    });
    // Spikes are drawn after the glove's Part, outside its clip. Their tips rise to y 25.5 over
    // each finger's centre, and their bases sit at y 33 on the back of the hand.
    if (spikes) {
        // Knuckle spikes.
        for (int i = 0; i < 4; ++i) {
            QPainterPath spike;
            const double x = 22.5 + i * 7;
            spike.moveTo(x - 2.5, 33);
            spike.lineTo(x, 25.5);
            spike.lineTo(x + 2.5, 33);
            spike.closeSubpath();
            Part(p, spike, Metal(x - 2.5, x + 2.5, steel.lighter(110)), {}, 0.7);
        }
    }
    // The cuff rivets take the trim colour when there is one, otherwise a lighter steel.
    for (QPointF r : {QPointF(21, 53), QPointF(44, 53)})
        Rivet(p, r, 1.3, trim.isValid() ? trim : steel.lighter(130));
}

// ---------------------------------------------------------------------------------------------
// Circlets, 56 x 56

QPainterPath Band(double thickness, double peak)
{
    // A ring seen from slightly above, with an optional point rising at its front.
    QPainterPath outer;
    // Outer ellipse 48×28 at (4, 16), so its centre is at (28, 30).
    outer.addEllipse(QRectF(4, 16, 48, 28));
    // Seen from above, the back of the ring looks thinner than its front.
    QPainterPath inner;
    // The inner ellipse is inset by the thickness on each side, by 0.45 t at the top and by 1.15 t
    // at the bottom (1.6 t − 0.45 t). For t 5 the inner box is (9, 18.25, 38, 20), which leaves a
    // 2.25-px back wall and a 5.75-px front.
    inner.addEllipse(
        QRectF(4 + thickness, 16 + thickness * 0.45, 48 - 2 * thickness, 28 - thickness * 1.6));
    QPainterPath band = outer.subtracted(inner);
    // The point rises from a 12-px base on y 40 to a tip at (28, 40 − peak), which is 28 when peak
    // is 12. A peak of 0 adds nothing.
    if (peak > 0) {
        QPainterPath point;
        point.moveTo(22, 40);
        point.quadTo(28, 40 - peak * 0.6, 28, 40 - peak);
        point.quadTo(28, 40 - peak * 0.6, 34, 40);
        point.closeSubpath();
        band = band.united(point);
    }
    return band;
}

void GoldBand(QPainter &p, bool twisted)
{
    const QPainterPath band = Band(5, 0);
    Part(p, band, Gold(4, 52), [&] {
        if (twisted) {
            // Paired dark and light diagonals 1.6 px apart, every 5 px. Each rises 10 px to the
            // right over the full band height, and the clip keeps only what falls on the band,
            // making the twist.
            for (int x = -20; x < 70; x += 5) {
                p.setPen(QPen(QColor(120, 80, 15), 1.4));
                p.drawLine(QPointF(x, 46), QPointF(x + 10, 14));
                p.setPen(QPen(QColor(255, 240, 170), 0.8));
                p.drawLine(QPointF(x + 1.6, 46), QPointF(x + 11.6, 14));
            }
        } else {
            p.setPen(QPen(QColor(255, 240, 170), 0.9));
            p.setBrush(Qt::NoBrush);
            // Without the twist, a light arc over the lower front of the band (200 to 340 degrees)
            // acts as its highlight.
            p.drawArc(QRectF(6, 18, 44, 24), 200 * 16, 140 * 16);
        }
    });
}

void JewelledBand(QPainter &p, const QBrush &metal, const QColor &stone, double peak)
{
    const QPainterPath band = Band(4, peak);
    Part(p, band, metal);
    // The setting and its stone at the front.
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(metal);
    // The setting sits 0.35 × peak above y 38, at 38 with no peak and at 33.8 with a peak of 12,
    // so it climbs into the point. It is drawn after the band's Part, unclipped, with the stone on
    // top.
    p.drawEllipse(QPointF(28, 38 - peak * 0.35), 6, 6);
    Gem(p, QPointF(28, 38 - peak * 0.35), 4.3, stone);
}

// ---------------------------------------------------------------------------------------------
// Helms, 62 x 62

QPainterPath Dome(double left, double top, double right, double bottom)
{
    QPainterPath dome;
    dome.moveTo(left, bottom);
    // Sides rise straight to mid-height. The cubic's control points sit 2 px above top, but a
    // cubic only reaches a quarter of the way toward its start and end and three quarters toward
    // its controls, so the crown peaks at 0.25·mid + 0.75·(top − 2). For Dome(10, 10, 52, 46), mid
    // is 28 and the peak is y 13.
    dome.lineTo(left, (top + bottom) / 2);
    dome.cubicTo(left, top - 2, right, top - 2, right, (top + bottom) / 2);
    dome.lineTo(right, bottom);
    dome.closeSubpath();
    return dome;
}

QPainterPath Horn(bool left)
{
    QPainterPath horn;
    // The left horn's base spans (15, 30) to (19, 22), and its tip curls up to (5, 4).
    horn.moveTo(15, 30);
    horn.cubicTo(6, 28, 2, 18, 5, 4);
    horn.cubicTo(8, 16, 12, 22, 19, 22);
    horn.closeSubpath();
    if (!left)
        horn = QTransform(-1, 0, 0, 1, 62, 0).map(horn);
    return horn;
}

void Horns(QPainter &p, const QColor &bone)
{
    for (bool left : {true, false}) {
        const QPainterPath horn = Horn(left);
        // The gradient runs from the base (y 30) up to the tip (y 4), darker at the base.
        QLinearGradient g(0, 30, 0, 4);
        g.setColorAt(0, bone.darker(130));
        g.setColorAt(1, bone.lighter(130));
        Part(p, horn, g, [&] {
            p.setPen(QPen(bone.darker(180), 0.7));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(0, 24 - i * 5), QPointF(62, 26 - i * 5));
        });
    }
}

void Hood(QPainter &p)
{
    const QColor cloth(120, 90, 60);
    QPainterPath hood;
    hood.moveTo(8, 58);
    hood.quadTo(6, 30, 14, 16);
    hood.quadTo(31, -2, 48, 16);
    hood.quadTo(56, 30, 54, 58);
    hood.closeSubpath();
    QLinearGradient shade(6, 0, 56, 0);
    shade.setColorAt(0, cloth.darker(150));
    shade.setColorAt(0.4, cloth.lighter(120));
    shade.setColorAt(1, cloth.darker(170));
    // A huge rounded box with radius 40 is stitched. Clipped to the hood, only its part inside the
    // hood's outline shows, as curved seams.
    Part(p, hood, shade, [&] { Stitches(p, Rect(-10, 8, 82, 80, 40), cloth.lighter(170)); });
    QPainterPath face;
    // The dark face opening is drawn over the hood with its own outline. The seam line that
    // follows ends at y 22, the opening's top.
    face.addEllipse(QRectF(19, 22, 24, 32));
    Part(p, face, QColor(20, 14, 10));
    p.setPen(QPen(cloth.darker(200), 1.0));
    p.drawLine(QPointF(31, 5), QPointF(31, 22));
}

void SkullCap(QPainter &p)
{
    const QColor steel(150, 152, 160);
    // The dome rises to a crown at y 13, by the Dome formula with mid 28. The centre line starts
    // higher, at y 6, and the clip cuts it off at the edge.
    Part(p, Dome(10, 10, 52, 46), Metal(10, 52, steel), [&] {
        p.setPen(QPen(steel.darker(220), 1.0));
        p.drawLine(QPointF(31, 6), QPointF(31, 40));
    });
    // The rim spans y 40..48 and covers the dome's bottom edge at 46.
    const QPainterPath rim = Rect(8, 40, 46, 8, 2);
    Part(p, rim, Metal(8, 54, steel.darker(115)));
    // Seven rim rivets, 6.3 px apart from x 12 to 49.8, and four crest rivets down x 33.5 beside
    // the seam at 31.
    for (int i = 0; i < 7; ++i)
        Rivet(p, QPointF(12 + i * 6.3, 44), 1.3, QColor(205, 185, 120));
    for (int i = 0; i < 4; ++i)
        Rivet(p, QPointF(33.5, 12 + i * 7.5), 1.0, QColor(205, 185, 120));
}

void OpenHelm(QPainter &p)
{
    const QColor steel(165, 165, 172);
    QPainterPath helm = Dome(9, 8, 53, 50);
    QPainterPath face;
    face.moveTo(18, 56);
    face.lineTo(18, 30);
    face.quadTo(31, 24, 44, 30);
    face.lineTo(44, 56);
    face.closeSubpath();
    // Subtracting the face shape cuts the opening out of the dome, so no steel is painted there.
    // The shape reaches y 56, below the dome's bottom at 50, so the opening runs out through the
    // lower edge.
    helm = helm.subtracted(face);
    Part(p, helm, Metal(9, 53, steel));
    // Nasal guard.
    Part(p, Rect(29, 26, 4, 20, 1), Metal(29, 33, steel.lighter(110)));
    Part(p, Rect(8, 27, 46, 5, 2), Metal(8, 54, steel.darker(120)));
    for (double x : {12.0, 20.0, 42.0, 50.0})
        Rivet(p, QPointF(x, 29.5), 1.1, steel.lighter(140));
}

void FullHelm(QPainter &p)
{
    const QColor steel(150, 155, 165);
    QPainterPath helm = Dome(8, 6, 54, 56);
    // A T-shaped face opening between the cheek guards.
    helm = helm.subtracted(Rect(16, 26, 30, 7)).subtracted(Rect(26, 26, 10, 32));
    Part(p, helm, Metal(8, 54, steel), [&] {
        p.setPen(QPen(steel.darker(230), 0.9));
        // Cheek guard seams.
        p.drawLine(QPointF(16, 33), QPointF(16, 56));
        p.drawLine(QPointF(46, 33), QPointF(46, 56));
        p.setPen(QPen(steel.lighter(170), 1.0));
        // Crest highlight from y 4. The dome peaks at about 10.75, and the clip trims the line to
        // it.
        p.drawLine(QPointF(31, 4), QPointF(31, 25));
    });
    for (double y : {38.0, 46.0}) {
        Rivet(p, QPointF(12, y), 1.1, steel.lighter(140));
        Rivet(p, QPointF(50, y), 1.1, steel.lighter(140));
    }
}

void GreatHelm(QPainter &p)
{
    const QColor steel(140, 142, 150);
    // Horns come first so the helm's body covers their bases.
    Horns(p, QColor(225, 215, 185));
    QPainterPath helm;
    helm.moveTo(13, 58);
    helm.lineTo(12, 22);
    helm.quadTo(31, 6, 50, 22);
    helm.lineTo(49, 58);
    helm.closeSubpath();
    Part(p, helm, Metal(12, 50, steel), [&] {
        // The eye slit spans x 14..48, y 30..33.5. Below it, a 4×3 grid of breathing holes sits
        // right of the centre seam, x 35 to 42, y 40 to 52.
        p.fillRect(QRectF(14, 30, 34, 3.5), QColor(10, 10, 12));
        p.setPen(QPen(steel.darker(230), 0.9));
        p.drawLine(QPointF(31, 34), QPointF(31, 58));
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(35 + j * 3.5, 40 + i * 4), 0.8, 0.8);
    });
    // Drawn after the Part and unclipped, this highlight ends at y 29, just above the slit.
    p.setPen(QPen(steel.lighter(160), 1.0));
    p.drawLine(QPointF(31, 12), QPointF(31, 29));
}

void HornedMask(QPainter &p)
{
    const QColor mask(90, 50, 40);
    Horns(p, QColor(200, 190, 160));
    QPainterPath face;
    face.moveTo(14, 18);
    face.quadTo(31, 8, 48, 18);
    face.lineTo(46, 44);
    face.quadTo(31, 62, 16, 44);
    face.closeSubpath();
    Part(p, face, Metal(14, 48, mask), [&] {
        p.setPen(QPen(mask.darker(200), 1.0));
        p.drawLine(QPointF(31, 12), QPointF(31, 32));
        p.drawLine(QPointF(24, 46), QPointF(38, 46));
    });
    // Both eyes come from one shape, with x mirrored around 31 by the side factor. Each runs from
    // 3 to 12 px out from the centre.
    for (int side : {-1, 1}) {
        QPainterPath eye;
        eye.moveTo(31 + side * 3, 27);
        eye.lineTo(31 + side * 12, 23);
        eye.lineTo(31 + side * 10, 30);
        eye.closeSubpath();
        Part(p, eye, QColor(10, 8, 6), {}, 0.7);
    }
    // Teeth.
    p.setPen(QPen(QColor(220, 210, 180), 1.2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(25 + i * 3, 47), QPointF(25 + i * 3, 51));
}

void Crown(QPainter &p)
{
    QPainterPath crown;
    // The zigzag's five upper points match the tip list used for the gems below, so each point
    // carries a white stone.
    crown.moveTo(8, 52);
    crown.lineTo(6, 18);
    crown.lineTo(15, 30);
    crown.lineTo(21, 12);
    crown.lineTo(27, 28);
    crown.lineTo(31, 6);
    crown.lineTo(35, 28);
    crown.lineTo(41, 12);
    crown.lineTo(47, 30);
    crown.lineTo(56, 18);
    crown.lineTo(54, 52);
    crown.closeSubpath();
    Part(p, crown, Gold(6, 56), [&] {
        // The translucent strip darkens the band from y 40 to the crown's bottom. The light line
        // marks the top of that band.
        p.fillRect(QRectF(0, 40, 62, 12), QColor(150, 100, 20, 120));
        p.setPen(QPen(QColor(255, 240, 170), 0.9));
        p.drawLine(QPointF(7, 40), QPointF(55, 40));
    });
    // Five stones across the band at 14 + 8.5 i (14 to 48), with colours symmetric around the
    // green middle one.
    const QColor stones[] = {QColor(30, 80, 220), QColor(210, 20, 30), QColor(20, 170, 60),
                             QColor(210, 20, 30), QColor(30, 80, 220)};
    for (int i = 0; i < 5; ++i)
        Gem(p, QPointF(14 + i * 8.5, 46), 2.6, stones[i]);
    for (QPointF tip :
         {QPointF(6, 18), QPointF(21, 12), QPointF(31, 6), QPointF(41, 12), QPointF(56, 18)})
        Gem(p, tip, 2.0, QColor(240, 240, 250));
}

void SkullHelm(QPainter &p)
{
    const QColor bone(225, 215, 185);
    Horns(p, QColor(160, 130, 100));
    QPainterPath skull;
    // The cranium ellipse is joined with a rounded jaw block from y 34 to 54, below the ellipse's
    // bottom at 44.
    skull.addEllipse(QRectF(12, 8, 38, 36));
    skull = skull.united(Rect(19, 34, 24, 20, 5));
    // The radial light is centred up-left at (26, 18) with radius 36, so it stays light over most
    // of the skull and darkens toward the lower right.
    QRadialGradient g(26, 18, 36);
    g.setColorAt(0, bone.lighter(110));
    g.setColorAt(1, bone.darker(150));
    Part(p, skull, g, [&] {
        p.setPen(QPen(bone.darker(200), 0.8));
        p.drawLine(QPointF(31, 8), QPointF(31, 20));
        p.drawLine(QPointF(31, 20), QPointF(36, 24));
    });
    for (double x : {23.0, 39.0}) {
        QPainterPath eye;
        eye.addEllipse(QPointF(x, 31), 5, 5.5);
        Part(p, eye, QColor(15, 10, 8), {}, 0.7);
    }
    QPainterPath nose;
    nose.moveTo(31, 36);
    nose.lineTo(28, 42);
    nose.lineTo(34, 42);
    nose.closeSubpath();
    Part(p, nose, QColor(15, 10, 8), {}, 0.6);
    p.setPen(QPen(bone.darker(220), 1.0));
    // Six tooth lines from x 22 to 40, crossed by one line at mid-jaw, y 49.5.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(22 + i * 3.6, 46), QPointF(22 + i * 3.6, 53));
    p.drawLine(QPointF(20, 49.5), QPointF(42, 49.5));
}

// ---------------------------------------------------------------------------------------------
// Shields, 62 x 118

QPainterPath Disc(QPointF centre, double r)
{
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    return disc;
}

void Boss(QPainter &p, QPointF centre, double r, const QBrush &metal)
{
    Part(p, Disc(centre, r), metal);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    // The highlight is a small ellipse, 0.35 r wide and 0.3 r tall, moved 0.35 r up-left, drawn
    // over the boss's outline.
    p.drawEllipse(centre - QPointF(r * 0.35, r * 0.35), r * 0.35, r * 0.3);
}

void Buckler(QPainter &p)
{
    const QPointF c(31, 59);
    const QColor steel(170, 172, 182);
    // The radial radius 30 is larger than the 21-px disc, so the disc's edge falls between the 0.6
    // and 1.0 stops and never reaches the darkest colour.
    QRadialGradient g(c - QPointF(7, 7), 30);
    g.setColorAt(0, steel.lighter(140));
    g.setColorAt(0.6, steel);
    g.setColorAt(1, steel.darker(200));
    Part(p, Disc(c, 21), g, [&] {
        p.setPen(QPen(steel.darker(220), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 17, 17);
    });
    // Eight rivets at 45-degree steps on radius 19, between the inner ring at 17 and the rim at
    // 21.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        Rivet(p, c + QPointF(std::cos(a) * 19, std::sin(a) * 19), 1.0, steel.lighter(130));
    }
    // Metal's span 24..38 is the centre x 31 ± 7, matching the 6.5-px boss.
    Boss(p, c, 6.5, Metal(24, 38, steel));
}

// Wooden planks side by side, the first in `first` and each next one a plank's width to the
// right; the grain light in the middle of each plank, darker at its left edge by `leftEdge` per
// cent and at its right by 140.
void Planks(QPainter &p, const QColor &wood, int count, const QRectF &first, int leftEdge)
{
    // Plank i is the first rectangle moved right by i widths, so count × width must cover the area
    // the caller wants.
    for (int i = 0; i < count; ++i) {
        const QRectF plank = first.translated(i * first.width(), 0);
        QLinearGradient grain(plank.left(), 0, plank.right(), 0);
        grain.setColorAt(0, wood.darker(leftEdge));
        grain.setColorAt(0.5, wood.lighter(115));
        grain.setColorAt(1, wood.darker(140));
        p.setPen(QPen(wood.darker(220), 0.8));
        p.setBrush(grain);
        p.drawRect(plank);
    }
}

void RoundWoodShield(QPainter &p)
{
    const QPointF c(31, 59);
    const QColor wood(150, 95, 50);
    Part(p, Disc(c, 29), QColor(90, 90, 96), [&] {
        // Planks inside an iron rim.
        Planks(p, wood, 6, QRectF(4, 32, 9, 54), 120);
        p.setPen(QPen(QColor(60, 60, 66), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 27.5, 27.5);
    });
    // Twelve gold rivets at 30-degree steps on radius 23, inside the iron ring.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        Rivet(p, c + QPointF(std::cos(a) * 23, std::sin(a) * 23), 1.5, QColor(235, 190, 60));
    }
    Boss(p, c, 7, Gold(24, 38));
}

void KnotworkShield(QPainter &p)
{
    const QPointF c(31, 59);
    QRadialGradient g(c - QPointF(8, 10), 40);
    g.setColorAt(0, QColor(255, 230, 130));
    g.setColorAt(0.6, QColor(215, 165, 45));
    g.setColorAt(1, QColor(120, 80, 15));
    Part(p, Disc(c, 30), g, [&] {
        // Interlaced rings around the centre, and a border of woven loops.
        QPen knot(QColor(120, 75, 10), 1.6);
        p.setPen(knot);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            // Each of the six rings has radius 9 and is centred 9 px from the middle, so every
            // ring passes through the centre, where the stone is set.
            p.drawEllipse(c + QPointF(std::cos(a) * 9, std::sin(a) * 9), 9, 9);
        }
        p.drawEllipse(c, 26, 26);
        p.drawEllipse(c, 22, 22);
        // Sixteen small loops on radius 24, each with radius 3, so they span 21..27 and cross both
        // border rings at 22 and 26.
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8;
            p.drawEllipse(c + QPointF(std::cos(a) * 24, std::sin(a) * 24), 3, 3);
        }
    });
    Gem(p, c, 3.5, QColor(200, 20, 30));
}

void KiteShield(QPainter &p)
{
    QPainterPath kite;
    kite.moveTo(4, 10);
    kite.quadTo(31, 0, 58, 10);
    kite.cubicTo(59, 50, 48, 80, 31, 114);
    kite.cubicTo(14, 80, 3, 50, 4, 10);
    kite.closeSubpath();
    Part(
        p, kite, QColor(240, 240, 232),
        [&] {
            // Quartered yellow and white.
            const QColor yellow(240, 200, 30);
            // Yellow on the top-left and bottom-right quarters over the white base gives the
            // quartering. The heights run past the shield and are clipped to it.
            p.fillRect(QRectF(0, 0, 31, 42), yellow);
            p.fillRect(QRectF(31, 42, 31, 80), yellow);
            p.setPen(QPen(QColor(40, 40, 40), 1.2));
            p.drawLine(QPointF(31, 0), QPointF(31, 118));
            p.drawLine(QPointF(0, 42), QPointF(62, 42));
            QLinearGradient light(0, 0, 62, 0);
            light.setColorAt(0, QColor(0, 0, 0, 40));
            light.setColorAt(0.35, QColor(255, 255, 255, 60));
            light.setColorAt(1, QColor(0, 0, 0, 90));
            p.fillRect(QRectF(0, 0, 62, 118), light);
            // The 3-px grey stroke along the kite path is clipped to the kite, so only its inner
            // 1.5 px shows as a rim. Part then draws its 1.2-px outline on top.
            p.setPen(QPen(QColor(150, 150, 160), 3.0));
            p.setBrush(Qt::NoBrush);
            p.drawPath(kite);
        },
        1.2);
}

void SpikedShield(QPainter &p)
{
    const QPointF c(31, 59);
    const QColor steel(120, 122, 132);
    for (int i = 0; i < 12; ++i) {
        // Twelve spikes at 30-degree steps, rotated half a step (15 degrees) from the axes.
        const double a = i * kPi / 6 + kPi / 12;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        QPainterPath spike;
        // side is dir turned 90 degrees, so each spike's base is 7 px wide at distance 24, with
        // its tip at 30.5. The disc of radius 25 drawn next covers the base, leaving about 5.5 px
        // of each spike showing.
        spike.moveTo(c + dir * 24 + side * 3.5);
        spike.lineTo(c + dir * 30.5);
        spike.lineTo(c + dir * 24 - side * 3.5);
        spike.closeSubpath();
        Part(p, spike, steel.lighter(130), {}, 0.7);
    }
    QRadialGradient g(c - QPointF(7, 7), 30);
    g.setColorAt(0, steel.lighter(150));
    g.setColorAt(1, steel.darker(180));
    Part(p, Disc(c, 25), g, [&] {
        p.setPen(QPen(steel.darker(220), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 20, 20);
    });
    // The spike in the middle, seen from the front: a cone.
    QRadialGradient cone(c - QPointF(2, 2), 9);
    cone.setColorAt(0, Qt::white);
    cone.setColorAt(0.3, steel.lighter(160));
    cone.setColorAt(1, steel.darker(160));
    Part(p, Disc(c, 8), cone);
}

void TallWoodShield(QPainter &p)
{
    const QColor wood(140, 88, 45);
    QPainterPath shield;
    shield.addRoundedRect(QRectF(6, 3, 50, 112), 6, 6);
    Part(p, shield, wood, [&] {
        // Five 10-px planks from x 6 cover the shield's 50-px width exactly. They run the full
        // 118-px height and are clipped to its rounded outline.
        Planks(p, wood, 5, QRectF(6, 0, 10, 118), 125);
        QPainterPath lozenge;
        lozenge.moveTo(31, 22);
        lozenge.lineTo(50, 59);
        lozenge.lineTo(31, 96);
        lozenge.lineTo(12, 59);
        lozenge.closeSubpath();
        Part(p, lozenge, QColor(245, 245, 240), {}, 1.0);
        p.setPen(QPen(QColor(70, 70, 76), 3.0));
        p.setBrush(Qt::NoBrush);
        // A 3-px dark rim inset 1.5 px from the shield's edge, with corner radius 5 against the
        // outline's 6 to follow the inset.
        p.drawRoundedRect(QRectF(7.5, 4.5, 47, 109), 5, 5);
    });
}

void Bone(QPainter &p, QPointF from, QPointF to, double width, const QColor &bone)
{
    p.setPen(QPen(kOutline, width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(bone, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    for (QPointF end : {from, to}) {
        // Each end gets two overlapping knobs, side by side at ±0.45 w with radius 0.55 w. For
        // width 5 that means offsets of ±2.25 and a radius of 2.75.
        for (double dx : {-width * 0.45, width * 0.45}) {
            p.setPen(QPen(kOutline, 0.7));
            p.setBrush(bone);
            p.drawEllipse(end + QPointF(dx, 0), width * 0.55, width * 0.55);
        }
    }
}

void BoneShield(QPainter &p)
{
    const QColor bone(230, 220, 190);
    // Upright bones lashed together.
    for (int i = 0; i < 6; ++i) {
        const double x = 9 + i * 8.8;
        // Length depends on the distance from 2.5, the midpoint of i 0..5. Bones 2 and 3 run from
        // y 12 to 108 and the outer bones from 20 to 100, so the tops and bottoms form a rounded
        // outline.
        const double top = 10 + std::abs(i - 2.5) * 4;
        Bone(p, QPointF(x, top), QPointF(x, 110 - std::abs(i - 2.5) * 4), 5, bone);
    }
    // Two lashing lines across all the bones, drawn after them.
    p.setPen(QPen(QColor(90, 60, 35), 2.2));
    p.drawLine(QPointF(4, 30), QPointF(58, 30));
    p.drawLine(QPointF(4, 92), QPointF(58, 92));
    // Skulls at the top and in the middle.
    auto skull = [&p, &bone](QPointF c, double s) {
        QPainterPath head;
        head.addEllipse(QRectF(c.x() - 8 * s, c.y() - 8 * s, 16 * s, 14 * s));
        head = head.united(Rect(c.x() - 5 * s, c.y() + 2 * s, 10 * s, 7 * s, 2));
        Part(p, head, bone.lighter(105), {}, 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 14, 10));
        p.drawEllipse(c + QPointF(-3.4 * s, 0), 2.5 * s, 2.7 * s);
        p.drawEllipse(c + QPointF(3.4 * s, 0), 2.5 * s, 2.7 * s);
        p.setPen(QPen(QColor(60, 50, 40), 0.7));
        for (int t = -2; t <= 2; ++t)
            p.drawLine(c + QPointF(t * 2 * s, 6 * s), c + QPointF(t * 2 * s, 9 * s));
    };
    // The large skull sits on the middle of the bones; the smaller one sits near the top ends.
    skull(QPointF(31, 58), 1.5);
    skull(QPointF(31, 17), 1.0);
}

void TowerShield(QPainter &p)
{
    QPainterPath shield;
    shield.moveTo(5, 114);
    shield.lineTo(5, 14);
    shield.quadTo(31, 0, 57, 14);
    shield.lineTo(57, 114);
    shield.closeSubpath();
    QLinearGradient paint(5, 0, 57, 0);
    paint.setColorAt(0, QColor(90, 15, 10));
    paint.setColorAt(0.35, QColor(170, 35, 20));
    paint.setColorAt(1, QColor(70, 10, 8));
    Part(p, shield, paint, [&] {
        // Flames rising from the foot of the shield.
        const double xs[] = {14, 24, 31, 38, 48};
        const double hs[] = {55, 75, 92, 72, 58};
        for (int i = 0; i < 5; ++i) {
            QPainterPath flame;
            const double x = xs[i], top = 112 - hs[i];
            flame.moveTo(x - 8, 112);
            flame.cubicTo(x - 10, 90, x + 4, 85, x - 1, top);
            flame.cubicTo(x + 10, 80, x + 9, 95, x + 8, 112);
            flame.closeSubpath();
            // The gradient runs from the flame's base up to its own top, so every flame goes from
            // pale at the foot to orange at the tip, whatever its height.
            QLinearGradient fire(0, 112, 0, top);
            fire.setColorAt(0, QColor(255, 250, 170));
            fire.setColorAt(0.5, QColor(250, 210, 40));
            fire.setColorAt(1, QColor(240, 150, 20));
            p.setPen(QPen(QColor(150, 70, 10), 0.8));
            p.setBrush(fire);
            p.drawPath(flame);
        }
        // The 3.5-px stroke is clipped to the shield, so about 1.75 px of it shows as a metal rim
        // inside the edge.
        p.setPen(QPen(QColor(170, 170, 178), 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shield);
    });
    // Rivets sit 3.5 px inside the sides at x 5 and 57, at three heights, drawn over the rim.
    for (double y : {20.0, 60.0, 104.0}) {
        Rivet(p, QPointF(8.5, y), 1.3, QColor(210, 210, 220));
        Rivet(p, QPointF(53.5, y), 1.3, QColor(210, 210, 220));
    }
}

// ---------------------------------------------------------------------------------------------
// The guide's arrow: a grey square button with the outline of a triangle pointing right.

void Arrow(QPainter &p)
{
    // With antialiasing off, the 1-px bevel rectangles land on whole pixels. White and light grey
    // on the top and left, black and grey on the bottom and right, give a raised button face.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(192, 192, 192));
    p.fillRect(QRectF(0, 0, 31, 1), Qt::white);
    p.fillRect(QRectF(0, 0, 1, 31), Qt::white);
    p.fillRect(QRectF(1, 1, 29, 1), QColor(223, 223, 223));
    p.fillRect(QRectF(1, 1, 1, 29), QColor(223, 223, 223));
    p.fillRect(QRectF(0, 31, 32, 1), Qt::black);
    p.fillRect(QRectF(31, 0, 1, 32), Qt::black);
    p.fillRect(QRectF(1, 30, 30, 1), QColor(128, 128, 128));
    p.fillRect(QRectF(30, 1, 1, 30), QColor(128, 128, 128));
    // Antialiasing is turned on for the triangle and left on after the call.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath triangle;
    triangle.moveTo(10, 7);
    triangle.lineTo(24, 16);
    triangle.lineTo(10, 25);
    triangle.closeSubpath();
    // Miter joins keep the triangle's corners sharp. The outline spans x 10..24 and y 7..25, with
    // its point at (24, 16).
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
}

void AddItem(int number, QSize size, std::function<void(QPainter &)> draw)
{
    // The number goes into the picture name; for example, 15 gives "items/img15". The draw
    // function is moved into Add along with the size.
    Add(u"items/img%1"_s.arg(number), size, std::move(draw));
}

} // namespace

void RegisterItems()
{
    // Each category shares one canvas size. The drawing functions above use coordinates laid out
    // for these sizes, so changing a size means changing that category's geometry too.
    const QSize armour(62, 91), belt(62, 33), glove(62, 63), circlet(56, 56), helm(62, 62),
        shield(62, 118);

    // Body armours: cloth and leather, then mail, then plate.
    AddItem(1, armour, QuiltedArmour);
    // Lambdas adapt the parameterised drawers to the single QPainter& signature that AddItem
    // takes. Plain functions such as QuiltedArmour are passed directly.
    AddItem(2, armour, [](QPainter &p) { LeatherArmour(p, QColor(150, 100, 55), false, false); });
    AddItem(3, armour, [](QPainter &p) { LeatherArmour(p, QColor(105, 65, 35), true, false); });
    AddItem(4, armour, [](QPainter &p) { LeatherArmour(p, QColor(130, 85, 45), false, true); });
    AddItem(5, armour, [](QPainter &p) { MailArmour(p, QColor(175, 175, 182), 0); });
    AddItem(6, armour, [](QPainter &p) { MailArmour(p, QColor(165, 160, 150), 1); });
    AddItem(7, armour, [](QPainter &p) { MailArmour(p, QColor(160, 162, 172), 2); });
    AddItem(8, armour, BreastPlate);
    AddItem(9, armour, SplintMail);
    AddItem(10, armour, [](QPainter &p) {
        // Only the named PlateStyle fields are set. The rest keep their defaults, so trim stays
        // invalid and draws no edging.
        PlateArmour(p, {.steel = QColor(175, 178, 188), .mailSkirt = true});
    });
    AddItem(11, armour, [](QPainter &p) { PlateArmour(p, {.steel = QColor(155, 158, 168)}); });
    AddItem(12, armour,
            [](QPainter &p) { PlateArmour(p, {.steel = QColor(150, 150, 158), .lames = true}); });
    AddItem(13, armour,
            [](QPainter &p) { PlateArmour(p, {.steel = QColor(140, 145, 158), .fluted = true}); });
    AddItem(14, armour, [](QPainter &p) {
        PlateArmour(p, {.steel = QColor(135, 138, 148), .lames = true, .heavy = true});
    });
    // The ornate plate suit: the picture the upgrading guide shows.
    AddItem(15, armour, [](QPainter &p) {
        // The only style that sets trim and ornate; it also turns on lames and the heavy
        // shoulders.
        PlateArmour(p, {.steel = QColor(190, 192, 202),
                        .trim = QColor(225, 180, 60),
                        .lames = true,
                        .heavy = true,
                        .ornate = true});
    });

    // Belts; the first picture stands twice in the bank.
    AddItem(16, belt, PlatedBelt);
    AddItem(17, belt, ChainBelt);
    AddItem(18, belt, [](QPainter &p) { LeatherBelt(p, QColor(140, 90, 50), 2); });
    AddItem(19, belt, [](QPainter &p) { LeatherBelt(p, QColor(95, 60, 35), 3); });
    AddItem(20, belt, PlatedBelt);

    // Gloves.
    AddItem(21, glove, [](QPainter &p) { LeatherGlove(p, QColor(160, 110, 60), false); });
    AddItem(22, glove, [](QPainter &p) { LeatherGlove(p, QColor(120, 78, 42), true); });
    AddItem(23, glove, ChainGlove);
    AddItem(24, glove,
            [](QPainter &p) { PlateGauntlet(p, QColor(165, 168, 178), QColor(), false); });
    AddItem(25, glove, [](QPainter &p) {
        PlateGauntlet(p, QColor(120, 124, 136), QColor(220, 175, 60), true);
    });

    // Circlets.
    AddItem(26, circlet, [](QPainter &p) { GoldBand(p, false); });
    AddItem(27, circlet, [](QPainter &p) { GoldBand(p, true); });
    AddItem(28, circlet, [](QPainter &p) {
        // The stone's setting is filled with the same brush as the band, here a silver Metal span
        // that matches the band's 4..52 width.
        JewelledBand(p, Metal(4, 52, QColor(190, 192, 205)), QColor(40, 90, 230), 0);
    });
    AddItem(29, circlet,
            [](QPainter &p) { JewelledBand(p, Gold(4, 52), QColor(250, 210, 20), 12); });

    // Helms.
    AddItem(30, helm, Hood);
    AddItem(31, helm, SkullCap);
    AddItem(32, helm, OpenHelm);
    AddItem(33, helm, FullHelm);
    AddItem(34, helm, GreatHelm);
    AddItem(35, helm, HornedMask);
    AddItem(36, helm, Crown);
    AddItem(37, helm, SkullHelm);

    // Shields.
    AddItem(38, shield, Buckler);
    AddItem(39, shield, RoundWoodShield);
    AddItem(40, shield, KnotworkShield);
    AddItem(41, shield, KiteShield);
    AddItem(42, shield, SpikedShield);
    AddItem(43, shield, TallWoodShield);
    AddItem(44, shield, BoneShield);
    AddItem(45, shield, TowerShield);

    // The arrow is registered under its own name with a 32×32 canvas, matching the fixed pixel
    // layout of its bevel.
    Add(u"upgrade/arrow32"_s, QSize(32, 32), Arrow);
}
