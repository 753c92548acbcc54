#include "core/session/AppSettings.h"
#include "demo/EmbeddedDatabase.h"
#include "ui/main/TFMain.h"
#include "ui/shell/ErrorDisplay.h"
#include "ui/shell/RondasApplication.h"

int main(int argc, char **argv)
{
    RondasApplication app(argc, argv);
    const AppSettings settings = AppSettings::fromCommandLine(app.arguments());
    if (settings.embedded &&
        !ErrorDisplay::run([&] { EmbeddedDatabase::ensure(settings.connection.database); }))
        return 1;

    TFMain main(settings);
    main.show();
    QCoreApplication::processEvents();
    main.VerificarLigacaoServidorBD();
    return app.exec();
}
