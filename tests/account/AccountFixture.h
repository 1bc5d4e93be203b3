/*
 * Sets up the account controller for tests with its surroundings replaced. One Recorder stands in
 * for the host and for the neighbouring screens, and it writes the calls worth checking into a
 * shared log. A test sets fields on the shared data or the recorder, calls the controller, lets
 * simulated time pass with settle() and compares the log. Balance replies are the exception to the
 * faking: they go to a real bookmaker client that works over the keyed HTTP double.
 */
#pragma once
// A fresh app context with a stepped clock, a scripted data service and bookmaker, and the screens
// around the account screens recording what they are asked, in one log.
#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"
#include "core/ports/TipsPort.h"
#include "platform/Settings.h"
#include "support/IdlePorts.h"
#include "support/KeyedHttp.h"

#include <gtest/gtest.h>

namespace hn::test {

// The bookmaker as the account screens' session check meets it: the real reader of balance replies.
struct BalanceReader : BookmakerPort {
    explicit BalanceReader(SingletonDataClass& data, HttpClient& http) : client(data, http, nullptr, {}) {}
    bool IsTermsAndConditionPresent() const override { return false; }
    void SetTermsAndConditionPresent(bool) override {}
    bool TermsBack() override { return false; }
    void CallZelkoRESTAPI_Login(QString, QString) override {}
    void CallZelkoRESTAPI_AccountBalanceForWebView() override {}
    // The one operation with real behaviour; the others do nothing or answer false, so no terms
    // and conditions step gets in the way.
    bool KeepBalanceReply(const HttpResult& reply) override { return client.keepBalance(reply); }
    bookmaker::BookmakerClient client;
};

// Every outside call as one line of text, in order.
struct Recorder : AccountHost,
                  hn::testing::IdleBetSlip,
                  RaceListPort,
                  RaceCardPort,
                  PaddockPort,
                  SearchPort,
                  TipsPort {
    // Tests often compare the whole list, so a changed wording, or a new note in a method that is
    // silent now, breaks expectations elsewhere.
    QStringList log;
    // Set by a test to pretend that a screen is open. The bring-in and dismiss calls leave them
    // alone, so a dismissed paddock still reports itself present.
    bool paddockUp = false, cardUp = false;
    VexlorSelection vexlor;

    void note(const QString& line) { log << line; }

    // AccountHost
    void BringInLoadingCovPanel(char code) override { note(QStringLiteral("cover ") + QChar(code)); }
    void DismissLoadingCovPanel() override { note("cover off"); }
    void BringInNoInterntPanel(int mode) override { note(QStringLiteral("no internet %1").arg(mode)); }
    // Only the heading is noted; the other texts are dropped.
    void ShowDialogAppPopUp(QString head, QString, QString, QString) override { note("dialog " + head); }
    void Call_WebView(QString url, bool restore) override {
        note("web " + url + (restore ? " restore" : ""));
    }
    void CloseWebView() override { note("web closed"); }
    // Analytics calls leave no line, so tests that compare the whole log need not list them.
    void CustomEvent(QString, QString) override {}
    void SendAnalyticsEvent(QString) override {}
    void SendFireAndForgetRequest(QString page, QString eventId, QString horseId, QString odds,
                                  QString) override {
        note(QStringLiteral("ping %1 %2 %3 %4").arg(page, eventId, horseId, odds));
    }
    void CallZelkoRESTAPI_LogOut() override { note("log out"); }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override { note("balance for web view"); }
    void AutoSignInLogin(QString user, QString) override { note("silent sign in " + user); }
    void BringInSignInPanel(int backNo) override { note(QStringLiteral("sign-in form %1").arg(backNo)); }
    void DismissSignInPanel() override { note("sign-in form away"); }
    void OnSignInBackBtnPressed() override { note("sign-in form back"); }
    // Only the first registration field is noted, or an empty text when the list is empty.
    void CallZelkoAPI_RegisterUser(QStringList data) override { note("register " + data.value(0)); }
    void Register_TnCAccept() override { note("accept terms"); }
    void ClearRegisterTnC() override {}
    void Zelko_logout() override { note("form log out"); }
    // The index is part of the made-up name and outcome id, so a log line such as "slip Runner3 -
    // O3" shows which runner was asked for.
    QString RunnerHorseName(int index) override { return QStringLiteral("Runner%1").arg(index); }
    QString RunnerBmOutcomeId(int index) override { return QStringLiteral("O%1").arg(index); }

    // BetSlipPort, the operations that the account screens call
    void BringInBetSlipPanel(QString horse, QString odds, QString id) override {
        note("slip " + horse + " " + odds + " " + id);
    }
    void DismissBetSlipPanel() override { note("slip away"); }
    // The slip's own last step of a price tap; its effects are the slip's to test.
    void OpenBetSlipFromPrice(PriceTapFrom from, QString horse, QString odds, QString id, int row) override {
        // Indexed by the numeric value of PriceTapFrom, so the order here must follow the enum and
        // a new enumerator needs an entry.
        static const char* const origins[] = {"Card", "Paddock", "Tips", "Vexlor"};
        // A row of 0 or more is added at the end, as in "slip from Card Horse 5/1 O9 race 2"; a
        // negative row adds nothing.
        note(QStringLiteral("slip from ") + QLatin1String(origins[int(from)]) + " " + horse + " " + odds +
             " " + id + (row >= 0 ? QStringLiteral(" race %1").arg(row) : QString()));
    }
    void PlaceRefusedBetAgain() override { note("place again"); }
    void CallMVPMessageToGetCurrentTime(bool, BusyFlag::Hold) override { note("bet history"); }
    void DismissBetHistoryPanel() override { note("history away"); }
    void DismissBetReceiptPanel() override { note("receipt away"); }

    // RaceListPort
    Task<void> CheckInternet(QString, int) override { co_return; }
    void SetPropertiesBeforeBringingRace(int day) override { note(QStringLiteral("race list %1").arg(day)); }
    void SetRacePanelProperties() override {}
    void SetRacesScroll() override {}
    void UnSetRacesScroll(bool) override {}
    void DownloadRacesList() override {}
    void DissmissRacePanel() override { note("race list away"); }
    using RaceListPort::GetExpiryTime;
    // Takes day, month name, year and time: {"28", "Dec", "2026", "13:05"} becomes 28 December
    // 2026, 13:05. An unknown month gives month 0 and so an invalid date, while a missing time
    // reads as midnight.
    QDateTime GetExpiryTime(QStringList& t) const override {
        static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const QStringList hm = t.value(3).split(':');
        return QDateTime(QDate(t.value(2).toInt(), months.indexOf(t.value(1)) + 1, t.value(0).toInt()),
                         QTime(hm.value(0).toInt(), hm.value(1).toInt()));
    }

    // RaceCardPort
    Task<void> InitiateRunnerList(QString, RaceRequest) override { co_return; }
    Task<void> GetPricesFromZelko(QString next) override {
        note("prices " + next);
        co_return;
    }
    void BringInRaceCondPanel() override {}
    void DismissRaceCondPanel() override { note("card away"); }
    bool IsRaceCondPanelPresent() const override { return cardUp; }
    void BringInFullResultPanel(bool isResult) override {
        // The flag is written as a number, so a true value reads "full result 1".
        note(QStringLiteral("full result %1").arg(isResult));
    }
    void OpenFullResult(bool, int) override {}
    void DismissFullResultPanel() override {}
    bool HasTopMenu() const override { return true; }
    void ScrollTopTabsToStart() override {}

    // PaddockPort
    void BringInPaddockPanel(int, BusyFlag::Hold) override {}
    void DismissPaddockPanel() override { note("paddock away"); }
    bool IsPaddockPanelPresent() const override { return paddockUp; }

    // SearchPort
    void BringInVexlor() override { note("search"); }
    void DismissVexlor() override { note("search away"); }
    // Stays false even after "search" has been logged.
    bool IsVexlorPanelPresent() const override { return false; }
    VexlorSelection Selection() const override { return vexlor; }
    // Writes to the same field that Selection() returns, so a test can set the flag beforehand and
    // check afterwards that the controller cleared it.
    void SetVexlorCalledBetSlip(bool on) override { vexlor.VexlorCalledBetSlip = on; }
    void SetResultListShown(bool shown) override { note(shown ? "results shown" : "results hidden"); }

    // TipsPort: the loader of another day answers with `dayRow`.
    void SetNewsScroll() override {}
    void DownloadTipsOdds() override {}
    void OnTipsDataPriceBtnClicked(QStringList, QList<int>, QString) override {}
    // Answers without suspending, so the caller carries on with dayRow straight away.
    Task<int> LoadRaceDayFor(int day, QString raceId) override {
        note(QStringLiteral("load day %1 for %2").arg(day).arg(raceId));
        co_return dayRow;
    }
    // A test sets this before the call to choose the answer; left alone, it is -1.
    int dayRow = -1;
};

class AccountTest : public ::testing::Test {
  public:
    // The clock is passed to http here, which works because clock is declared before it.
    AccountTest() : http(clock) {
        // A fixed start time keeps results independent of the day and time zone in which the tests
        // run.
        clock.setWallNow(QDateTime(QDate(2026, 12, 28), QTime(13, 5), Qt::UTC));
        AppServices services;
        services.clock = &clock;
        services.activity = &activity;
        services.http = &http;
        services.settings = &settings;
        services.location = &location;
        services.device = &device;
        context = std::make_unique<AppContext>(services);
        // A reference, so the assignments below change the context's own ports. The neighbouring
        // screens and the bookmaker are in place before the controller is constructed, and the
        // controller is entered last as the account port.
        Ports& p = context->ports();
        p.betSlip = &screens;
        p.raceList = &screens;
        p.raceCard = &screens;
        p.paddock = &screens;
        p.search = &screens;
        p.tips = &screens;
        // Made only now because it needs the data object, which exists once the context does.
        bookmaker = std::make_unique<BalanceReader>(data(), http);
        p.bookmaker = bookmaker.get();
        account = std::make_unique<AccountController>(*context, screens);
        p.account = account.get();
        data().ZelkoAccountSectList = {"Deposit", "Bet History", "Withdraw", "Terms & Conditions",
                                       "Responsible Gambling"};
    }

    SingletonDataClass& data() { return context->data(); }

    // Runs frames and time until nothing is waiting.
    void settle(double seconds = 1.0) {
        // Goes by simulated time, about twenty rounds for the default second. Each round runs a
        // frame and then moves the clock, so work that falls due at the last step waits for the
        // next call.
        for (double t = 0; t < seconds; t += 0.05) {
            clock.runFrame();
            clock.advance(0.05);
        }
    }

    void signIn(int minutesAgo = 1) {
        data().sessionStore().signIn("T", "S", "punter");
        // Set after the store's sign-in, so this time stands whatever signIn writes. A minutesAgo
        // of 20 puts the login 1200 seconds back, which lets a test choose the age of the session.
        data().LoginTime = data().now().addSecs(-60 * minutesAgo);
    }

    // The order of these members matters. They are destroyed from the bottom up, so the controller
    // goes before the bookmaker, the recorder and the context that it was given, and the context
    // goes before the services it points to.
    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http;
    Settings settings = Settings::defaults(QStringLiteral("http://sandbox/"));
    LocationService location;
    DeviceService device;
    std::unique_ptr<AppContext> context;
    Recorder screens;
    std::unique_ptr<BalanceReader> bookmaker;
    std::unique_ptr<AccountController> account;
};

} // namespace hn::test
