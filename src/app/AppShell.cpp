#include "app/AppShell.h"

#include "platform/Services.h"

namespace hn {

AppShell::AppShell(DeviceService* device, bool betting, QObject* parent)
    : QObject(parent), m_device(device), m_betting(betting) {
    connect(m_device, &DeviceService::orientationChanged, this, &AppShell::landscapeChanged);
}

bool AppShell::landscape() const {
    return m_device->isLandscape();
}

void AppShell::windowResized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_device->setOrientation(width > height ? DeviceService::Orientation::LandscapeLeft
                                            : DeviceService::Orientation::Portrait);
}

} // namespace hn
