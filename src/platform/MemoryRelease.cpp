#include "platform/MemoryRelease.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hn {

void releaseFreeMemory() {
#if defined(__GLIBC__)
    // Walks every arena under its lock: a worker waits for those, never the screens' thread.
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

MemoryRelease::MemoryRelease(Clock& clock, Release release) : m_clock(clock), m_release(std::move(release)) {}

MemoryRelease::~MemoryRelease() {
    if (m_pending) m_clock.cancel(m_pending);
}

void MemoryRelease::soon() {
    if (m_pending) return;
    // Real time: a release owes nothing to a slowed or paused race clock.
    m_pending = m_clock.after(
        kDelay,
        [this] {
            m_pending = 0;
            m_release();
        },
        false);
}

} // namespace hn
