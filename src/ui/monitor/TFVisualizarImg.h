#pragma once

#include <QDialog>

class PhotoLabel;
class QLabel;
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

    QLabel *LbGrupo;
    QLabel *LbInstalacao;
    QPushButton *BtFechar;
    QPushButton *BtPainelCancelar;
    PhotoLabel *FotoGuardar;
    QPushButton *BtExportarFotografia;

private:
    WindowHost &m_host;
};
