#pragma once
// What the two UI roots bind to: the device's orientation and every screen's presenter.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class DeviceService;

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool landscape READ landscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)

  public:
    AppShell(DeviceService* device, bool betting, QObject* parent = nullptr);
    bool landscape() const;
    bool betting() const { return m_betting; }

    // The window reports its size; a window wider than tall is a device held in landscape.
    Q_INVOKABLE void windowResized(int width, int height);

  signals:
    void landscapeChanged();
    // Asks the window to swap its width and height (Ctrl+R, or a journey's `turn`).
    void turnRequested();

  private:
    DeviceService* m_device;
    bool m_betting;
};

} // namespace hn
