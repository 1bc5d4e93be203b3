/*
 * Starts coroutines and clears them away through one map of ids, where an entry is erased before
 * its frame is destroyed, so that code run by the destruction or by onError no longer finds the
 * task.
 */
#include "platform/Task.h"

#include "platform/Log.h"

namespace hn {

TaskScope::~TaskScope() {
    stopAll();
}

TaskHandle TaskScope::launch(const QString& name, std::coroutine_handle<> handle,
                             detail::PromiseBase& promise, std::function<void()> onError) {
    const std::uint64_t id = m_nextId++;
    promise.scope = this;
    promise.id = id;
    // Entered before resuming, since a task that does not have to wait calls finished inside
    // resume; the handle returned then holds 0.
    m_tasks.emplace(id, Entry{handle, name, std::move(onError), &promise});
    handle.resume();
    return TaskHandle{m_tasks.count(id) ? id : 0};
}

void TaskScope::finished(std::uint64_t id) noexcept {
    auto it = m_tasks.find(id);
    if (it == m_tasks.end()) return;
    Entry entry = std::move(it->second);
    m_tasks.erase(it);
    if (entry.promise->error) {
        QString message = QStringLiteral("unknown error");
        try {
            std::rethrow_exception(entry.promise->error);
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        } catch (...) {
        }
        Log::error(entry.name + QStringLiteral("Exception  : ") + message);
    }
    // Read before destroy, as the promise lies inside the frame.
    const bool failed = bool(entry.promise->error);
    entry.handle.destroy();
    if (failed && entry.onError) entry.onError();
}

void TaskScope::stop(TaskHandle handle) {
    auto it = m_tasks.find(handle.id);
    if (it == m_tasks.end()) return;
    auto h = it->second.handle;
    m_tasks.erase(it);
    h.destroy();
}

void TaskScope::stopAll() {
    // Begins anew each time, because destroying a frame may change the map.
    while (!m_tasks.empty()) {
        auto it = m_tasks.begin();
        auto h = it->second.handle;
        m_tasks.erase(it);
        h.destroy();
    }
}

} // namespace hn
