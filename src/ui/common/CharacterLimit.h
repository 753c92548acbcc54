#pragma once

#include <QValidator>

class QLineEdit;

// A text field's limit counted in characters, as the database's VARCHAR(n) counts them. Qt's own
// maximum length counts UTF-16 units and cuts a character outside the Basic Multilingual Plane
// (an emoji) in half, leaving half a surrogate pair that no backend stores as written.
class CharacterLimit : public QValidator
{
    Q_OBJECT

public:
    CharacterLimit(int characters, QObject *parent);

    // Limits `edit` to `characters` whole characters.
    static void apply(QLineEdit *edit, int characters);
    // Characters counted whole (a surrogate pair is one); -1 when the text holds half of a pair.
    static int count(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    int m_characters;
};
