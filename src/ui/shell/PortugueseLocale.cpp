#include "ui/shell/PortugueseLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void PortugueseLocale::install(QCoreApplication &app)
{
    const QLocale portugal(QLocale::Portuguese, QLocale::Portugal);
    QLocale::setDefault(portugal);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase_ holds Qt 6's own texts where a distribution ships it; qt_ the older catalogue.
    for (const char *catalogue : {"qtbase", "qt"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(portugal, QLatin1String(catalogue), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
