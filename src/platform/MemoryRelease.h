#pragma once
// Hands the memory the allocator keeps free back to the system a moment after a screen goes down.
// The C library keeps what a closed screen freed for its next allocations, so without this each card
// opened and closed leaves the app a little larger, though nothing is kept alive.
#include "platform/Clock.h"

#include <functional>

namespace hn {

// Gives the system the allocator's free pages; where the allocator does that by itself, nothing.
void releaseFreeMemory();

class MemoryRelease {
  public:
    using Release = std::function<void()>;
    // Seconds after a screen goes down: past its dismissal and the frames of the screen under it.
    static constexpr double kDelay = 2.0;

    explicit MemoryRelease(Clock& clock, Release release = releaseFreeMemory);
    ~MemoryRelease();
    MemoryRelease(const MemoryRelease&) = delete;
    MemoryRelease& operator=(const MemoryRelease&) = delete;

    // One release kDelay seconds after the first call of a burst; calls while it waits join it.
    void soon();

  private:
    Clock& m_clock;
    Release m_release;
    Clock::TimerId m_pending = 0;
};

} // namespace hn
