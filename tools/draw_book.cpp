// The open book: the program's icon, and the book on the notes' emblem.
#include "drawing.h"

#include <QPainterPath>

#include <algorithm>

void DrawOpenBook(QPainter &p, const QRectF &box, const BookLook &look)
{
    // Seen from the front: two pages curving up from the spine, on a cover showing below them.
    const double w = box.width(), h = box.height();
    const auto at = [&](double x, double y) {
        return QPointF(box.left() + w * x, box.top() + h * y);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(look.cover);
    QPainterPath cover;
    cover.moveTo(at(0.03, 0.30));
    cover.lineTo(at(0.50, 0.42));
    cover.lineTo(at(0.97, 0.30));
    cover.lineTo(at(0.97, 0.82));
    cover.lineTo(at(0.50, 0.94));
    cover.lineTo(at(0.03, 0.82));
    cover.closeSubpath();
    p.drawPath(cover);
    p.setPen(look.outline);
    p.setBrush(look.page);
    QPainterPath left;
    left.moveTo(at(0.08, 0.20));
    left.quadTo(at(0.30, 0.14), at(0.50, 0.30));
    left.lineTo(at(0.50, 0.86));
    left.quadTo(at(0.30, 0.70), at(0.08, 0.76));
    left.closeSubpath();
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(at(0.92, 0.20));
    right.quadTo(at(0.70, 0.14), at(0.50, 0.30));
    right.lineTo(at(0.50, 0.86));
    right.quadTo(at(0.70, 0.70), at(0.92, 0.76));
    right.closeSubpath();
    p.drawPath(right);
    // Four lines of writing on each page, sloping down to the spine; a smaller book would show
    // them as a grey smudge.
    if (w >= 24) {
        p.setPen(look.writing);
        const QPointF slope(0, h * 0.03);
        for (int i = 0; i < 4; ++i) {
            const double y = 0.34 + i * 0.1;
            p.drawLine(at(0.15, y), at(0.43, y) + slope);
            p.drawLine(at(0.57, y) + slope, at(0.85, y));
        }
    }
}

void DrawBookIcon(QPainter &p, double side)
{
    // Red and white with black outlines, which read at 16 pixels; the outline stays a whole
    // pixel wide in the small sizes.
    DrawOpenBook(p, QRectF(0, 0, side, side),
                 {QColor(128, 0, 0), QColor(255, 255, 255),
                  QPen(QColor(0, 0, 0), std::max(1.0, side / 32.0)),
                  QPen(QColor(128, 128, 128), side / 40.0)});
}
