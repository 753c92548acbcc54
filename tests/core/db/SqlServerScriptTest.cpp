// The reviewed SQL Server script stays the one the schema description gives.
#include "core/db/OdbcDialect.h"
#include "core/db/SchemaBuilder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class SqlServerScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptMatchesSchema()
    {
        // The path is built by string-literal concatenation with the source-directory macro, so
        // the test reads the script from the source tree.
        QFile file(QStringLiteral(RONDAS_SOURCE_DIR "/src/core/db/sqlserver/schema.sql"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // Line comments are removed before splitting, so a semicolon inside a comment cannot split
        // a statement and comment text never reaches the comparison.
        text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        QStringList script;
        // Splitting on ';' leaves a blank piece after the last statement; blank pieces are dropped
        // and the rest trimmed, so spacing and newlines around a statement do not count.
        for (const QString &statement : text.split(QLatin1Char(';')))
            if (!statement.trimmed().isEmpty())
                script << statement.trimmed();
        // The list must match in order as well as in text, statement for statement.
        QCOMPARE(script, SchemaBuilder::statements(OdbcDialect()));
    }
};

QTEST_GUILESS_MAIN(SqlServerScriptTest)
#include "SqlServerScriptTest.moc"
