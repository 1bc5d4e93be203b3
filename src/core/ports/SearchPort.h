#pragma once
// What earlier folders ask of the runner search: its panel and the result a bet slip came from.
#include <QString>

namespace hn {

// The search result whose price opened the bet slip.
struct VexlorSelection {
    bool VexlorCalledBetSlip = false;
    QString VexlorHorseName, VexlorOdds, VexlorOutComeID, VexlorRaceTime, VexlorRaceCourse, VexlorBMRaceID;
};

class SearchPort {
  public:
    virtual ~SearchPort() = default;
    virtual void BringInVexlor() = 0;
    virtual void DismissVexlor() = 0;
    virtual bool IsVexlorPanelPresent() const = 0;
    virtual VexlorSelection Selection() const = 0;
    virtual void SetVexlorCalledBetSlip(bool on) = 0;
    // Shows or hides the result list when the slip opens from it or the search is reopened.
    virtual void SetResultListShown(bool shown) = 0;
};

// The race list's tab that the runner search fills.
constexpr int kSearchTab = 2;

// Opens the search again with its last matches when the slip it handed a price to goes back to the race
// list. When the search is the list's tab, the list being loaded opens the search itself once it
// arrives; opening it here too would fetch the search document twice.
inline void ReopenSearchAfterSlip(SearchPort& search, int raceListTab) {
    if (!search.Selection().VexlorCalledBetSlip) return;
    search.SetVexlorCalledBetSlip(false);
    if (raceListTab != kSearchTab) search.BringInVexlor();
    search.SetResultListShown(true);
}

} // namespace hn
