// The release after a screen goes down: once for a burst of closes, only after its delay, whatever
// the race clock's scale, and never once its owner is gone.
#include "platform/MemoryRelease.h"

#include <QFile>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace hn::test {
namespace {

TEST(MemoryRelease, OnceForABurstOfClosesAfterItsDelayAndNotAfterItsOwnerIsGone) {
    Clock clock;
    clock.setTimeScale(0); // a paused race clock does not hold it back
    int releases = 0;
    auto release = std::make_unique<MemoryRelease>(clock, [&] { ++releases; });

    release->soon();
    clock.advance(MemoryRelease::kDelay / 2);
    release->soon();
    clock.advance(MemoryRelease::kDelay / 2 - 0.01);
    EXPECT_EQ(releases, 0);
    clock.advance(0.02);
    EXPECT_EQ(releases, 1);
    clock.advance(MemoryRelease::kDelay * 2);
    EXPECT_EQ(releases, 1);

    // The next close asks again.
    release->soon();
    clock.advance(MemoryRelease::kDelay + 0.01);
    EXPECT_EQ(releases, 2);

    release->soon();
    release.reset();
    clock.advance(MemoryRelease::kDelay * 2);
    EXPECT_EQ(releases, 2);
}

// A sanitizer's allocator keeps its own pages, out of the C library's reach.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// What a closed card leaves: blocks freed between ones still held, which the allocator keeps
// resident for its next allocations until it is asked to give them back.
TEST(MemoryRelease, GivesBackWhatAClosedScreenFreed) {
    std::vector<std::unique_ptr<char[]>> held, freed;
    for (int i = 0; i < 2000; ++i) {
        freed.emplace_back(new char[16000]);
        std::fill_n(freed.back().get(), 16000, char(i));
        held.emplace_back(new char[16]);
    }
    freed.clear();
    const long before = residentKb();
    releaseFreeMemory();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_LT(residentKb(), before - 16 * 1024);
}
#endif

} // namespace
} // namespace hn::test
