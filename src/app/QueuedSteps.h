#pragma once
// Runs a chain of steps queued on this thread, each queueing the next, to its end without waiting for
// anything outside it: what ends the chain is that the app's work in flight stops changing.
#include <QtGlobal>

namespace hn {

class Activity;

// Sends the events posted to this thread pass by pass (each pass sends what the one before posted),
// until a pass begins and ends nothing in `activity`, or `limit` passes have run; returns the passes
// run. That last pass also runs whatever the step before it queued in passing, such as the network
// layer's start of a request that step sent.
int runQueuedSteps(const Activity& activity, int limit);

} // namespace hn
