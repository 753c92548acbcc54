/*
 * Builds the monitoring test setup on a ShellFixture database. The constructor makes the group
 * "Grupo Norte" and links user Ana to it, and installation() adds installations to that group.
 * start() writes the group's settings, launches the main window and logs in, and open() opens a
 * monitoring window from that window's menu. open() uses main, so start() must succeed first.
 */
#include "MonitorFixture.h"

#include "ui/main/MdiTabSet.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>

// data is built from db.connection, so db must be constructed before data, as their declaration
// order keeps.
MonitorFixture::MonitorFixture(const ConnectionParams &params) : db(params), data(db.connection)
{
    m_group = db.group(QStringLiteral("Grupo Norte"));
    db.linkGroup(db.user(QStringLiteral("Ana"), QStringLiteral("abcd")), m_group, 1);
}

int MonitorFixture::installation(const QString &name)
{
    return db.installation(name, m_group);
}

bool MonitorFixture::start(const QString &spreadsheetProgram, const QString &mailComposer)
{
    AppSettings settings = db.settings(ScopeKind::Group, m_group);
    settings.spreadsheetProgram = spreadsheetProgram;
    settings.mailComposer = mailComposer;
    main = startMain(settings);
    // The && means login is only tried when the window has started; either failure gives false.
    return waitStarted(*main) && login(*main, QStringLiteral("Ana"), QStringLiteral("abcd"));
}

TFGestaoRondas *MonitorFixture::open(int installationIndex)
{
    control<QComboBox>(*main, "CBInstalacao")->setCurrentIndex(installationIndex);
    main->BotaoMenuPressionado(1);
    auto *tabs = control<MdiTabSet>(*main, "MDITab");
    // Gives null when the current tab is not a TFGestaoRondas.
    return qobject_cast<TFGestaoRondas *>(tabs->currentWindow());
}

QByteArray MonitorFixture::jpeg()
{
    // A fixed 64 by 48 picture in one colour; tests compare stored or saved photos against the
    // bytes of another call.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
