// The four mercenary portraits: a figure standing in a landscape, 89 x 89 pixels each.
#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double Side = 89;

// Sky down to the horizon, then the ground to the bottom edge.
void DrawLandscape(QPainter &p, const QColor &skyTop, const QColor &skyLow, double horizon,
                   const QColor &groundFar, const QColor &groundNear)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyLow);
    p.fillRect(QRectF(0, 0, Side, horizon), sky);
    QLinearGradient ground(0, horizon, 0, Side);
    ground.setColorAt(0, groundFar);
    ground.setColorAt(1, groundNear);
    p.fillRect(QRectF(0, horizon, Side, Side - horizon), ground);
}

// Hills along the horizon.
void DrawHills(QPainter &p, double horizon, const QColor &colour, QRandomGenerator &rng)
{
    QPainterPath hills;
    hills.moveTo(0, horizon);
    double x = 0;
    while (x < Side) {
        const double w = 14 + rng.bounded(16.0);
        const double h = 4 + rng.bounded(9.0);
        hills.quadTo(x + w / 2, horizon - 2 * h, x + w, horizon);
        x += w;
    }
    hills.lineTo(Side, horizon + 1);
    hills.lineTo(0, horizon + 1);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hills);
}

// Stones scattered over the ground, larger towards the front; none on the figure's spot.
void DrawRocks(QPainter &p, double horizon, const QColor &colour, int count, QRandomGenerator &rng)
{
    for (int i = 0; i < count; ++i) {
        const double t = rng.bounded(1.0);
        const double y = horizon + 2 + t * (Side - horizon);
        double x = rng.bounded(Side);
        if (x > 30 && x < 59 && y > 70)
            x = x < 44.5 ? x - 18 : x + 18;
        const double r = 1.2 + t * 3.5 + rng.bounded(1.5);
        const QColor shade = Mix(colour, Qt::black, rng.bounded(0.35));
        p.setPen(QPen(Mix(shade, Qt::black, 0.45), 0.6));
        p.setBrush(shade);
        QPainterPath rock;
        rock.moveTo(x - r, y);
        rock.lineTo(x - r * 0.6, y - r * 0.8);
        rock.lineTo(x + r * 0.3, y - r);
        rock.lineTo(x + r, y - r * 0.3);
        rock.lineTo(x + r * 0.9, y + r * 0.2);
        rock.closeSubpath();
        p.drawPath(rock);
        p.setPen(QPen(Mix(shade, Qt::white, 0.3), 0.6));
        p.drawLine(QPointF(x - r * 0.6, y - r * 0.8), QPointF(x + r * 0.3, y - r));
    }
}

// Ripples of wind-blown sand.
void DrawDunes(QPainter &p, double horizon, const QColor &colour, QRandomGenerator &rng)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const double y = horizon + 3 + i * (Side - horizon) / 9.0 + rng.bounded(2.0);
        const double x = rng.bounded(Side) - 20;
        p.setPen(QPen(Mix(colour, Qt::black, 0.18 + rng.bounded(0.1)), 0.8));
        QPainterPath ripple;
        ripple.moveTo(x, y);
        ripple.quadTo(x + 12, y - 2, x + 26 + rng.bounded(14.0), y + 1);
        p.drawPath(ripple);
    }
}

// The figure's shadow on the ground.
void DrawShadow(QPainter &p, double x, double y, double w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(x, y), w, w / 4);
}

// An arm, a leg or a weapon's shaft: a thick stroke with round ends.
void Limb(QPainter &p, QPointF a, QPointF b, double width, const QColor &colour)
{
    p.setPen(QPen(Mix(colour, Qt::black, 0.5), width + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Limb(QPainter &p, QPointF a, QPointF b, QPointF c, double width, const QColor &colour)
{
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(Mix(colour, Qt::black, 0.5), width + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A filled outline shape (torso, tunic, scarf) with a darker rim.
void Shape(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.setPen(QPen(Mix(colour, Qt::black, 0.55), 0.8));
    p.setBrush(colour);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A face seen from the front: the head, two eyes and a mouth.
void Face(QPainter &p, QPointF centre, double r, const QColor &skin)
{
    QRadialGradient shade(centre - QPointF(r * 0.3, r * 0.3), r * 1.4);
    shade.setColorAt(0, Mix(skin, Qt::white, 0.2));
    shade.setColorAt(1, Mix(skin, Qt::black, 0.25));
    p.setPen(QPen(Mix(skin, Qt::black, 0.55), 0.7));
    p.setBrush(shade);
    p.drawEllipse(centre, r * 0.88, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 15));
    p.drawEllipse(centre + QPointF(-r * 0.35, -r * 0.05), r * 0.13, r * 0.13);
    p.drawEllipse(centre + QPointF(r * 0.35, -r * 0.05), r * 0.13, r * 0.13);
    p.setPen(QPen(Mix(skin, Qt::black, 0.5), 0.6));
    p.drawLine(centre + QPointF(-r * 0.25, r * 0.5), centre + QPointF(r * 0.25, r * 0.5));
}

void Hand(QPainter &p, QPointF at, double r, const QColor &skin)
{
    p.setPen(QPen(Mix(skin, Qt::black, 0.5), 0.6));
    p.setBrush(skin);
    p.drawEllipse(at, r, r);
}

// A straight blade with a cross guard and a hilt, from the hilt end towards the tip.
void Sword(QPainter &p, QPointF hilt, QPointF tip, double width, double grip = 4.5)
{
    const QPointF along = tip - hilt;
    const double length = std::hypot(along.x(), along.y());
    const QPointF u = along / length;
    const QPointF n(-u.y(), u.x());
    const QPointF guard = hilt + u * grip;
    // Blade: a long tapering shape.
    QPainterPath blade = Polygon({guard + n * width / 2, tip - u * width + n * width / 2, tip,
                                  tip - u * width - n * width / 2, guard - n * width / 2});
    QLinearGradient steel(guard + n * width / 2, guard - n * width / 2);
    steel.setColorAt(0, QColor(235, 238, 245));
    steel.setColorAt(0.5, QColor(185, 190, 200));
    steel.setColorAt(1, QColor(120, 125, 135));
    p.setPen(QPen(QColor(60, 62, 70), 0.7));
    p.setBrush(steel);
    p.drawPath(blade);
    // Grip, pommel and guard.
    Limb(p, hilt, guard, 1.8, QColor(90, 55, 30));
    p.setPen(QPen(QColor(70, 55, 20), 0.6));
    p.setBrush(QColor(200, 165, 70));
    p.drawEllipse(hilt - u * 0.8, 1.5, 1.5);
    Limb(p, guard + n * 4.5, guard - n * 4.5, 1.6, QColor(200, 165, 70));
}

void DrawRougeScout(QPainter &p)
{
    QRandomGenerator rng(101);
    const double horizon = 50;
    DrawLandscape(p, QColor(92, 104, 120), QColor(170, 165, 150), horizon, QColor(120, 108, 92),
                  QColor(78, 68, 58));
    DrawHills(p, horizon, QColor(98, 92, 86), rng);
    DrawRocks(p, horizon, QColor(128, 118, 104), 26, rng);
    DrawShadow(p, 46, 82, 16);

    const QColor leather(140, 62, 38);
    const QColor darkLeather(96, 42, 28);
    const QColor skin(232, 188, 150);
    const QColor hair(214, 170, 84);

    // Long fair hair falling behind the head to the shoulder blades.
    QPainterPath mane;
    mane.moveTo(40, 12);
    mane.quadTo(45.5, 5, 51, 12);
    mane.quadTo(53.5, 22, 52.5, 34);
    mane.lineTo(39, 34);
    mane.quadTo(37.5, 22, 40, 12);
    Shape(p, mane, hair);
    // Legs in leather boots.
    Limb(p, {42, 55}, {40, 68}, {39, 81}, 5, darkLeather);
    Limb(p, {49, 55}, {52, 68}, {54, 81}, 5, darkLeather);
    Limb(p, {39, 78}, {36, 82}, 3.5, QColor(60, 34, 22));
    Limb(p, {54, 78}, {57, 82}, 3.5, QColor(60, 34, 22));
    // Leather tunic, belted, with a short skirt.
    Shape(p, Polygon({{38, 25}, {53, 25}, {51.5, 44}, {57, 58}, {34, 58}, {39.5, 44}}), leather);
    p.setPen(QPen(QColor(70, 30, 20), 1.6));
    p.drawLine(QPointF(39.5, 44), QPointF(51.5, 44));
    p.setPen(QPen(Mix(leather, Qt::white, 0.25), 0.6));
    p.drawLine(QPointF(45.5, 26), QPointF(45.5, 43));
    // Quiver over the right shoulder.
    Limb(p, {53, 22}, {58, 40}, 3.5, QColor(110, 70, 40));
    Limb(p, {53, 21}, {51, 16}, 0.8, QColor(230, 220, 200));
    Limb(p, {55, 21}, {55, 15}, 0.8, QColor(230, 220, 200));

    // The bow, held out at the left, its string drawn to the chest.
    QPainterPath bow;
    bow.moveTo(22, 12);
    bow.quadTo(13, 36, 22, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 35, 18), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bow);
    p.setPen(QPen(QColor(150, 100, 55), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bow);
    p.setPen(QPen(QColor(235, 230, 215), 0.6));
    p.drawLine(QPointF(22, 12), QPointF(37, 33));
    p.drawLine(QPointF(37, 33), QPointF(22, 60));
    // Arrow on the string.
    p.setPen(QPen(QColor(200, 180, 140), 0.9));
    p.drawLine(QPointF(37, 33), QPointF(13, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 170, 175));
    p.drawPath(Polygon({{10, 34}, {14, 32.3}, {14, 35.7}}));
    // Arms: the left one reaching to the bow, the right one drawing the string.
    Limb(p, {39, 27}, {30, 31}, {19, 35}, 3.4, leather);
    Limb(p, {52, 27}, {47, 36}, {38, 33}, 3.4, leather);
    Hand(p, {18.5, 35}, 2.2, skin);
    Hand(p, {37.5, 33}, 2.2, skin);

    // Head with a parting in the fair hair and a lock falling over the left shoulder.
    Face(p, {45.5, 16}, 5.6, skin);
    QPainterPath top;
    top.moveTo(39.6, 17);
    top.quadTo(39, 9, 45.5, 9.6);
    top.quadTo(52, 9, 51.4, 17);
    top.quadTo(49.5, 12.5, 45.5, 12.2);
    top.quadTo(41.5, 12.5, 39.6, 17);
    Shape(p, top, hair);
    Shape(p, Polygon({{39.6, 16}, {41.6, 17}, {41, 27}, {39, 29}}), hair);
    // Red lips.
    p.setPen(QPen(QColor(190, 60, 60), 0.9));
    p.drawLine(QPointF(44.4, 19), QPointF(46.6, 19));
}

void DrawDesertMercenary(QPainter &p)
{
    QRandomGenerator rng(202);
    const double horizon = 46;
    DrawLandscape(p, QColor(120, 170, 215), QColor(235, 220, 180), horizon, QColor(222, 190, 130),
                  QColor(196, 156, 92));
    DrawHills(p, horizon, QColor(210, 176, 118), rng);
    DrawDunes(p, horizon, QColor(200, 164, 104), rng);
    // A pale sun.
    QRadialGradient sun(72, 12, 10);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(72, 12), 10, 10);
    DrawShadow(p, 48, 83, 16);

    const QColor armour(150, 154, 160);
    const QColor darkArmour(98, 102, 110);
    const QColor cloth(120, 96, 70);
    const QColor skin(190, 140, 100);
    const QColor hair(28, 22, 18);
    const QColor scarf(190, 30, 30);

    // Legs: cloth trousers and dark boots.
    Limb(p, {42, 56}, {40, 68}, {39, 81}, 5.2, cloth);
    Limb(p, {50, 56}, {53, 68}, {55, 81}, 5.2, cloth);
    Limb(p, {39, 75}, {39, 81}, 5, QColor(70, 55, 40));
    Limb(p, {55, 75}, {55, 81}, 5, QColor(70, 55, 40));
    // Grey armour over the body, plates across the chest and a belt.
    Shape(p, Polygon({{35, 26}, {56, 26}, {54, 46}, {56, 58}, {36, 58}, {37, 46}}), armour);
    p.setPen(QPen(darkArmour, 0.8));
    for (double y : {32.0, 37.0, 42.0})
        p.drawLine(QPointF(37, y), QPointF(54.5, y));
    p.setPen(QPen(QColor(80, 60, 40), 1.8));
    p.drawLine(QPointF(37, 47), QPointF(55, 47));
    // Shoulder plates.
    Shape(p, Polygon({{32, 26}, {38, 23}, {40, 30}, {33, 31}}), darkArmour);
    Shape(p, Polygon({{59, 26}, {53, 23}, {51, 30}, {58, 31}}), darkArmour);

    // The spear, long and held across the body from lower left to upper right.
    Limb(p, {12, 80}, {78, 6}, 1.6, QColor(120, 84, 48));
    p.setPen(QPen(QColor(60, 62, 70), 0.7));
    p.setBrush(QColor(205, 210, 218));
    p.drawPath(Polygon({{76, 8.5}, {83, 0.5}, {80.5, 10.5}}));
    // Arms holding it: one low, one high.
    Limb(p, {36, 28}, {32, 42}, {35, 29 + 22}, 3.6, armour);
    Limb(p, {55, 28}, {60, 36}, {55, 29}, 3.6, armour);
    Hand(p, {34.5, 51.5}, 2.3, skin);
    Hand(p, {55, 30}, 2.3, skin);

    // The red scarf round the neck, its end hanging down.
    Shape(p, Polygon({{39, 21}, {52, 21}, {53, 26}, {38, 26}}), scarf);
    Shape(p, Polygon({{49, 25}, {53, 25}, {52, 35}, {48, 34}}), scarf);

    // Head with dark hair and a short beard.
    Face(p, {45.5, 14}, 6, skin);
    Shape(p, Polygon({{39.5, 13}, {40, 8}, {45.5, 6.5}, {51, 8}, {51.5, 13}, {48, 10}, {43, 10}}),
          hair);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawPath(Polygon({{41.5, 17}, {49.5, 17}, {48, 20.5}, {45.5, 21.5}, {43, 20.5}}));
}

void DrawIronWolf(QPainter &p)
{
    QRandomGenerator rng(303);
    const double horizon = 44;
    DrawLandscape(p, QColor(40, 46, 42), QColor(88, 96, 80), horizon, QColor(64, 58, 52),
                  QColor(30, 26, 24));
    DrawHills(p, horizon, QColor(40, 48, 36), rng);
    DrawRocks(p, horizon, QColor(70, 64, 58), 30, rng);
    DrawShadow(p, 45, 83, 17);

    const QColor red(178, 28, 30);
    const QColor white(236, 232, 222);
    const QColor skin(222, 172, 130);
    const QColor boots(60, 44, 32);

    // Legs under the tunic.
    Limb(p, {41, 60}, {39, 70}, {38, 81}, 4.6, QColor(90, 70, 55));
    Limb(p, {49, 60}, {51, 70}, {52, 81}, 4.6, QColor(90, 70, 55));
    Limb(p, {38, 75}, {38, 81}, 4.8, boots);
    Limb(p, {52, 75}, {52, 81}, 4.8, boots);
    // Tunic: white with a broad red band down the front and a red hem.
    Shape(p, Polygon({{35, 24}, {55, 24}, {54, 44}, {58, 64}, {32, 64}, {36, 44}}), white);
    Shape(p, Polygon({{41, 24}, {49, 24}, {49.5, 64}, {40.5, 64}}), red);
    Shape(p, Polygon({{32.6, 61}, {57.4, 61}, {58, 64}, {32, 64}}), red);
    Shape(p, Polygon({{31, 24}, {39, 22}, {40, 30}, {32, 32}}), red);
    Shape(p, Polygon({{59, 24}, {51, 22}, {50, 30}, {58, 32}}), red);
    p.setPen(QPen(QColor(70, 50, 30), 1.6));
    p.drawLine(QPointF(36, 44), QPointF(54, 44));

    // The long sword, held in both hands before him, its point down to the ground.
    Sword(p, {45, 33}, {45, 84}, 3.2, 6.5);
    // Arms bent in towards the grip, one fist above the other.
    Limb(p, {35, 27}, {35, 36}, {43, 36}, 3.4, white);
    Limb(p, {55, 27}, {55, 38}, {47, 38}, 3.4, white);
    Hand(p, {45, 35.2}, 2.3, skin);
    Hand(p, {45, 38.2}, 2.3, skin);

    // A bald head.
    p.setPen(QPen(Mix(skin, Qt::black, 0.5), 0.7));
    p.setBrush(skin);
    p.drawRect(QRectF(43, 19, 5, 4));
    Face(p, {45.5, 14}, 6.2, skin);
    p.setPen(QPen(QColor(255, 240, 225, 180), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 9.5), QPointF(44, 8.6));
}

void DrawBarbarian(QPainter &p)
{
    QRandomGenerator rng(404);
    const double horizon = 48;
    DrawLandscape(p, QColor(110, 118, 130), QColor(178, 172, 160), horizon, QColor(128, 116, 100),
                  QColor(84, 74, 64));
    DrawHills(p, horizon, QColor(120, 120, 124), rng);
    // Snow on the far hills.
    DrawHills(p, horizon - 9, QColor(230, 232, 236), rng);
    DrawHills(p, horizon, QColor(110, 106, 104), rng);
    DrawRocks(p, horizon, QColor(134, 122, 106), 26, rng);
    DrawShadow(p, 45, 83, 18);

    const QColor skin(214, 160, 118);
    const QColor muscle = Mix(skin, Qt::black, 0.28);
    const QColor fur(110, 78, 50);
    const QColor hair(64, 40, 24);

    // Legs in fur trousers and wrapped boots.
    Limb(p, {40, 55}, {37, 68}, {35, 81}, 6, fur);
    Limb(p, {50, 55}, {53, 68}, {55, 81}, 6, fur);
    Limb(p, {35, 74}, {35, 81}, 5.6, QColor(70, 50, 36));
    Limb(p, {55, 74}, {55, 81}, 5.6, QColor(70, 50, 36));
    // Bare chest: broad shoulders, a narrow waist, the muscles drawn in.
    QPainterPath chest;
    chest.moveTo(33, 26);
    chest.quadTo(45.5, 22, 58, 26);
    chest.lineTo(54, 46);
    chest.lineTo(37, 46);
    chest.closeSubpath();
    Shape(p, chest, skin);
    p.setPen(QPen(muscle, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(37, 27, 8.5, 7), 180 * 16, 180 * 16);
    p.drawArc(QRectF(45.5, 27, 8.5, 7), 180 * 16, 180 * 16);
    p.drawLine(QPointF(45.5, 35), QPointF(45.5, 45));
    for (double y : {38.0, 41.5})
        p.drawLine(QPointF(42, y), QPointF(49, y));
    // Fur kilt and belt.
    Shape(p, Polygon({{37, 46}, {54, 46}, {57, 58}, {34, 58}}), fur);
    p.setPen(QPen(QColor(50, 32, 20), 2));
    p.drawLine(QPointF(37, 47), QPointF(54, 47));
    p.setPen(QPen(QColor(200, 170, 80), 0.8));
    p.setBrush(QColor(200, 170, 80));
    p.drawRect(QRectF(44, 45.8, 3, 2.4));

    // The sword raised before him, held in both fists at chest height, blade up and leaning out.
    Sword(p, {47, 45}, {62, 2}, 3.6, 7.5);
    // Thick bare arms bent to the grip, one fist above the other.
    Limb(p, {35, 28}, {34, 41}, {46, 41.5}, 4.6, skin);
    Limb(p, {56, 28}, {59, 39}, {49, 38.5}, 4.6, skin);
    Hand(p, {47.8, 41.6}, 2.7, skin);
    Hand(p, {48.9, 38.4}, 2.7, skin);

    // Head with dark hair to the neck and a beard.
    Shape(p, Polygon({{39.5, 12}, {51.5, 12}, {52.5, 22}, {38.5, 22}}), hair);
    Face(p, {45.5, 15}, 6, skin);
    Shape(p, Polygon({{39.5, 14}, {40, 9}, {45.5, 7.5}, {51, 9}, {51.5, 14}, {47, 11}, {43, 11}}),
          hair);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawPath(Polygon({{41, 18}, {50, 18}, {48.5, 23}, {45.5, 24}, {42.5, 23}}));
}

} // namespace

void RegisterMercs()
{
    const QSize size(89, 89);
    Add(u"mercs/image1"_s, size, DrawRougeScout);
    Add(u"mercs/image2"_s, size, DrawDesertMercenary);
    Add(u"mercs/image3"_s, size, DrawIronWolf);
    Add(u"mercs/image4"_s, size, DrawBarbarian);
}
