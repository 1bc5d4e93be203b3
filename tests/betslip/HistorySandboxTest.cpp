// The bet history against the local sandbox: the punter's first look reads both summary pages and
// lists five horse-racing bets; "Show More" lists the next five.
#include "HistoryFixture.h"
#include "platform/QtHttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>

namespace hn::betslip {
namespace {

// A real child process answers here, so this covers sign-in, the summary pages and the bet details
// over HTTP. The row counts run 5, 10, 11 while the dictionary holds 13 entries, so two of the
// entries read never become a Bet row.
TEST(HistorySandbox, ThePunterSeesBothPagesOfHistoryFiveAtATime) {
    // QCoreApplication keeps a reference to argc and the argv pointer, so both must outlive app.
    int argc = 1;
    char name[] = "betslip_history_sandbox";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QProcess sandbox;
    sandbox.start(QStringLiteral(HOOFNOTE_SANDBOX),
                  {"--port", "0", "--now", "2026-12-28T10:00:00", "--quiet"});
    ASSERT_TRUE(sandbox.waitForStarted());
    ASSERT_TRUE(sandbox.waitForReadyRead(10000));
    const QString ready = QString::fromUtf8(sandbox.readLine()).trimmed();
    ASSERT_TRUE(ready.startsWith("ready ")) << ready.toStdString();
    // "ready " is six characters long, so the rest of the line is the address. "echo/" is joined
    // straight onto it below, so it has to end in a slash.
    const QString root = ready.mid(6);

    // The context is given pointers to these objects and the client and presenter take references,
    // so the order of declaration matters: what is used is declared first and destroyed last.
    Clock clock;
    Activity activity;
    QtHttpClient http;
    Settings settings = Settings::defaults(root);
    AppContext context{
        AppServices{.clock = &clock, .activity = &activity, .http = &http, .settings = &settings}};
    SingletonDataClass& data = context.data();
    data.IsAndroidNonBetting = false;
    RecordingHost host;
    RecordingAccount account;
    context.ports().account = &account;
    bookmaker::BookmakerClient client{data, http, nullptr, {{}, root + "echo/", {}}};
    BetHistoryPresenter history{context, client, host};
    QObject::connect(&client, &bookmaker::BookmakerClient::noInternetRequested,
                     [&] { host.showNoInternet(1); });

    // Two clocks move here: the real one bounds the wait at ten seconds and lets sockets deliver,
    // while the test's own clock gains 0.02 a pass for code that waits on frames or delays. The
    // closing done() also counts a condition met in the last pass.
    auto waitFor = [&](const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000) {
            app.processEvents(QEventLoop::AllEvents, 10);
            clock.runFrame();
            clock.advance(0.02);
        }
        return done();
    };
    auto rows = [&] {
        QStringList out;
        for (const auto& item : history.list().items())
            if (item.kind == BetHistoryListModel::Kind::Bet)
                out << item.row.amountAndKind + " " + item.row.status;
        return out;
    };

    // The spy has to exist before signIn, or an early signal would be missed.
    QSignalSpy signedIn(&client, &bookmaker::BookmakerClient::signedIn);
    client.signIn(bookmaker::SignInKind::Manual, "punter", "Gallop&Go1");
    ASSERT_TRUE(waitFor([&] { return signedIn.size() == 1; }));

    history.CallMVPMessageToGetCurrentTime(false);
    ASSERT_TRUE(waitFor([&] { return history.shown() && !data.EventTriggered; }));
    EXPECT_TRUE(host.noInternet.isEmpty());
    EXPECT_EQ(data.BetHistoryDictionary.size(), 13u); // both pages
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(history.moreLabel(), "Show More");
    EXPECT_EQ(account.bars.back(), "13 BET HISTORY green");

    history.moreClicked();
    ASSERT_TRUE(waitFor([&] { return rows().size() == 10 && !data.EventTriggered; }));
    EXPECT_EQ(history.moreLabel(), "Show More");

    history.moreClicked();
    // The last step adds one row instead of five, and with nothing left to list the label changes.
    ASSERT_TRUE(waitFor([&] { return rows().size() == 11 && !data.EventTriggered; }));
    EXPECT_EQ(history.moreLabel(), "Full bet history");
    const QString all = rows().join('\n');
    for (const char* seen : {"Pending", "Win £", "Lost", "Void", "Double", "Treble", "each-way"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(seen))) << seen << "\n" << all.toStdString();
    sandbox.kill();
    sandbox.waitForFinished();
}

} // namespace
} // namespace hn::betslip
