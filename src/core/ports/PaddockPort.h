#pragma once
// What earlier folders ask of the paddock.

namespace hn {

class PaddockPort {
  public:
    virtual ~PaddockPort() = default;
    virtual void BringInPaddockPanel(int runnerIndex) = 0;
    virtual void DismissPaddockPanel() = 0;
    virtual bool IsPaddockPanelPresent() const = 0;
};

} // namespace hn
