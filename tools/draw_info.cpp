// The icons of the help and rules windows and the emblem of the release notes.
#include "drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace {

// A disc with a black rim filling most of a square of side s.
void DrawDisc(QPainter &p, double s, const QColor &fill)
{
    p.setPen(QPen(Qt::black, s / 16.0));
    p.setBrush(fill);
    const double inset = s / 32.0 + s / 32.0;
    p.drawEllipse(QRectF(inset, inset, s - 2 * inset, s - 2 * inset));
}

void DrawHelp(QPainter &p)
{
    const double s = 32;
    DrawDisc(p, s, Qt::white);
    // The question mark: a hook drawn as a thick open stroke, and a dot.
    const QColor red(255, 0, 0);
    QPainterPath hook;
    hook.moveTo(10.5, 12.0);
    hook.cubicTo(10.5, 6.5, 21.5, 6.0, 21.5, 11.5);
    hook.cubicTo(21.5, 15.0, 16.0, 15.5, 16.0, 19.5);
    p.setPen(QPen(red, 4.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(16.0, 24.0), 2.4, 2.4);
}

void DrawBuild(QPainter &p)
{
    const double s = 32;
    DrawDisc(p, s, QColor(255, 255, 0));
    // The exclamation mark: a bar narrowing downwards, and a dot.
    QPainterPath bar;
    bar.moveTo(13.5, 6.5);
    bar.lineTo(18.5, 6.5);
    bar.lineTo(17.3, 19.5);
    bar.lineTo(14.7, 19.5);
    bar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(bar);
    p.drawEllipse(QPointF(16.0, 24.0), 2.5, 2.5);
}

// Our emblem for the notes: an open book and a rune stone on a dark plate, "Fan Reference"
// underneath.
void DrawEmblem(QPainter &p)
{
    const QRectF plate(0.5, 0.5, 106, 51);
    QLinearGradient back(0, 0, 0, 52);
    back.setColorAt(0, QColor(58, 40, 26));
    back.setColorAt(1, QColor(22, 14, 8));
    p.setPen(QPen(QColor(200, 160, 70), 1.0));
    p.setBrush(back);
    p.drawRoundedRect(plate, 6, 6);

    // The program's open book on the left, somewhat flatter than in the icon and in the
    // plate's warm colours.
    DrawOpenBook(p, QRectF(6.4, -0.8, 47.2, 42),
                 {QColor(120, 20, 20), QColor(245, 235, 205), QPen(QColor(60, 40, 20), 0.8),
                  QPen(QColor(150, 130, 100), 0.7)});

    // The rune stone, on the right: a rounded grey stone with a carved glowing sign.
    QPainterPath stone;
    stone.moveTo(66, 34);
    stone.cubicTo(62, 24, 64, 10, 76, 7);
    stone.cubicTo(88, 5, 97, 14, 95, 26);
    stone.cubicTo(94, 32, 90, 35, 80, 35);
    stone.closeSubpath();
    QRadialGradient rock(74, 14, 26);
    rock.setColorAt(0, QColor(170, 170, 175));
    rock.setColorAt(1, QColor(80, 80, 90));
    p.setPen(QPen(QColor(30, 30, 35), 1.0));
    p.setBrush(rock);
    p.drawPath(stone);
    p.setPen(QPen(QColor(255, 190, 70), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath sign;
    sign.moveTo(80, 11);
    sign.lineTo(80, 30);
    sign.moveTo(80, 16);
    sign.lineTo(87, 21);
    sign.moveTo(80, 21);
    sign.lineTo(73, 16);
    p.drawPath(sign);

    // The words underneath.
    p.setFont(LetteringFont(u"Liberation Sans"_s, 11));
    p.setPen(QColor(235, 200, 110));
    p.drawText(QRectF(0, 37, 107, 14), Qt::AlignCenter, u"Fan Reference"_s);
}

} // namespace

void RegisterInfo()
{
    Add(u"icons/help32"_s, QSize(32, 32), DrawHelp);
    Add(u"icons/build32"_s, QSize(32, 32), DrawBuild);
    Add(u"notes/emblem"_s, QSize(107, 52), DrawEmblem);
}
