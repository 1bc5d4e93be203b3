// The race-list feed as the tips screens read it: the Races tab's top and BEST BETS, the four tips
// tabs, the news list and the tips feed by course, each built from the fuzzer's feed.
#include "FuzzInput.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Activity.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "racelist/RaceListHost.h"
#include "racelist/RaceListPresenter.h"
#include "support/MemoryPreferences.h"
#include "tips/TipsHost.h"
#include "tips/TipsPresenter.h"

using namespace hn;

namespace {

struct Network : HttpClient {
    // Nothing answers: the tips lists are built from the loaded feed alone.
    std::unique_ptr<HttpCall> start(const HttpRequest&, std::function<void(HttpResult)>) override {
        return std::make_unique<HttpCall>();
    }
};

struct ListHost : RaceListHost {
    void bringInLoadingCover(char) override {}
    void dismissLoadingCover() override {}
    void bringInNoInternetPanel(int, std::function<void()>) override {}
    void bringInMessagePanel(const QString&, const QString&, int) override {}
    void openRaceCard(RaceRequest) override {}
    void openFullResult(const QString&, int) override {}
    void dismissRaceCardAndResult() override {}
    void cleanBeforeRacePanel() override {}
    void countListBuild() override {}
    void loadInAppMessages() override {}
    void chooseBestBets() override {}
    void openRunnerSearch() override {}
    void dismissRunnerSearch() override {}
    void tipPriceClicked(const QString&, const QString&, const QString&, const QString&, int) override {}
    void accountClicked(bool) override {}
    void openPrivacyStatement(const QString&) override {}
    void openAnalyticsSettings() override {}
};

struct Host : TipsHost {
    void bringInLoadingCover(char) override {}
    void dismissLoadingCover() override {}
    void bringInNoInternetPanel(int) override {}
    void openWebPage(const QString&, const QString&, const QString&) override {}
    void openRaceCard(RaceRequest) override {}
    void openBetSlip(const QString&, const QString&, const QString&, int) override {}
    void signInSilently(const TipPrice&, const QString&) override {}
    void sendUsagePing(const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {}
    void newsListBuilt() override {}
    void openNextRace() override {}
    void openPrivacyStatement() override {}
    QString putPicture(const QString& key, const QByteArray&) override { return key; }
    void removePicture(const QString&) override {}
};

// A fresh app context for each input, as the tests make one.
struct App {
    Clock clock;
    Activity activity;
    Network http;
    hn::testing::MemoryPreferences prefs;
    AnalyticsService analytics;
    Settings settings = Settings::defaults(QStringLiteral("http://sb/"));
    AppContext context{AppServices{.clock = &clock,
                                   .activity = &activity,
                                   .http = &http,
                                   .prefs = &prefs,
                                   .settings = &settings,
                                   .analytics = &analytics}};
    ListHost listHost;
    RaceListPresenter list{context, listHost};
    Host host;
    TipsPresenter tips{context, host};
    App() { context.ports().raceList = &list; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    App app;
    SingletonDataClass& shared = app.context.data();
    shared.IsAndroidNonBetting = data[0] & 1;
    shared.BestBetSelected = data[0] & 2;
    if (!app.context.races()
             .SetRacesJasonFile(fuzz::text(data + 1, size - 1), false, shared.IsAndroidNonBetting)
             .ok)
        return 0;
    // The Races tab, then each tips tab in turn, then the news list and the feed by course. A feed
    // error ends the build it is met in, as the task that runs it in the app does.
    const auto build = [](auto&& step) {
        try {
            step();
        } catch (const FeedError&) {
        }
    };
    for (int tab = 0; tab <= 6; ++tab) {
        shared.RaceTipVibRaceScrollType = tab;
        build([&] { app.tips.DownloadTipsOdds(); });
    }
    build([&] { app.tips.SetNewsScroll(); });
    build([&] { app.tips.SetTipsRacesScroll(); });
    build([&] { app.tips.OnTipSectionClicked(0); });
    app.clock.advance(1.0);
    app.clock.runFrame();
    return 0;
}
