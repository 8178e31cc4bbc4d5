// The rune planner's mark for the rune words only ladder games can make: a small golden ladder.

#include "drawing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void DrawLadder(QPainter &p)
{
    // 16 x 16: two rails and four rungs, gold with a dark outline so it reads on white and on
    // the selection's colour alike.
    const QColor gold(212, 160, 23);
    const QColor dark(74, 46, 0);
    for (const QColor &colour : {dark, gold}) {
        const double width = colour == dark ? 3.0 : 1.6;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 1.5), QPointF(4.5, 14.5));
        p.drawLine(QPointF(11.5, 1.5), QPointF(11.5, 14.5));
        for (double y : {3.5, 6.5, 9.5, 12.5})
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    }
}

} // namespace

void RegisterPlanner() { Add(u"planner/ladder"_s, QSize(16, 16), DrawLadder); }
