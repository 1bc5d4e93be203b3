#pragma once
// What the race card and the full result ask of the screens around them. The app implements it
// over the covers, dialogs, race list, bet slip, paddock, rating model and bookmaker screens.
#include <QString>
#include <functional>
#include <optional>

namespace hn {

class RacesJS;
class CourseIndex;

class RaceCardHost {
  public:
    virtual ~RaceCardHost() = default;

    // The day's race list model and its course index, shared with the race list.
    virtual RacesJS& races() = 0;
    virtual CourseIndex& courses() = 0;

    // Loading cover by caption code: 'L' Loading, 'U' Updating, 'P' Building Paddock, 'C' Signing In.
    virtual void bringInLoadingCover(char code) = 0;
    virtual void dismissLoadingCover() = 0;
    virtual void bringInNoInternet(int retryMode) = 0;
    virtual void bringInRaceOffPopUp() = 0;
    virtual void dismissRaceOffPopUp() = 0;

    // The card or the full result has come in over everything else.
    virtual void dismissScreensUnderCard() = 0;
    // Back to the race list of that day.
    virtual void showRaceList(int dayCode) = 0;
    // The rating model's panels, opened from the card's Form and Compute tabs.
    virtual void bringInCompute(bool formPanel) = 0;
    // Prepares the rating model for the runner list just loaded.
    virtual void prepareFigures(const QString& runnerListText) = 0;
    virtual QString trueOdds(const QString& runnerId) = 0;
    virtual QString winChancePercentage(const QString& runnerId) = 0;

    virtual void bringInPaddock(int runnerIndex) = 0;
    // Hands a runner's price to the bet slip.
    virtual void openBetSlip(int runnerIndex, const QString& horseName, const QString& odds,
                             const QString& bmOutcomeId) = 0;
    virtual void sendUsagePing(const QString& page, const QString& bmRaceId, const QString& bmOutcomeId,
                               const QString& odds) = 0;
    // True while the slip, the receipt or an account screen is up: the status poll redraws nothing then.
    virtual bool coversCard() const = 0;

    // Betting edition: location check, session and saved credentials, and the bookmaker screens.
    virtual bool locationFailed() const = 0;
    virtual void showLocationDialog() = 0;
    virtual bool signedIn() const = 0;
    virtual bool hasSavedCredentials() const = 0;
    // Opens the sign-in panel (account false) or the account panel; the back leads to the full result.
    virtual void openBookmakerFromFullResult(bool account) = 0;
    // Checks the session; true valid, false ended, nullopt on a network failure (panel shown).
    virtual void checkSession(std::function<void(std::optional<bool>)> done) = 0;
    virtual void silentSignIn() = 0;
    // Message-offer counters: one more screen change.
    virtual void countScreenChange() = 0;

    virtual void analytics(const QString& event) = 0;
};

} // namespace hn
