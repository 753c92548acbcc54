// The one-result check that the whole suite runs with: a statement started while another still
// has unread rows (which SQL Server through FreeTDS refuses) stops the program and names both.
#include "core/db/Connection.h"
#include "core/db/SqlRunner.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class OneResultTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    Connection c;

    QSqlQuery threeRows()
    {
        return SqlRunner::run(c, QStringLiteral("Select N from Numeros Order By N"), {});
    }
    QString unfinished() const { return c.dialect().unfinishedStatement(c.database()); }

private slots:
    void initTestCase()
    {
        c.setParams(ConnectionParams::sqliteFile(dir.filePath(QStringLiteral("one.sqlite"))));
        c.open();
        SqlRunner::run(c, QStringLiteral("CREATE TABLE Numeros (N INTEGER)"), {});
        for (int n = 1; n <= 3; ++n)
            SqlRunner::run(c, QStringLiteral("INSERT INTO Numeros (N) VALUES (:PAR_N)"),
                           {{QStringLiteral("PAR_N"), n}});
    }

    void unreadRowsAreSeen()
    {
        QSqlQuery q = threeRows();
        QVERIFY(q.next());
        QCOMPARE(unfinished(), QStringLiteral("Select N from Numeros Order By N"));
        while (q.next()) {
        }
        QCOMPARE(unfinished(), QString()); // read to its end
        QSqlQuery again = threeRows();
        QVERIFY(again.next());
        again.finish();
        QCOMPARE(unfinished(), QString()); // closed before its end
        {
            QSqlQuery dropped = threeRows();
            QVERIFY(dropped.next());
        }
        QCOMPARE(unfinished(), QString()); // gone
        QSqlQuery none = SqlRunner::run(c, QStringLiteral("Select N from Numeros Where N > 5"), {});
        QCOMPARE(unfinished(), QString()); // no rows to read
    }

    // Run in a child process of this test, where the check stops the program.
    void secondStatementStopsTheProgram()
    {
        if (qEnvironmentVariableIsSet("ONE_RESULT_CHILD")) {
            QSqlQuery q = threeRows();
            q.next();
            SqlRunner::run(c, QStringLiteral("Select Count(*) from Numeros"), {});
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ONE_RESULT_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("RONDAS_ONE_RESULT_CHECK"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("secondStatementStopsTheProgram")});
        QVERIFY(child.waitForFinished(30000));
        const QString err = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(err));
        QVERIFY2(err.contains(
                     QLatin1String("\"Select Count(*) from Numeros\" started while \"Select N from Numeros "
                                   "Order By N\" still has unread rows")),
                 qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(OneResultTest)
#include "OneResultTest.moc"
