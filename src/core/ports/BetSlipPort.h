#pragma once
// What earlier folders ask of the bet slip, the receipt and the bet history.
#include "core/BusyFlag.h"
#include "platform/Task.h"

#include <QString>

namespace hn {

// Where a price was tapped. The one road from a price into the slip differs by it only where those
// screens differ: what they close first, the bar's number and what the receipt's close goes back to.
enum class PriceTapFrom { Card, Paddock, Tips, Vexlor };

class BetSlipPort {
  public:
    virtual ~BetSlipPort() = default;
    virtual void BringInBetSlipPanel(QString horseName, QString odds, QString bmOutcomeId) = 0;
    virtual void DismissBetSlipPanel() = 0;
    virtual bool IsBetSlipPanelPresent() const = 0;
    // A price tap on the race card or in the paddock: keeps the selection, checks an open session,
    // then opens the slip or signs in silently first. The caller has set the busy flag, passed the
    // location gate and starts the task on its own scope.
    virtual Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom from, QString horseName, QString odds,
                                                     QString bmOutcomeId) = 0;
    // The last step of every price tap: the origin's screens closed, the bar set, the slip brought in.
    // The slip names the race at `raceRow` of the day's race list, or the race on the card for -1.
    virtual void OpenBetSlipFromPrice(PriceTapFrom from, QString horseName, QString odds, QString bmOutcomeId,
                                      int raceRow) = 0;
    // Rebuilds the stake section with or without the free-bet offer; the offer is not used until chosen.
    virtual void SetBetStakeSection(bool withOffer) = 0;
    virtual void UpdateTotalStakeFields() = 0;
    // "Place Bet" under "Price Change": the refused bet again, whole, at the bookmaker's new price.
    virtual void PlaceRefusedBetAgain() = 0;
    // Shows the receipt of the last accepted bet.
    virtual void BringInBetReceiptPanel() = 0;
    virtual void DismissBetReceiptPanel() = 0;
    // Hides the receipt's close button while a web page is open over it.
    virtual void SetBetReceiptCloseShown(bool shown) = 0;
    virtual void BringInBetHistoryPanel() = 0;
    virtual void AfterBetHistoryRefreshed() = 0;
    // The account panel's "Bet History": reads the server time and fetches the last seven days; the
    // caller has shown the "BET HISTORY" bar and the loading cover. Nothing where there is no history.
    // `busy` is the tap's hold on the busy flag; the history ends it.
    virtual void CallMVPMessageToGetCurrentTime(bool isRefresh, BusyFlag::Hold busy = {}) {
        (void)isRefresh;
        (void)busy;
    }
    // Back from the history or from the full history page.
    virtual void DismissBetHistoryPanel() {}
    virtual bool IsBetHistoryPanelPresent() const { return false; }
};

} // namespace hn
