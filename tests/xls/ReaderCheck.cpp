#include "ReaderCheck.h"
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>

QString ReaderCheck::run(const QString &workbook, const QJsonObject &expect)
{
    QTemporaryFile json;
    if (!json.open())
        return QStringLiteral("cannot write expectations");
    json.write(QJsonDocument(expect).toJson());
    json.flush();
    QProcess p;
    // Debian's python3 sees the python3-xlrd package; another python3 first on PATH may not.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RONDAS_XLS_TEST_DIR "/check_workbook.py"), workbook, json.fileName()});
    if (!p.waitForFinished(120000))
        return QStringLiteral("checker did not finish");
    if (p.exitCode() == 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}
