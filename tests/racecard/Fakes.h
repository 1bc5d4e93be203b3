/*
 * Stands in for everything around the race card and builds the service's replies, so that a test
 * can drive the card without a network or real screens. CardApp creates the context, then plugs
 * FakeScreens in as the bet slip and FakeAccount as both the account screens and the bookmaker.
 * Both fakes append to one list of calls, which shows what was asked for and in what order. The
 * clock, activity, HTTP client and preferences belong to the test and must outlive CardApp. The
 * reply builders number runners from 1, so a price feed and a runner list of equal length match
 * up.
 */
#pragma once
// The screens around the card and a fresh app over a scripted network, for the card's tests.
#include "racecard/CardServices.h"

#include "core/ports/BookmakerPort.h"
#include "data/RacesJS.h"
#include "support/IdlePorts.h"
#include "support/KeyedHttp.h"
#include "support/MemoryPreferences.h"
#include "support/Png.h"

namespace hn::test {

// The core's screens and the bet slip, recording what the card asked of them.
class FakeScreens : public RaceCardHost, public hn::testing::IdleBetSlip {
  public:
    // One text per recorded call, oldest first, with the arguments a test may want joined in, such
    // as "slip Runner 1 2/1".
    QStringList calls;
    // The answer checkSession gives. A test can change it to false or to an empty optional before
    // the card asks.
    std::optional<bool> session = true;

    void bringInLoadingCover(char code) override { calls << QStringLiteral("cover ") + QChar(code); }
    void dismissLoadingCover() override { calls << "cover off"; }
    void bringInNoInternet(int mode) override { calls << QStringLiteral("no internet %1").arg(mode); }
    void bringInRaceOffPopUp() override { calls << "race off"; }
    void dismissRaceOffPopUp() override {}
    void dismissScreensUnderCard() override { calls << "dismiss under"; }
    void showLocationDialog() override { calls << "location dialog"; }
    // Answers before it returns, so no clock step is needed between the question and the reply.
    void checkSession(std::function<void(std::optional<bool>)> done) override { done(session); }
    // Left out of the calls, so that a ping does not disturb a test that compares the list.
    void sendUsagePing(const QString&, const QString&, const QString&, const QString&) override {}

    void BringInBetSlipPanel(QString horse, QString odds, QString) override {
        calls << "slip " + horse + " " + odds;
    }
    // Writes the same text as BringInBetSlipPanel, so the list does not tell which of the two ways
    // opened the slip. The co_return is what makes this body a coroutine, as its Task return type
    // needs.
    Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom, QString horse, QString odds, QString) override {
        calls << "slip " + horse + " " + odds;
        co_return;
    }
};

// The account screens and the bookmaker as far as the full result's buttons reach them, recording
// into the screens' calls.
struct FakeAccount : hn::testing::IdleAccount, BookmakerPort {
    explicit FakeAccount(QStringList& calls) : calls(calls) {}
    // A reference to the list inside FakeScreens, not a list of its own, so the screens must be
    // built first.
    QStringList& calls;
    void SetZelkoTopObject(int no, QString heading, QString colour) override {
        calls << QStringLiteral("top %1 %2 %3").arg(no).arg(heading, colour);
    }
    void BringInZelkoSignInPanel() override { calls << "sign-in panel"; }
    void BringInZelkoAccountPanel() override { calls << "account panel"; }
    void KeepPriceSelection(QString from, QString, QString, QString) override { calls << "from " + from; }
    bool IsTermsAndConditionPresent() const override { return false; }
    void SetTermsAndConditionPresent(bool) override {}
    bool TermsBack() override { return false; }
    // Records the user and drops the second argument.
    void CallZelkoRESTAPI_Login(QString user, QString) override { calls << "sign in " + user; }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override {}
    bool KeepBalanceReply(const HttpResult&) override { return false; }
};

// A fresh app context of the betting edition over a stepped clock and the scripted service, whose
// feeds live under http://sb/.
struct CardApp {
    // The ports are filled in the body because the screens and the account are declared after the
    // context and do not exist yet when it is made.
    CardApp(Clock& clock, Activity& activity, HttpClient& http, Preferences* prefs = nullptr)
        : settings(bettingSettings()),
          context(std::make_unique<AppContext>(AppServices{.clock = &clock,
                                                           .activity = &activity,
                                                           .http = &http,
                                                           .prefs = prefs,
                                                           .settings = &settings,
                                                           .analytics = &analytics})) {
        // The edition is set in two places, here in the shared data and in bettingSettings() for
        // the settings.
        context->data().IsAndroidNonBetting = false;
        context->ports().betSlip = &screens;
        context->ports().account = &account;
        context->ports().bookmaker = &account;
    }
    static Settings bettingSettings() {
        Settings s = Settings::defaults(QStringLiteral("http://sb/"));
        s.setBetting(true);
        return s;
    }
    // Settings and analytics stand above the context, which keeps pointers to them: they are built
    // before it and destroyed after it.
    Settings settings;
    AnalyticsService analytics;
    std::unique_ptr<AppContext> context;
    FakeScreens screens;
    FakeAccount account{screens.calls};
    CardServices services{*context, screens};
};

// Gives each runner a square of 100 by 100 pixels, so four runners make an image 400 wide and 100
// high.
inline QByteArray pngStrip(int runners) {
    return hn::testing::png(runners * 100, 100, Qt::red);
}

// The feeds of one race as the service sends them.
inline QByteArray priceFeed(const QStringList& odds) {
    // An active market with each outcome active. The outcome id is the position counted from 1:
    // odds of 2/1 and 3/1 become outcomes 1 and 2.
    QByteArray xml =
        R"(<oxip><response><event><market guarenteedPriceAvailable="Y" status="A" eachwayFactor="1/4" eachwayPlaces="3">)";
    for (int i = 0; i < odds.size(); ++i)
        xml += QStringLiteral(R"(<outcome id="%1" odds="%2" status="A"/>)").arg(i + 1).arg(odds[i]).toUtf8();
    return xml + "</market></event></response></oxip>";
}

// One arg call fills all three %2 places, so the first name gets runner_id u1, number 1 and
// bm_outcome_id 1, the id priceFeed gives its first price.
inline QByteArray runnerList(const QStringList& names) {
    QByteArray json = R"({"runners": [)";
    for (int i = 0; i < names.size(); ++i)
        json += QStringLiteral(
                    R"(%1{"runner_id": "u%2", "number": "%2", "horse_name": "%3", "bm_outcome_id": "%2"})")
                    .arg(i ? "," : "")
                    .arg(i + 1)
                    .arg(names[i])
                    .toUtf8();
    return json + "]}";
}

// The poll time is passed as text, so a test can also send one that is not a number.
inline QByteArray status(const char* liveSim, const char* poll = "20") {
    return QStringLiteral(R"({"hfnStatusPaddock": "", "hfnStatusLiveSim": "%1", "poll_time": "%2"})")
        .arg(liveSim, poll)
        .toUtf8();
}

} // namespace hn::test
