#pragma once

#include <QLabel>

// The control photo: scaled proportionally and centred in its area; a double-click opens it large.
class PhotoLabel : public QLabel
{
    Q_OBJECT

public:
    PhotoLabel(const QString &objectName, QWidget *parent);

    // False (and nothing shown) when the bytes are no picture.
    bool setPhoto(const QByteArray &bytes);
    const QPixmap &photo() const { return m_photo; }
    QByteArray photoBytes() const { return m_bytes; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rescale();

    QPixmap m_photo;
    QByteArray m_bytes;
};
