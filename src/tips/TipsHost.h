#pragma once
// What the tips screens ask of the screens around them: covers and panels, web pages, the race
// card, the bet slip and the silent sign-in. The app wires it to them.
#include "core/ports/RaceCardPort.h"
#include "tips/TipsListModel.h"

#include <QString>

namespace hn {

class TipsHost {
  public:
    virtual ~TipsHost() = default;

    // Loading cover by caption code: 'L' "Loading", 'C' "Signing In".
    virtual void bringInLoadingCover(char code) = 0;
    virtual void dismissLoadingCover() = 0;
    // Mode 1 only closes the panel and clears the busy flag.
    virtual void bringInNoInternetPanel(int mode) = 0;
    // The bookmaker top bar (back 16) with heading and back colour, then the page in the web view,
    // which clears the busy flag.
    virtual void openWebPage(const QString& url, const QString& heading, const QString& colour) = 0;
    // Asks the card to open the race at a row of the day's race list; the busy flag is cleared when
    // the card is up or has failed.
    virtual void openRaceCard(RaceRequest race) = 0;
    // The race list goes, the top bar reads "BET SLIP", and the slip opens for the runner of the race
    // at `raceRow`; the slip clears the busy flag when it is up.
    virtual void openBetSlip(const QString& horse, const QString& odds, const QString& outcomeId,
                             int raceRow) = 0;
    // Under the "Signing In" cover, signs in with the saved credentials; the account screens keep
    // `price` and `odds` and open the slip for them once signed in.
    virtual void signInSilently(const TipPrice& price, const QString& odds) = 0;
    // The fire-and-forget usage ping.
    virtual void sendUsagePing(const QString& page, const QString& eventId, const QString& horseId,
                               const QString& odds, const QString& stake) = 0;
    // After the news list's first page: the day picker closes, what lies over the race list goes,
    // its panel comes in and one list build counts towards the splash.
    virtual void newsListBuilt() = 0;
    // The next race to go off, on whatever day it runs (the race list's own item does the same).
    virtual void openNextRace() = 0;
    // The consent panel over the privacy statement, as the race list's footer opens it.
    virtual void openPrivacyStatement() = 0;
    // Keeps a downloaded picture's body under the key and gives the address views draw it from;
    // removing it lets the body go.
    virtual QString putPicture(const QString& key, const QByteArray& body) = 0;
    virtual void removePicture(const QString& key) = 0;
};

} // namespace hn
