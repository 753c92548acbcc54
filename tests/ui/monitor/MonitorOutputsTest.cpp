// The monitoring window's outputs on a real database: the two workbook exports read back by xlrd
// and ssconvert, the problem e-mail handed to a recording stand-in composer, the control chart and
// the photo viewer.
#include "MonitorFixture.h"
#include "ReaderCheck.h"
#include "TestBackends.h"
#include "core/db/BatchInsert.h"
#include "core/db/Query.h"
#include "core/util/Clock.h"
#include "ui/common/SaveFileDialog.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/monitor/TFVisualizarImg.h"
#include "ui/shell/DialogSeam.h"
#include "ui/shell/TFJanelaCancelarProcesso.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace
{

// Wraps a cell's expected value as the object {"v": value} that the reader check compares.
QJsonObject text(const QString &v)
{
    return QJsonObject{{QStringLiteral("v"), v}};
}

// Returns the reader check's complaints about the workbook at path; an empty string means every
// given cell and the row count matched.
QString check(const QString &path, const QJsonObject &cells, int nrows)
{
    return ReaderCheck::run(path, {{QStringLiteral("cells"), cells}, {QStringLiteral("nrows"), nrows}});
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

} // namespace

class MonitorOutputsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<MonitorFixture> f;
    // Ids of the installation, the round "Noite", the two states and the two points, filled in
    // initTestCase and shared by every test.
    int inst = 0, noite = 0, leak = 0, silent = 0, portao = 0, patio = 0;
    // The fixed date behind every reading time and behind the time-stamped file names.
    const QDate today{2026, 3, 11}; // a Wednesday

    QDateTime at(int h, int m, int s = 0, int ms = 0, int dayOffset = 0) const
    {
        // dayOffset moves the date from today; at(9, 0, 0, 0, -3) is 09:00 on Sunday 8 March.
        return QDateTime(today.addDays(dayOffset), QTime(h, m, s, ms));
    }

    // A stand-in program that records its arguments, one per line of `<name>.args`.
    QString recorder(const QString &name) const
    {
        const QString path = dir.filePath(name);
        // Written whole, then renamed, so that the test never reads half of it.
        write(path, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\036' \"$a\"; done > \"$0.part\"\n"
                    "mv \"$0.part\" \"$0.args\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // An .args file from an earlier run is removed, so recorded() waits only for this
        // program's next call.
        QFile::remove(path + QStringLiteral(".args"));
        return path;
    }

    static QStringList recorded(const QString &program)
    {
        const QString args = program + QStringLiteral(".args");
        // The wait lasts up to 5000 ms for a non-empty .args file; on timeout the list is empty.
        if (!QTest::qWaitFor([&] { return QFile::exists(args) && !contents(args).isEmpty(); }, 5000))
            return {};
        // SkipEmptyParts drops the empty piece after the final separator, and it drops any empty
        // argument too.
        return QString::fromUtf8(contents(args)).split(QChar(0x1e), Qt::SkipEmptyParts);
    }

    TFGestaoRondas *openAll()
    {
        TFGestaoRondas *w = f->open();
        // Index 0 lists every problem type, including the reading that is in order.
        control<QComboBox>(*w, "CBTpProblemas")->setCurrentIndex(0);
        return w;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::setAnswering(true);
        // Freezes the clock at 15:04:05, which gives the file names the stamp 11032026150405
        // (ddMMyyyyhhmmss).
        Clock::setNow(QDateTime(today, QTime(15, 4, 5)));
        f = std::make_unique<MonitorFixture>(TestBackends::freshSqlite(QStringLiteral("outputs")).params);
        inst = f->installation(QStringLiteral("Armazém Sul"));
        MonitorData &d = f->data;
        // Only "Porta aberta" gets a mail address; "Luz fundida" has none, so mail to it uses the
        // placeholder address.
        leak = d.state(inst, QStringLiteral("Porta aberta"), QStringLiteral("seguranca@exemplo.pt"));
        silent = d.state(inst, QStringLiteral("Luz fundida"));
        portao = d.point(inst, QStringLiteral("Portão"));
        patio = d.point(inst, QStringLiteral("Pátio"));
        noite = d.round(inst, QStringLiteral("Noite"));
        // "Dia" is made without a route, so it has no points of its own.
        d.round(inst, QStringLiteral("Dia"));
        // The route of "Noite" visits the gate, then the yard, then the gate again.
        d.route(inst, noite, {portao, patio, portao});
        d.reading(inst, portao, noite, at(0, 0), 0, QStringLiteral("tudo bem"));
        // The remark holds HTML-special characters and a CRLF, which the mail tests expect escaped
        // or turned into a newline.
        d.reading(inst, patio, noite, at(1, 0), leak, QStringLiteral("a <b> & \"c\"\r\nlinha 2"),
                  MonitorFixture::jpeg());
        d.reading(inst, portao, noite, at(2, 0), silent, QStringLiteral("sem foto"));
        d.reading(inst, patio, noite, at(23, 59, 59, 500), 77, QStringLiteral("código sem estado"),
                  MonitorFixture::jpeg());
        // A reading three days back, outside today's list, that counts only in the control chart's
        // Sunday bar.
        d.reading(inst, patio, noite, at(9, 0, 0, 0, -3), 0);
        // The spreadsheet program is a recorder, so each export's opening of the workbook can be
        // checked.
        QVERIFY(f->start(recorder(QStringLiteral("spreadsheet"))));
    }

    void init()
    {
        DialogSeam::clear();
        // Every test starts with no recorded dialog texts and no queued or proposed save names.
        SaveFileDialog::clear();
    }

    void cleanupTestCase()
    {
        // The fixture and its main window go before the clock is unfrozen.
        f.reset();
        Clock::setNow(QDateTime());
    }

    // The list as filtered and ordered on screen, "OK" texts, the model row gone, the reading kept.
    void readingsExport()
    {
        TFGestaoRondas *w = openAll();
        // Index 1 gives the descending order, so the 23:59:59 reading is the first data row (A6)
        // and the midnight one the last (A9).
        control<QComboBox>(*w, "CBAscDesc")->setCurrentIndex(1);
        // The selection moves off the first record, so the check after the export shows that the
        // export keeps the current record.
        control<QPushButton>(*w, "BtSeguinteHist")->click();
        const int current = control<Query>(*w, "MSHIST")->recNo();
        const QString path = dir.filePath(QStringLiteral("pontos.xls"));
        SaveFileDialog::queueAnswer(path);
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList());
        QVERIFY(QRegularExpression(QStringLiteral(".*/PntsRonda_11032026150405\\.xls"))
                    .match(SaveFileDialog::proposed().value(0))
                    .hasMatch());
        const QString complaints =
            check(path,
                  {{QStringLiteral("A1"), text(QStringLiteral("Armazém Sul"))},
                   {QStringLiteral("A3"), text(QStringLiteral("11.03.2026"))},
                   {QStringLiteral("A6"), text(QStringLiteral("11.03.2026 23:59:59"))},
                   {QStringLiteral("C6"), text(QString())},
                   {QStringLiteral("B7"), text(QStringLiteral("Portão"))},
                   {QStringLiteral("C7"), text(QStringLiteral("Luz fundida"))},
                   {QStringLiteral("C9"), text(QStringLiteral("OK"))},
                   {QStringLiteral("A9"), text(QStringLiteral("11.03.2026 00:00:00"))}},
                  9);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
        QCOMPARE(control<Query>(*w, "MSHIST")->recNo(), current);
        // The recorder was called with the saved path as its only argument.
        QCOMPARE(recorded(dir.filePath(QStringLiteral("spreadsheet"))).join(QLatin1Char(' ')), path);

        control<QComboBox>(*w, "CBTpProblemas")->setCurrentIndex(4); // "Luz fundida"
        SaveFileDialog::queueAnswer(path);
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click(); // an existing file is replaced
        // With only "Luz fundida" listed, the single data row is row 6.
        QVERIFY(check(path, {{QStringLiteral("C6"), text(QStringLiteral("Luz fundida"))}}, 6).isEmpty());
        w->close();
    }

    void emptyListAndDismissedDialog()
    {
        TFGestaoRondas *w = openAll();
        // The next day has no readings, so the readings export is refused before any save dialog.
        control<QPushButton>(*w, "BtDiaSeguinte")->click();
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")),
                 QStringList{QStringLiteral("Não tem registos para reportar...")});
        QVERIFY(SaveFileDialog::proposed().isEmpty());
        // An empty answer stands for a dismissed save dialog: one name is proposed, and no error
        // is shown.
        SaveFileDialog::queueAnswer(QString());
        control<QPushButton>(*w, "BtExpPrinterValidacao")->click();
        QCOMPARE(SaveFileDialog::proposed().size(), 1);
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")), QStringList());
        w->close();
    }

    // The grid's rows with their status models, the round selected at the time of the export in A47.
    void validationExport()
    {
        TFGestaoRondas *w = openAll();
        const QString path = dir.filePath(QStringLiteral("validacao.xls"));
        SaveFileDialog::queueAnswer(path);
        control<QPushButton>(*w, "BtExpPrinterValidacao")->click(); // never validated: one empty row
        QString complaints = check(path,
                                   {{QStringLiteral("A47"), text(QStringLiteral("Dia"))},
                                    {QStringLiteral("A50"), text(QStringLiteral("Não lido"))},
                                    {QStringLiteral("D50"), text(QString())}},
                                   50);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));

        control<QPushButton>(*w, "BtSeguinteRId")->click(); // "Noite"
        control<QPushButton>(*w, "BtValidarRonda")->click();
        // The round is validated on "Noite", but the sheet is labelled with the round selected at
        // export time.
        control<QPushButton>(*w, "BtPrimeiroRegRId")->click(); // back to "Dia" before the export
        SaveFileDialog::queueAnswer(path);
        control<QPushButton>(*w, "BtExpPrinterValidacao")->click();
        // value(1) is the second name proposed in this test, the one for this export.
        QVERIFY(QRegularExpression(QStringLiteral(".*/ValRonda_11032026150405\\.xls"))
                    .match(SaveFileDialog::proposed().value(1))
                    .hasMatch());
        complaints = check(path,
                           {{QStringLiteral("A8"), text(QStringLiteral("Armazém Sul"))},
                            {QStringLiteral("X45"), text(QStringLiteral("11.03.2026"))},
                            {QStringLiteral("A47"), text(QStringLiteral("Dia"))},
                            {QStringLiteral("A50"), text(QStringLiteral("Lido"))},
                            {QStringLiteral("D50"), text(QStringLiteral("11.03.26 00:00:00"))},
                            {QStringLiteral("A51"), text(QStringLiteral("Problema"))},
                            {QStringLiteral("V51"), text(QStringLiteral("Luz fundida"))},
                            {QStringLiteral("A52"), text(QStringLiteral("Problema"))},
                            {QStringLiteral("J52"), text(QStringLiteral("Pátio"))},
                            {QStringLiteral("V52"), text(QStringLiteral("Porta aberta"))},
                            {QStringLiteral("A53"), text(QStringLiteral("Problema"))},
                            {QStringLiteral("V53"), text(QString())}},
                           49 + 6);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
        w->close();
    }

    // Cancel in the progress window: the partial workbook is saved and opened.
    void cancelMidway()
    {
        TFGestaoRondas *w = openAll();
        const QString path = dir.filePath(QStringLiteral("parcial.xls"));
        SaveFileDialog::queueAnswer(path);
        // The zero-delay timer runs once the export yields to the event loop, and it raises the
        // cancel flag.
        QTimer::singleShot(0, [] { TFJanelaCancelarProcesso::ProcessoCancelado = true; });
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click();
        const QString complaints =
            check(path, {{QStringLiteral("A6"), text(QStringLiteral("11.03.2026 00:00:00"))}}, 6);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
        w->close();
    }

    // A missing template and a save that cannot finish leave an older file of the chosen name as it was.
    void failuresKeepTheOldFile()
    {
        TFGestaoRondas *w = openAll();
        // The chosen name is 251 + 4 = 255 characters long; the export must fail with one error
        // and leave the older file alone.
        const QString kept = dir.filePath(QString(251, QLatin1Char('k')) + QStringLiteral(".xls"));
        write(kept, "older");
        SaveFileDialog::queueAnswer(kept);
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 1);
        QCOMPARE(contents(kept), QByteArray("older"));

        const QString templ =
            QCoreApplication::applicationDirPath() + QStringLiteral("/Relatorios/RondasValidacao.xls");
        // The validation template is moved aside to make that export fail.
        QVERIFY(QFile::rename(templ, templ + QStringLiteral(".away")));
        const QString old = dir.filePath(QStringLiteral("old.xls"));
        write(old, "older");
        SaveFileDialog::queueAnswer(old);
        control<QPushButton>(*w, "BtExpPrinterValidacao")->click();
        // The template is put back right after the click, before any check can stop the test, so
        // later tests still find it.
        QVERIFY(QFile::rename(templ + QStringLiteral(".away"), templ));
        // Two errors in total: the recorded texts are only cleared between tests, so this count
        // includes the first failure.
        QCOMPARE(DialogSeam::texts(QStringLiteral("ErrorDisplay")).size(), 2);
        QCOMPARE(contents(old), QByteArray("older"));
        w->close();
    }

    void tooManyRowsRefusedBeforeTheDialog()
    {
        const int big = f->installation(QStringLiteral("Grande"));
        const int p = f->data.point(big, QStringLiteral("P"));
        // The 65537 inserts run in one transaction.
        f->db.connection.database().transaction();
        BatchInsert insert(f->db.connection, QStringLiteral("RondasHistorial"),
                           {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdRondaPonto"),
                            QStringLiteral("ApRondaNome"), QStringLiteral("DataPontoLido"),
                            QStringLiteral("CodigoErro")});
        for (int i = 0; i < 65537; ++i)
            insert.add({big, p, 0, at(1, 0).addMSecs(i), 5});
        f->db.connection.database().commit();
        // A new main window is started, and the installation is then found by name in its combo
        // box.
        QVERIFY(f->start(dir.filePath(QStringLiteral("spreadsheet"))));
        TFGestaoRondas *w =
            f->open(control<QComboBox>(*f->main, "CBInstalacao")->findText(QStringLiteral("Grande")));
        // 65537 is one more than the 65536 rows the refusal message names.
        QCOMPARE(control<Query>(*w, "MSHIST")->recordCount(), 65537);
        control<QPushButton>(*w, "BtExpPrinterPntLidos")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")).size(), 1);
        QVERIFY(DialogSeam::texts(QStringLiteral("JanelaOK"))
                    .first()
                    .contains(QStringLiteral("65\u00a0536 linhas")));
        QVERIFY(SaveFileDialog::proposed().isEmpty());
        w->close();
    }

    void mail_data()
    {
        QTest::addColumn<QString>("composer");
        QTest::addColumn<int>("row"); // in the list of today's readings with a problem, in time order
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QStringList>("expected");
        // The HTML form of the stored remark: the special characters escaped and the CRLF turned
        // into <BR>.
        const QString escaped = QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot;<BR>linha 2");
        const QString par =
            QStringLiteral("<p style=\"font: 16px Arial, Helvetica, sans-serif; color: #154CA4;\">");
        QTest::newRow("desktop composer, photo attached")
            << "composer" << 0 << QString()
            << QStringList{QStringLiteral("--subject"),
                           QStringLiteral("Porta aberta"),
                           QStringLiteral("--body"),
                           QStringLiteral("a <b> & \"c\"\nlinha 2"),
                           QStringLiteral("--attach"),
                           QStringLiteral("PHOTO"),
                           QStringLiteral("seguranca@exemplo.pt")};
        QTest::newRow("thunderbird, HTML body")
            << "thunderbird" << 0 << QString()
            << QStringList{QStringLiteral("-compose"),
                           QStringLiteral("to='seguranca@exemplo.pt',subject='Porta aberta',body='") + par +
                               escaped + QStringLiteral("</p>',format=html,attachment='file://PHOTO'")};
        // The remark typed into EdObs replaces the stored one; a null remark keeps the stored
        // text.
        QTest::newRow("no photo, no address: placeholder")
            << "composer" << 1 << QStringLiteral("mudado\nà mão")
            << QStringList{QStringLiteral("--subject"), QStringLiteral("Luz fundida"),
                           QStringLiteral("--body"), QStringLiteral("mudado\nà mão"),
                           QStringLiteral("destinatario@exemplo.pt")};
        QTest::newRow("code of no state: ??? subject")
            << "thunderbird" << 2 << QStringLiteral("x")
            << QStringList{QStringLiteral("-compose"),
                           QStringLiteral("to='destinatario@exemplo.pt',subject='"
                                          "???"
                                          "',body='") +
                               par + QStringLiteral("x</p>',format=html,attachment='file://PHOTO'")};
    }

    void mail()
    {
        QFETCH(QString, composer);
        QFETCH(int, row);
        QFETCH(QString, remark);
        QFETCH(QStringList, expected);
        const QString program = recorder(composer);
        // Each data row starts a new main window, and the composer given here is the only new
        // setting.
        QVERIFY(f->start(dir.filePath(QStringLiteral("spreadsheet")), program));
        TFGestaoRondas *w = f->open();
        // This window is opened without openAll, so row counts in the list it shows on opening,
        // which the data's column comment gives as today's problem readings in time order.
        control<Query>(*w, "MSHIST")->moveTo(row);
        if (!remark.isNull())
            control<QLineEdit>(*w, "EdObs")->setText(remark);
        control<QPushButton>(*w, "BtEnvEmail")->click();
        QStringList args = recorded(program);
        const QString photo = f->main->context().DirTemporario +
                              QStringLiteral("rondas-%1/FotoRondasEmail.jpg").arg(::getuid());
        // The photo's cleaned path is replaced by PHOTO, so the expected arguments do not depend
        // on the temporary folder or the user id.
        args.replaceInStrings(QDir::cleanPath(photo), QStringLiteral("PHOTO"));
        QCOMPARE(args, expected);
        if (expected.join(QString()).contains(QLatin1String("PHOTO")))
            QCOMPARE(contents(photo), MonitorFixture::jpeg());
        // The button is enabled again after sending.
        QVERIFY(control<QPushButton>(*w, "BtEnvEmail")->isEnabled());
        w->close();
    }

    void mailRefusedOrFailing()
    {
        // The composer path names no program, so opening it must fail.
        QVERIFY(f->start(dir.filePath(QStringLiteral("spreadsheet")),
                         dir.filePath(QStringLiteral("no-such-composer"))));
        TFGestaoRondas *w = openAll(); // the first reading is in order
        control<QPushButton>(*w, "BtEnvEmail")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("PlainMessageBox")),
                 QStringList{QStringLiteral("Não tem problema associado!")});
        // The next record is the 01:00 reading with "Porta aberta", so the mail is attempted and
        // the composer cannot be started.
        control<QPushButton>(*w, "BtSeguinteHist")->click();
        control<QPushButton>(*w, "BtEnvEmail")->click();
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaOK")).size(), 1);
        QVERIFY(DialogSeam::texts(QStringLiteral("JanelaOK"))
                    .first()
                    .startsWith(QStringLiteral("Não foi possível abrir o programa de correio")));
        w->close();
    }

    // Seven bars labelled from six days ago to today; the reading at 23:59:59.500 counts.
    void chart()
    {
        TFGestaoRondas *w = f->open();
        auto *box = control<QCheckBox>(*w, "CBGrafControlo");
        box->click();
        QVERIFY(!control<QWidget>(*w, "PainelGrafCtrl")->isHidden());
        auto *series =
            qobject_cast<QStackedBarSeries *>(control<QChartView>(*w, "Grafico")->chart()->series().first());
        QList<qreal> counts;
        for (int i = 0; i < series->barSets().first()->count(); ++i)
            counts << series->barSets().first()->at(i);
        // Index 3 is Sunday, the day of the reading three days back; today's bar counts all four
        // of today's readings, the one at 23:59:59.500 included.
        QCOMPARE(counts, (QList<qreal>{0, 0, 0, 1, 0, 0, 4}));
        auto *axis = qobject_cast<QBarCategoryAxis *>(series->attachedAxes().first());
        // The seven labels end with today, a Wednesday ("Qua").
        QCOMPARE(axis->categories(), QStringLiteral("Qui Sex Sab Dom Seg Ter Qua").split(QLatin1Char(' ')));
        box->click();
        QVERIFY(control<QWidget>(*w, "PainelGrafCtrl")->isHidden());
        w->close();
    }

    // The photo large; its export proposes the same name within a second, asks before replacing.
    void photoViewer()
    {
        TFGestaoRondas *w = openAll();
        control<QPushButton>(*w, "BtSeguinteHist")->click(); // the reading with a photo
        TFVisualizarImg *viewer = nullptr;
        // The timer runs inside the viewer's modal wait, records the viewer and hides it, so the
        // double click returns.
        QTimer::singleShot(0, [&] {
            viewer = qobject_cast<TFVisualizarImg *>(QApplication::activeModalWidget());
            if (viewer)
                viewer->hide();
        });
        control<PhotoLabel>(*w, "FotoCtrl")->doubleClicked();
        // A null viewer here means no viewer window was modal when the timer ran.
        QVERIFY(viewer);
        w->close();

        // A viewer made directly tests the photo export on its own.
        auto *v = new TFVisualizarImg(*f->main);
        v->loadPhoto(MonitorFixture::jpeg());
        const QString typed = dir.filePath(QStringLiteral("foto"));
        // The name typed without an extension is saved with ".jpg" appended.
        const QString saved = typed + QStringLiteral(".jpg");
        SaveFileDialog::queueAnswer(typed);
        control<QPushButton>(*v, "BtExportarFotografia")->click();
        QCOMPARE(contents(saved), MonitorFixture::jpeg());
        // The file now holds other bytes, so a replacement can be seen and so can a kept file.
        write(saved, "older");
        SaveFileDialog::queueAnswer(typed);
        control<QPushButton>(*v, "BtExportarFotografia")->click(); // "Não" keeps the file
        QCOMPARE(DialogSeam::texts(QStringLiteral("JanelaSimNao")),
                 QStringList{QStringLiteral("Apagar ficheiro existente ?")});
        QCOMPARE(contents(saved), QByteArray("older"));
        // The second save starts in the folder of the first.
        QCOMPARE(SaveFileDialog::proposed().size(), 2);
        // The first proposal is the time-stamped name; the clock is frozen, so both saves propose
        // "Foto_11032026150405".
        QVERIFY(SaveFileDialog::proposed().first().endsWith(QStringLiteral("/Foto_11032026150405")));
        QCOMPARE(SaveFileDialog::proposed().last(), dir.filePath(QStringLiteral("Foto_11032026150405")));
        // Without write permission, replacing the file is refused even after a Yes.
        QFile::setPermissions(saved, QFile::ReadOwner);
        SaveFileDialog::queueAnswer(saved);
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*v, "BtExportarFotografia")->click(); // read-only: refused
        QCOMPARE(DialogSeam::texts(QStringLiteral("PlainMessageBox")),
                 QStringList{QStringLiteral(
                     "Ficheiro não pode ser apagado. Verifique atributos ou se está aberto...")});
        QCOMPARE(contents(saved), QByteArray("older"));
        // With write permission back and a Yes, the photo replaces the older bytes.
        QFile::setPermissions(saved, QFile::ReadOwner | QFile::WriteOwner);
        SaveFileDialog::queueAnswer(saved);
        DialogSeam::queueAnswer(DialogSeam::Answer::Yes);
        control<QPushButton>(*v, "BtExportarFotografia")->click();
        QCOMPARE(contents(saved), MonitorFixture::jpeg());
        v->close();
    }
};

QTEST_MAIN(MonitorOutputsTest)
#include "MonitorOutputsTest.moc"
