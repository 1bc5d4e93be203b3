// hoofnote-capture: replays simulated races one by one so that a screen recorder can file each as a
// video. Usage:
//   hoofnote-capture --api URL [--api-version 3] [--list-path quorvel/races/lists] [--day 0]
//                    [--folder DIR/]
//   hoofnote-capture --prototype      (the app's early prototype menu)
#include "CaptureTool.h"
#include "PrototypeMenu.h"

#include "platform/ClockDriver.h"
#include "platform/QtHttpClient.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

namespace {

// Opens one of the tool's windows over its presenter and runs until it closes.
int runWindow(QGuiApplication& app, const char* property, QObject* presenter, const char* file) {
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QString::fromLatin1(property), QVariant::fromValue(presenter)}});
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/Capture/") + QString::fromLatin1(file)));
    if (engine.rootObjects().isEmpty()) return 1;
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    hn::capture::CaptureOptions options;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--prototype")) {
        hn::capture::PrototypeMenu menu;
        return runWindow(app, "menu", &menu, "PrototypeWindow.qml");
    }
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& a = args[i];
        const QString& v = args[i + 1];
        if (a == QLatin1String("--api"))
            options.apiDomain = v;
        else if (a == QLatin1String("--api-version"))
            options.apiVersion = v;
        else if (a == QLatin1String("--list-path"))
            options.listPath = v;
        else if (a == QLatin1String("--day"))
            options.dayCode = v.toInt();
        else if (a == QLatin1String("--folder"))
            options.folder = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }
    while (options.apiDomain.endsWith(QLatin1Char('/')))
        options.apiDomain.chop(1);
    if (options.apiDomain.isEmpty()) {
        std::fprintf(
            stderr,
            "hoofnote-capture --api URL [--api-version N] [--list-path P] [--day N] [--folder DIR/]\n");
        return 2;
    }

    hn::Clock clock;
    hn::ClockDriver driver(&clock);
    hn::QtHttpClient http;
    hn::capture::CaptureTool tool(clock, http, options);
    return runWindow(app, "tool", &tool, "CaptureWindow.qml");
}
