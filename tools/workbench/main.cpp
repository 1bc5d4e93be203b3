// hoofnote-workbench: opens one component or screen that the app itself never opens, against a
// sandbox it starts, in a phone-sized window. Without a name it lists what it can open.
#include "Bench.h"
#include "SandboxProcess.h"
#include "core/PictureProvider.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// A statically linked QML module needs this reference; without it the linker can drop the plugin
// and the module's types go unregistered.
Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_CorePlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BenchPlugin)

namespace {

void list() {
    std::printf("scripts/workbench NAME [--size WxH] [--landscape] [--shot FILE [--after SECONDS]]\n\n");
    for (const auto& entry : hn::workbench::entries())
        std::printf("  %-18s %s\n", entry.name, entry.summary);
}

} // namespace

int main(int argc, char* argv[]) {
    // The list needs no display.
    if (argc < 2) {
        list();
        return 0;
    }
    // Both settings have to precede the application object and the first window, because Qt reads
    // them when it sets up its graphics.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    QString name, shot, sandboxRoot;
    QSize size;
    bool landscape = false;
    int shotAfter = 2500;
    // Read from Qt rather than argv, since the application object has already taken out the
    // options Qt handles itself, such as -platform.
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but comes last fails this bounds test and drops through to
        // the unknown argument branch, which exits with 2. A second bare word ends there too, as
        // name is already filled.
        if (a == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a == QLatin1String("--landscape")) {
            landscape = true;
        } else if (a == QLatin1String("--shot") && i + 1 < args.size()) {
            shot = args[++i];
        } else if (a == QLatin1String("--after") && i + 1 < args.size()) {
            // Seconds may be fractional: 1.5 becomes 1500 ms.
            shotAfter = static_cast<int>(args[++i].toDouble() * 1000);
        } else if (a == QLatin1String("--sandbox") && i + 1 < args.size()) {
            sandboxRoot = args[++i];
        } else if (!a.startsWith(QLatin1String("--")) && name.isEmpty()) {
            name = a;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    if (name.isEmpty()) {
        list();
        return 0;
    }
    const hn::workbench::Entry* entry = nullptr;
    for (const auto& e : hn::workbench::entries())
        if (name == QLatin1String(e.name)) entry = &e;
    if (!entry) {
        std::fprintf(stderr, "no entry %s\n\n", qPrintable(name));
        list();
        return 2;
    }
    // An explicit --size wins, then the entry's own size, then 390x844. With --landscape the
    // entry's size is passed over, so the fallback turns into 844x390, while an explicit 800x600
    // is already wide and stays as it is.
    if (!size.isValid()) size = entry->size.isValid() && !landscape ? entry->size : QSize(390, 844);
    if (landscape && size.width() < size.height()) size.transpose();

    SandboxProcess sandbox;
    if (sandboxRoot.isEmpty()) {
        QString error;
        if (!sandbox.start(QStringLiteral(HOOFNOTE_SANDBOX_BINARY), {QStringLiteral("--quiet")}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        sandboxRoot = sandbox.root();
    }

    int status = 0;
    {
        // Declared before the engine so that it is destroyed after it: the engine owns the picture
        // provider, which is built on a pointer to the bench's pictures.
        hn::workbench::Bench bench(sandboxRoot);
        const hn::workbench::Shown shown = entry->build(bench);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("hoofnote"), new hn::PictureProvider(&bench.pictures()));
        // Any QML warning fails the run, as it fails a journey.
        QObject::connect(&engine, &QQmlApplicationEngine::warnings,
                         [&status](const QList<QQmlError>& warnings) {
                             for (const QQmlError& w : warnings)
                                 std::fprintf(stderr, "%s\n", qPrintable(w.toString()));
                             status = 1;
                         });
        engine.setInitialProperties({{QStringLiteral("title"), QStringLiteral("Workbench: ") + name},
                                     {QStringLiteral("width"), size.width()},
                                     {QStringLiteral("height"), size.height()},
                                     {QStringLiteral("entryUrl"), shown.url},
                                     {QStringLiteral("entryProperties"), shown.properties}});
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/Workbench/qml/Workbench.qml")));
        // A document that fails to load leaves no root object, and the first() below needs one.
        if (engine.rootObjects().isEmpty()) return 1;
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!shot.isEmpty()) {
            // A picture once the entry has had time to load and animate in, then the end of the run.
            QTimer::singleShot(shotAfter, window, [window, shot, &status] {
                if (!window->grabWindow().save(shot)) status = 1;
                QCoreApplication::quit();
            });
        }
        QGuiApplication::exec();
    }
    // The exit code comes from status, not from exec(), so a QML warning still gives 1 after a
    // normal quit.
    return status;
}
