/*
 * Gives a test the surroundings in which it can drive the runner search one step at a time. A test
 * opens the panel, answers the scripted request with a generated document, and then moves the
 * clock itself, because frames and waits advance only when it says so. What the presenter asks of
 * its host and ports goes to one recorder, whose log lines are compared with the expected ones.
 * googletest builds a new fixture for each test, so criteria, stamps and stored preferences don't
 * carry over.
 */
#pragma once
// A fresh app context with a stepped clock, a scripted network and ports that record what the
// runner search asked of the screens around it.
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/RaceListPort.h"
#include "search/SearchHost.h"
#include "search/SearchPresenter.h"
#include "support/IdlePorts.h"
#include "support/MemoryPreferences.h"
#include "support/ScriptedHttp.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace hn::test {

// Every port call and host request, one line each.
struct Recorder : search::SearchHost,
                  hn::testing::IdleAccount,
                  hn::testing::IdleBetSlip,
                  BookmakerPort,
                  RaceListPort {
    // Tests compare the whole log or its last entry, so a changed word, an added line or a new
    // order here changes their outcome. Overrides with an empty body leave no trace in it.
    QStringList log;
    // What a silent sign-in does: bring the slip (success) or nothing (failure).
    std::function<void()> onLogin;

    void bringInLoadingCover(char code) override { log << QStringLiteral("cover %1").arg(QChar(code)); }
    void dismissLoadingCover() override { log << "cover gone"; }
    void bringInNoInternetPanel(int mode) override { log << QStringLiteral("no internet %1").arg(mode); }
    void usagePing(const QString& page, const QString& eventId, const QString& horseId, const QString& odds,
                   const QString& stake) override {
        log << QStringLiteral("ping %1 %2 %3 %4 [%5]").arg(page, eventId, horseId, odds, stake);
    }
    void setPriceBtnClickedFrom(const QString& from) override { log << "from " + from; }

    void SetZelkoTopObject(int no, QString heading, QString colour) override {
        // The number fills %1 first, so the two texts that follow land in %2 and %3.
        log << QStringLiteral("top %1 %2 %3").arg(no).arg(heading, colour);
    }
    void DismissZelkoSignInPanel() override { log << "sign-in panel gone"; }
    void DismissZelkoAccountPanel() override { log << "account panel gone"; }
    void BringInLoadingAnimation(QString heading) override { log << "overlay " + heading; }
    void DismissLoadingAnimation() override { log << "overlay gone"; }

    void BringInBetSlipPanel(QString horse, QString odds, QString outcome) override {
        log << QStringLiteral("slip %1 %2 %3").arg(horse, odds, outcome);
        slipUp = true;
    }
    void DismissBetSlipPanel() override { slipUp = false; }
    // The slip's own last step of a price tap; its effects are the slip's to test.
    void OpenBetSlipFromPrice(PriceTapFrom from, QString horse, QString odds, QString outcome, int) override {
        log << QStringLiteral("slip from %1 %2 %3 %4")
                   .arg(from == PriceTapFrom::Vexlor ? QStringLiteral("Vexlor") : QStringLiteral("elsewhere"),
                        horse, odds, outcome);
        slipUp = true;
    }

    bool IsTermsAndConditionPresent() const override { return false; }
    void SetTermsAndConditionPresent(bool) override {}
    bool TermsBack() override { return false; }
    void CallZelkoRESTAPI_Login(QString user, QString) override {
        // The password parameter has no name and stays out of the log.
        log << "login " + user;
        // Calling an empty std::function throws, so a test that sets no onLogin gets a sign-in
        // that brings no slip. The end of the sign-in is not reported from here: the test calls
        // SilentSignInEnded itself.
        if (onLogin) onLogin();
    }
    void CallZelkoRESTAPI_AccountBalanceForWebView() override {}
    bool KeepBalanceReply(const HttpResult&) override { return false; }

    Task<void> CheckInternet(QString from, int mode) override {
        log << QStringLiteral("probe %1 %2").arg(from).arg(mode);
        // Makes the function a coroutine that finishes without waiting for anything.
        co_return;
    }
    void SetPropertiesBeforeBringingRace(int) override {}
    void SetRacePanelProperties() override {}
    void SetRacesScroll() override {}
    void UnSetRacesScroll(bool dates) override { log << QStringLiteral("race list emptied %1").arg(dates); }
    void DownloadRacesList() override {}
    void DissmissRacePanel() override { log << "race list gone"; }
    QDateTime GetExpiryTime(QStringList&) const override { return {}; }
};

// A search document with `count` runners: names "Horse N", times from 12:00 in reverse order of
// position every five runners, codes cycling so that every criterion finds some runners.
QByteArray searchDocument(int count);

// Member order matters. The context takes the addresses of the services above it, and the
// presenter refers to the context and the recorder, so each must be built after what it uses and
// is destroyed before it.
struct SearchTest : ::testing::Test {
    Clock clock;
    Activity activity;
    hn::testing::ScriptedHttp http;
    hn::testing::MemoryPreferences prefs;
    Settings settings = Settings::defaults(QStringLiteral("http://sb/"));
    AppContext context{AppServices{
        .clock = &clock, .activity = &activity, .http = &http, .prefs = &prefs, .settings = &settings}};
    SingletonDataClass& data = context.data();
    Recorder rec;
    SearchPresenter presenter{context, rec};

    // One recorder serves four ports, each pointer converting to its own base class. A test may
    // still replace a port afterwards, as the hand-off tests do when they set the bet slip to
    // null.
    SearchTest() {
        Ports& p = context.ports();
        p.account = &rec;
        p.betSlip = &rec;
        p.bookmaker = &rec;
        p.raceList = &rec;
        p.search = &presenter;
    }

    // Lets frames run and waits end.
    void settle(double seconds = 3) {
        // A frame runs before each 0.1 s step, so one second gives about ten frames, enough for a
        // list that grows by one row per frame to add ten.
        for (double t = 0; t < seconds; t += 0.1) {
            clock.runFrame();
            clock.advance(0.1);
        }
    }
    void open(int runners = 25) {
        // The request must be out before it can be answered, and the panel takes in the document
        // during the frames that follow.
        presenter.BringInVexlor();
        http.answer(200, searchDocument(runners));
        settle();
    }
    void tap(const char* button) { presenter.OnOptionClicked(QString::fromLatin1(button)); }
    const QString& code(int option) const { return presenter.criteriaState().codes[size_t(option)]; }
    bool look(int option) const { return presenter.looks().selected[size_t(option)]; }
};

// Inline because several test files include this header. Position decides every value, so expected
// counts can be worked out by hand.
inline QByteArray searchDocument(int count) {
    QByteArray out = R"({"vexlor":{"runners":[)";
    const char* odds[] = {"S", "L", "N"};
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        // With 25 runners, number 21 gets hour 12 + 4/5 = 12 and minute 10, so 12:10, while number
        // 20 gets 12 + 5/5 = 13 and 13:00. Number 6 is the first without a price, as 6 % 7 is 6.
        // Its rating is 6 % 5 + 1 = 2 stars, its course Stanbeck because 6 is even.
        out += QStringLiteral(
                   R"({"horseName":"Horse %1","time":"%2:%3","course":"%4","dayValue":"0","odds":"%5",)"
                   R"("bookmakerCompetitorId":"OUT%1","bookmakerEventId":"EV%6","chance":"Selection",)"
                   R"("chance_colour":"47750f","summary":"Runs well","starRating":"%7","oddsLength":"%8",)"
                   R"("headGear":"%9","courseWinner":"Y","provenGoing":"N"})")
                   .arg(i)
                   .arg(12 + (count - i) / 5)
                   .arg(i % 5 * 10, 2, 10, QLatin1Char('0'))
                   .arg(i % 2 ? "Eastmere" : "Stanbeck")
                   .arg(i % 7 == 6 ? "-" : "5/2")
                   .arg(i / 5)
                   .arg(i % 5 + 1)
                   .arg(odds[i % 3])
                   .arg(i % 2 ? "Y" : "N")
                   .toUtf8();
    }
    out += R"(],"meetings":[{"course":"Stanbeck"},{"course":"Eastmere"}]}})";
    return out;
}

} // namespace hn::test
