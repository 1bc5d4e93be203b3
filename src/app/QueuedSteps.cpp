/*
 * Sends posted events in passes, comparing the activity's change count around each one to tell
 * whether the chain has settled.
 */
#include "app/QueuedSteps.h"

#include "platform/Activity.h"

#include <QCoreApplication>

namespace hn {

int runQueuedSteps(const Activity& activity, int limit) {
    int passes = 0;
    while (passes < limit) {
        const std::uint64_t before = activity.changes();
        QCoreApplication::sendPostedEvents();
        ++passes;
        if (activity.changes() == before) break;
    }
    return passes;
}

} // namespace hn
