/*
 * Switches stages by a queued load: the name is stored and announced on a later turn of the event
 * loop.
 */
#include "core/SceneFlow.h"

#include "platform/Log.h"

#include <QTimer>
#include <memory>

namespace hn {

void SceneFlow::LoadScene(const QString& name) {
    // Counted at the request, before the scene changes.
    ++m_loads;
    auto token = std::make_shared<Activity::Token>();
    if (m_activity) *token = m_activity->begin(QStringLiteral("scene ") + name);
    QTimer::singleShot(0, this, [this, name, token] {
        token->release();
        Log::info(QStringLiteral("Scene : ") + name);
        m_scene = name;
        emit sceneChanged();
    });
}

} // namespace hn
