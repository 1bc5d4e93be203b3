// The workbench's entries: what the app itself never opens. Adding one is one line in the table.
#include "Bench.h"
#include "DeveloperComponents.h"
#include "PriceCell.h"
#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/bench/PreLoading.h"
#include "core/FeedbackPanel.h"
#include "core/MessagePopUp.h"
#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "core/ports/RaceListPort.h"
#include "data/MessagesJSON.h"
#include "data/RacesJS.h"
#include "platform/Log.h"
#include "racecard/CardServices.h"
#include "racecard/RaceCardPresenter.h"
#include "racelist/RaceDayDates.h"
#include "search/SearchHost.h"
#include "search/SearchPresenter.h"
#include "simulation/SceneHost.h"
#include "simulation/SimulationScreen.h"
#include "simulation/VisualiserScreen.h"
#include "tips/TipsHost.h"
#include "tips/TipsPresenter.h"

#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML module that is named just in an address string gives the linker no
// reason to keep its plugin. These macros refer to the plugins by symbol, so that their types are
// registered when a page of the module is loaded.
Q_IMPORT_QML_PLUGIN(Hoofnote_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_PaddockHorsesPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceCardPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_TipsPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_SearchPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

namespace hn::workbench {
namespace {

// Builds the resource address of a page in a module's `qml` folder: module("Hoofnote/Tips",
// "NewsList") gives "qrc:/qt/qml/Hoofnote/Tips/qml/NewsList.qml". A page kept in another folder,
// such as the paddock's `horses`, has to be given by its full address.
QString module(const char* uri, const char* file) {
    return QStringLiteral("qrc:/qt/qml/%1/qml/%2.qml").arg(QLatin1String(uri), QLatin1String(file));
}

// The core's overlays over a blank screen, with one of them brought in by `open`.
Shown overlays(Bench& b, const std::function<void(UIController&, WebPageViewer&, MessagePopUp&)>& open) {
    // make() leaves ownership with the bench and hands back a plain pointer, so the objects
    // outlive this call and can go into the page's properties. The bench declares its list of kept
    // objects last, which means they are destroyed before the context, clock and services they
    // refer to.
    auto* web = b.make<WebPageViewer>(&b.context());
    auto* covers = b.make<UIController>(&b.clock(), &b.activity());
    auto* messages = b.make<MessagePopUp>(&b.context().data(), b.make<SceneFlow>(&b.activity()),
                                          b.context().services().device, &b.context().messageLayer());
    // The controller gets its context and viewer before `open` runs, because the callback may
    // bring in a panel straight away.
    covers->attach(&b.context(), web);
    // This runs while the entry is still being built, so the overlay's state is set before the
    // page is loaded and binds to it. It also lets the callers' lambdas capture locals by
    // reference, since `open` is not kept after this call.
    open(*covers, *web, *messages);
    return {module("Hoofnote/Workbench", "OverlaysPage"),
            {{QStringLiteral("viewer"), QVariant::fromValue(web)},
             {QStringLiteral("controller"), QVariant::fromValue(covers)},
             {QStringLiteral("service"), QVariant::fromValue(messages)}}};
}

Shown feedback(Bench& b) {
    auto* panel = b.make<FeedbackPanel>(&b.clock(), &b.activity());
    // The panel is brought in before the page exists; the page finds it already up when it binds
    // to `presenter`.
    panel->BringInFeedBackPanel();
    return {module("Hoofnote/Workbench", "FeedbackPage"),
            {{QStringLiteral("presenter"), QVariant::fromValue(panel)}}};
}

Shown developer(Bench& b) {
    auto* components = b.make<DeveloperComponents>(b.context());
    return {module("Hoofnote/Workbench", "DeveloperPage"),
            {{QStringLiteral("components"), QVariant::fromValue(components)}}};
}

Shown bookmakerBench(Bench& b) {
    const QString echo = b.settings().text(QStringLiteral("ipEchoUrl"));
    // Of the client's three settings just the middle one, the address echo, is filled in. The
    // client is made through the bench because PreLoading receives it by reference and needs it
    // for as long as the window lives.
    auto* client = b.make<bookmaker::BookmakerClient>(b.context().data(), *b.context().services().http,
                                                      b.context().services().store,
                                                      bookmaker::BookmakerClient::Config{{}, echo, {}});
    auto* bench = b.make<bookmaker::PreLoading>(b.context(), *client,
                                                bookmaker::BenchConfig::fromSettings(b.settings()));
    return {module("Hoofnote/Bench", "BookmakerBenchView"),
            {{QStringLiteral("bench"), QVariant::fromValue(bench)}}};
}

// The tips screens alone: what they ask of the screens around them goes to the log.
class LoggingTipsHost : public TipsHost {
  public:
    // The pictures belong to the bench, which keeps this host too, so the reference stays good for
    // the host's whole life.
    explicit LoggingTipsHost(Pictures& pictures) : m_pictures(pictures) {}
    void bringInLoadingCover(char) override {}
    void dismissLoadingCover() override {}
    void bringInNoInternetPanel(int mode) override { note(QStringLiteral("no-internet panel %1").arg(mode)); }
    void openWebPage(const QString& url, const QString& heading, const QString&) override {
        note(QStringLiteral("page ") + url + QStringLiteral(" under ") + heading);
    }
    void openRaceCard(RaceRequest) override { note(QStringLiteral("race card")); }
    void openBetSlip(const QString& horse, const QString& odds, const QString&, int) override {
        note(QStringLiteral("bet slip ") + horse + QLatin1Char(' ') + odds);
    }
    void signInSilently(const TipPrice&, const QString&) override { note(QStringLiteral("silent sign-in")); }
    void sendUsagePing(const QString& page, const QString&, const QString&, const QString&,
                       const QString&) override {
        note(QStringLiteral("usage ping ") + page);
    }
    void newsListBuilt() override {}
    void openNextRace() override { note(QStringLiteral("the next race")); }
    void openPrivacyStatement() override { note(QStringLiteral("the privacy statement")); }
    // Unlike the calls that end in a log line, this one and removePicture() do the real work on
    // the bench's picture store. The presenter gets back the string that putEncoded() returns, and
    // a stub here would leave it without one.
    QString putPicture(const QString& key, const QByteArray& body) override {
        return m_pictures.putEncoded(key, body);
    }
    void removePicture(const QString& key) override { m_pictures.remove(key); }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Workbench tips ask for ") + what); }
    Pictures& m_pictures;
};

// Only the feed dates are needed of the race list here.
class FeedDates : public RaceListPort {
  public:
    // A coroutine that finishes without doing anything: a caller that awaits the check carries on
    // as if it had been made.
    Task<void> CheckInternet(QString, int) override { co_return; }
    void SetPropertiesBeforeBringingRace(int) override {}
    void SetRacePanelProperties() override {}
    void SetRacesScroll() override {}
    void UnSetRacesScroll(bool) override {}
    void DownloadRacesList() override {}
    void DissmissRacePanel() override {}
    using RaceListPort::GetExpiryTime;
    // Overriding one overload hides the others of the same name, so the using line above brings
    // them back. The `hn::` is needed as well: a bare GetExpiryTime(parts) would find this member
    // first and call itself without end.
    QDateTime GetExpiryTime(QStringList& parts) const override { return hn::GetExpiryTime(parts); }
};

// Sets up what both tips entries share. The race list port is filled just when it is empty, so one
// that is already in place is kept, and both the port and the betting flag are set before the
// presenter is made with the context.
TipsPresenter* tipsPresenter(Bench& b) {
    if (!b.context().ports().raceList) b.context().ports().raceList = b.make<FeedDates>();
    b.context().data().IsAndroidNonBetting = false;
    return b.make<TipsPresenter>(b.context(), *b.make<LoggingTipsHost>(b.pictures()));
}

// A dozen stories over the sandbox's pictures and pages, one pinned and one a video, so that the
// first page ends in "Show more".
Shown newsList(Bench& b) {
    TipsPresenter* tips = tipsPresenter(b);
    const QString web = b.sandboxRoot() + QStringLiteral("web/");
    QStringList items;
    // The first arg() call fills %1 to %4 at once, and the three after it each take the lowest
    // marker left: %5, %6, %7. For k = 4 that gives style "Layout 2", the video clip with type
    // "video", picture 4 % 3 + 1 = 2, the title "Story 5" and newsId 904. The pinned story is k =
    // 2, the one with "Layout 1".
    for (int k = 0; k < 12; ++k)
        items << QStringLiteral(
                     R"({"style":"%1","storyUrl":"%2","storyUrlType":"%3","imageUrl":"%4img/news/%5.png",)"
                     R"("description":"Story %6 from the yards","newsId":"%7","title":"Story %6"})")
                     .arg(k == 2 ? QStringLiteral("Layout 1") : QStringLiteral("Layout 2"),
                          k == 4 ? web + QStringLiteral("clips/preview.avi")
                                 : web + QStringLiteral("stories/%1.html").arg(k % 3 + 1),
                          k == 4 ? QStringLiteral("video") : QStringLiteral("web"), web)
                     .arg(k % 3 + 1)
                     .arg(k + 1)
                     .arg(900 + k);
    // The items are joined into one {"news":[...]} document and loaded directly, so the list
    // itself needs no request.
    tips->loadNews(QStringLiteral(R"({"news":[)") + items.join(QLatin1Char(',')) + QStringLiteral("]}"));
    return {module("Hoofnote/Tips", "NewsList"), {{QStringLiteral("presenter"), QVariant::fromValue(tips)}}};
}

// The day's race list from the sandbox, then the tips feed by course with its first course open.
Shown tipsFeed(Bench& b) {
    TipsPresenter* tips = tipsPresenter(b);
    SingletonDataClass& d = b.context().data();
    // The selection is put in the shared data before the feed is asked for: index 0 in the list is
    // the first course, the one to show open.
    d.BestBetSelected = true;
    d.TipsSelectedCourseIndexList = {0};
    auto* tasks = b.make<TaskScope>();
    const QByteArray url =
        (b.sandboxRoot() + QStringLiteral("data/version/4/quorvel/races/lists/0/")).toUtf8();
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, whereas captures stay in the lambda object, which is gone at the
    // end of this statement while the coroutine is still waiting for its reply. Keep it so when
    // adding a value.
    tasks->start(QStringLiteral("workbench tips feed"),
                 [](Bench* bench, TipsPresenter* p, QByteArray at) -> Task<void> {
                     HttpRequest request = HttpRequest::get(at);
                     request.header("Accept", "application/json");
                     const HttpResult reply = co_await bench->context().services().http->send(request);
                     // A failed reply is never parsed, because the test stops at its first half. A
                     // reply that will not parse ends the same way: one log line, and the feed is
                     // not asked for.
                     if (reply.failed() ||
                         !bench->context().races().SetRacesJasonFile(reply.text(), false, false)) {
                         Log::error(QStringLiteral("Workbench: the race list did not come"));
                         co_return;
                     }
                     // The feed comes after the race list has been read into the context's races,
                     // since it is laid out by the courses of that day.
                     p->DownloadTipsOdds();
                     p->SetTipsRacesScroll();
                 }(&b, tips, url));
    // The page is handed back without waiting for the task; the presenter fills it when the list
    // and the odds arrive.
    return {module("Hoofnote/Tips", "TipsFeed"), {{QStringLiteral("presenter"), QVariant::fromValue(tips)}}};
}

// The runner search alone: no cover, panel or ping around it.
class QuietSearchHost : public search::SearchHost {
  public:
    // These calls are dropped without a log line, unlike those of the other hosts here, so the
    // search runs with nothing around it.
    void bringInLoadingCover(char) override {}
    void dismissLoadingCover() override {}
    void bringInNoInternetPanel(int) override {}
    void usagePing(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void setPriceBtnClickedFrom(const QString&) override {}
};

// The runner search panel on the sandbox's document, with a pop-up that no tap in the app raises.
Shown searchPopUp(Bench& b, void (SearchPresenter::*raise)()) {
    auto* presenter = b.make<SearchPresenter>(b.context(), *b.make<QuietSearchHost>());
    // Connected before BringInVexlor(), so that the signal it leads to is not missed. The signal
    // also comes when the panel goes away, hence the test of shown(). There is no run-once guard
    // as in raceCard(): each signal that finds the panel shown raises the pop-up again.
    QObject::connect(presenter, &SearchPresenter::shownChanged, presenter, [presenter, raise] {
        if (presenter->shown()) (presenter->*raise)();
    });
    presenter->BringInVexlor();
    return {module("Hoofnote/Search", "SearchPanel"),
            {{QStringLiteral("presenter"), QVariant::fromValue(presenter)}}};
}

// The screens around a race card opened alone: what it asks of them goes to the log.
class LoggingCardHost : public RaceCardHost {
  public:
    void bringInLoadingCover(char) override {}
    void dismissLoadingCover() override {}
    void bringInNoInternet(int mode) override { note(QStringLiteral("no-internet panel %1").arg(mode)); }
    void bringInRaceOffPopUp() override { note(QStringLiteral("race-off pop-up")); }
    void dismissRaceOffPopUp() override {}
    void dismissScreensUnderCard() override {}
    void showLocationDialog() override { note(QStringLiteral("location dialog")); }
    // Answers before it returns, with an optional that holds false. That is a definite "no", not
    // the empty optional, which a caller can tell apart from it.
    void checkSession(std::function<void(std::optional<bool>)> done) override { done(false); }
    void sendUsagePing(const QString& page, const QString&, const QString&, const QString&) override {
        note(QStringLiteral("usage ping ") + page);
    }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Workbench card asks for ") + what); }
};

// A race card of the sandbox's day on tab `tab`: the first race with a result when `finished`, else
// the first without. `drawn` runs once the card has come in and filled its media strip.
Shown raceCard(Bench& b, int tab, bool finished, std::function<void(Bench&, RaceCardPresenter&)> drawn) {
    // The host, the services and the presenter each refer to the one made before, so all three are
    // kept by the bench.
    auto* services = b.make<CardServices>(b.context(), *b.make<LoggingCardHost>());
    auto* card = b.make<RaceCardPresenter>(*services);
    SingletonDataClass& d = b.context().data();
    // The flag and the tab are in the shared data before InitiateRunnerList() opens the card,
    // which happens later, in the task below.
    d.IsAndroidNonBetting = false;
    d.CurrentNewTopTabSelected = tab;
    // `drawn` is to run once, although the signal comes for hiding and for a second showing too.
    // The flag sits behind a shared pointer because a lambda that is not mutable cannot change a
    // plain captured bool. The card is also the connection's context object, so the connection
    // ends with it.
    QObject::connect(card, &RaceCardPresenter::shownChanged, card,
                     [&b, card, drawn, once = std::make_shared<bool>(false)] {
                         if (!card->shown() || *once) return;
                         *once = true;
                         // The card reports itself shown while it is still moving in. Waiting for
                         // the transition and a tenth of a second more lets `drawn` act on a card
                         // that is in place.
                         b.clock().after(RaceCardPresenter::kTransition + 0.1,
                                         [&b, card, drawn] { drawn(b, *card); });
                     });
    auto* tasks = b.make<TaskScope>();
    const QByteArray url =
        (b.sandboxRoot() + QStringLiteral("data/version/4/quorvel/races/lists/0/")).toUtf8();
    // As in tipsFeed(), the coroutine takes everything by parameter and captures nothing, because
    // the lambda object does not last until the reply.
    tasks->start(QStringLiteral("workbench race card"),
                 [](Bench* bench, RaceCardPresenter* p, QByteArray at, bool withResult) -> Task<void> {
                     HttpRequest request = HttpRequest::get(at);
                     request.header("Accept", "application/json");
                     const HttpResult reply = co_await bench->context().services().http->send(request);
                     RacesJS& races = bench->context().races();
                     if (reply.failed() || !races.SetRacesJasonFile(reply.text(), false, false)) {
                         Log::error(QStringLiteral("Workbench: the race list did not come"));
                         co_return;
                     }
                     for (int row = 0; row < races.GetDataCount(); ++row) {
                         // GetResultData() reads the race under the cursor, so the cursor moves
                         // first. It stays on the chosen row when the card is opened.
                         races.SetIndex(row);
                         // Skips the races of the wrong kind. With `withResult` true, a race
                         // without a result gives true == true and is passed over, while one with
                         // a result gives false == true and is opened. With `withResult` false it
                         // is the other way round.
                         if (races.GetResultData().empty() == withResult) continue;
                         p->InitiateRunnerList(QStringLiteral("runnerList"), row);
                         co_return;
                     }
                     // Reached when the list is empty or no row fits. The card is then not opened,
                     // so `drawn` does not run either.
                     Log::error(QStringLiteral("Workbench: no such race today"));
                 }(&b, card, url, finished));
    return {module("Hoofnote/RaceCard", "RaceCardView"),
            {{QStringLiteral("presenter"), QVariant::fromValue(card)}}};
}

// The account screens alone: what they ask of the screens around them goes to the log.
class LoggingAccountHost : public AccountHost {
  public:
    void BringInLoadingCovPanel(char) override {}
    void DismissLoadingCovPanel() override {}
    void BringInNoInterntPanel(int mode) override { note(QStringLiteral("no-internet panel %1").arg(mode)); }
    // Just the heading is logged; the text and the buttons' words are dropped.
    void ShowDialogAppPopUp(QString head, QString, QString, QString) override { note(head); }
    void Call_WebView(QString url, bool) override { note(QStringLiteral("page ") + url); }
    void CloseWebView() override {}
    void CustomEvent(QString, QString) override {}
    void SendAnalyticsEvent(QString) override {}
    void SendFireAndForgetRequest(QString, QString, QString, QString, QString) override {}
    void CallZelkoRESTAPI_LogOut() override { note(QStringLiteral("sign-out")); }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override {}
    void AutoSignInLogin(QString, QString) override { note(QStringLiteral("silent sign-in")); }
    void BringInSignInPanel(int) override { note(QStringLiteral("sign-in form")); }
    void DismissSignInPanel() override {}
    void OnSignInBackBtnPressed() override {}
    void CallZelkoAPI_RegisterUser(QStringList) override {}
    void Register_TnCAccept() override {}
    void ClearRegisterTnC() override {}
    void Zelko_logout() override {}
    // With no race card behind the account screens there is no runner to name, so this and the
    // outcome id below are empty strings for any index.
    QString RunnerHorseName(int) override { return QString(); }
    QString RunnerBmOutcomeId(int) override { return QString(); }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Workbench account asks for ") + what); }
};

// The offer message, which no message type brings up in the app; its OK only closes it here.
Shown accountOffer(Bench& b) {
    b.context().data().IsAndroidNonBetting = false;
    auto* account = b.make<AccountController>(b.context(), *b.make<LoggingAccountHost>());
    MessagesJSON& messages = b.context().messages();
    // The message is read in as a document of its own, in the form of the message feed, so the
    // panel takes its text from the same place as in the app. No request is made.
    messages.SetMessagesJasonFile(QStringLiteral(
        R"({"messages":[{"userStatus":"Signed In","type":"Android: betting","version":"2.78",)"
        R"("title":"A free bet for you","description":"Bet &pound;10 on any race today and get a )"
        R"(&pound;5 free bet.","messageType":"4","urlDesc":"See the offer","url":""}]})"));
    // The cursor is put on the single message before the panel is brought in.
    messages.SetIndex(0);
    account->launch()->BringInMVPOfferPanel();
    // The page is given the context's message layer, where the panel shows, and not the account
    // controller. The controller stays alive because the bench keeps it.
    return {module("Hoofnote/Core", "MessagePanels"),
            {{QStringLiteral("messageLayer"), QVariant::fromValue(&b.context().messageLayer())}}};
}

// The 3D scenes alone: a reload opens the scene again, the way out only goes to the log.
class BenchSceneHost : public sim::SceneHost {
  public:
    void loadMainScene() override { Log::info(QStringLiteral("Workbench scene asks for the main screens")); }
    // The kind of scene is ignored: the same screen is left and opened again. The zero timer puts
    // this off until control is back in the event loop, so that the screen is not torn down inside
    // its own call to the host.
    void loadScene(sim::SceneKind) override {
        QTimer::singleShot(0, [this] {
            if (!screen) return;
            screen->leave();
            screen->open();
        });
    }
    void showLocationDialog() override {
        Log::info(QStringLiteral("Workbench scene asks for the location dialog"));
    }
    void bringInNoInternetPanel(int mode) override {
        Log::info(QStringLiteral("Workbench scene asks for the no-internet panel %1").arg(mode));
    }
    // Hands out a reference to the member, so what a caller holds changes when storeSimulation()
    // puts in another race.
    const sim::StoredSimulation& storedSimulation() const override { return stored; }
    void storeSimulation(sim::StoredSimulation s) override { stored = std::move(s); }

    // Null until sceneOverFirstRace() fills it in, since the screen needs its host first. The
    // bench owns the screen; this is just a way back to it.
    sim::SceneScreen* screen = nullptr;
    sim::StoredSimulation stored;
};

// Both parameters are references, and a coroutine's frame keeps them as references. The address
// passed in is often a temporary, so the call has to be awaited in the same expression, as the
// callers below do; a task stored and awaited later would read a destroyed address.
Task<HttpResult> fetch(Bench& b, const QByteArray& url) {
    HttpRequest request = HttpRequest::get(url);
    request.header("Accept", "application/json");
    co_return co_await b.context().services().http->send(request);
}

// The sandbox's race list, with the cursor on the first race that has a replay; its runner list and
// document are left where the race card and the visualiser leave them. False when none came.
Task<bool> firstReplayableRace(Bench* b, BenchSceneHost* host) {
    const HttpResult list = co_await fetch(
        *b, (b->sandboxRoot() + QStringLiteral("data/version/4/quorvel/races/lists/0/")).toUtf8());
    RacesJS& races = b->context().races();
    // The list has to be read into the races before the loop, which walks them with the cursor.
    if (list.failed() || !races.SetRacesJasonFile(list.text(), false, false)) co_return false;
    SingletonDataClass& d = b->context().data();
    const Settings& settings = b->settings();
    const QByteArray root = settings.text(QStringLiteral("dataRoot")).toUtf8();
    const sim::FeedHosts hosts{root, settings.text(QStringLiteral("dataTestRoot")).toUtf8(),
                               settings.text(QStringLiteral("dataStageRoot")).toUtf8()};
    for (int row = 0; row < races.GetDataCount(); ++row) {
        races.SetIndex(row);
        // The id comes as text that may be missing or padded: " 1234 " gives 1234, and a missing
        // one gives 0.
        const int raceId = races.GetRaceId().value_or(QString()).trimmed().toInt();
        const HttpResult doc =
            co_await fetch(*b, sim::simulationDataUrl(root, d.APIVERSION, false, d.m_RaceDayCode, raceId));
        const HttpResult runners = co_await fetch(*b, sim::runnerListUrl(hosts, d.APIVERSION, false, raceId));
        // A race counts as replayable when both requests succeed and its document does not contain
        // "error" in quotes. Otherwise the search goes on, so each row passed over costs two
        // requests, made one after the other.
        if (doc.failed() || runners.failed() || doc.text().contains(QStringLiteral("\"error\""))) continue;
        // No card here: the bench stands in for it as the open race's writer.
        d.openRace().drawn(row, races.GetRaceId().value_or(QString()).trimmed());
        // The shared data is written just for the race that is chosen, so rows passed over leave
        // nothing there. The simulation document is kept twice: as text in the shared data, and as
        // bytes with the race id in the host.
        d.jsnRunnersList = runners.body();
        d.jsnSimData = doc.text();
        host->storeSimulation({raceId, doc.body()});
        co_return true;
    }
    co_return false;
}

// A 3D scene held sideways, as a phone or a tablet shows it, opened over the sandbox's first race
// with a replay once that race has come in.
template <class Screen> Screen* sceneOverFirstRace(Bench& b, bool tablet) {
    // The device type, the flag and the orientation are set before the screen is made, so its
    // constructor already sees them.
    SingletonDataClass& d = b.context().data();
    d.deviceType = tablet ? QStringLiteral("IPAD") : QStringLiteral("5");
    d.IsAndroidNonBetting = false;
    b.context().services().device->setOrientation(DeviceService::Orientation::LandscapeLeft);
    auto* host = b.make<BenchSceneHost>();
    auto* screen = b.make<Screen>(b.context(), *host);
    // Closes the circle: the screen was built with a reference to the host, and now the host can
    // reach the screen to reload it.
    host->screen = screen;
    b.make<TaskScope>()->start(QStringLiteral("workbench scene"),
                               [](Bench* bench, BenchSceneHost* h, sim::SceneScreen* s) -> Task<void> {
                                   // The scene opens after the race's data has been stored. If no
                                   // race fits, it is not opened and the log says why.
                                   if (!co_await firstReplayableRace(bench, h)) {
                                       Log::error(QStringLiteral("Workbench: no race with a replay today"));
                                       co_return;
                                   }
                                   s->open();
                               }(&b, host, screen));
    // The screen goes back to the caller before the race has arrived, which leaves time to set it
    // up further.
    return screen;
}

// The replay with the developer switches `switches`; `started` runs once the runners are off.
Shown replay(Bench& b, bool tablet, sim::SimulationScreen::Switches switches,
             std::function<void(Bench&, sim::SimulationScreen&)> started = {}) {
    auto* screen = sceneOverFirstRace<sim::SimulationScreen>(b, tablet);
    // The switches, and the connection below, have to be set in this same call, before the event
    // loop can deliver the replies that lead to open().
    screen->setSwitches(switches);
    // Entries that need no action leave `started` empty. Calling an empty std::function throws, so
    // no connection is made for them.
    if (started) {
        auto once = std::make_shared<bool>(false);
        QObject::connect(screen, &sim::SimulationScreen::raceViewShownChanged, screen,
                         [&b, screen, started, once] {
                             // The signal also tells of the race view going away, and a reload can
                             // show it again; the flag keeps `started` to the first showing.
                             if (*once || !screen->raceViewShown()) return;
                             *once = true;
                             started(b, *screen);
                         });
    }
    return {QStringLiteral("qrc:/qt/qml/Hoofnote/Simulation/qml/SimulationScreenView.qml"),
            {{QStringLiteral("presenter"), QVariant::fromValue(screen)}}};
}

// The live visualiser on a tablet.
Shown visualiser(Bench& b) {
    // Takes the tablet setup and has no switches, so the screen is used as sceneOverFirstRace()
    // leaves it.
    auto* screen = sceneOverFirstRace<sim::VisualiserScreen>(b, true);
    return {QStringLiteral("qrc:/qt/qml/Hoofnote/Simulation/qml/VisualiserScreenView.qml"),
            {{QStringLiteral("presenter"), QVariant::fromValue(screen)}}};
}

} // namespace

// The table is built at the first call and lives until the program ends, so references to it and
// its entries stay good. An entry that gives no size has a default QSize, -1 by -1, which counts
// as empty and so opens as an upright phone.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> list{
        {"gallery", "every shared control on one page",
         [](Bench&) {
             return Shown{module("Hoofnote/UI", "Gallery"), {}};
         }},
        {"feedback", "the feedback panel", feedback},
        {"race-off", "the race-off pop-up over a screen",
         [](Bench& b) {
             return overlays(b,
                             [](UIController& c, WebPageViewer&, MessagePopUp&) { c.BringInRaceOffPopUp(); });
         }},
        {"data-privacy", "the data-privacy panel, with its pages",
         [](Bench& b) {
             return overlays(
                 b, [](UIController& c, WebPageViewer&, MessagePopUp&) { c.BringInSettingAnalyticsPanel(); });
         }},
        {"web-page", "an in-app web page from the sandbox under the app's bar",
         [](Bench& b) {
             // Capturing the bench by reference is fine here, since overlays() calls the lambda
             // before it returns.
             return overlays(b, [&b](UIController&, WebPageViewer& w, MessagePopUp&) {
                 w.Call_WebView(b.sandboxRoot() + QStringLiteral("web/pages/terms.html"), true);
             });
         }},
        {"packaged-page", "a page packaged with the app, with its script and picture beside it",
         [](Bench& b) {
             return overlays(b, [](UIController&, WebPageViewer& w, MessagePopUp&) {
                 // A bare file name stands for a page packaged with the app, where the entry above
                 // gives a full sandbox address.
                 w.Call_WebView(QStringLiteral("about.html"), true);
             });
         }},
        {"rate-app", "the rate-the-app dialog; its Rate app opens the store page",
         [](Bench& b) {
             return overlays(b,
                             [](UIController&, WebPageViewer&, MessagePopUp& m) { m.ShowRateTheAppPopUp(); });
         }},
        {"developer", "the developer test components and their log", developer},
        {"bookmaker-bench", "the bookmaker API bench against the sandbox", bookmakerBench},
        {"news-list", "the news list: a pinned story, a video, and the page that ends in Show more",
         newsList},
        {"tips-feed", "the tips feed by course over the sandbox's race list", tipsFeed},
        {"tips-price-cell", "a tip's price cell: the selection it holds and the price it shows",
         [](Bench& b) {
             return Shown{module("Hoofnote/Workbench", "PriceCellPage"),
                          {{QStringLiteral("cell"), QVariant::fromValue(b.make<PriceCell>())}}};
         }},
        {"search-no-match", "the runner search's no-match notice with its undo",
         [](Bench& b) { return searchPopUp(b, &SearchPresenter::FindingSearchResult); }},
        {"search-other-odds", "the runner search's other-price selector",
         [](Bench& b) { return searchPopUp(b, &SearchPresenter::oddsOtherClick); }},
        {"card-unofficial-result",
         "a finished race's card on Live with the unofficial result over its still "
         "(time runs 10 times faster)",
         [](Bench& b) {
             return raceCard(b, 7, true, [](Bench& bench, RaceCardPresenter& card) {
                 // The scale belongs to the bench's one clock, so everything timed on it speeds
                 // up: a wait of 20 seconds passes in 2. Nothing here sets it back.
                 bench.clock().setTimeScale(10); // the first read waits the status poll's interval
                 card.PollVideoResultsAgain();
             });
         }},
        {"card-market-movers", "a race card with the market movers panel in its media strip",
         [](Bench& b) {
             return raceCard(b, 0, false, [](Bench&, RaceCardPresenter& card) {
                 // The panel sits in the card's media strip, so this relies on raceCard() calling
                 // back after the strip has been filled.
                 card.panels()->InitiateBettingPanel(QStringLiteral("MarketMovers"));
             });
         }},
        {"card-watch-label", "a race card whose watch-live label turns between Watch and Live",
         [](Bench& b) {
             return raceCard(b, 7, false,
                             [](Bench&, RaceCardPresenter& card) { card.InvokingTopMenuVisuliserAni(); });
         }},
        {"account-offer", "the account screens' offer message, which no message in the app brings up",
         accountOffer},
        {"paddock-horses",
         "the paddock's 3D horses: the profile horse dressed from its looks, idling and facing the camera, "
         "and "
         "the walkers (needs Xvfb to draw)",
         [](Bench&) {
             // The page lies in the module's `horses` folder, which module() cannot address. It
             // needs nothing from the bench, so no properties are given.
             return Shown{QStringLiteral("qrc:/qt/qml/Hoofnote/PaddockHorses/horses/PaddockHorsesView.qml"),
                          {}};
         }},
        {"paddock-horses-tablet",
         "the paddock's 3D horses on a tablet: the profile horse's own camera, no idling, no walking (needs "
         "Xvfb "
         "to draw)",
         [](Bench&) {
             // The same page as the entry above; the device type property and the window size are
             // what make it the tablet's.
             return Shown{QStringLiteral("qrc:/qt/qml/Hoofnote/PaddockHorses/horses/PaddockHorsesView.qml"),
                          {{QStringLiteral("deviceType"), QStringLiteral("IPAD")}}};
         },
         {1024, 768}},
        {"sim-seek",
         "the replay's seek slider; five seconds after the start it pauses and jumps half-way (needs Xvfb to "
         "draw)",
         [](Bench& b) {
             // Naming one switch leaves the others at their defaults, so an entry shows the effect
             // of that switch alone.
             return replay(b, false, {.slider = true}, [](Bench& bench, sim::SimulationScreen& screen) {
                 // The maximum is read when the five seconds are over and not when the timer is
                 // set, so the jump uses the length known by then: a maximum of 120 gives 60.
                 bench.clock().after(5.0, [&screen] { screen.seekTo(screen.seekMaximum() / 2); });
             });
         },
         {844, 390}},
        {"sim-tablet",
         "the replay on a 4:3 tablet: the play panel centred, the speed bar under the speed (needs Xvfb to "
         "draw)",
         [](Bench& b) { return replay(b, true, {}); },
         {1024, 768}},
        {"sim-race-types",
         "the replay's race-type buttons; each rebuilds the race (needs Xvfb to draw)",
         [](Bench& b) { return replay(b, false, {.localRaces = true}); },
         {844, 390}},
        {"sim-quality",
         "the replay's quality buttons and the stride markers at every track row (needs Xvfb to draw)",
         [](Bench& b) { return replay(b, false, {.debug = true}); },
         {844, 390}},
        {"sim-pre-race",
         "the replay whose runners idle at the start five seconds longer (needs Xvfb to draw)",
         [](Bench& b) { return replay(b, false, {.preRace = true}); },
         {844, 390}},
        {"visualiser-tablet",
         "the live visualiser on a 4:3 tablet (needs Xvfb to draw)",
         visualiser,
         {1024, 768}},
    };
    return list;
}

} // namespace hn::workbench
