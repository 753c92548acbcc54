#include "ui/monitor/TFVisualizarImg.h"

#include "core/session/Session.h"
#include "core/util/AppError.h"
#include "core/util/Clock.h"
#include "ui/common/SaveFileDialog.h"
#include "ui/common/WindowHost.h"
#include "ui/monitor/PhotoLabel.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/PlainMessageBox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>

TFVisualizarImg::TFVisualizarImg(WindowHost &host, QWidget *parent)
    : QDialog(parent ? parent : host.mainWindow()), LbGrupo(new QLabel(QStringLiteral("Grupo "), this)),
      LbInstalacao(new QLabel(QStringLiteral("Instalação"), this)), BtFechar(new QPushButton(this)),
      BtPainelCancelar(new QPushButton(QStringLiteral("Cancelar/fechar"), this)),
      FotoGuardar(new PhotoLabel(QStringLiteral("FotoGuardar"), this)),
      BtExportarFotografia(new QPushButton(QStringLiteral(">> Exportar fotografia para jpg"), this)),
      m_host(host)
{
    setObjectName(QStringLiteral("TFVisualizarImg"));
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    LbGrupo->setObjectName(QStringLiteral("LbGrupo"));
    LbInstalacao->setObjectName(QStringLiteral("LbInstalacao"));
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    BtFechar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtPainelCancelar->setObjectName(QStringLiteral("BtPainelCancelar"));
    BtExportarFotografia->setObjectName(QStringLiteral("BtExportarFotografia"));
    FotoGuardar->setMinimumSize(640, 480);

    const SelectedInstallation installation = host.session().selectedInstallation();
    LbGrupo->setVisible(host.session().context().cAmbitoGrupo);
    LbGrupo->setText(installation.groupName);
    LbInstalacao->setText(installation.name);

    connect(BtFechar, &QPushButton::clicked, this, &QDialog::close);
    connect(BtPainelCancelar, &QPushButton::clicked, this, &QDialog::close);
    connect(BtExportarFotografia, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFVisualizarImg::BtExportarFotografiaClick));

    auto *top = new QHBoxLayout;
    top->addWidget(LbGrupo);
    top->addWidget(LbInstalacao);
    top->addStretch();
    top->addWidget(BtPainelCancelar);
    top->addWidget(BtFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FotoGuardar, 1);
    layout->addWidget(BtExportarFotografia, 0, Qt::AlignLeft);
    // No position of its own: a dialog shown for the first time is centred on its parent, the
    // main window, once its layout has given it its size.
}

void TFVisualizarImg::loadPhoto(const QByteArray &jpeg)
{
    FotoGuardar->setPhoto(jpeg);
}

void TFVisualizarImg::BtExportarFotografiaClick()
{
    if (FotoGuardar->photo().isNull())
        return;
    const QString proposed =
        QStringLiteral("Foto_") + Clock::now().toString(QStringLiteral("ddMMyyyyHHmmss"));
    const QString path =
        SaveFileDialog::ask(this, proposed, QStringLiteral("jpg"), QStringLiteral("jpg|*.jpg"));
    if (path.isEmpty())
        return;
    const QFileInfo existing(path);
    if (existing.exists()) {
        if (!m_host.JanelaSimNao()->ask(QStringLiteral("Apagar ficheiro existente ?")))
            return;
        // A file whose write permission was taken away is read-only, even for a user who could override it.
        if (!existing.isWritable() || !(existing.permissions() & QFileDevice::WriteOwner)) {
            PlainMessageBox::show(this,
                                  QStringLiteral("Ficheiro não pode ser apagado. Verifique atributos ou se "
                                                 "está aberto..."));
            return;
        }
    }
    // Written beside the chosen name and renamed over it, so that a failed write keeps an older file.
    QSaveFile file(path);
    const QByteArray bytes = FotoGuardar->photoBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(
            QStringLiteral("Não foi possível gravar o ficheiro %1: %2").arg(path, file.errorString()));
}
