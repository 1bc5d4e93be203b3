#include "app/AppStart.h"

#include "platform/GlShareContext.h"

#include <QQuickWindow>

namespace hn {

std::unique_ptr<QGuiApplication> startApplication(int& argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    GlShareContext::beforeApplication();
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    GlShareContext::prepare();
    return application;
}

} // namespace hn
