#pragma once

#include "core/db/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The few rows a test case needs, written on its own connection to a test database.
class TestRows
{
public:
    explicit TestRows(const ConnectionParams &params);
    ~TestRows();

    int group(const QString &name);
    int installation(const QString &name, int groupId = 0);
    int user(const QString &name, const QString &password);
    void linkGroup(int utilizador, int groupId, int estado);
    void linkInstallation(int utilizador, int installationId, int estado);
    int exec(const QString &sql, const QVariantMap &params = {});
    // The first column of the first row; null without rows.
    QVariant value(const QString &sql, const QVariantMap &params = {});

    Connection connection;

    // Writes one row on any connection and returns the key the database gave it.
    static int insertRow(Connection &connection, const QString &table, const QString &key,
                         const QVariantMap &values);

private:
    int insert(const QString &table, const QString &key, const QVariantMap &values);
};
