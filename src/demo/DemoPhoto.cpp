/*
 * Renders synthetic camera photos. The constructor generates a noise tile once from the seed; each
 * jpeg call then draws a fresh 480x360 scene from the caller's generator and encodes it. draw
 * paints a wall, a floor, furniture, a lamp, a window of the noise tile and a time stamp whose
 * digits drawDigits renders as seven-segment shapes. jpeg retries several qualities until the
 * encoded size lands between MinBytes and MaxBytes.
 */
#include "demo/DemoPhoto.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace
{

constexpr int Width = 480;
constexpr int Height = 360;
constexpr int NoiseSize = 1024;

// The segments a-g of each digit, as bits 0-6.
constexpr unsigned char Segments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

} // namespace

DemoPhoto::DemoPhoto(quint32 seed) : m_noise(NoiseSize, NoiseSize, QImage::Format_ARGB32_Premultiplied)
{
    QRandomGenerator random(seed);
    for (int y = 0; y < NoiseSize; ++y) {
        auto *line = reinterpret_cast<quint32 *>(m_noise.scanLine(y));
        // Each 32-bit draw fills two pixels, one from its low half and one from its high half.
        for (int x = 0; x < NoiseSize; x += 2) {
            const quint32 bits = random.generate();
            // Grey grain with a little colour, at most a quarter opaque (premultiplied).
            for (int k = 0; k < 2; ++k) {
                const quint32 v = (bits >> (16 * k)) & 0xffff;
                // Alpha runs 16..79 and grey 0..alpha, so no colour channel exceeds alpha, as the
                // premultiplied format requires; green at 7/8 of grey gives the slight tint.
                const quint32 alpha = 16 + (v & 0x3f);
                const quint32 grey = (v >> 6) % (alpha + 1);
                line[x + k] = (alpha << 24) | (grey << 16) | (((grey * 7) / 8) << 8) | grey;
            }
        }
    }
}

QByteArray DemoPhoto::jpeg(const QDateTime &moment, QRandomGenerator &random)
{
    const QImage image = draw(moment, random);
    QByteArray bytes;
    // Qualities are tried in this order and the first encoding within MinBytes..MaxBytes is kept;
    // if none fits, the quality-25 encoding is returned.
    for (int quality : {70, 88, 45, 25}) {
        // Cleared so that each attempt's size counts only its own encoding.
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        writer.write(image);
        if (bytes.size() >= MinBytes && bytes.size() <= MaxBytes)
            break;
    }
    return bytes;
}

QImage DemoPhoto::draw(const QDateTime &moment, QRandomGenerator &random) const
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    // Before 07:00 or from 20:00 on, the scene is darker (value 60 instead of 150) and the noise
    // is laid at full opacity.
    const bool night = moment.time().hour() < 7 || moment.time().hour() >= 20;
    const int light = night ? 60 : 150;
    // Every shape below draws from the caller's generator, so the picture depends only on the
    // moment, the generator's state and the tile.
    const int hue = random.bounded(360);

    // Wall and floor.
    QLinearGradient wall(0, 0, 0, Height * 0.65);
    wall.setColorAt(0, QColor::fromHsv(hue, 30, light + random.bounded(40)));
    wall.setColorAt(1, QColor::fromHsv(hue, 50, light / 2));
    p.fillRect(0, 0, Width, int(Height * 0.65), wall);
    QLinearGradient floor(0, Height * 0.65, 0, Height);
    floor.setColorAt(0, QColor::fromHsv((hue + 180) % 360, 40, light / 2));
    floor.setColorAt(1, QColor::fromHsv((hue + 180) % 360, 60, light / 4));
    p.fillRect(0, int(Height * 0.65), Width, Height, floor);

    // A door, a window or a cabinet, somewhere along the wall.
    p.setPen(QPen(QColor(20, 20, 20), 3));
    for (int i = 0, n = 1 + random.bounded(3); i < n; ++i) {
        const int w = 60 + random.bounded(120);
        const int h = 80 + random.bounded(150);
        // Width is 60..179 and height 80..229; the bottom edge lands between y 233 and 252, around
        // the wall line at 234.
        const QRect r(random.bounded(Width - w), int(Height * 0.65) - h + random.bounded(20), w, h);
        p.setBrush(
            QColor::fromHsv(random.bounded(360), 40 + random.bounded(120), light / 2 + random.bounded(80)));
        p.drawRect(r);
        p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    }

    // A lamp, lit or not.
    const QPoint lamp(40 + random.bounded(Width - 80), 20 + random.bounded(60));
    QRadialGradient glow(lamp, 60 + random.bounded(80));
    glow.setColorAt(0, QColor(255, 250, 220, random.bounded(2) ? 220 : 40));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The ellipse's radius of 140 is at least the gradient's 60..139, so the glow fades to nothing
    // inside it.
    p.drawEllipse(lamp, 140, 140);

    // Sensor noise, darker pictures being the grainier.
    p.setOpacity(night ? 1.0 : 0.7);
    p.drawImage(QPoint(0, 0), m_noise,
                QRect(random.bounded(NoiseSize - Width), random.bounded(NoiseSize - Height), Width, Height));
    p.setOpacity(1.0);

    // The camera's time stamp.
    p.fillRect(0, Height - 30, Width, 30, QColor(0, 0, 0, 160));
    // drawDigits fills with the painter's current brush, so the colour must be set before the
    // call.
    p.setBrush(QColor(255, 255, 255));
    // A height of 18 puts the digits at y 336..353, inside the bar from 330 to 359.
    drawDigits(p, moment.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), 10, Height - 24, 18);
    p.end();
    return image;
}

void DemoPhoto::drawDigits(QPainter &p, const QString &text, int x, int y, int height)
{
    // For height 18: digit width 9 and stroke 2, so each digit advances 13 px and each '.' or ':'
    // 6 px; the 19-character stamp is 215 px wide.
    const int w = height / 2;
    const int t = qMax(2, height / 9);
    const int half = height / 2;
    // Segment rectangles a-g relative to the digit's corner.
    const QRect seg[7] = {
        QRect(t, 0, w - 2 * t, t),
        QRect(w - t, t, t, half - t),
        QRect(w - t, half, t, half - t),
        QRect(t, height - t, w - 2 * t, t),
        QRect(0, half, t, half - t),
        QRect(0, t, t, half - t),
        QRect(t, half - t / 2, w - 2 * t, t),
    };
    for (const QChar c : text) {
        if (c.isDigit()) {
            const unsigned char bits = Segments[c.digitValue()];
            for (int s = 0; s < 7; ++s)
                if (bits & (1 << s))
                    p.fillRect(seg[s].translated(x, y), p.brush());
            x += w + t + 2;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(':')) {
            p.fillRect(QRect(x, y + height - t, t, t), p.brush());
            // A colon adds a second dot a third of the way down; a full stop has only the bottom
            // one.
            if (c == QLatin1Char(':'))
                p.fillRect(QRect(x, y + height / 3, t, t), p.brush());
            x += 2 * t + 2;
        } else {
            // Any other character, such as the space, leaves a gap of one digit width.
            x += w;
        }
    }
}
