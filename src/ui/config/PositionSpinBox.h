#pragma once

#include <QSpinBox>

// A whole-number field with up and down arrows and no bound of its own: what it holds is checked
// by its dialog, so that a number out of range is refused with a message rather than silently
// corrected. A text that holds no number (empty, a lone sign) counts as 0.
class PositionSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit PositionSpinBox(QWidget *parent);

    // The whole number the text holds; beyond any integer, the nearest end of qint64.
    qint64 position() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;
};
