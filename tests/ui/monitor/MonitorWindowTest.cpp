// The monitoring window opened from the menu on a real database: its defaults, the day buttons,
// the round list driving the readings, the photo and remark, and the validation grid.
#include "MonitorFixture.h"
#include "TestBackends.h"
#include "core/db/Query.h"
#include "core/util/Clock.h"
#include "ui/compliance/TFCumprimentoRondas.h"
#include "ui/main/MdiTabSet.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/shell/DialogSeam.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

namespace
{

// Reads every row of the named grid's model at column col as display text, in model order. It
// returns an empty list when the grid has no rows, so comparisons against a list also check the
// row count.
QStringList column(const TFGestaoRondas &w, const char *grid, int col)
{
    const QAbstractItemModel *m = control<QTableView>(w, grid)->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, col).data().toString();
    return out;
}

// Describes each SGRel row by its cells in columns 2 to 5 joined with '|'. Columns 0 and 1 are
// left out. A missing item counts as an empty string, so a row with no items reads "|||", as the
// validation test expects for a round without route points.
QStringList sgRel(const TFGestaoRondas &w)
{
    const auto *g = control<QTableWidget>(w, "SGRel");
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 2; c <= 5; ++c)
            cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class MonitorWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MonitorFixture> f;
    // These are ids written by init's seeding. They are kept across test functions because the
    // fixture, and with it the seeded rows, is reused while the backend's database stays the same.
    int inst = 0, leak = 0, portao = 0, patio = 0, noite = 0, dia = 0, withPhoto = 0;
    // This is the fixed day every test reasons about. init sets the Clock to 15:00 of it, so the
    // window's "today" defaults land here.
    const QDate today{2026, 3, 10};

    // Builds a moment on today shifted by dayOffset days. For example, at(12, 0, 0, 0, -1) is
    // 09.03.2026 12:00 and at(23, 59, 59, 500) is the last half second of today.
    QDateTime at(int h, int m, int s = 0, int ms = 0, int dayOffset = 0) const
    {
        return QDateTime(today.addDays(dayOffset), QTime(h, m, s, ms));
    }

private slots:
    // Adds one global data row per backend, so every test function below runs once for each
    // backend.
    void initTestCase_data() { TestBackends::addDataRows(QStringLiteral("monitorwin")); }

    void initTestCase() { DialogSeam::setAnswering(true); }

    // The dialog record and the clock are reset on every call, before the early return. The
    // database is seeded only when the fixture is missing or the backend's database changed, so
    // the rows below are written once per backend and shared by all its test functions.
    void init()
    {
        DialogSeam::clear();
        QFETCH_GLOBAL(TestBackend, backend);
        Clock::setNow(QDateTime(today, QTime(15, 0)));
        if (f && f->db.connection.params().database == backend.params.database)
            return;
        f = std::make_unique<MonitorFixture>(backend.params);
        inst = f->installation(QStringLiteral("Armazém Sul"));
        const int empty = f->installation(QStringLiteral("Vazia"));
        MonitorData &d = f->data;
        // Creates 60 states plus "Último estado", which gives 61 states. With the combo's 3 fixed
        // entries that makes the 64 items checked in opens(). leak keeps the id of "Estado 1".
        for (int i = 1; i <= 60; ++i) {
            const int s = d.state(inst, QStringLiteral("Estado %1").arg(i));
            leak = i == 1 ? s : leak;
        }
        const int last = d.state(inst, QStringLiteral("Último estado"));
        portao = d.point(inst, QStringLiteral("Portão"));
        patio = d.point(inst, QStringLiteral("Pátio"));
        noite = d.round(inst, QStringLiteral("Noite"));
        dia = d.round(inst, QStringLiteral("Dia"));
        d.route(inst, noite, {portao, patio});
        // Readings with state 0 are the ones the default "<> OK" filter leaves out. Of today's
        // four readings (00:00, 01:00, 02:00, 23:59:59.500), only 01:00 and 02:00 carry a problem
        // state.
        d.reading(inst, portao, noite, at(0, 0), 0, QStringLiteral("tudo bem"));
        // This reading carries a full picture from the fixture. The next one gets a 4-byte photo,
        // which photoAndRemark expects to leave the photo hidden.
        withPhoto = d.reading(inst, patio, noite, at(1, 0), leak, QStringLiteral("porta\naberta"),
                              MonitorFixture::jpeg());
        d.reading(inst, portao, noite, at(2, 0), last, QStringLiteral("pequena"),
                  QByteArray("\xff\xd8\xff\xd9", 4));
        // At 23:59:59.500 this still falls inside today's period, whose end defaults to
        // 23:59:59.999.
        d.reading(inst, patio, dia, at(23, 59, 59, 500), 0, QStringLiteral("meia-noite"));
        // These readings lie one day before and one day after today. They are outside today's
        // period, and the day before is the single row dayButtons expects for "yesterday".
        d.reading(inst, portao, dia, at(12, 0, 0, 0, -1), 0, QStringLiteral("ontem"));
        d.reading(inst, portao, noite, at(12, 0, 0, 0, 1), 0, QStringLiteral("amanhã"));
        // Only the name of this installation is used later, when severalWindows picks it from the
        // main window's list.
        Q_UNUSED(empty);
        QVERIFY(f->start());
    }

    // An invalid QDateTime is handed back to Clock so that later code does not see the fixed
    // moment.
    void cleanupTestCase()
    {
        f.reset();
        Clock::setNow(QDateTime());
    }

    // A new window: today's readings with a problem, in time order; every state a filter item.
    void opens()
    {
        TFGestaoRondas *w = f->open();
        QVERIFY(w);
        // The expected title keeps its trailing space.
        QCOMPARE(w->windowTitle(), QStringLiteral("Gestao das Rondas "));
        QCOMPARE(control<QLabel>(*w, "LbInstalacao")->text(), QStringLiteral("Armazém Sul"));
        QCOMPARE(control<QLabel>(*w, "LbGrupo")->text(), QStringLiteral("Grupo Norte"));
        auto *problems = control<QComboBox>(*w, "CBTpProblemas");
        // The combo holds 3 fixed entries followed by the 61 states, so index 63 is the last state
        // created.
        QCOMPARE(problems->count(), 3 + 61);
        QCOMPARE(problems->itemText(63), QStringLiteral("Último estado"));
        QCOMPARE(problems->currentText(), QStringLiteral("<> OK"));
        // Only 01:00 and 02:00 pass "<> OK" within today. The 00:00 and 23:59:59.500 readings have
        // state 0, and the other two readings fall on other days.
        QCOMPARE(column(*w, "DBGridHist", 0),
                 (QStringList{QStringLiteral("10.03.2026 01:00:00"), QStringLiteral("10.03.2026 02:00:00")}));
        QCOMPARE(column(*w, "DBGridHist", 2),
                 (QStringList{QStringLiteral("Estado 1"), QStringLiteral("Último estado")}));
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 2"));
        QCOMPARE(control<QTimeEdit>(*w, "EdHoraFiltroFinal")->time(), QTime(23, 59, 59, 999));
        QCOMPARE(control<QPushButton>(*w, "BtValidarRonda")->text(), QStringLiteral("Dia"));

        problems->setCurrentIndex(0); // "????": the reading at 23:59:59.500 belongs to today
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 4"));
        QCOMPARE(column(*w, "DBGridHist", 0).last(), QStringLiteral("10.03.2026 23:59:59"));
        QCOMPARE(column(*w, "DBGridHist", 4), QStringList(4, QStringLiteral("---")));
        // Index 1 keeps only state-0 readings, the 00:00 and 23:59:59.500 ones.
        problems->setCurrentIndex(1);
        QCOMPARE(column(*w, "DBGridHist", 2), QStringList(2, QStringLiteral("OK")));
        w->close();
    }

    // Two windows at once, each with its own installation, period and lists.
    void severalWindows()
    {
        // The main window's installation combo decides which installation each newly opened window
        // is bound to.
        auto *installations = control<QComboBox>(*f->main, "CBInstalacao");
        TFGestaoRondas *a = f->open(installations->findText(QStringLiteral("Armazém Sul")));
        TFGestaoRondas *b = f->open(installations->findText(QStringLiteral("Vazia")));
        QVERIFY(a && b && a != b);
        QCOMPARE(control<QLabel>(*b, "LbInstalacao")->text(), QStringLiteral("Vazia"));
        // "Vazia" has no states, so only the 3 fixed entries remain.
        QCOMPARE(control<QComboBox>(*b, "CBTpProblemas")->count(), 3);
        // Moving b's period to yesterday must leave a's period and its 2 readings untouched.
        control<QPushButton>(*b, "BtOntem")->click();
        QCOMPARE(control<QDateEdit>(*a, "EdDataFiltroInicial")->date(), today);
        QCOMPARE(control<QDateEdit>(*b, "EdDataFiltroInicial")->date(), today.addDays(-1));
        QCOMPARE(control<QLabel>(*a, "LbRegistos")->text(), QStringLiteral("Registos: 2"));
        QCOMPARE(control<QLabel>(*b, "LbRegistos")->text(), QStringLiteral("Registos: 0"));
        QCOMPARE(control<QLabel>(*a, "LbInstalacao")->text(), QStringLiteral("Armazém Sul"));
        // The tabs name their installations.
        auto *tabs = control<MdiTabSet>(*f->main, "MDITab");
        // New tabs are appended, so the last two tabs are a and b in the order they were opened.
        QCOMPARE(tabs->tabText(tabs->count() - 2), QStringLiteral("Gestao das Rondas - Armazém Sul"));
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Gestao das Rondas - Vazia"));
        // The compliance of the second one, opened from it, names its installation too.
        control<QPushButton>(*b, "BtCumprimento")->click();
        QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Cumprimento das rondas - Vazia"));
        QCOMPARE(control<QLabel>(*f->main->findChild<TFCumprimentoRondas *>(), "LbInstalacao")->text(),
                 QStringLiteral("Vazia"));
        f->main->findChild<TFCumprimentoRondas *>()->close();
        a->close();
        b->close();
    }

    // On a 1024 x 700 screen the window fits: the main window keeps its width with the monitoring
    // window open, a reading with a photo included, and keeps it after the tab is closed.
    void fitsASmallScreen()
    {
        TFMain &main = *f->main;
        // showNormal comes first so the resize takes effect on an unmaximized window.
        // processEvents then lets the layout settle.
        main.showNormal();
        main.resize(1024, 700);
        QCoreApplication::processEvents();
        TFGestaoRondas *w = f->open();
        QVERIFY(w);
        auto *problems = control<QComboBox>(*w, "CBTpProblemas");
        problems->setCurrentIndex(0);
        for (int i = 0; i < control<Query>(*w, "MSHIST")->recordCount(); ++i) {
            control<QPushButton>(*w, "BtSeguinteHist")->click();
            QCoreApplication::processEvents();
            // A minimum size hint larger than the screen would force the main window past 1024 x
            // 700. The window size itself is checked next.
            QVERIFY2(main.minimumSizeHint().width() <= 1024,
                     qPrintable(QString::number(main.minimumSizeHint().width())));
            QVERIFY2(main.minimumSizeHint().height() <= 700,
                     qPrintable(QString::number(main.minimumSizeHint().height())));
            QCOMPARE(main.size(), QSize(1024, 700));
            // Whole in its tab, with or without a photo: nothing to scroll to.
            const QString scrolls = scrollsInItsTab(w);
            QVERIFY2(scrolls.isEmpty(), qPrintable(scrolls));
        }
        // The readings list takes the height the validation below does not need: more than a
        // handful of rows in view, beside the validation's own three.
        auto *grid = control<QTableView>(*w, "DBGridHist");
        // The readings grid must show at least six rows at the default row height.
        QVERIFY2(grid->viewport()->height() >= 6 * grid->verticalHeader()->defaultSectionSize(),
                 qPrintable(QString::number(grid->viewport()->height())));
        auto *validation = control<QTableWidget>(*w, "SGRel");
        QVERIFY(validation->viewport()->height() >= 3 * validation->verticalHeader()->defaultSectionSize());
        // The chart, shown, is whole; the legend gives way to it while it is shown.
        control<QCheckBox>(*w, "CBGrafControlo")->click();
        QCoreApplication::processEvents();
        auto *chart = control<QWidget>(*w, "Grafico");
        QVERIFY(chart->isVisible());
        auto *right = control<QWidget>(*w, "SplitHistorial");
        // The chart's bottom edge is mapped into SplitHistorial's coordinates and must not fall
        // below that widget's height.
        const int bottom = chart->mapTo(right, QPoint(0, chart->height())).y();
        QVERIFY2(bottom <= right->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(bottom).arg(right->height())));
        QVERIFY2(chart->height() >= chart->minimumHeight(), qPrintable(QString::number(chart->height())));
        // A second click hides the chart again, and the legend must come back.
        control<QCheckBox>(*w, "CBGrafControlo")->click();
        QVERIFY(!control<QWidget>(*w, "PainelLegenda")->isHidden());
        w->close();
        QCoreApplication::processEvents();
        // Closing the tab must not leave the main window resized.
        QCOMPARE(main.size(), QSize(1024, 700));
    }

    // Each row sets a start and an end date, clicks one button and expects both dates to become
    // the same single day.
    void dayButtons_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("next day over the year end")
            << QDate(2025, 12, 31) << QDate(2025, 12, 31) << "BtDiaSeguinte" << QDate(2026, 1, 1);
        QTest::newRow("previous day onto 29 February")
            << QDate(2024, 3, 1) << QDate(2024, 3, 1) << "BtDiaAnterior" << QDate(2024, 2, 29);
        // A span of several days collapses to the day before its start: 03.03 becomes 02.03.
        QTest::newRow("several days become one")
            << QDate(2026, 3, 3) << QDate(2026, 3, 7) << "BtDiaAnterior" << QDate(2026, 3, 2);
        // "Yesterday" and "today" ignore the dates set beforehand and count from the Clock's day,
        // 10.03.2026.
        QTest::newRow("yesterday") << QDate(2020, 1, 1) << QDate(2020, 2, 1) << "BtOntem"
                                   << QDate(2026, 3, 9);
        QTest::newRow("today") << QDate(2020, 1, 1) << QDate(2020, 2, 1) << "BtHoje" << QDate(2026, 3, 10);
    }

    void dayButtons()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, button);
        QFETCH(QDate, expected);
        TFGestaoRondas *w = f->open();
        control<QDateEdit>(*w, "EdDataFiltroInicial")->setDate(start);
        control<QDateEdit>(*w, "EdDataFiltroFinal")->setDate(end);
        // A 06:00 to 18:00 window shows which buttons keep the set times and which reset them to
        // the whole day.
        control<QTimeEdit>(*w, "EdHoraFiltroInicial")->setTime(QTime(6, 0));
        control<QTimeEdit>(*w, "EdHoraFiltroFinal")->setTime(QTime(18, 0));
        control<QComboBox>(*w, "CBTpProblemas")->setCurrentIndex(0);
        control<QPushButton>(*w, qPrintable(button))->click();
        QCOMPARE(control<QDateEdit>(*w, "EdDataFiltroInicial")->date(), expected);
        QCOMPARE(control<QDateEdit>(*w, "EdDataFiltroFinal")->date(), expected);
        const bool resets = button == QLatin1String("BtHoje") || button == QLatin1String("BtOntem");
        QCOMPARE(w->periodStart().time(), resets ? QTime(0, 0) : QTime(6, 0));
        QCOMPARE(w->periodEnd().time(), resets ? QTime(23, 59, 59, 999) : QTime(18, 0));
        // Today with a whole-day reset gives 4 rows, and yesterday gives 1 row, its 12:00 reading.
        // Every other day in the table has no readings, so it gives 0.
        const int expectedRows = expected == today ? (resets ? 4 : 0) : expected == today.addDays(-1) ? 1 : 0;
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: %1").arg(expectedRows));
        w->close();
    }

    // "Rota Sel": each step through the round list reruns the readings; "????" does not.
    void readingsFollowSelectedRound()
    {
        TFGestaoRondas *w = f->open();
        control<QComboBox>(*w, "CBTpProblemas")->setCurrentIndex(0);
        // Index 1 narrows the readings to the current round. "Dia" has only the 23:59:59.500
        // reading today, because its other reading is yesterday's.
        control<QComboBox>(*w, "CBFiltroIdRotaSel")->setCurrentIndex(1); // "Dia" is current
        QCOMPARE(column(*w, "DBGridHist", 3), QStringList{QString::number(dia)});
        // The next round, "Noite", has three readings today: 00:00, 01:00 and 02:00.
        control<QPushButton>(*w, "BtSeguinteRId")->click();
        QCOMPARE(control<QPushButton>(*w, "BtValidarRonda")->text(), QStringLiteral("Noite"));
        QCOMPARE(column(*w, "DBGridHist", 3), QStringList(3, QString::number(noite)));
        // With index 0 the round is ignored, so stepping back to the first round still shows all
        // four readings.
        control<QComboBox>(*w, "CBFiltroIdRotaSel")->setCurrentIndex(0);
        control<QPushButton>(*w, "BtPrimeiroRegRId")->click();
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 4"));

        auto *search = control<QLineEdit>(*w, "EdProcNomeId");
        // The search ignores case: "n" matches only "Noite", and "IA" matches "Dia".
        search->setText(QStringLiteral("n"));
        control<QPushButton>(*w, "AdvGlowButton1")->click();
        QCOMPARE(column(*w, "DBGridAreas", 1), QStringList{QStringLiteral("Noite")});
        search->setText(QStringLiteral("IA"));
        control<QPushButton>(*w, "AdvGlowButton1")->click();
        QCOMPARE(column(*w, "DBGridAreas", 1), QStringList{QStringLiteral("Dia")});
        // The line edit's clear action brings back the full round list.
        search->findChild<QAction *>(QStringLiteral("EdProcNomeIdClickBtn"))->trigger();
        QCOMPARE(column(*w, "DBGridAreas", 1), (QStringList{QStringLiteral("Dia"), QStringLiteral("Noite")}));
        w->close();
    }

    // The photo of the current reading only when it is a picture of more than 4 bytes; the remark.
    void photoAndRemark()
    {
        TFGestaoRondas *w = f->open();
        auto *photo = control<PhotoLabel>(*w, "FotoCtrl");
        // The first reading under "<> OK" is Pátio at 01:00. It has a full photo and a remark with
        // a line break.
        QVERIFY(!photo->isHidden());
        QCOMPARE(control<QLineEdit>(*w, "EdObs")->text(), QStringLiteral("porta\naberta"));
        // The next reading, Portão at 02:00, has only a 4-byte photo, so the photo is hidden.
        control<QPushButton>(*w, "BtSeguinteHist")->click();
        QVERIFY(photo->isHidden());
        QCOMPARE(control<QLineEdit>(*w, "EdObs")->text(), QStringLiteral("pequena"));
        QVERIFY(!control<QWidget>(*w, "PainelObs")->isHidden());

        // A double click, even one with an invalid index, copies the current reading's point name
        // into the point filter.
        control<QTableView>(*w, "DBGridHist")->doubleClicked(QModelIndex());
        QCOMPARE(control<QLineEdit>(*w, "EdptRdHistFiltr")->text(), QStringLiteral("Portão"));
        // No readings exist in 2020, so the list empties and both the photo and the remark panel
        // are hidden.
        control<QDateEdit>(*w, "EdDataFiltroInicial")->setDate(QDate(2020, 1, 1));
        control<QDateEdit>(*w, "EdDataFiltroFinal")->setDate(QDate(2020, 1, 1));
        control<QPushButton>(*w, "BtRefrescarHist")->click();
        QCOMPARE(control<QLabel>(*w, "LbRegistos")->text(), QStringLiteral("Registos: 0"));
        QVERIFY(photo->isHidden());
        QVERIFY(control<QWidget>(*w, "PainelObs")->isHidden());
        control<QLineEdit>(*w, "EdptRdHistFiltr")->clear();
        control<QTableView>(*w, "DBGridHist")->doubleClicked(QModelIndex()); // an empty list changes nothing
        QCOMPARE(control<QLineEdit>(*w, "EdptRdHistFiltr")->text(), QString());
        w->close();
    }

    // Mode 0 finds only what the list holds, in its order; mode 1 every reading of the period.
    void validation()
    {
        TFGestaoRondas *w = f->open();
        // One step from the first round, "Dia", reaches "Noite", whose route is Portão then Pátio.
        control<QPushButton>(*w, "BtSeguinteRId")->click(); // "Noite": Portão, Pátio
        auto *mode = control<QComboBox>(*w, "CBFiltroValidRota");
        mode->setCurrentIndex(0);
        control<QPushButton>(*w, "BtValidarRonda")->click();
        // "<> OK" hides the 00:00 reading of Portão: its 02:00 reading with a problem is the first listed.
        QCOMPARE(sgRel(*w), (QStringList{QStringLiteral("10.03.26 02:00:00|Portão|Último estado|2"),
                                         QStringLiteral("10.03.26 01:00:00|Pátio|Estado 1|2")}));
        // The start is the earliest reading found, 01:00, and the end is 02:00, so the duration is
        // 01h : 00m.
        QCOMPARE(control<QLabel>(*w, "STTempoRonda")->text(), QStringLiteral("01h : 00m"));
        QCOMPARE(control<QLabel>(*w, "STHoraIniRonda")->text(), QStringLiteral("10.03.26 01:00:00"));
        QCOMPARE(control<QLabel>(*w, "LbUltPontoLido")->text(), QStringLiteral("Total de pontos válidos:2"));
        QCOMPARE(control<QLabel>(*w, "STPntChecagem")->text(), QStringLiteral("2"));
        QVERIFY(control<QTableWidget>(*w, "SGRel")->isColumnHidden(5));
        // The last reading found becomes the list's current one.
        QCOMPARE(control<QLineEdit>(*w, "EdObs")->text(), QStringLiteral("porta\naberta"));

        // Mode 1 takes every reading of "Noite" in the period. That adds the 00:00 Portão reading
        // with state 0, which shows an empty state and 1 in column 5.
        mode->setCurrentIndex(1);
        control<QPushButton>(*w, "BtValidarRonda")->click();
        QCOMPARE(sgRel(*w), (QStringList{QStringLiteral("10.03.26 00:00:00|Portão||1"),
                                         QStringLiteral("10.03.26 02:00:00|Portão|Último estado|2"),
                                         QStringLiteral("10.03.26 01:00:00|Pátio|Estado 1|2")}));
        QCOMPARE(w->validationRows().size(), 3);
        // Start and end from the readings found, as in mode 0.
        QCOMPARE(control<QLabel>(*w, "STHoraIniRonda")->text(), QStringLiteral("10.03.26 00:00:00"));
        QCOMPARE(control<QLabel>(*w, "STHoraFimRonda")->text(), QStringLiteral("10.03.26 02:00:00"));
        // The readings span 00:00 to 02:00, which gives 02h : 00m.
        QCOMPARE(control<QLabel>(*w, "STTempoRonda")->text(), QStringLiteral("02h : 00m"));
        // The grid keeps the last validation when the round or the period changes.
        control<QPushButton>(*w, "BtPrimeiroRegRId")->click();
        control<QPushButton>(*w, "BtOntem")->click();
        QCOMPARE(sgRel(*w).size(), 3);
        // Validating a round without route points leaves one empty row, a count of 0 and
        // placeholder times.
        control<QPushButton>(*w, "BtValidarRonda")->click(); // "Dia" has no route points
        QCOMPARE(sgRel(*w), QStringList{QStringLiteral("|||")});
        QCOMPARE(control<QLabel>(*w, "STPntChecagem")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLabel>(*w, "STHoraIniRonda")->text(), QStringLiteral("--.--.-- --:--:--"));
        QCOMPARE(control<QLabel>(*w, "STHoraFimRonda")->text(), QStringLiteral("--.--.-- --:--:--"));
        w->close();
    }
};

QTEST_MAIN(MonitorWindowTest)
#include "MonitorWindowTest.moc"
