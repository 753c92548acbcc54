/*
 * Turns a settings file into entries: read() opens it and parse() decodes it strictly as UTF-8,
 * drops a leading byte-order mark, then walks the lines keeping the current section, so each
 * key=value line becomes a "section/key" entry with its line number.
 */
#include "core/session/IniFile.h"

#include "core/session/SettingsError.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace
{

QString decoded(const QByteArray &bytes, const QString &path)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Read as Latin-1 a password would be changed without a word.
    if (utf8.hasError())
        throw SettingsError(
            QStringLiteral("O ficheiro de definições %1 não está em UTF-8: grave-o de novo com essa "
                           "codificação.")
                .arg(path));
    return text;
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

} // namespace

QList<IniFile::Entry> IniFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(QStringLiteral("Não foi possível ler o ficheiro de definições %1: %2.")
                                .arg(path, file.errorString()));
    return parse(file.readAll(), path);
}

QList<IniFile::Entry> IniFile::parse(const QByteArray &bytes, const QString &path)
{
    QString text = decoded(bytes, path);
    // The mark is removed after decoding, so it never becomes part of the first key.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<Entry> entries;
    QHash<QString, int> seen; // lower-case key -> its first line
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Splitting on '\n' alone leaves CRLF lines with a trailing '\r', chopped here before any
        // test.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (isComment(line))
            continue;
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            // A section line opens a new section until the next one; "[]" goes back to keys with
            // no section.
            section = t.mid(1, t.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq is found on the untrimmed line, so "  =x" passes the first test and is caught by the
        // second.
        if (eq <= 0 || line.left(eq).trimmed().isEmpty())
            throw SettingsError(QStringLiteral("Linha %1 de %2 inválida: \"%3\". Cada linha é [secção], "
                                               "chave=valor ou um comentário começado por ;.")
                                    .arg(i + 1)
                                    .arg(path, t));
        const QString name = line.left(eq).trimmed();
        const QString key = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        // Line numbers start at 1, so 0 means unseen; keys are compared lower-cased, so Port and
        // port in one section clash, as do the same key in two [database] sections.
        const int first = seen.value(key.toLower(), 0);
        if (first)
            throw SettingsError(QStringLiteral("Definição repetida: %1 na secção [%2] de %3, nas linhas %4 e "
                                               "%5. Deixe só uma delas.")
                                    .arg(name, section, path)
                                    .arg(first)
                                    .arg(i + 1));
        seen.insert(key.toLower(), i + 1);
        // The value keeps every character after the first '=', spaces included.
        entries << Entry{key, line.mid(eq + 1), i + 1};
    }
    return entries;
}
