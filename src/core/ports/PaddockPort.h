#pragma once
// What earlier folders ask of the paddock.
#include "core/BusyFlag.h"

namespace hn {

class PaddockPort {
  public:
    virtual ~PaddockPort() = default;
    // `busy` is the opening tap's hold on the busy flag: the paddock ends it once it is in, or when it
    // cannot open.
    virtual void BringInPaddockPanel(int runnerIndex, BusyFlag::Hold busy = {}) = 0;
    virtual void DismissPaddockPanel() = 0;
    virtual bool IsPaddockPanelPresent() const = 0;
};

} // namespace hn
