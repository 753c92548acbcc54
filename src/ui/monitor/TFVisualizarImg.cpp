/*
 * Shows a reading's control photo enlarged in a dialog, under the installation header, and exports
 * it to a JPEG file. loadPhoto hands the data to the PhotoLabel. The export button runs
 * BtExportarFotografiaClick through ErrorDisplay::guarded. That handler proposes a time-stamped
 * name, asks for a path, confirms an overwrite through the host's yes/no dialog and writes the
 * photo's bytes with FileReplace.
 */
#include "ui/monitor/TFVisualizarImg.h"

#include "core/session/Session.h"
#include "core/util/Clock.h"
#include "core/util/FileReplace.h"
#include "ui/common/InstallationHeader.h"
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
#include <QStyle>
#include <QVBoxLayout>

// With no parent given, the host's main window becomes the parent, so the dialog always has one to
// sit over.
TFVisualizarImg::TFVisualizarImg(WindowHost &host, QWidget *parent)
    : QDialog(parent ? parent : host.mainWindow()),
      PainelCima(new InstallationHeader(InstallationHeader::CancelAndClose, this)),
      FotoGuardar(new PhotoLabel(QStringLiteral("FotoGuardar"), this)),
      BtExportarFotografia(new QPushButton(QStringLiteral(">> Exportar fotografia para jpg"), this)),
      m_host(host)
{
    setObjectName(QStringLiteral("TFVisualizarImg"));
    setWindowTitle(QString());
    // The dialog frees itself once closed, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    BtExportarFotografia->setObjectName(QStringLiteral("BtExportarFotografia"));
    FotoGuardar->setMinimumSize(640, 480);

    PainelCima->showSelection(host.session());

    connect(BtExportarFotografia, &QPushButton::clicked, this,
            ErrorDisplay::guarded(this, &TFVisualizarImg::BtExportarFotografiaClick));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PainelCima);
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
    // With no photo loaded there is nothing to export, and no dialog is shown.
    if (FotoGuardar->photo().isNull())
        return;
    // The stamp is fourteen digits, running from the day down to the seconds, so two exports made
    // in different seconds propose different names.
    const QString proposed =
        QStringLiteral("Foto_") + Clock::now().toString(QStringLiteral("ddMMyyyyHHmmss"));
    const QString path =
        SaveFileDialog::ask(this, proposed, QStringLiteral("jpg"), QStringLiteral("jpg|*.jpg"));
    // An empty path means the save dialog was dismissed.
    if (path.isEmpty())
        return;
    const QFileInfo existing(path);
    if (existing.exists()) {
        // Declining the overwrite leaves the existing file as it was.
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
    // Reached only when the file did not exist, or when the user agreed to replace it and it
    // passed both write checks.
    FileReplace::write(path, FotoGuardar->photoBytes());
}
