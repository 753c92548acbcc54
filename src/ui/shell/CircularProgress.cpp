/*
 * Draws a progress ring. A full circle is painted in the palette's Mid colour, and over it an arc
 * in the Highlight colour starts at twelve o'clock and runs clockwise through the position's share
 * of a full turn.
 */
#include "ui/shell/CircularProgress.h"

#include <QPainter>

CircularProgress::CircularProgress(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(48, 48);
}

void CircularProgress::setPosition(int position)
{
    m_position = qBound(0, position, 100);
    update();
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Eight pixels less than the shorter side leave room for the 6-pixel pen, so the ring is not
    // clipped at the edges.
    const int side = qMin(width(), height()) - 8;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    p.setPen(QPen(palette().color(QPalette::Mid), 6));
    p.drawEllipse(box);
    p.setPen(QPen(palette().color(QPalette::Highlight), 6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, and a negative span goes clockwise. Position 25
    // gives -25*360*16/100 = -1440, a quarter turn.
    p.drawArc(box, 90 * 16, -m_position * 360 * 16 / 100);
}
