#pragma once
// What earlier folders ask of the race card and the full result.
#include "data/RacesJS.h"
#include "platform/Task.h"

#include <QString>
#include <functional>
#include <optional>

namespace hn {

// The race a screen asks the card to open: a row of the day's race list, or of another day's list that
// the asker has fetched and takes up in `drawn`, which runs only once the card's load has succeeded,
// just before the race is drawn.
struct RaceRequest {
    RaceRequest(int raceRow) : row(raceRow) {}
    RaceRequest(int raceRow, RacesJS dayList, int dayCode, std::function<void()> whenDrawn)
        : row(raceRow), list(std::move(dayList)), day(dayCode), drawn(std::move(whenDrawn)) {}

    int row;
    std::optional<RacesJS> list;
    int day = 0;
    std::function<void()> drawn;
};

class RaceCardPort {
  public:
    virtual ~RaceCardPort() = default;
    // "runnerList" opens the card of the race asked for; "pricesOnly" redraws it with fresh prices.
    // Raises the loading cover with code 'L' first. The open race moves only once it is drawn.
    virtual Task<void> InitiateRunnerList(QString callNext, RaceRequest race) = 0;
    // Fetches the open race's price feed, then goes on as `callNext` says.
    virtual Task<void> GetPricesFromZelko(QString callNext) = 0;
    virtual void BringInRaceCondPanel() = 0;
    // Takes the card down; its status poll goes on while a screen the card comes back from is up.
    virtual void DismissRaceCondPanel() = 0;
    // Ends the status poll: the way back to the race list.
    virtual void CancelStatusPoll() {}
    virtual bool IsRaceCondPanelPresent() const = 0;
    // Back to the result last shown, on the Result (true) or Report tab.
    virtual void BringInFullResultPanel(bool isResult) = 0;
    // The result of the race at a row of the day's race list, loaded unless it is the one up.
    virtual void OpenFullResult(bool isResult, int row) = 0;
    virtual void DismissFullResultPanel() = 0;
    // True once a card's top menu has been built.
    virtual bool HasTopMenu() const = 0;
    // Scrolls the card's tab strip to its start.
    virtual void ScrollTopTabsToStart() = 0;
};

} // namespace hn
