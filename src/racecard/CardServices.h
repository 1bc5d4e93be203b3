#pragma once
// What the card and the full result read and call in the running app: its services and shared
// state, the day's races with their course index, the addresses of the feeds, the rating model's
// figures, the core's screens, and the later features through their ports (a null port is skipped).
#include "racecard/RaceCardHost.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "data/RaceCourseIndex.h"
#include "platform/Task.h"

#include <QString>

namespace hoofnote::formmodel {
class ComputePresenter;
}
namespace hn::json {
class Value;
}

namespace hn {

class RacesJS;

class CardServices {
  public:
    CardServices(AppContext& context, RaceCardHost& screens);

    AppContext& context() { return m_context; }
    SingletonDataClass& data() { return m_context.data(); }
    Clock& clock() { return *m_context.services().clock; }
    HttpClient& http() { return *m_context.services().http; }
    Activity& activity() { return *m_context.services().activity; }
    BusyFlag& busy() { return data().EventTriggered; }
    bool betting() const { return !m_context.data().IsAndroidNonBetting; }

    // The day's race list, shared with the race list, and its courses as they stand now.
    RacesJS& races() { return m_context.races(); }
    const RaceCourseIndex& courses();

    QString dataRoot() const;
    QString webRoot() const;
    // The edition's versioned root of the feeds.
    QString versionRoot() const;
    // The configured price feed's base, empty for the data service's own.
    QString xmlFeedUrl() const { return m_context.data().zelkoUrl(QStringLiteral("xmlFeedUrl")); }
    // Figure on the runner rows: "StarRatingToggle", "TrueOddsToggle" or "HoofnoteRateToggle".
    QString cardPreference() const;
    // The card's tab names.
    QStringList tabs() const;

    // The rating model and its panels, shared with the Compute and Form views; without it every
    // figure reads "-" and the two tabs open nothing.
    void setCompute(hoofnote::formmodel::ComputePresenter* compute) { m_compute = compute; }
    // Hands the open race (its parsed runner list and the race-list row under the cursor) to the
    // model and prepares the figures.
    void prepareFigures(const json::Value& runnerList, const QString& raceDate, const QString& raceId);
    QString trueOdds(const QString& runnerId) const;
    QString winChancePercentage(const QString& runnerId) const;
    // Opens the model's panel on its Form view (form true) or its Compute view; false without one.
    // False, and the tab's hold ended, when there is no Compute in this build.
    bool bringInCompute(bool form, BusyFlag::Hold busy);
    // The card has come in over the model's panel: the panel saves and goes.
    void dismissComputePanels();

    // The core's screens.
    RaceCardHost& screens() { return m_screens; }
    void bringInLoadingCover(char code) { m_screens.bringInLoadingCover(code); }
    void dismissLoadingCover() { m_screens.dismissLoadingCover(); }
    void bringInNoInternet(int mode) { m_screens.bringInNoInternet(mode); }
    void dismissScreensUnderCard() { m_screens.dismissScreensUnderCard(); }

    // The later features.
    void showRaceList(int dayCode);
    // The paddock ends the row tap's hold once it is in.
    void bringInPaddock(int runnerIndex, BusyFlag::Hold busy);
    // The slip's price-tap task for a runner's price: the session check, then the slip or a silent
    // sign-in. The slip's bring-in clears the busy flag; without a slip the task only clears it.
    Task<void> priceTap(QString horseName, QString odds, QString bmOutcomeId);
    // True while the slip, the receipt or a bookmaker screen is up: the status poll redraws nothing then.
    bool coversCard() const;
    // Compute or Form is up over the card, which comes back when it goes.
    bool computeOverCard() const;
    // Opens the sign-in panel (account false) or the account panel under the "MY ACCOUNT" bar, whose
    // back leads to the full result.
    void openBookmakerFromFullResult(bool account);
    // The full result's account button without a session: the silent sign-in, routed to the account
    // panel.
    void silentSignInFromFullResult();
    // One more visit in the message-offer counters.
    void countScreenChange();
    // An event under a fixed name, straight to the analytics service.
    void analytics(const QString& event);
    // A category and label event of the tap handlers' hook, which sends nothing.
    void customEvent(const QString& category, const QString& label = QString());
    bool locationFailed() const;
    bool signedIn() const { return m_context.data().signedIn(); }
    bool hasSavedCredentials() const { return m_context.data().hasSavedCredentials(); }

  private:
    AppContext& m_context;
    RaceCardHost& m_screens;
    RaceCourseIndex m_courses;
    hoofnote::formmodel::ComputePresenter* m_compute = nullptr;
};

} // namespace hn
