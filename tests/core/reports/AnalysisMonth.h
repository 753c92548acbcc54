#pragma once

#include <QDate>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

class Connection;

// A made-up month of one installation with 60 active states and an inactive one, and the cells
// its analysis must hold. Its 28 days end on Sunday 13 December 2026:
//   day 1: 8 readings, 1 in order, 7 of the first state (12 %);
//   day 2: 8 readings, 3 in order, 5 of the last state (38 %);
//   day 3: none;
//   day 4: one in order, one of the inactive state;
//   day 5: one in order at 23:59:59.500, one of the second state at 23:59:59.999;
//   day 6: one of a state that no longer exists;
//   day 28: one in order at midnight, one of the second state at 23:59:59.500.
// Readings of the last millisecond before day 1, of midnight after day 28 and of another
// installation count nowhere.
class AnalysisMonth
{
public:
    static QDate lastDay() { return QDate(2026, 12, 13); }
    static constexpr int States = 60;

    // Writes the rows; the installation joins the group when one is given.
    explicit AnalysisMonth(Connection &connection, int group = 0);

    int installation = 0;
    static QString name() { return QStringLiteral("Armazém Sul"); }
    static QString stateName(int i);

    // Expectations for tests/xls/check_workbook.py, for a workbook made today.
    static QJsonObject expected(const QDate &today);

    static int insert(Connection &connection, const QString &table, const QString &key,
                      const QVariantMap &values);
    static void reading(Connection &connection, int installation, const QDateTime &at, int code);
};
