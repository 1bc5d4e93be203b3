#include "app/AppStart.h"

#include "platform/GlShareContext.h"

#include <QQuickWindow>

// Exported by Qt's worker-script library, which registers the module's types itself once loaded.
void qml_register_types_QtQml_WorkerScript();

namespace hn {

namespace {

// The texture that gathers small pictures (icons, silks, stars, thumbnails) is made as large as the
// window by default, 2 MB for a phone-sized window and many times that on a dense screen, for
// pictures that fill a fraction of it; a larger picture gets a texture of its own size. The scene
// graph reads the size from the environment on its render thread, so it is set here, while the
// process has no other thread. A setting of the user's own stands.
void sizePictureAtlas() {
    for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"})
        if (qEnvironmentVariableIsSet(name)) return;
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "256");
}

// Every import of QtQuick brings in QtQml.WorkerScript, whose types Qt otherwise takes from a plugin
// loaded as the main view is read. Loading a library takes a lock that the GL driver's load on the
// worker thread holds for tens of milliseconds at that moment, so the main view would wait for the
// driver. With the library linked, its types are known to the engine and no plugin is loaded. The
// function is referenced, not called, to keep the library linked.
void linkWorkerScriptTypes() {
    void (*volatile registration)() = &qml_register_types_QtQml_WorkerScript;
    (void)registration;
}

} // namespace

std::unique_ptr<QGuiApplication> startApplication(int& argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    sizePictureAtlas();
    GlShareContext::beforeApplication();
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    GlShareContext::prepare();
    linkWorkerScriptTypes();
    return application;
}

} // namespace hn
