// The monitoring window's outputs: the two workbook exports, the problem e-mail, the control chart
// and the photo viewer.
#include "core/db/Query.h"
#include "core/monitor/MailComposer.h"
#include "core/monitor/PrivateFolder.h"
#include "core/monitor/ReadingRows.h"
#include "core/monitor/ReadingsWorkbook.h"
#include "core/monitor/ValidationWorkbook.h"
#include "core/monitor/WeekCounts.h"
#include "core/monitor/WorkbookFile.h"
#include "core/session/AppSettings.h"
#include "core/session/Session.h"
#include "core/util/Clock.h"
#include "core/util/FileReplace.h"
#include "ui/common/InstallationHeader.h"
#include "ui/common/ProgressStep.h"
#include "ui/common/SaveFileDialog.h"
#include "ui/common/WindowHost.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/monitor/TFGestaoRondas.h"
#include "ui/monitor/TFVisualizarImg.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/PlainMessageBox.h"
#include "ui/shell/TFJanelaCancelarProcesso.h"
#include "xls/Workbook.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedBarSeries>
#include <QStyle>
#include <QValueAxis>

void TFGestaoRondas::connectOutputEvents()
{
    connect(BtExpPrinterPntLidos, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRondas::BtExpPrinterPntLidosClick));
    connect(BtExpPrinterValidacao, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRondas::BtExpPrinterValidacaoClick));
    connect(BtEnvEmail, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRondas::BtEnvEmailClick));
    connect(CBGrafControlo, &QCheckBox::clicked, this,
            ErrorDisplay::guarded(this, &TFGestaoRondas::CBGrafControloClick));
}

// Exports ------------------------------------------------------------------------------------------

QString TFGestaoRondas::templatePath(const char *name) const
{
    return m_host.session().context().DirAplicacao + QStringLiteral("Relatorios/") + QLatin1String(name);
}

QString TFGestaoRondas::proposedName(const QString &prefix) const
{
    return prefix + Clock::now().toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".xls");
}

// Opens the template, fills it under the cancellable progress window and saves it under the chosen
// name, which an older file keeps until the new workbook is complete; then opens it.
void TFGestaoRondas::saveWorkbook(const QString &path,
                                  const std::function<void(xls::Workbook &, const ExportProgress &)> &fill,
                                  const char *templateName)
{
    {
        TFJanelaCancelarProcesso progress(this);
        progress.show();
        WorkbookFile::fromTemplate(templatePath(templateName), path,
                                   [&](xls::Workbook &book) { fill(book, ProgressStep(progress)); });
    }
    if (QFile::exists(path))
        m_host.ShellOpenFile(this, QStringLiteral("EXCEL.EXE"), path, QString());
}

ReadingRow TFGestaoRondas::listedRow(int row) const
{
    return ReadingRows::at(*MSHIST, row, [](const Query &list, int at) {
        return list.valueAt(at, QStringLiteral("AuxProblema")).toString();
    });
}

void TFGestaoRondas::BtExpPrinterPntLidosClick()
{
    if (MSHIST->isEmpty()) {
        m_host.JanelaOK()->showMessage(QStringLiteral("Não tem registos para reportar..."));
        return;
    }
    const QString tooMany = ReadingsWorkbook::tooManyRows(MSHIST->recordCount());
    if (!tooMany.isEmpty()) {
        m_host.JanelaOK()->showMessage(tooMany);
        return;
    }
    const QString path = SaveFileDialog::ask(this, proposedName(QStringLiteral("PntsRonda_")),
                                             QStringLiteral("xls"), QStringLiteral("xls|*.xls"));
    if (path.isEmpty())
        return;
    // The list is read without moving its cursor, so the current reading stays where it was, and
    // row by row, so that a long list is not held twice while the workbook grows.
    const QString installation = PainelCima->installation()->text();
    saveWorkbook(
        path,
        [&](xls::Workbook &book, const ExportProgress &progress) {
            ReadingsWorkbook::fill(
                book, installation, Clock::today(), MSHIST->recordCount(),
                [this](int row) { return listedRow(row); }, progress);
        },
        ReadingsWorkbook::TemplateName);
}

void TFGestaoRondas::BtExpPrinterValidacaoClick()
{
    const QString tooMany = ValidationWorkbook::tooManyRows(m_validationRows.size());
    if (!tooMany.isEmpty()) {
        m_host.JanelaOK()->showMessage(tooMany);
        return;
    }
    const QString path = SaveFileDialog::ask(this, proposedName(QStringLiteral("ValRonda_")),
                                             QStringLiteral("xls"), QStringLiteral("xls|*.xls"));
    if (path.isEmpty())
        return;
    const QString round =
        MSQNomeRonda->recNo() >= 0 ? MSQNomeRonda->value(QStringLiteral("NomeId")).toString() : QString();
    const QString installation = PainelCima->installation()->text();
    const QList<ValidationRow> rows = m_validationRows;
    saveWorkbook(
        path,
        [&](xls::Workbook &book, const ExportProgress &progress) {
            ValidationWorkbook::fill(book, installation, Clock::today(), round, rows, progress);
        },
        ValidationWorkbook::TemplateName);
}

// Problem e-mail -----------------------------------------------------------------------------------

void TFGestaoRondas::BtEnvEmailClick()
{
    const int code = MSHIST->recNo() >= 0 ? MSHIST->value(QStringLiteral("CodigoErro")).toInt() : 0;
    if (code <= 0) {
        PlainMessageBox::show(this, QStringLiteral("Não tem problema associado!"));
        return;
    }
    BtEnvEmail->setEnabled(false);
    struct Enable {
        QPushButton *b;
        ~Enable() { b->setEnabled(true); }
    } enable{BtEnvEmail};
    MemoCorpoEMail->setPlainText(EdObs->text());
    QString attachment;
    const QByteArray photo = FotoCtrl->isHidden() ? QByteArray() : FotoCtrl->photoBytes();
    if (!photo.isEmpty()) {
        attachment = PrivateFolder::in(m_host.session().context().DirTemporario) +
                     QLatin1String(ProblemMail::PhotoFileName);
        if (!FileReplace::tryWrite(attachment, photo))
            return; // no photo file: no message, as when the photo cannot be written
    }
    const ProblemMail mail = ProblemMail::make(TextoAviso(code, false), TextoAviso(code, true),
                                               MemoCorpoEMail->toPlainText(), attachment);
    const MailComposer composer(m_host.settings().mailComposer);
    if (!composer.compose(mail))
        m_host.JanelaOK()->showMessage(
            QStringLiteral("Não foi possível abrir o programa de correio (%1)...").arg(composer.program()));
}

// Control chart ------------------------------------------------------------------------------------

void TFGestaoRondas::CBGrafControloClick()
{
    PainelGrafCtrl->setVisible(CBGrafControlo->isChecked());
    if (!CBGrafControlo->isChecked()) {
        findChild<QWidget *>(QStringLiteral("PainelLegenda"))->show();
        return;
    }
    giveChartRoom();
    const QList<WeekCounts::Day> days =
        WeekCounts::count(*m_host.MSLigacaoBD(), cIdInstalacaoSel, Clock::today());
    QStringList labels;
    qint64 highest = 0;
    m_bars->remove(0, m_bars->count());
    for (const WeekCounts::Day &day : days) {
        labels << day.label;
        *m_bars << double(day.count);
        highest = qMax(highest, day.count);
    }
    m_days->setCategories(labels);
    // From zero, so that the lowest day keeps a visible bar; whole steps, five or fewer of them.
    const qint64 step = qMax<qint64>(1, (highest + 4) / 5);
    m_counts->setTickInterval(double(step));
    m_counts->setRange(0, double(qMax<qint64>(1, (highest + step - 1) / step) * step));
}

// The chart, once shown, gets two fifths of the width beside the validation and, as far as the
// readings keep their own room, of the height below them, and never less than it needs to be
// read whole: its seven days and its counts are then read on a wide screen as on a small one.
void TFGestaoRondas::giveChartRoom()
{
    const auto share = [](QSplitter *splitter, int most) {
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const QSize needed = splitter->widget(1)->minimumSizeHint();
        const int least = splitter->orientation() == Qt::Vertical ? needed.height() : needed.width();
        const int wanted = qMax(qMin(total * 2 / 5, most), least);
        if (sizes.value(1) < wanted)
            splitter->setSizes({total - wanted, wanted});
    };
    share(findChild<QSplitter *>(QStringLiteral("SplitValidacao")), 640);
    auto *below = findChild<QSplitter *>(QStringLiteral("SplitHistorial"));
    share(below, 340);
    // Where even that is too low (a 700-pixel screen), the legend gives the chart its height
    // while the chart is shown.
    auto *legend = findChild<QWidget *>(QStringLiteral("PainelLegenda"));
    const int spacing = 2 * style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int needed = legend->sizeHint().height() + CBGrafControlo->sizeHint().height() +
                       Grafico->minimumHeight() + qMax(spacing, 12);
    if (below->sizes().value(1) < needed)
        legend->hide();
}

// Photo viewer -------------------------------------------------------------------------------------

void TFGestaoRondas::FotoCtrlDblClick()
{
    auto *viewer = new TFVisualizarImg(m_host);
    viewer->loadPhoto(MSHIST->value(QStringLiteral("FotoCtrl")).toByteArray());
    viewer->exec();
}
