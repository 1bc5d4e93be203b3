#pragma once
// The one shared state of the app: edition flags, configuration values, the bookmaker session, the
// user's selections, measured screen extents, counters, the busy flag and the palette.
// Fields are declared by topic in the headers included here.
#include <QString>
#include <optional>

namespace hn {

class SingletonDataClass {
  public:
    // The running app's shared state.
    static SingletonDataClass& GetInstace();

    // Edition: true in the non-betting edition.
    bool IsAndroidNonBetting = true;
    // Set while a tap's work runs; tap handlers return at once while it is set.
    bool EventTriggered = false;
    // Written by the orientation watcher; unset until the first frame.
    std::optional<bool> IsLandscape;
};

} // namespace hn
