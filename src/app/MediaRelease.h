#pragma once
// Quitting with a video playing: a media player destroyed with its pipeline still up can call back
// into itself half-destroyed. Every player under the views is stopped and let go of its source
// first, while the whole view tree still stands.
#include <QList>

class QObject;

namespace hn {

// Stops every media player under `roots` and clears its source; returns how many it found.
int releaseMediaPlayers(const QList<QObject*>& roots);

} // namespace hn
