/*
 * Prepares the shared state for the main screens and then asks SceneFlow to load them. The
 * constructor sets the device class, so that is done before Start measures the window.
 */
#include "core/Loading.h"

#include "core/SceneFlow.h"
#include "core/ScreenFit.h"
#include "core/SingletonDataClass.h"
#include "core/StartUp.h"
#include "platform/Log.h"

namespace hn {

Loading::Loading(SingletonDataClass* data, SceneFlow* scenes, QObject* parent)
    : QObject(parent), m_data(data), m_scenes(scenes) {
    m_data->deviceType = QStringLiteral("5");
    m_data->IsThisDeviceWithIphone5Resolution = false;
}

void Loading::Start(int widthPx, int heightPx, bool landscape, bool notched) {
    // A second Start skips only the measuring; the menu is refilled and the scene loaded again.
    if (!m_ExecuteOnce) {
        ScreenFit::Measure(*m_data, widthPx, heightPx, landscape, notched);
        m_ExecuteOnce = true;
    }
    Log::info(QStringLiteral("Loading   :   ") + logTime(m_data->now()));
    m_data->SetZelkoAccountSectionList();
    m_scenes->LoadScene(SceneFlow::kMain);
}

} // namespace hn
