#pragma once

#include <QList>
#include <QString>

class Connection;

// The one reader of an installation's warning states (RondasEstado), in key order: every state
// for the monitoring window's problem table, the active ones for the reports' state table.
class StateRows
{
public:
    struct Row {
        int id = 0;
        QString text;
        QString email;
    };
    enum Which { All, ActiveOnly };

    static QList<Row> load(Connection &connection, int idInstalacao, Which which);
};
