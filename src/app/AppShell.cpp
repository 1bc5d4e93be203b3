#include "app/AppShell.h"

#include "core/ScreenFit.h"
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
    const bool wide = width > height;
    m_fitScale = ScreenFit::Factor(width, height, wide);
    const QSizeF layout = ScreenFit::LayoutSize(width, height, wide);
    m_layoutWidth = layout.width();
    m_layoutHeight = layout.height();
    emit fitChanged();
}

void AppShell::setServices(MessagePopUp* messages, UIController* covers, WebPageViewer* web) {
    m_messages = messages;
    m_covers = covers;
    m_web = web;
}

void AppShell::setMainScreen(MainScreenPresenter* presenter) {
    m_mainScreen = presenter;
    emit mainScreenChanged();
}

} // namespace hn
