#pragma once

#include <QString>

// The folder of the files delivered with the programs: the workbook templates in its folder
// "Relatorios" and the SQL Server script. In a build tree they lie beside the executable; once
// installed (programs in /usr/bin), in ../share/rondas relative to it, since nothing but programs
// belongs in bin and that folder is read-only for the user.
class DataFolder
{
public:
    // For the running program; ends with '/'.
    static QString path();
    // For a program whose executable lies in `executableFolder`; ends with '/'.
    static QString forExecutableIn(const QString &executableFolder);

    // The SQL Server script that creates the tables, in the data folder `folder`.
    static QString sqlServerSchema(const QString &folder);
};
