/*
 * A label that keeps the original photo and its raw bytes, redraws a scaled copy on every resize,
 * and signals a double-click after the label's own handling.
 */
#include "ui/monitor/PhotoLabel.h"

PhotoLabel::PhotoLabel(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(80, 60);
    // Ignored size policy lets the layout size the label freely instead of following the pixmap's
    // size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool PhotoLabel::setPhoto(const QByteArray &bytes)
{
    QPixmap pixmap;
    // Bytes that do not load, empty ones included, clear the photo, the bytes and the label
    // together, so photo() is null and photoBytes() empty.
    if (!pixmap.loadFromData(bytes)) {
        m_photo = QPixmap();
        m_bytes.clear();
        clear();
        return false;
    }
    m_photo = pixmap;
    m_bytes = bytes;
    rescale();
    return true;
}

void PhotoLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void PhotoLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    rescale();
}

void PhotoLabel::rescale()
{
    if (m_photo.isNull())
        return;
    // Bounded by the photo's own size, so it is shrunk but never enlarged: 400×300 in a 200×200
    // label shows at 200×150, and 100×80 in 300×300 stays 100×80.
    const QSize area = size().boundedTo(m_photo.size());
    setPixmap(m_photo.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
