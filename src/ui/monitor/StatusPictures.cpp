/*
 * Draws a round status badge at any size: status 0 gets a cross, 1 a tick and 2 an exclamation
 * mark, in white on that status's fill.
 */
#include "ui/monitor/StatusPictures.h"

#include <QPainter>
#include <QPainterPath>

QPixmap StatusPictures::picture(int status, int size)
{
    // A status outside 0..2 gives a null pixmap.
    if (status < 0 || status > 2)
        return {};
    static const QColor fills[] = {QColor(0xC6, 0x28, 0x28), QColor(0x2E, 0x7D, 0x32),
                                   QColor(0xEF, 0x8F, 0x00)};
    QPixmap pixmap(size, size);
    // Filled transparent first so the corners outside the circle carry nothing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fills[status]);
    // Inset by one pixel so the antialiased edge is not cut off at the pixmap border.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // Stroke width is size / 8 but never under 1.5: size 24 gives 3, size 8 gives 1.5.
    QPen mark(Qt::white, qMax(1.5, size / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    const qreal s = size;
    if (status == 1) { // a tick
        QPainterPath tick;
        tick.moveTo(s * 0.28, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.68);
        tick.lineTo(s * 0.72, s * 0.34);
        p.drawPath(tick);
    } else if (status == 2) { // an exclamation mark
        p.drawLine(QPointF(s / 2, s * 0.25), QPointF(s / 2, s * 0.58));
        p.drawPoint(QPointF(s / 2, s * 0.75));
    } else { // a cross
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    }
    return pixmap;
}
