#pragma once
// What the race card and the full result ask of the screens the core owns: the covers, the
// no-internet panel, the race-off pop-up, the location dialog, the session check and the usage ping.
// The app's wiring implements it.
#include <QString>
#include <functional>
#include <optional>

namespace hn {

class RaceCardHost {
  public:
    virtual ~RaceCardHost() = default;

    // Loading cover by caption code: 'L' Loading, 'U' Updating, 'P' Building Paddock, 'C' Signing In.
    virtual void bringInLoadingCover(char code) = 0;
    virtual void dismissLoadingCover() = 0;
    virtual void bringInNoInternet(int retryMode) = 0;
    virtual void bringInRaceOffPopUp() = 0;
    virtual void dismissRaceOffPopUp() = 0;
    // The card or the full result has come in: the screens under it (race list, paddock, bookmaker
    // panels, Compute) go.
    virtual void dismissScreensUnderCard() = 0;
    virtual void showLocationDialog() = 0;
    // Checks the bookmaker session; true valid, false ended, nullopt on a network failure (panel shown).
    virtual void checkSession(std::function<void(std::optional<bool>)> done) = 0;
    // The card's account buttons, where the account screens take them; false leaves them to the card.
    virtual bool openAccount(bool myAccount) {
        (void)myAccount;
        return false;
    }
    // The fire-and-forget usage ping of a price tap.
    virtual void sendUsagePing(const QString& page, const QString& bmRaceId, const QString& bmOutcomeId,
                               const QString& odds) = 0;
};

} // namespace hn
