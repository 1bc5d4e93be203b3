#pragma once
// Whether this run can show real web pages: not on the offscreen platform that draws no web engine.
#include <QGuiApplication>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class WebEngineHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available CONSTANT)

  public:
    using QObject::QObject;
    static bool available() {
        return QGuiApplication::platformName() != QLatin1String("offscreen") &&
               qEnvironmentVariableIsEmpty("HOOFNOTE_NO_WEB_ENGINE");
    }
};

} // namespace hn
