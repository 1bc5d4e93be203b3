// The bookmaker client's flows against a scripted HTTP client: what is sent, what is kept, how each
// flow ends.
#include "bookmaker/BookmakerClient.h"
#include "core/SingletonDataClass.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "support/MemoryPreferences.h"
#include "support/ScriptedHttp.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace hn;
using namespace hn::bookmaker;
using hn::testing::ScriptedHttp;

namespace {

// Each test starts a flow on the client, feeds it replies through the scripted HTTP double and
// checks the recorded requests, the session data and the signals. The order of replies matters,
// since an answer is what makes a flow send its next request: a sign-in goes login, session,
// balance, and a placement goes address echo, placement, balance, on a bet priced beforehand. When
// a placement's reply is lost, the client reads the bet history on a clock moved by hand and ends
// on a receipt, on "not placed" or on "not confirmed".
const QByteArray kLogin = "<loginresult><token>T1</token><tokenSignature>S1</tokenSignature>"
                          "<validatedUsername>jo</validatedUsername></loginresult>";
const QByteArray kSession = "<SessionResult><customerSessionToken>CT</customerSessionToken>"
                            "<customerSessionTokenSignature>CS</customerSessionTokenSignature>"
                            "<applicationSessionToken>AT</applicationSessionToken><customerId>C7</customerId>"
                            "</SessionResult>";
const QByteArray kBalance =
    "<balances><balance><amount>100.00</amount><currencyCode>GBP</currencyCode></balance>"
    "</balances>";

QByteArray header(const HttpRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return {};
}

// A pricing reply for runner 9001. The potential of 3.5 is for one unit on a line, so 20 to win
// shows £70.00, while 20 each-way is 10 on each of two lines and shows £35.00. What is passed as
// extra lands inside the bet element, after the payout.
QByteArray priced(const char* winPlace, const char* lines, const QByteArray& extra = {}) {
    return QByteArray(
               "<buildBetsResponse xmlns:ns2=\"c\"><bet><betTypeRef id=\"SGL\"/><stake minAllowed=\"0.1\" "
               "maxAllowed=\"1000\"/><lines number=\"") +
           lines + "\"/><payout potential=\"3.5\"/>" + extra +
           "</bet><leg><ns2:sportsLeg><ns2:winPlaceRef id=\"" + winPlace +
           "\"/><ns2:legPart><ns2:outcomeRef "
           "id=\"9001\"/></ns2:legPart></ns2:sportsLeg></leg></buildBetsResponse>";
}

// A complete acceptance. Another test cuts it in half to get a reply that breaks off.
const QByteArray kPlaced =
    "<placeBetsResponse xmlns:ns2=\"c\"><bet id=\"7201\" receipt=\"O/1\" timeStamp=\"t\">"
    "<stake amount=\"20.00\"/><leg><ns2:sportsLeg><ns2:price num=\"5\" den=\"2\">"
    "<ns2:priceTypeRef id=\"LP\"/></ns2:price><ns2:winPlaceRef id=\"EACH_WAY\"/>"
    "</ns2:sportsLeg></leg></bet></placeBetsResponse>";

// The data is given a fixed date and time, so that nothing here hangs on the day the tests run.
// The settings come first because the data is built from them, and the client last because it
// refers to both the data and the HTTP double.
struct Fixture : ::testing::Test {
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    SingletonDataClass data{settings, QDateTime(QDate(2026, 12, 28), QTime(13, 5))};
    ScriptedHttp http;
    BookmakerClient client{data, http, nullptr, {{}, QStringLiteral("http://127.0.0.1:9/echo/"), {}}};

    // Puts a session in place without a request, so http.sent holds just what the test itself
    // causes. The address set here is the one a placement falls back on when the echo fails.
    void signedIn() {
        data.sessionStore().signIn("T1", "S1", "jo");
        data.CustomerId = "C7";
        data.ZelkoVPNServerIP = "10.0.0.9";
    }
    // Runner and odds are the same for every bet made here; stake and each-way are what tell two
    // of them apart. The stake is text, as typed.
    BetSelection bet(const char* stake, bool eachWay = false) {
        BetSelection b;
        b.horse = "Kestrel Run";
        b.outcomeId = "9001";
        b.odds = "5/2";
        b.stake = stake;
        b.eachWay = eachWay;
        return b;
    }
};

} // namespace

TEST_F(Fixture, ManualSignInRunsThreeRequestsInOrderAndSignOutRestartsTheIds) {
    data.IsZelkoPassSavedSelected = false;
    QSignalSpy ended(&client, &BookmakerClient::signedIn);
    client.signIn(SignInKind::Manual, "jo", "p&ss");
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(http.sent[0].body.contains("<password>p&amp;ss</password>"));
    http.answer(200, kLogin);
    http.answer(200, kSession);
    http.answer(200, kBalance);
    ASSERT_EQ(http.sent.size(), 3u);
    // The ids run on through the whole sign-in: 1 for the login, 2 for the session, 3 for the
    // balance.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(header(http.sent[size_t(i)], "X-Message-ID"), QByteArray::number(i + 1));
    EXPECT_EQ(header(http.sent[2], "X-Token"), "T1");
    EXPECT_EQ(data.CustomerId, "C7");
    EXPECT_EQ(data.amount, "100.00");
    EXPECT_EQ(data.ZelkoSavedUserName, "jo");
    // With saving switched off the user name is still kept, but the password is stored as the word
    // "null" and not as an empty text.
    EXPECT_EQ(data.ZelkoSavedPassword, "null");
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].value<BookmakerClient::SignInRoute>(), BookmakerClient::SignInRoute::AccountPanel);

    QSignalSpy out(&client, &BookmakerClient::signedOut);
    client.signOut();
    http.answer(204);
    EXPECT_EQ(out.size(), 1);
    EXPECT_TRUE(data.Token().isNull());
    client.signIn(SignInKind::Manual, "jo", "pw");
    // The sign-in and sign-out have used ids before this; the new login starts at 1 again.
    EXPECT_EQ(header(http.sent.back(), "X-Message-ID"), "1");
}

TEST_F(Fixture, ARefusedSignOutKeepsTheSessionAndSaysSoOnlyWhenAsked) {
    for (const bool report : {true, false}) {
        data.sessionStore().signIn("T1", data.Token_Signature, data.Username);
        // The hold is still in scope when the flag is checked below, so a false there is the
        // client's doing and not that of the hold ending. A flow that left the flag set would keep
        // later taps out.
        auto tap = data.EventTriggered.hold();
        QSignalSpy message(&client, &BookmakerClient::messageRequested);
        QSignalSpy out(&client, &BookmakerClient::signedOut);
        client.signOut(report);
        http.answer(500);
        EXPECT_EQ(data.Token(), "T1");
        EXPECT_FALSE(data.EventTriggered);
        EXPECT_EQ(out.size(), 0);
        // The argument decides about the message alone; the token stays and signedOut is silent
        // both times.
        ASSERT_EQ(message.size(), report ? 1 : 0);
        if (report) {
            EXPECT_EQ(message[0][0].toString(), "Logout Failure");
        }
    }
}

TEST_F(Fixture, ARefusedLoginLeavesTheSavedCredentials) {
    struct Case {
        int status;
        QByteArray body;
    };
    // The first case has a perfectly good body under status 500, so the status alone is enough to
    // refuse. The last two succeed as requests but hold no token, and end the same way.
    const Case cases[] = {{500, kLogin}, {401, "<error>no</error>"}, {200, "<loginresult/>"}, {200, "junk"}};
    for (const Case& c : cases) {
        data.ZelkoSavedUserName = "old";
        data.ZelkoSavedPassword = "secret";
        auto tap = data.EventTriggered.hold();
        QSignalSpy message(&client, &BookmakerClient::formMessageRequested);
        client.signIn(SignInKind::Manual, "new", "wrong");
        http.answer(c.status, c.body);
        EXPECT_EQ(data.ZelkoSavedUserName, "old") << c.body.constData();
        EXPECT_EQ(data.ZelkoSavedPassword, "secret");
        EXPECT_TRUE(data.Token().isNull());
        EXPECT_FALSE(data.EventTriggered);
        ASSERT_EQ(message.size(), 1);
        EXPECT_EQ(message[0][0].toString(), "Incorrect Details");
    }
}

TEST_F(Fixture, SilentSignInEndsOnItsOwnPanelsAndRoutes) {
    QSignalSpy message(&client, &BookmakerClient::messageRequested);
    QSignalSpy over(&client, &BookmakerClient::silentSignInEnded);
    client.signIn(SignInKind::Silent, "jo", "pw");
    // A silent sign-in has no form on screen, so its failure goes to messageRequested and not to
    // formMessageRequested.
    http.fail(RequestState::ConnectionTimedOut);
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message[0][0].toString(), "Connection Timed Out");
    EXPECT_EQ(over.size(), 1);

    QSignalSpy ended(&client, &BookmakerClient::signedIn);
    // The end comes after the route, so its listeners see the screen the route brought.
    bool routedFirst = false;
    // The order is noted at the moment the end is announced; counting both signals afterwards
    // could not show which came first.
    QObject::connect(&client, &BookmakerClient::silentSignInEnded, &client,
                     [&] { routedFirst = ended.size() == 1; });
    client.signIn(SignInKind::Silent, "jo", "pw");
    http.answer(200, "<r>" + kLogin + "</r>"); // the first login result anywhere
    http.answer(200, kSession);
    // With login and session answered the silent sign-in is still running: the count is the one
    // left by the failed attempt above. It ends with the balance reply, whatever that reply's
    // status.
    EXPECT_EQ(over.size(), 1);
    http.answer(500, "<balances/>"); // read all the same; the balance stays
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].value<BookmakerClient::SignInRoute>(), BookmakerClient::SignInRoute::Routed);
    EXPECT_EQ(over.size(), 2);
    EXPECT_TRUE(routedFirst);

    // A manual sign-in is not one.
    client.signIn(SignInKind::Manual, "jo", "pw");
    http.fail(RequestState::ConnectionTimedOut);
    EXPECT_EQ(over.size(), 2);
}

TEST_F(Fixture, TermsOnlyFromAWebLinkAndASessionReplyWithoutResultFails) {
    QSignalSpy terms(&client, &BookmakerClient::termsDemanded);
    const QByteArray demand =
        "<loginresult><token>T1</token><termsAndConditions><accept>false</accept><link "
        "href=\"javascript:alert(1)\"/><version>2</version></termsAndConditions></loginresult>";
    client.signIn(SignInKind::Manual, "jo", "pw");
    http.answer(200, demand);
    // A link that is not a web address fails the login as a whole: no terms are shown, no token is
    // kept and no session request follows.
    EXPECT_EQ(terms.size(), 0);
    EXPECT_TRUE(data.Token().isNull());
    EXPECT_EQ(http.sent.size(), 1u);

    QByteArray good = demand;
    // The ampersand is escaped in the reply, decoded when read and escaped again when sent back.
    // Sent bare, it would break the XML of the acceptance.
    good.replace("javascript:alert(1)", "https://t/terms?a=1&amp;b=2");
    client.signIn(SignInKind::Manual, "jo", "pw");
    http.answer(200, good);
    ASSERT_EQ(terms.size(), 1);
    client.acceptTerms();
    EXPECT_TRUE(http.sent.back().body.contains("href=\"https://t/terms?a=1&amp;b=2\""));
    // An empty 200 is enough for the acceptance, and the sign-in goes on to the session request by
    // itself. That one's reply has no session result, so the sign-in fails and no token is left.
    http.answer(200);
    QSignalSpy message(&client, &BookmakerClient::formMessageRequested);
    http.answer(200, "<session/>");
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message[0][0].toString(), "Sign In Error");
    EXPECT_TRUE(data.Token().isNull());
}

// Credentials go only over HTTPS (or loopback) to a host the settings allow; a sign-in refused for
// its address says so in a plain message, not as a connection fault.
TEST_F(Fixture, CredentialsGoOnlyToAnAllowedHostOverHttps) {
    // The first address has the wrong scheme and the second an unlisted host. The third merely
    // begins like the loopback address, so the host must be compared whole and not by its start.
    for (const char* url :
         {"http://bookmaker.example.invalid/v1/sessions", "https://bookmaker.example.invalid/v1/sessions",
          "https://127.0.0.1.example/v1/", ""}) {
        data.SignInUrl = QString::fromUtf8(url);
        QSignalSpy notice(&client, &BookmakerClient::noticeRequested);
        QSignalSpy form(&client, &BookmakerClient::formMessageRequested);
        QSignalSpy panel(&client, &BookmakerClient::messageRequested);
        // The address is checked alike for each kind of sign-in. One notice each makes the three
        // counted below, and neither of the usual failure messages may come as well.
        for (SignInKind kind : {SignInKind::Manual, SignInKind::Silent, SignInKind::AfterRegistration}) {
            auto tap = data.EventTriggered.hold();
            client.signIn(kind, "jo", "pw");
            EXPECT_FALSE(data.EventTriggered);
        }
        EXPECT_TRUE(http.sent.empty()) << url;
        ASSERT_EQ(notice.size(), 3) << url;
        EXPECT_EQ(notice[0][0].toString(), "Sign In Unavailable");
        EXPECT_TRUE(notice[0][1].toString().contains("address")) << notice[0][1].toString().toStdString();
        EXPECT_TRUE(form.empty());
        EXPECT_TRUE(panel.empty());
    }
}

TEST_F(Fixture, ThePlacedBetIsThePricedBetAndARefusedOneGoesAgainWithOnlyThePriceChanged) {
    signedIn();
    QSignalSpy pricing(&client, &BookmakerClient::pricingChanged);
    client.priceBet(bet("20", true));
    http.answer(
        200, priced("EACH_WAY", "2",
                    "<freebet id=\"FB7\"><ns2:value>5.00</ns2:value><ns2:expiry>e</ns2:expiry></freebet>"));
    ASSERT_EQ(pricing.size(), 1);
    // The stake of 20 is split over two lines: 3.5 x 10 = 35.
    EXPECT_EQ(pricing[0][0].toString(), "£35.00");
    EXPECT_TRUE(pricing[0][1].toBool());
    EXPECT_FALSE(data.UserBetOffer);

    // Priced as "20" and placed as "£20.00": the two must count as the same stake, or the client
    // would price again and not place. The selection asks for the offer but carries neither its id
    // nor its value; FB7 and 5.00 in the body come from the pricing reply.
    BetSelection withOffer = bet("£20.00", true);
    withOffer.useOffer = true;
    ASSERT_TRUE(client.placeBet(withOffer));
    EXPECT_FALSE(client.placeBet(withOffer)); // one placement at a time
    http.fail(RequestState::Error);           // the echo: the last address is used, nothing shown
    const QByteArray first = http.sent.back().body;
    // The total stays 20.00, and two lines make it 10 on each.
    EXPECT_TRUE(first.contains("stakePerLine=\"10\" amount=\"20.00\""));
    EXPECT_TRUE(first.contains("freebet=\"5.00\""));
    EXPECT_TRUE(first.contains("<freebet id=\"FB7\"/>"));
    EXPECT_TRUE(first.contains("<lines number=\"2\"/>"));
    EXPECT_TRUE(first.contains("IPAddress=\"10.0.0.9\""));
    EXPECT_TRUE(first.contains("id=\"EACH_WAY\""));

    QSignalSpy choice(&client, &BookmakerClient::choiceRequested);
    QSignalSpy covers(&client, &BookmakerClient::coversDismissed);
    http.answer(200,
                "<r><betError subErrorCode=\"PRICE_CHANGED\"><price num=\"3\" den=\"1\"/></betError></r>");
    ASSERT_EQ(choice.size(), 1);
    EXPECT_EQ(choice[0][2].toInt(), 2);
    EXPECT_GE(covers.size(), 1);
    // The refused placement is over while the user chooses; were it still running, placeAtNewPrice
    // would be turned away as a second one.
    EXPECT_FALSE(client.placing());

    ASSERT_TRUE(client.placeAtNewPrice());
    // The address is asked for anew for this attempt and picked out of the page's text, so it
    // differs from the one in the first body.
    http.answer(200, "<html>Current IP Address: 81.2.69.160</html>");
    // The expected body is the first one with two replacements: 5/2 becomes 3/1, and the address
    // is the new one. Comparing whole bodies catches a change in any other field, such as the
    // stake or the offer.
    QByteArray expected = first;
    expected.replace("num=\"5\" den=\"2\"", "num=\"3\" den=\"1\"").replace("10.0.0.9", "81.2.69.160");
    EXPECT_EQ(http.sent.back().body, expected);

    QSignalSpy receipt(&client, &BookmakerClient::receiptReady);
    http.answer(200, kPlaced);
    // Set just before the balance request fails: the amount must survive it, and the receipt must
    // come all the same.
    data.amount = "50.00";
    http.fail(RequestState::TimedOut); // the balance after the bet
    ASSERT_EQ(receipt.size(), 1);
    EXPECT_EQ(data.amount, "50.00");
    EXPECT_FALSE(client.placing());
}

TEST_F(Fixture, APlacementThatDiffersFromThePricingIsPricedAgain) {
    signedIn();
    client.priceBet(bet("10"));
    http.answer(200, priced("WIN", "1"));
    const size_t before = http.sent.size();
    // A call that returns false has still done something: it sent a new pricing in place of the
    // placement. First the stake differs, then each-way.
    EXPECT_FALSE(client.placeBet(bet("20")));
    EXPECT_FALSE(client.placeBet(bet("10", true)));
    ASSERT_EQ(http.sent.size(), before + 2);
    for (size_t i = before; i < http.sent.size(); ++i)
        EXPECT_TRUE(http.sent[i].url.endsWith("buildBets"));
    EXPECT_FALSE(client.placing());
}

TEST_F(Fixture, ALaterPricingSupersedesAnEarlierOne) {
    signedIn();
    QSignalSpy pricing(&client, &BookmakerClient::pricingChanged);
    client.priceBet(bet("10"));
    client.priceBet(bet("20"));
    // The second call withdraws the first request, so a late answer to it cannot bring back the
    // old stake's price. The reply below is for 20: 3.5 x 20 = 70.
    EXPECT_EQ(http.waiting(), 1);
    http.answer(200, priced("WIN", "1"));
    ASSERT_EQ(pricing.size(), 1);
    EXPECT_EQ(pricing[0][0].toString(), "£70.00");
    ASSERT_TRUE(client.pricedBet());
    EXPECT_EQ(client.pricedBet()->stake, "20");
}

TEST_F(Fixture, EveryRefusalRemovesTheCover) {
    signedIn();
    // A result with nothing in it, a named error, and a bet whose id is empty. The last shows that
    // a bet element is no acceptance without an id.
    const QByteArray refusals[] = {
        "<r/>", "<r><betError><errorDesc>Platform Error: Session Invalid</errorDesc></betError></r>",
        "<r><bet id=\"\"><stake amount=\"1\"/><leg><ns2:sportsLeg xmlns:ns2=\"c\"><ns2:price>"
        "<ns2:priceTypeRef id=\"SP\"/></ns2:price><ns2:winPlaceRef id=\"WIN\"/>"
        "</ns2:sportsLeg></leg></bet></r>"};
    for (const QByteArray& refusal : refusals) {
        client.priceBet(bet("10"));
        http.answer(200, priced("WIN", "1"));
        ASSERT_TRUE(client.placeBet(bet("10")));
        http.answer(200, "ip: 10.1.1.1<");
        // Created after the placement was sent, so it counts what the refusal itself dismisses:
        // once, no more and no less.
        QSignalSpy covers(&client, &BookmakerClient::coversDismissed);
        http.answer(200, refusal);
        EXPECT_EQ(covers.size(), 1) << refusal.constData();
        EXPECT_FALSE(client.placing());
        EXPECT_FALSE(data.EventTriggered);
    }
}

TEST_F(Fixture, AHistoryWindowWithoutBetsEmptiesTheList) {
    signedIn();
    // Left over from an earlier window. A reply without bets is a valid answer and must clear it,
    // not leave it standing as if the read had failed.
    data.BetHistoryDictionary.insert("old", "");
    auto tap = data.EventTriggered.hold();
    QSignalSpy ready(&client, &BookmakerClient::historyReady);
    client.loadHistory("2026-12-21+13:06:00", "2026-12-28+13:06:00", false);
    http.answer(200, "<response/>");
    EXPECT_TRUE(data.BetHistoryDictionary.empty());
    EXPECT_FALSE(data.EventTriggered);
    EXPECT_EQ(ready.size(), 1);
}

TEST_F(Fixture, HistoryPagesThenDetailsInBatchesOfFiveHorseRacingBets) {
    signedIn();
    client.loadHistory("f", "t", false);
    // The paging token makes the client ask for a second page before any details. Its slash is
    // encoded as %2F, so that it stays part of the value.
    http.answer(200,
                "<response><betSummary id=\"1\"/><betSummary id=\"2\"/><paging token=\"p/2\"/></response>");
    EXPECT_TRUE(http.sent.back().url.endsWith("&page-token=p%2F2"));
    http.answer(200, "<response><betSummary id=\"3\"/><betSummary id=\"4\"/><betSummary id=\"5\"/>"
                     "<betSummary id=\"6\"/><betSummary id=\"7\"/></response>");
    const QByteArray horse =
        "<response><bet><leg><part><outcome><eventCategory name=\"Horse Racing\"/></outcome>"
        "</part></leg></bet></response>";
    http.answer(200, "<response/>"); // bet 1 is not horse racing
    // Bets 2 to 6 fill the batch. Bet 1 was opened too but does not count towards the five, so six
    // details are read in all.
    for (int i = 0; i < 5; ++i)
        http.answer(200, horse);
    EXPECT_EQ(http.waiting(), 0);
    // Three states are kept apart by the stored text: "null" for a bet of another sport, the reply
    // itself for one that is loaded, and an empty text for one listed but not yet opened. Loading
    // more goes on with the last kind.
    EXPECT_EQ(data.BetHistoryDictionary.value("1"), "null");
    EXPECT_EQ(data.BetHistoryDictionary.value("6"), QString::fromUtf8(horse));
    EXPECT_EQ(data.BetHistoryDictionary.value("7"), "");
    client.loadMoreHistory();
    EXPECT_TRUE(http.sent.back().url.endsWith("/7"));
}

// ---- A placement whose reply says nothing of the bet ----

namespace {

// The history check takes the time from this reply and not from the device. From 13:07 the window
// runs from 12:58 to 13:08.
const QByteArray kMessages = R"({"messages":[],"currentTimestamp":"28 Dec 2026 13:07"})";

// The price is split at its slash, so it must have one: "5/2" gives priceNum 5 and priceDen 2. The
// default date lies within the window counted from kMessages.
QByteArray historyDetail(const char* horse, const char* stake, const char* leg, const char* price,
                         const char* date = "2026-12-28 13:06:40") {
    const QByteArray fraction(price);
    const int slash = fraction.indexOf('/');
    return QByteArray("<response><bet receipt=\"O/77/1\" date=\"") + date +
           "\"><betType name=\"Single\"/><stake>" + stake + "</stake><leg><legType code=\"" + leg +
           "\"/><part><outcome name=\"" + horse +
           "\"><eventCategory name=\"Horse Racing\"/></outcome><price priceNum=\"" + fraction.left(slash) +
           "\" priceDen=\"" + fraction.mid(slash + 1) + "\"/></part></leg></bet></response>";
}

// Adds a client that can check lost placements: its config points at a clock for the waits between
// reads and at preferences that outlast a client. It shares the session data and the HTTP double
// with the base fixture's client, which stays idle in these tests.
struct CheckFixture : Fixture {
    Clock clock;
    hn::testing::MemoryPreferences prefs;
    BookmakerClient::Config config{{},     QStringLiteral("http://127.0.0.1:9/echo/"),
                                   {},     QStringLiteral("http://127.0.0.1:9/data/"),
                                   &clock, nullptr,
                                   &prefs};
    BookmakerClient checked{data, http, nullptr, config};

    // Priced and sent: the placement request waits for its reply.
    void placed(const char* stake = "5", BookmakerClient* client = nullptr) {
        // A test can pass its own client here, which lets one set up after a restart go through
        // the same steps.
        BookmakerClient& on = client ? *client : checked;
        signedIn();
        on.priceBet(bet(stake));
        http.answer(200, priced("WIN", "1"));
        ASSERT_TRUE(on.placeBet(bet(stake)));
        http.answer(200, "ip: 10.1.1.1<");
        ASSERT_TRUE(http.sent.back().url.endsWith("placeBets"));
    }
    // One read of the history that lists `ids`, the details following in order.
    void history(const QByteArray& summaries, const std::vector<QByteArray>& details = {}) {
        // A read asks for the server's time first, then the list, then one detail for each bet
        // that needs a look. With no details passed, the client must not ask for any.
        ASSERT_TRUE(http.sent.back().url.contains("messages/lists/0"));
        http.answer(200, kMessages);
        http.answer(200, summaries);
        for (const QByteArray& d : details)
            http.answer(200, d);
    }
    int placements() const {
        // Counts over the whole test, as the recorded requests are not cleared between steps.
        int n = 0;
        for (const HttpRequest& r : http.sent)
            n += r.url.endsWith("placeBets");
        return n;
    }
};

} // namespace

TEST_F(CheckFixture, EveryReplyThatSaysNothingOfTheBetIsChecked) {
    // Three groups: the connection gave out, the server reported an error, or it reported success
    // with a body that is empty, garbled or cut short. In each the bet may have been taken, so
    // calling it failed could lead the user to place it twice.
    const std::function<void()> replies[] = {
        [&] { http.fail(RequestState::Error); },
        [&] { http.fail(RequestState::TimedOut); },
        [&] { http.fail(RequestState::ConnectionTimedOut); },
        [&] { http.answer(500, "<html>Internal Server Error</html>"); },
        [&] { http.answer(503, "<r><bet/></r>"); },
        [&] { http.answer(200); },
        [&] { http.answer(200, "\x1f\x8b garbage <<<"); },
        [&] { http.answer(200, kPlaced.left(kPlaced.size() / 2)); },
    };
    int n = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(n);
        // A stake of its own each time: each is a bet of its own.
        const QByteArray stake = QByteArray::number(5 + n++);
        placed(stake.constData());
        QSignalSpy checking(&checked, &BookmakerClient::checkingPlacement);
        QSignalSpy messages(&checked, &BookmakerClient::messageRequested);
        reply();
        EXPECT_EQ(checking.size(), 1);
        EXPECT_EQ(messages.size(), 0);
        EXPECT_TRUE(checked.placing());
        // The history cannot be read at all: the bet may stand.
        QSignalSpy choice(&checked, &BookmakerClient::choiceRequested);
        // The first read is already waiting, and later ones come after 1, 2 and 4 seconds, so a
        // step of 4 is enough to bring on each of them.
        for (int read = 0; read < 4; ++read) {
            clock.advance(4);
            http.fail(RequestState::Error);
        }
        ASSERT_EQ(choice.size(), 1);
        EXPECT_EQ(choice[0][0].toString(), "Bet Not Confirmed");
        EXPECT_EQ(choice[0][2].toInt(), 4);
        // The placement is over and frees the slip, but the bet stays on record as unconfirmed.
        // That record is what keeps the same bet from simply being sent again.
        EXPECT_FALSE(checked.placing());
        EXPECT_TRUE(checked.hasUnconfirmedBet());
        EXPECT_EQ(http.waiting(), 0);
    }
}

TEST_F(CheckFixture, ARequestThatNeverLeftIsAPlainFailure) {
    placed();
    QSignalSpy checking(&checked, &BookmakerClient::checkingPlacement);
    QSignalSpy messages(&checked, &BookmakerClient::messageRequested);
    // Unlike the failures above, a refused request cannot have reached the bookmaker. There is
    // nothing to look for, so no history is read and the user hears of the connection at once.
    http.refuse();
    EXPECT_EQ(checking.size(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][1].toString(), "Please check your connection");
    EXPECT_FALSE(checked.placing());
    EXPECT_EQ(http.waiting(), 0);
    EXPECT_FALSE(checked.hasUnconfirmedBet());
}

TEST_F(CheckFixture, ALostReplyEndsOnTheReceiptOfTheBetTheHistoryHolds) {
    placed();
    QSignalSpy receipt(&checked, &BookmakerClient::receiptReady);
    QSignalSpy messages(&checked, &BookmakerClient::messageRequested);
    // The last bet's fields as the receipt reads them, when it is announced.
    QStringList shown;
    QObject::connect(&checked, &BookmakerClient::receiptReady, [&] {
        shown = {data.BetId,          data.BetReceipt, data.BetPrice,          data.BetStake,
                 data.BetWinPlaceRef, data.BetDate,    data.BetPayOutPotential};
    });
    http.fail(RequestState::Error);
    // The last minutes by the server's clock; a bet of another runner, then this one.
    history(
        "<response><betSummary id=\"7200009\"/><betSummary id=\"7200008\"/></response>",
        {historyDetail("Yarrow Tide", "5.00", "W", "5/2"), historyDetail("Kestrel Run", "5.00", "W", "5/2")});
    // Counted from the end: the balance, two details, then the list.
    const QByteArray summaryUrl = http.sent[http.sent.size() - 4].url;
    EXPECT_TRUE(summaryUrl.contains("?from-date=2026-12-28+12:58:00&to-date=2026-12-28+13:08:00"))
        << summaryUrl.constData();
    ASSERT_TRUE(http.sent.back().url.contains("wallet/balance"));
    http.answer(200, kBalance);
    ASSERT_EQ(receipt.size(), 1);
    EXPECT_EQ(messages.size(), 0);
    // Most fields are read from the history: W becomes WIN and the date gets its T. The history
    // has no payout, so 17.50 comes from the pricing: 3.5 x 5.
    EXPECT_EQ(shown,
              QStringList({"7200008", "O/77/1", "5/2", "5.00", "WIN", "2026-12-28T13:06:40", "17.50"}));
    EXPECT_EQ(data.amount, "100.00");
    EXPECT_FALSE(checked.placing());
    EXPECT_EQ(placements(), 1);

    // The same bet once more, its reply lost again, and not taken: the first bet is not taken for it.
    placed();
    http.fail(RequestState::TimedOut);
    QSignalSpy notPlaced(&checked, &BookmakerClient::messageRequested);
    // No detail is passed: 7200008 already has its receipt, so the client passes over it without
    // opening it. By its terms alone it would match the new bet and give a false receipt.
    history("<response><betSummary id=\"7200008\"/></response>");
    // Each further read waits longer than the one before, on the app's clock.
    for (const double wait : {1.0, 2.0, 4.0}) {
        // Stops just short of the wait, when nothing may be sent yet; the next step of 0.1 crosses
        // it.
        clock.advance(wait - 0.05);
        EXPECT_EQ(http.waiting(), 0) << wait;
        clock.advance(0.1);
        history("<response><betSummary id=\"7200008\"/></response>");
    }
    // The history could be read each time and never held a new bet. That is what allows a plain
    // "not placed", where unreadable replies would leave it unconfirmed.
    ASSERT_EQ(notPlaced.size(), 1);
    EXPECT_EQ(notPlaced[0][0].toString(), "Bet Not Placed");
    EXPECT_EQ(notPlaced[0][1].toString(), "Your bet was not placed. You can place it again.");
    EXPECT_FALSE(checked.placing());
    EXPECT_FALSE(checked.hasUnconfirmedBet());
    // The next tap places it: the slip's pricing still stands.
    ASSERT_TRUE(checked.placeBet(bet("5")));
    http.answer(200, "ip: 10.1.1.1<");
    // The first bet, the lost one and this one; none of the history reads added a placement.
    EXPECT_EQ(placements(), 3);
}

// After a restart the bet shown last time is still known: the same terms, placed again and lost
// before the bookmaker acted, are not taken for it.
TEST_F(CheckFixture, ABetReceiptedBeforeARestartIsNotTakenForTheNextOne) {
    placed();
    http.fail(RequestState::Error);
    history("<response><betSummary id=\"7200008\"/></response>",
            {historyDetail("Kestrel Run", "5.00", "W", "5/2")});
    http.answer(200, kBalance);
    // The id is written out once the receipt is given, which is how a later client can know it.
    ASSERT_EQ(prefs.getString(QStringLiteral("bookmaker/receiptedBets"), {}), "7200008");

    // A new client on the same config, and so on the same preferences. It has seen nothing of the
    // first bet itself; the stored id is all it has to go by.
    BookmakerClient restarted{data, http, nullptr, config};
    placed("5", &restarted);
    QSignalSpy receipt(&restarted, &BookmakerClient::receiptReady);
    QSignalSpy messages(&restarted, &BookmakerClient::messageRequested);
    http.fail(RequestState::Error);
    for (int read = 0; read < 4; ++read) {
        // The first read follows the lost reply at once, so the clock moves only before the later
        // ones.
        if (read > 0) clock.advance(4);
        history("<response><betSummary id=\"7200008\"/></response>");
    }
    EXPECT_EQ(receipt.size(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][0].toString(), "Bet Not Placed");
}

TEST_F(CheckFixture, AnUnconfirmedBetIsCheckedAgainNotPlacedAgain) {
    placed();
    http.fail(RequestState::Error);
    for (int read = 0; read < 4; ++read) {
        clock.advance(4);
        // A reply refusing the read tells as little about the bet as a lost connection does, so it
        // must not be taken for an empty history.
        http.answer(401, "<error/>");
    }
    ASSERT_TRUE(checked.hasUnconfirmedBet());
    EXPECT_FALSE(checked.placing());

    // The same bet again is looked for in the history, not sent, and found there.
    QSignalSpy checking(&checked, &BookmakerClient::checkingPlacement);
    QSignalSpy receipt(&checked, &BookmakerClient::receiptReady);
    // True here means that the call was taken up, not that a bet was sent: the client goes
    // straight to the history, as the next request shows.
    ASSERT_TRUE(checked.placeBet(bet("5")));
    EXPECT_EQ(checking.size(), 1);
    history("<response><betSummary id=\"7200008\"/></response>",
            {historyDetail("Kestrel Run", "5.00", "W", "5/2")});
    http.answer(200, kBalance);
    EXPECT_EQ(receipt.size(), 1);
    // The one placement is that of the start, so the bet was found and not staked twice. Finding
    // it also clears the unconfirmed mark.
    EXPECT_EQ(placements(), 1);
    EXPECT_FALSE(checked.hasUnconfirmedBet());
}
