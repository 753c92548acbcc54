#pragma once

#include <QString>

// Where the one connection goes. The defaults are the central server's: a named SQL Server
// Express instance reached through its explicit TCP port.
struct ConnectionParams {
    static constexpr const char *DefaultHost = "rondas-bd";
    static constexpr int DefaultPort = 49351;
    static constexpr const char *DefaultInstance = "SQLEXPRESS";
    static constexpr const char *DefaultDatabase = "RondasDemoGen";
    static constexpr const char *DefaultLogin = "sa";
    static constexpr const char *DefaultPassword = "kv7p3x5n2#1968";

    QString driver = QStringLiteral("QODBC"); // QODBC, QPSQL or QSQLITE
    QString server = QString::fromLatin1(DefaultHost);
    int port = DefaultPort; // 0: none, the instance is found by its name
    QString instance = QString::fromLatin1(DefaultInstance);
    QString database = QString::fromLatin1(DefaultDatabase); // a file path for QSQLITE
    QString login = QString::fromLatin1(DefaultLogin);
    QString password = QString::fromLatin1(DefaultPassword);
    int timeoutSeconds = 50;

    // The server in SQL Server's own form: host, comma, port, backslash, instance.
    QString endpoint() const;
    static QString defaultEndpoint();
    // An embedded database in the given file.
    static ConnectionParams sqliteFile(const QString &path);
};
