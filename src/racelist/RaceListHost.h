#pragma once
// What the race list asks of the screens around it: covers and panels, the race card and the full
// result, the tips feed, the runner search and the bookmaker screens. The app wires it to them.
#include "core/ports/RaceCardPort.h"

#include <QString>

namespace hn {

class RaceListHost {
  public:
    virtual ~RaceListHost() = default;

    // Loading cover by caption code: 'L' "Loading", 'U' and 'N' "Updating".
    virtual void bringInLoadingCover(char code) = 0;
    virtual void dismissLoadingCover() = 0;
    // The no-internet panel; mode 1 only closes, 3 starts again from the loading scene, after
    // running `beforeRetry` when the user tries again.
    virtual void bringInNoInternetPanel(int mode, std::function<void()> beforeRetry = {}) = 0;
    virtual void bringInMessagePanel(const QString& heading, const QString& body, int okValue) = 0;

    // Asks the card to open a race; the open race moves once the card has drawn it.
    virtual void openRaceCard(RaceRequest race) = 0;
    // The result of the race at a row of the day's race list.
    virtual void openFullResult(const QString& raceId, int row) = 0;
    // The race card and the full result go (a failed load).
    virtual void dismissRaceCardAndResult() = 0;
    // Clears what may lie over the race list: bookmaker screens, slip, receipt, card, paddock, poll.
    virtual void cleanBeforeRacePanel() = 0;

    // Counted once per list build; may start the configuration load again for a splash.
    virtual void countListBuild() = 0;
    // Starts the in-app messages load that goes beside each race-list request.
    virtual void loadInAppMessages() = 0;
    // Chooses the current best bets of the tips feed from the race-list model.
    virtual void chooseBestBets() = 0;

    virtual void openRunnerSearch() = 0;
    virtual void dismissRunnerSearch() = 0;

    // A tip line's price: the bet slip, or nothing in the non-betting edition.
    virtual void tipPriceClicked(const QString& horse, const QString& odds, const QString& outcomeId,
                                 const QString& bmRaceId, int raceIndex) = 0;
    // The header's account button: sign-in, or the account panel when signed in or saved.
    virtual void accountClicked(bool myAccount) = 0;

    // The consent panel over the privacy statement, with its back button.
    virtual void openPrivacyStatement(const QString& link) = 0;
    virtual void openAnalyticsSettings() = 0;
};

} // namespace hn
