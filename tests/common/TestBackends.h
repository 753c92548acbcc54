#pragma once

#include "core/db/ConnectionParams.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The databases that tests run on: a new SQLite file always, and a new database on the
// PostgreSQL server that the test command started (RONDAS_TEST_PG), when there is one.
struct TestBackend {
    QString name; // "sqlite" or "postgres"
    ConnectionParams params;
};

class TestBackends
{
public:
    static bool postgresAvailable();
    // Fresh, empty databases with the tables created, one per backend; `tag` names them.
    static QList<TestBackend> fresh(const QString &tag);
    static TestBackend freshSqlite(const QString &tag);
    static TestBackend freshPostgres(const QString &tag);
    // Stops and starts the test command's PostgreSQL server (for connection-loss tests).
    static void stopPostgres();
    static void startPostgres();
    // Registers one data row per backend for QFETCH_GLOBAL(TestBackend, backend) in initTestCase_data().
    static void addDataRows(const QString &tag);
};

Q_DECLARE_METATYPE(TestBackend)
