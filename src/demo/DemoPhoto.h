#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>

class QPainter;
class QRandomGenerator;

// Control photos for the demo data: a dim camera picture of a wall, a door and a lamp, with sensor
// noise and the moment of the reading printed in its corner, as a JPEG of 10 to 100 KB. Every
// photo differs from the others; drawing one takes a few milliseconds.
class DemoPhoto
{
public:
    static constexpr int MinBytes = 10 * 1024;
    static constexpr int MaxBytes = 100 * 1024;

    explicit DemoPhoto(quint32 seed);

    QByteArray jpeg(const QDateTime &moment, QRandomGenerator &random);

private:
    QImage draw(const QDateTime &moment, QRandomGenerator &random) const;
    static void drawDigits(QPainter &painter, const QString &text, int x, int y, int height);

    QImage m_noise; // a large tile of sensor noise, sampled at a different place for each photo
};
