#pragma once
// Runs the app's events from the driver's own waits, as the app's event loop would run them.
namespace driver {

// Handles the events due within `maxMs`, then deletes what was handed to deleteLater(). The driver
// waits with processEvents() outside any event loop, and there Qt never deletes what was let go
// outside an event: the rows, tabs and delegates a screen drops each time it is left would pile up.
// Between two of the driver's steps no app code is on the stack, so deleting them is safe.
void runEvents(int maxMs);

} // namespace driver
