#pragma once

#include <QWidget>

// A circular progress indicator: an arc that grows with its position (0 to 100).
class CircularProgress : public QWidget
{
    Q_OBJECT

public:
    explicit CircularProgress(QWidget *parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position);
    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_position = 0;
};
