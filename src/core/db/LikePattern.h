#pragma once

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>

// The pattern a search binds to "UPPER(column) LIKE :PAR_..": the typed text upper-cased by the
// locale's rules. "%" and "_" typed in it stay wildcards, as on every backend; any other
// character a backend would read as special ("[" on SQL Server, "\" on PostgreSQL) is escaped by
// the connection's dialect when the value is bound, so that a search finds the same rows on
// every backend. An empty text searches nothing: callers leave the condition out.
class LikePattern
{
public:
    LikePattern() = default;

    // A search box: one character matches the start of the column ("A%"), a longer text matches
    // anywhere ("%AB%").
    static LikePattern search(const QString &typed, const QLocale &locale = QLocale());
    // The text anywhere in the column, however long ("%A%").
    static LikePattern anywhere(const QString &typed, const QLocale &locale = QLocale());

    // The pattern with its wildcards, before a backend's escaping.
    const QString &text() const { return m_text; }
    operator QVariant() const { return QVariant::fromValue(*this); }
    bool operator==(const LikePattern &other) const { return m_text == other.m_text; }

private:
    explicit LikePattern(QString text) : m_text(std::move(text)) {}

    QString m_text;
};

Q_DECLARE_METATYPE(LikePattern)
