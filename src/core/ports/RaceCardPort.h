#pragma once
// What earlier folders ask of the race card and the full result.
#include "platform/Task.h"

#include <QString>

namespace hn {

class RaceCardPort {
  public:
    virtual ~RaceCardPort() = default;
    // "runnerList" opens the card of the race at the shared race-list row; "pricesOnly" redraws it
    // with fresh prices. Raises the loading cover with code 'L' first.
    virtual Task<void> InitiateRunnerList(QString callNext) = 0;
    // Fetches the open race's price feed, then goes on as `callNext` says.
    virtual Task<void> GetPricesFromZelko(QString callNext) = 0;
    virtual void BringInRaceCondPanel() = 0;
    // Takes the card down; its status poll goes on while a screen the card comes back from is up.
    virtual void DismissRaceCondPanel() = 0;
    // Ends the status poll: the way back to the race list.
    virtual void CancelStatusPoll() {}
    virtual bool IsRaceCondPanelPresent() const = 0;
    virtual void BringInFullResultPanel(bool isResult) = 0;
    virtual void DismissFullResultPanel() = 0;
    // True once a card's top menu has been built.
    virtual bool HasTopMenu() const = 0;
    // Scrolls the card's tab strip to its start.
    virtual void ScrollTopTabsToStart() = 0;
};

} // namespace hn
