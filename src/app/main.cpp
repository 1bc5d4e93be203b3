// The app's entry point: parse the options, build the app, run the event loop.
#include "app/AppStart.h"
#include "app/HoofnoteApp.h"
#include "core/WebEngineHost.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// Keeps the statically linked QML module's plugin in the program; without a reference the linker
// could leave it out.
Q_IMPORT_QML_PLUGIN(Hoofnote_AppPlugin)

int main(int argc, char* argv[]) {
    // Declared before the app object, so it is destroyed after it.
    const auto application = hn::startApplication(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("The Hoofnote"));
    QGuiApplication::setOrganizationName(QStringLiteral("Hoofnote"));
    QString error;
    // The application object must exist before its argument list can be read.
    const auto options = hn::AppOptions::parse(QCoreApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        // Exit code 2 means bad options; 1 below means the app could not be built.
        return 2;
    }
    if (const QString why = hn::WebEngineHost::unavailableReason();
        !why.isEmpty() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        qInfo("In-app web pages are shown without the web engine: %s", qPrintable(why));
    hn::HoofnoteApp app(*options);
    if (!app.ok()) {
        std::fprintf(stderr, "%s\n", app.error().toUtf8().constData());
        return 1;
    }
    return QGuiApplication::exec();
}
