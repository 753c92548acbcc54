/*
 * Builds the made-up month in a database, together with the workbook contents its analysis must
 * produce. The constructor writes two installations, the states and the readings, calling
 * reading() for each history row and at() to place a time on day 1 to 28 of the window that ends
 * on lastDay(). expected() then describes as JSON the cells, cell notes, row count and chart
 * ranges that the workbook made from those rows must contain, deriving each day's counts from the
 * same readings. column() and cell() turn row and column numbers into the spreadsheet references
 * used as keys.
 */
#include "AnalysisMonth.h"

#include "TestRows.h"
#include "core/db/Statement.h"

#include <QJsonArray>

namespace
{

// Converts a number to a column name in bijective base 26 counting from 1: 1 is A and 26 is Z,
// while 28 first gives B and then prepends A, making AB. A value of 0 or less gives an empty name.
QString column(int c)
{
    QString name;
    for (; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString cell(int row, int col)
{
    return column(col) + QString::number(row);
}

// Day 28 is lastDay() and day 1 is 27 days before it, so day 0 and day 29 lie just outside the
// window.
QDateTime at(int day, int h, int m = 0, int s = 0, int ms = 0)
{
    return QDateTime(AnalysisMonth::lastDay().addDays(day - 28), QTime(h, m, s, ms));
}

} // namespace

void AnalysisMonth::reading(Connection &connection, int installation, const QDateTime &when, int code)
{
    Statement s(&connection);
    // Only the installation, time and code vary; type, point, round and Email are fixed at 0, 1, 1
    // and 0.
    s.sql() << QStringLiteral(
        "INSERT INTO RondasHistorial (ApIdInstalacao, TipoRonda, IdRondaPonto, ApRondaNome, "
        "DataPontoLido, CodigoErro, Email) VALUES (:PAR_INST, 0, 1, 1, :PAR_DATA, :PAR_COD, 0)");
    s.setParam(QStringLiteral("PAR_INST"), installation);
    s.setParam(QStringLiteral("PAR_DATA"), when);
    s.setParam(QStringLiteral("PAR_COD"), code);
    s.execute();
}

QString AnalysisMonth::stateName(int i)
{
    // States past 2 get a two-digit, zero-padded number, so state 7 is "Estado 07".
    return i == 1   ? QStringLiteral("Porta aberta")
           : i == 2 ? QStringLiteral("Vidro partido")
                    : QStringLiteral("Estado %1").arg(i, 2, 10, QLatin1Char('0'));
}

AnalysisMonth::AnalysisMonth(Connection &connection, int group)
{
    installation = TestRows::insertRow(connection, QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                                       {{QStringLiteral("NomeInstalacao"), name()}});
    // A group of 0 leaves the installation in no group.
    if (group) {
        Statement s(&connection);
        s.sql() << QStringLiteral("INSERT INTO GrpInst (ApGrp, ApInst) VALUES (:PAR_GRP, :PAR_INST)");
        s.setParam(QStringLiteral("PAR_GRP"), group);
        s.setParam(QStringLiteral("PAR_INST"), installation);
        s.execute();
    }
    // This installation's single reading must show up nowhere in the month's analysis.
    const int other =
        TestRows::insertRow(connection, QStringLiteral("Instalacao"), QStringLiteral("IdRegInst"),
                            {{QStringLiteral("NomeInstalacao"), QStringLiteral("Outra")}});
    QList<int> ids;
    int inactive = 0;
    // ids[i - 1] holds the id of state i, and the inactive state is inserted right after state 30.
    for (int i = 1; i <= States; ++i) {
        const QString text = stateName(i);
        ids << TestRows::insertRow(connection, QStringLiteral("RondasEstado"), QStringLiteral("IdRegRdEst"),
                                   {{QStringLiteral("ApIdInstalacao"), installation},
                                    {QStringLiteral("Activo"), 1},
                                    {QStringLiteral("Avisos"), text}});
        if (i == 30)
            inactive =
                TestRows::insertRow(connection, QStringLiteral("RondasEstado"), QStringLiteral("IdRegRdEst"),
                                    {{QStringLiteral("ApIdInstalacao"), installation},
                                     {QStringLiteral("Activo"), 0},
                                     {QStringLiteral("Avisos"), QStringLiteral("Desligado")}});
    }
    // Code 0 marks a reading in order, inactive and ids[1] are states, and 999999 matches no
    // state; the rows on day 0 and day 29 fall outside the window.
    const QList<std::pair<QDateTime, int>> rows = {
        {at(1, 8), 0},
        {at(2, 9), 0},
        {at(2, 10), 0},
        {at(2, 11), 0},
        {at(4, 12), 0},
        {at(4, 13), inactive},
        {at(5, 23, 59, 59, 500), 0},
        {at(5, 23, 59, 59, 999), ids[1]},
        {at(6, 7), 999999},
        {at(28, 0), 0},
        {at(28, 23, 59, 59, 500), ids[1]},
        {at(0, 23, 59, 59, 999), ids[0]},
        {at(29, 0), 0},
    };
    for (const auto &[when, code] : rows)
        reading(connection, installation, when, code);
    for (int k = 0; k < 7; ++k)
        reading(connection, installation, at(1, 9 + k), ids[0]);
    for (int k = 0; k < 5; ++k)
        reading(connection, installation, at(2, 12 + k), ids[States - 1]);
    reading(connection, other, at(1, 8), 0);
}

QJsonObject AnalysisMonth::expected(const QDate &today)
{
    struct Day {
        int all, ok, percent;
    };
    // Day 1 has 1 reading in order plus 7 of the first state, making 8, and 1 of 8 is 12.5, shown
    // as 12. Day 2 has 3 of 8, which is 37.5, shown as 38: halves go to the even number.
    const QMap<int, Day> days{{1, {8, 1, 12}}, {2, {8, 3, 38}}, {4, {2, 1, 50}},
                              {5, {2, 1, 50}}, {6, {1, 0, 0}},  {28, {2, 1, 50}}};
    const QString letters = QStringLiteral(" DSTQQSS");
    const QJsonArray blue{0, 0, 255};
    // B51's dates are day 1 and day 28 of the window, and X45 holds the day the workbook was made.
    QJsonObject cells{
        {QStringLiteral("A8"), QJsonObject{{"v", name()}}},
        {QStringLiteral("X45"), QJsonObject{{"v", today.toString(QStringLiteral("dd.MM.yyyy"))}}},
        {QStringLiteral("B51"),
         QJsonObject{{"v", QStringLiteral("Nº DE OCORRÊNCIAS ENTRE AS DATAS DE 16.11.2026 E 13.12.2026")}}},
        {QStringLiteral("B52"), QJsonObject{{"v", QStringLiteral("SEM PROBLEMAS - OK")}}},
    };
    for (int d = 1; d <= 28; ++d) {
        const QDate day = lastDay().addDays(d - 28);
        // Qt counts Monday as 1 through Sunday as 7; this maps Sunday to 1 through Saturday to 7,
        // skipping the unused first character of letters, and 1 and 7 are the weekend.
        const int weekday = day.dayOfWeek() % 7 + 1;
        const bool weekend = weekday == 1 || weekday == 7;
        const Day counts = days.value(d, {0, 0, 0});
        QJsonObject letter{{"v", letters.mid(weekday, 1)}, {"bold", weekend}};
        if (weekend)
            letter["rgb"] = blue;
        // Day d's letter goes in column d + 2 of row 54 and in column d + 3 of row 99, so day 1
        // lands in C54 and D99.
        cells[cell(54, d + 2)] = letter;
        cells[cell(99, d + 3)] = letter;
        const int values[] = {counts.all, counts.ok, counts.percent};
        for (int r = 0; r < 3; ++r) {
            QJsonObject number{{"v", values[r]}};
            if (weekend)
                number["rgb"] = blue;
            // Rows 55 to 57 hold all readings, the readings in order and the percentage; weekend
            // numbers are blue as well.
            cells[cell(55 + r, d + 2)] = number;
        }
    }
    QJsonObject notes;
    for (int i = 1; i <= States; ++i) {
        // State i's name sits in column A of row 99 + i, with a note made of the two strings
        // "Rondas" and the state's name.
        cells[cell(99 + i, 1)] = QJsonObject{{"v", stateName(i)}};
        notes[cell(99 + i, 1)] = QJsonArray{QStringLiteral("Rondas"), stateName(i)};
    }
    // Each tuple is (state, day, count): the first state's 7 on day 1, the second state's readings
    // at 23:59:59.999 on day 5 and on day 28, and the last state's 5 on day 2. The inactive state
    // and code 999999 get no cell.
    const QList<std::tuple<int, int, int>> counts{{1, 1, 7}, {2, 5, 1}, {2, 28, 1}, {States, 2, 5}};
    for (const auto &[state, day, count] : counts) {
        cells[cell(99 + state, day + 3)] = QJsonObject{{"v", count}};
        notes[cell(99 + state, day + 3)] = QJsonArray{QStringLiteral("Rondas"), stateName(state)};
    }
    // Days without readings of a state keep the template's empty cells.
    for (const auto &[state, day] : QList<std::pair<int, int>>{{1, 2}, {2, 4}, {2, 6}, {States, 1}, {30, 4}})
        cells[cell(99 + state, day + 3)] = QJsonObject{{"empty", true}};
    // The template's chart draws the day rows.
    const QJsonArray chart{"$C$54:$AD$54", "$C$55:$AD$55", "$C$56:$AD$56", "$C$57:$AD$57"};
    // nrows is 159, the row of the last state.
    return {{"cells", cells}, {"notes", notes}, {"nrows", 99 + States}, {"chart", chart}};
}
