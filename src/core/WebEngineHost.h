#pragma once
// Whether this run can show real web pages: not on the offscreen platform that draws no web engine, and
// not as root with the engine's sandbox on, where the engine would take the whole app down at its start.
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <unistd.h>

namespace hn {

class WebEngineHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available CONSTANT)

  public:
    using QObject::QObject;
    static bool available() { return unavailableReason().isEmpty(); }

    // Why the in-app pages are drawn without the engine, or empty when the engine may start.
    static QString unavailableReason() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return QStringLiteral("the offscreen platform draws no web engine");
        if (!qEnvironmentVariableIsEmpty("HOOFNOTE_NO_WEB_ENGINE"))
            return QStringLiteral("HOOFNOTE_NO_WEB_ENGINE is set");
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            return QStringLiteral("the web engine does not run as root with its sandbox on "
                                  "(set QTWEBENGINE_DISABLE_SANDBOX=1)");
        return {};
    }
};

} // namespace hn
