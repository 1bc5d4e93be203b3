/*
 * Builds what the bet history tests share: bookmaker replies as XML text, recorders for the
 * screens, and a signed-in presenter whose requests the tests answer and whose clock they step. A
 * test opens the history, answers the server time, the summary pages and the bet details in that
 * order, then lets the clock run and reads the rows and the recorded calls. Presenter and client
 * share one data object, one network and one host recorder, so a test sees the effects of both
 * together.
 */
#pragma once
// A bet history presenter over the real bookmaker client and a scripted network, with the screens
// around it recorded.
#include "betslip/history/BetHistoryHost.h"
#include "betslip/history/BetHistoryPresenter.h"
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "support/IdlePorts.h"
#include "support/ScriptedHttp.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace hn::betslip {

// The cover is a flag and not a count: showing it twice and dismissing it once leaves 0. The lists
// keep their calls in order, so a test also sees a call that came twice.
struct RecordingHost : BetHistoryHost {
    int cover = 0;
    QStringList noInternet, pages, events;
    void showCover(char) override { cover = 1; }
    void dismissCover() override { cover = 0; }
    void showNoInternet(int mode) override { noInternet << QString::number(mode); }
    void openWebPage(const QString& url) override { pages << url; }
    void analytics(const QString& category, const QString& label) override {
        events << category + "/" + label;
    }
};

// The account screens as far as the history uses them: the top bar and the account panel.
struct RecordingAccount : hn::testing::IdleAccount {
    QStringList bars;
    int accountDismissed = 0;
    void SetZelkoTopObject(int no, QString heading, QString colour) override {
        bars << QString::number(no) + " " + heading + " " + colour;
    }
    void DismissZelkoAccountPanel() override { ++accountDismissed; }
};

// One bet's detail reply as the bookmaker sends it. `winnings` null: no winnings element.
inline QByteArray betDetail(const char* type, const char* status, const char* winnings,
                            const char* horse = "Harrow Gold", const char* leg = "W", int legs = 1) {
    QByteArray bet = QByteArray("<response><bet status=\"") + status +
                     "\" date=\"2026-12-27 14:05:33\" receipt=\"O/0001/22\" numLines=\"1\" numLinesWin=\"1\">"
                     "<betType name=\"" +
                     type + "\"/><stake>5.00</stake>";
    // Null and zero differ: null leaves the element out, as for a pending bet, while "0.00" writes
    // it, and with status S that bet is shown as Lost.
    if (winnings) bet += QByteArray("<winnings>") + winnings + "</winnings>";
    for (int i = 0; i < legs; ++i)
        bet += QByteArray("<leg><legType code=\"") + leg + "\"/><part><outcome name=\"" + horse +
               "\"><event name=\"14:30 Stanbeck\" startTime=\"2026-12-27 14:30:00\"/>"
               "<eventCategory name=\"Horse Racing\"/></outcome><price priceNum=\"7\" priceDen=\"2\"/>"
               "</part></leg>";
    return bet + "</bet></response>";
}
inline const QByteArray kFootball =
    "<response><bet><leg><part><outcome><eventCategory name=\"Football\"/></outcome></part></leg></bet>"
    "</response>";

// Both ends are included, so summary(1, 4) lists four bets. A token makes the client ask for a
// further page.
inline QByteArray summary(int first, int last, const QByteArray& token = {}) {
    QByteArray page = "<response>";
    for (int id = first; id <= last; ++id)
        page += "<betSummary id=\"" + QByteArray::number(id) + "\"/>";
    if (!token.isEmpty()) page += "<paging token=\"" + token + "\"/>";
    return page + "</response>";
}

struct HistoryFixture : ::testing::Test {
    Clock clock;
    Activity activity;
    hn::testing::ScriptedHttp http;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    // Declared after the clock, activity, network and settings because it takes their addresses;
    // members are destroyed in reverse order, so those four also outlive it.
    AppContext context{
        AppServices{.clock = &clock, .activity = &activity, .http = &http, .settings = &settings}};
    SingletonDataClass& data = context.data();
    RecordingHost host;
    RecordingAccount account;
    bookmaker::BookmakerClient client{
        data, http, nullptr, {{}, QStringLiteral("http://127.0.0.1:9/echo/"), {}}};
    BetHistoryPresenter history{context, client, host};

    HistoryFixture() {
        data.IsAndroidNonBetting = false;
        data.sessionStore().signIn("T1", "S1", "punter");
        context.ports().account = &account;
        // The client's covers reach the same host as the presenter's.
        QObject::connect(&client, &bookmaker::BookmakerClient::coversDismissed,
                         [this] { host.dismissCover(); });
        QObject::connect(&client, &bookmaker::BookmakerClient::noInternetRequested,
                         [this] { host.showNoInternet(1); });
    }
    // Steps the clock through 20 frames of 0.05 s, one second in all. It answers no request, so
    // open ones stay open.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            clock.runFrame();
            clock.advance(0.05);
        }
    }
    void answerServerTime(const char* time = "28 Dec 2026 13:05") {
        http.answer(200, QByteArray("{\"currentTimestamp\":\"") + time + "\",\"messages\":[]}");
    }
    // The account panel's "Bet History": bar, cover, then the fetch, which takes over the tap's hold.
    void openHistory() {
        // The hold is moved into the call, so the busy flag can stay up after this function
        // returns, for as long as the presenter keeps the hold. The server time request is then
        // waiting for the test's answer.
        BusyFlag::Hold tap = data.EventTriggered.hold();
        host.showCover('L');
        history.CallMVPMessageToGetCurrentTime(false, std::move(tap));
    }
    // The list's bet rows as "horse|amount|status", or "amount|status" for multiples.
    QStringList rowTexts() const {
        // Headings and the More item are skipped, so positions here are not item indexes: the
        // first bet is 0 here and 1 in the list.
        QStringList rows;
        const auto& items = history.list().items();
        for (const auto& item : items)
            if (item.kind == BetHistoryListModel::Kind::Bet)
                rows << (item.row.single ? item.row.horseName + "|" : QString()) + item.row.amountAndKind +
                            "|" + item.row.status;
        return rows;
    }
    QStringList kinds() const {
        QStringList out;
        const auto& items = history.list().items();
        for (const auto& item : items)
            out << QString::number(int(item.kind));
        return out;
    }
};

} // namespace hn::betslip
