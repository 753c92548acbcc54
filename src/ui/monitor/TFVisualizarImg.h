#pragma once

#include <QDialog>

class InstallationHeader;
class PhotoLabel;
class QPushButton;
class WindowHost;

// The control photo of a reading shown large, with its export to a JPEG file. Shown modally by
// the monitoring window; it frees itself when closed.
class TFVisualizarImg : public QDialog
{
    Q_OBJECT

public:
    explicit TFVisualizarImg(WindowHost &host, QWidget *parent = nullptr);

    // The reading's photo (JPEG data).
    void loadPhoto(const QByteArray &jpeg);
    void BtExportarFotografiaClick();

private:
    InstallationHeader *PainelCima;
    PhotoLabel *FotoGuardar;
    QPushButton *BtExportarFotografia;
    WindowHost &m_host;
};
