/*
 * Limits a line edit by whole characters. apply lets Qt's unit-based maximum allow twice the
 * limit, so a full run of surrogate pairs still fits. It then installs a validator, parented to
 * the edit, that counts each pair as one character and rejects any text holding a lone surrogate.
 */
#include "ui/common/CharacterLimit.h"

#include <QLineEdit>

CharacterLimit::CharacterLimit(int characters, QObject *parent) : QValidator(parent), m_characters(characters)
{
}

void CharacterLimit::apply(QLineEdit *edit, int characters)
{
    // Room for every character to take two units; the validator keeps the real count.
    edit->setMaxLength(characters * 2);
    edit->setValidator(new CharacterLimit(characters, edit));
}

int CharacterLimit::count(const QString &text)
{
    int n = 0;
    // Each pair advances i twice but n once, so "a😀" counts 2. A high surrogate at the end, or a
    // low one with no high before it, returns -1.
    for (qsizetype i = 0; i < text.size(); ++i, ++n) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return -1;
    }
    return n;
}

QValidator::State CharacterLimit::validate(QString &input, int &) const
{
    const int n = count(input);
    return n >= 0 && n <= m_characters ? Acceptable : Invalid;
}
