#pragma once
// The bench's child processes: an empty Qt Quick window, and the app against a running sandbox. Each
// prints one "key value" line per figure to standard output as it measures it.
#include <QStringList>

namespace bench {

// Shows an empty window; prints "frame" at its first frame and then its peak memory.
int runEmptyWindow();
// Starts the app on the sandbox at `root`; `arguments` name the races to open and what to measure
// (`--until-peak` stops once the 20-runner card's peak is printed).
int runApp(const QString& root, const QStringList& arguments);

} // namespace bench
