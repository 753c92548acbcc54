// The delivered templates, filled as the exports and the weekly analysis fill them, then read
// back by xlrd and ssconvert. The templates are taken from Relatorios beside the program.
#include "ReaderCheck.h"
#include "xls/Workbook.h"
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

class TemplateScenariosTest : public QObject
{
    Q_OBJECT

private slots:
    void templatesLieBesideTheProgram();
    void readingsExportOfOneRow();
    void validationOfThreeRows();
    void weeklyAnalysis();
    void chartRangeFollowsInsertedRows();
    void commentsPastOneShapeCluster();

private:
    QTemporaryDir m_tmp;
};

static QString templatePath(const char *name)
{
    return QStringLiteral(RONDAS_BUILT_TEMPLATES "/") + QLatin1String(name);
}

static QJsonObject cell(const QJsonValue &v)
{
    return QJsonObject{{QStringLiteral("v"), v}};
}

static QJsonArray mergesOfRow(int row, const QList<QPair<QString, QString>> &spans)
{
    QJsonArray out;
    for (const auto &s : spans)
        out.append(QStringLiteral("%1%2:%3%2").arg(s.first, QString::number(row), s.second));
    return out;
}

void TemplateScenariosTest::templatesLieBesideTheProgram()
{
    for (const char *name : {"RondasPnts.xls", "RondasValidacao.xls", "RondasGraficos01.xls"}) {
        QVERIFY2(QFile::exists(templatePath(name)), name);
        xls::Workbook w;
        w.open(templatePath(name));
    }
}

void TemplateScenariosTest::readingsExportOfOneRow()
{
    xls::Workbook w;
    w.open(templatePath("RondasPnts.xls"));
    w.setText(1, 1, QStringLiteral("Instalação Norte"));
    w.setText(3, 1, QStringLiteral("13.12.2026"));
    w.insertCopies(6, 6, 7, 1);
    w.setText(7, 1, QStringLiteral("13.12.2026 10:00:00"));
    w.setText(7, 2, QStringLiteral("Portão principal"));
    w.setText(7, 3, QStringLiteral("OK"));
    w.deleteRows(6, 1);
    const QString out = m_tmp.filePath(QStringLiteral("PntsRonda_13122026100000.xls"));
    w.saveAs(out);

    QJsonObject cells{{QStringLiteral("A1"), QJsonObject{{"v", "Instalação Norte"}, {"bold", true}}},
                      {QStringLiteral("A3"), cell(QStringLiteral("13.12.2026"))},
                      {QStringLiteral("A5"), QJsonObject{{"v", "Data e hora"}, {"bold", true}}},
                      {QStringLiteral("A6"), QJsonObject{{"v", "13.12.2026 10:00:00"}, {"bold", false}}},
                      {QStringLiteral("B6"), cell(QStringLiteral("Portão principal"))},
                      {QStringLiteral("C6"), cell(QStringLiteral("OK"))}};
    const QString problems = ReaderCheck::run(out, {{"cells", cells},
                                                    {"nrows", 6},
                                                    {"heights", QJsonObject{{"6", 255}}},
                                                    {"notes", QJsonObject{}},
                                                    {"merged", QJsonArray{}}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TemplateScenariosTest::validationOfThreeRows()
{
    xls::Workbook w;
    w.open(templatePath("RondasValidacao.xls"));
    w.setText(45, 24, QStringLiteral("13.12.2026"));
    w.setText(8, 1, QStringLiteral("Instalação Norte"));
    w.setText(47, 1, QStringLiteral("Ronda da noite"));
    struct GridRow {
        int status;
        const char *time, *point, *problem;
    };
    const GridRow grid[] = {{0, "--.--.-- --:--:--", "Portão principal", ""},
                            {1, "13.12.26 22:00:05", "Armazém", "OK"},
                            {2, "13.12.26 22:10:40", "Parque", "Porta aberta"}};
    int r = 53;
    for (const GridRow &g : grid) {
        w.insertCopies(49 + g.status, 49 + g.status, r, 1);
        w.setText(r, 4, QString::fromUtf8(g.time));
        w.setText(r, 10, QString::fromUtf8(g.point));
        w.setText(r, 22, QString::fromUtf8(g.problem));
        ++r;
    }
    w.deleteRows(49, 3);
    const QString out = m_tmp.filePath(QStringLiteral("ValRonda_13122026100000.xls"));
    w.saveAs(out);

    const QJsonArray notRead{192, 0, 0}, read{55, 86, 35}, problem{131, 60, 11};
    QJsonObject cells{{"X45", cell("13.12.2026")},
                      {"A8", cell("Instalação Norte")},
                      {"A47", cell("Ronda da noite")},
                      {"A49", QJsonObject{{"v", "Estado"}, {"bold", true}}},
                      {"A50", QJsonObject{{"v", "Não lido"}, {"rgb", notRead}}},
                      {"D50", QJsonObject{{"v", "--.--.-- --:--:--"}, {"rgb", notRead}, {"bold", false}}},
                      {"J50", cell("Portão principal")},
                      {"D51", QJsonObject{{"v", "13.12.26 22:00:05"}, {"rgb", read}, {"bold", false}}},
                      {"J51", QJsonObject{{"v", "Armazém"}, {"rgb", read}}},
                      {"V51", cell("OK")},
                      {"D52", QJsonObject{{"v", "13.12.26 22:10:40"}, {"rgb", problem}, {"bold", true}}},
                      {"V52", QJsonObject{{"v", "Porta aberta"}, {"rgb", problem}}}};
    QJsonArray merged{"A1:T1",   "A2:T2",   "A7:J7",   "A8:T8",    "A10:F10", "A11:J11",
                      "A12:J12", "A13:J13", "T45:W45", "X45:AB45", "A46:J46", "A47:T47"};
    for (int row = 49; row <= 52; ++row)
        for (const QJsonValue &m : mergesOfRow(row, {{"A", "C"}, {"D", "I"}, {"J", "U"}, {"V", "AB"}}))
            merged.append(m);
    const QString problems = ReaderCheck::run(out, {{"cells", cells}, {"nrows", 52}, {"merged", merged}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

static QString column(int c)
{
    QString s;
    for (; c > 0; c = (c - 1) / 26)
        s.prepend(QChar('A' + (c - 1) % 26));
    return s;
}

// The weekend highlight and the state rows with their comments, as the analysis writes them.
void TemplateScenariosTest::weeklyAnalysis()
{
    xls::Workbook w;
    w.open(templatePath("RondasGraficos01.xls"));
    w.setText(8, 1, QStringLiteral("Instalação Norte"));
    w.setText(45, 24, QStringLiteral("13.12.2026"));
    w.setText(51, 2, QStringLiteral("Análise semanal de 16.11.2026 a 13.12.2026"));
    w.setText(52, 2, QStringLiteral("SEM PROBLEMAS - OK"));
    const QString letters = QStringLiteral("DSTQQSS"); // Sunday first
    const int blue = w.nearestPaletteIndex({0, 0, 255});
    QJsonObject cells;
    for (int d = 1; d <= 28; ++d) {
        const int c = d + 2, weekday = (d + 1) % 7; // day 1 is a Monday here
        const bool weekend = weekday == 0 || weekday == 6;
        w.setText(54, c, letters.mid(weekday, 1));
        w.setText(99, d + 3, letters.mid(weekday, 1));
        if (weekend) {
            for (auto [row, col] : {std::pair{54, c}, std::pair{99, d + 3}}) {
                xls::CellFormat f = w.format(row, col);
                f.colour = quint16(blue);
                f.setBoldOnly();
                w.applyFormat(row, col, w.registerFormat(f));
            }
            xls::CellFormat f = w.format(55, c);
            f.colour = quint16(blue);
            const int counts = w.registerFormat(f);
            for (int row = 55; row <= 57; ++row)
                w.applyFormat(row, c, counts);
        }
        w.setInteger(55, c, 10 + d);
        w.setInteger(56, c, d);
        w.setInteger(57, c, qRound(100.0 * d / (10 + d)));
        const QJsonValue rgb = weekend ? QJsonValue(QJsonArray{0, 0, 255}) : QJsonValue();
        cells[column(c) + "54"] = QJsonObject{{"v", letters.mid(weekday, 1)}, {"bold", weekend}};
        cells[column(d + 3) + "99"] = QJsonObject{{"v", letters.mid(weekday, 1)}, {"bold", weekend}};
        cells[column(c) + "55"] = QJsonObject{{"v", 10 + d}, {"bold", false}};
        if (weekend)
            for (const char *row : {"54", "55", "56", "57"}) {
                QJsonObject o = cells[column(c) + row].toObject();
                o["rgb"] = rgb;
                cells[column(c) + row] = o;
            }
    }
    const QStringList states{QStringLiteral("Porta aberta"), QStringLiteral("Luz fundida"),
                             QStringLiteral("Vidro partido")};
    w.insertCopies(100, 100, 101, int(states.size()));
    QJsonObject notes;
    QJsonArray merged{"A1:T1", "A2:T2", "A7:E7", "A8:T8", "T45:W45", "X45:AB45", "A99:C99"};
    for (int i = 1; i <= states.size(); ++i) {
        w.setText(100 + i, 1, states[i - 1]);
        w.addComment(100 + i, 1, states[i - 1], QStringLiteral("Rondas"));
        notes[QStringLiteral("A%1").arg(99 + i)] = QJsonArray{"Rondas", states[i - 1]};
        cells[QStringLiteral("A%1").arg(99 + i)] = cell(states[i - 1]);
        merged.append(QStringLiteral("A%1:C%1").arg(99 + i));
    }
    // Day 3 had two readings with the second state: a count and its comment.
    w.setInteger(102, 3 + 3, 2);
    w.addComment(102, 3 + 3, states[1], QStringLiteral("Rondas"));
    notes["F101"] = QJsonArray{"Rondas", states[1]};
    cells["F101"] = cell(2);
    w.deleteRows(100, 1);
    const QString out = m_tmp.filePath(QStringLiteral("GraAnaSemanal_13122026100000.xls"));
    w.saveAs(out);

    cells["A8"] = cell("Instalação Norte");
    cells["B52"] = cell("SEM PROBLEMAS - OK");
    const QJsonArray chart{"$C$54:$AD$54", "$C$55:$AD$55", "$C$56:$AD$56", "$C$57:$AD$57", "$B$55"};
    const QString problems = ReaderCheck::run(
        out, {{"cells", cells}, {"nrows", 102}, {"notes", notes}, {"merged", merged}, {"chart", chart}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// Rows inserted above the day rows move the chart's series with them.
void TemplateScenariosTest::chartRangeFollowsInsertedRows()
{
    xls::Workbook w;
    w.open(templatePath("RondasGraficos01.xls"));
    w.insertCopies(52, 52, 53, 2);
    w.deleteRows(10, 1);
    const QString out = m_tmp.filePath(QStringLiteral("chart.xls"));
    w.saveAs(out);
    const QJsonArray chart{"$C$55:$AD$55", "$C$56:$AD$56", "$C$57:$AD$57", "$C$58:$AD$58", "$B$56"};
    QJsonObject cells{{"B55", cell("Dia")}, {"B56", cell("Total de leituras")}};
    // Its anchor moves with the rows too: one row of 12.75 pt net, above it.
    const QJsonArray moved{templatePath("RondasGraficos01.xls"), 12.75};
    const QString problems =
        ReaderCheck::run(out, {{"cells", cells}, {"chart", chart}, {"chartMovedFrom", moved}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// 50 states by 28 days of counts, each with its comment: 1,400 shapes, more than one cluster
// of drawing ids holds, beside the template's chart.
void TemplateScenariosTest::commentsPastOneShapeCluster()
{
    xls::Workbook w;
    w.open(templatePath("RondasGraficos01.xls"));
    w.insertCopies(100, 100, 101, 50);
    QJsonObject notes;
    for (int r = 101; r <= 150; ++r)
        for (int c = 4; c <= 31; ++c) {
            const QString text = QStringLiteral("Estado %1").arg(r - 100);
            w.setInteger(r, c, c - 3);
            w.addComment(r, c, text, QStringLiteral("Rondas"));
            notes[column(c) + QString::number(r - 1)] = QJsonArray{"Rondas", text};
        }
    w.deleteRows(100, 1);
    const QString out = m_tmp.filePath(QStringLiteral("muitos.xls"));
    w.saveAs(out);
    const QJsonObject cells{{"AE149", cell(28)}, {"D100", cell(1)}};
    const QString problems =
        ReaderCheck::run(out, {{"cells", cells}, {"notes", notes}, {"chart", QJsonArray{"$C$55:$AD$55"}}});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QTEST_GUILESS_MAIN(TemplateScenariosTest)
#include "TemplateScenariosTest.moc"
