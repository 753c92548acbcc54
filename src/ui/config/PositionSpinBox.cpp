/*
 * Widens a QSpinBox to the whole int range and parses its text with RoutePosition::fromText, so
 * any text shaped like a signed whole number is accepted and its bound is left to the dialog's
 * check.
 */
#include "ui/config/PositionSpinBox.h"

#include "core/config/RoutePosition.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <limits>

PositionSpinBox::PositionSpinBox(QWidget *parent) : QSpinBox(parent)
{
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setValue(0);
}

qint64 PositionSpinBox::position() const
{
    return RoutePosition::fromText(lineEdit()->text());
}

QValidator::State PositionSpinBox::validate(QString &input, int &) const
{
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]*\\s*$"));
    // Only an optional sign and digits, with spaces around them, pass; any other keystroke is
    // refused outright.
    return whole.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

int PositionSpinBox::valueFromText(const QString &text) const
{
    // The spin box's own int value is clamped to int, while position() reads the text again as
    // qint64, so a number too large for int still reaches the check unclamped.
    return int(qBound(qint64(minimum()), RoutePosition::fromText(text), qint64(maximum())));
}

void PositionSpinBox::fixup(QString &) const {}
