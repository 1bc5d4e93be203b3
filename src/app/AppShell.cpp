/*
 * Turns window sizes and presenter changes into the properties the QML roots read. A resize sets
 * the device's orientation, measures the extents if the size is new, then fits the frame and
 * announces it. Presenters are borrowed pointers, swapped by the app as scenes change.
 */
#include "app/AppShell.h"

#include "core/ScreenFit.h"
#include "core/shared/ScreenExtents.h"
#include "platform/Services.h"

namespace hn {
namespace {
// The height of the shared top bar, in design points (the theme's bar).
constexpr double kTopBarPoints = 58;
} // namespace

AppShell::AppShell(DeviceService* device, bool betting, QObject* parent)
    : QObject(parent), m_device(device), m_betting(betting) {
    // `landscape` is read straight from the device, so its signal is passed on here and the
    // property is not in the notifier's list.
    connect(m_device, &DeviceService::orientationChanged, this, &AppShell::landscapeChanged);
    m_notify.start();
}

bool AppShell::landscape() const {
    return m_device->isLandscape();
}

void AppShell::windowResized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Comes before the extents check, so orientation follows the window even with nothing to fit.
    // A square window counts as portrait.
    m_device->setOrientation(width > height ? DeviceService::Orientation::LandscapeLeft
                                            : DeviceService::Orientation::Portrait);
    const bool wide = width > height;
    if (!m_extents) return;
    const bool notched = m_device->windowUnderStatusBar() && ThisPlatform::IsIphoneX(width, height);
    const QSize size(width, height);
    // After 390x844, a turn to 844x390 skips measuring and only refits; 400x844 measures again.
    if (size != m_measured && size.transposed() != m_measured) {
        ScreenFit::Measure(*m_extents, width, height, wide, notched);
        m_measured = size;
    }
    m_fit = ScreenFit::Frame(*m_extents, wide, width, height, kTopBarPoints, notched);
    m_notify.announce();
}

void AppShell::setServices(MessagePopUp* messages, UIController* covers, WebPageViewer* web) {
    m_messages = messages;
    m_covers = covers;
    m_web = web;
}

void AppShell::setFirstFrameDrawn() {
    if (m_firstFrameDrawn) return;
    m_firstFrameDrawn = true;
    emit firstFrameDrawnChanged();
    m_notify.announce();
}

void AppShell::setRaceList(RaceListPresenter* raceList, SettingsPagePresenter* settingsPage) {
    // Cut first, so a replaced list can no longer trigger announcements.
    disconnect(m_raceListShown);
    m_raceList = raceList;
    m_settingsPage = settingsPage;
    if (m_raceList)
        m_raceListShown =
            connect(m_raceList, &RaceListPresenter::shownChanged, this, [this] { m_notify.announce(); });
}

void AppShell::setMainScreen(MainScreenPresenter* presenter) {
    m_mainScreen = presenter;
    // Announces even for an unchanged presenter, since a race list set just before relies on it.
    m_notify.announce();
}

} // namespace hn
