// Reading the bookmaker's replies, and the outcome of a request.
#include "bookmaker/BookmakerReplies.h"

#include <gtest/gtest.h>

using namespace hn;
using namespace hn::bookmaker;

namespace {

// Builds a finished request carrying the given status and body. The state is Done even for 401 or
// 500, so these cases show how classify() treats the HTTP answer itself and not a failure to get
// one.
HttpResult reply(int status, QByteArray body = {}) {
    HttpResult result;
    result.state = RequestState::Done;
    result.response = HttpResponse{status, std::move(body), {}};
    return result;
}

// Sets the state alone and assigns no response, so whatever is expected of the result has to
// follow from the state.
HttpResult failed(RequestState state) {
    HttpResult result;
    result.state = state;
    return result;
}

} // namespace

TEST(BookmakerReplies, OutcomeAndConnectionHeading) {
    // An error status does not by itself make an ErrorReply: 401 and 503 with a body count as
    // Reply, just as 200 does, which leaves the body for the parsers. 500 with the same body does
    // not.
    EXPECT_EQ(classify(reply(200, "<a/>")), Outcome::Reply);
    EXPECT_EQ(classify(reply(401, "<a/>")), Outcome::Reply);
    EXPECT_EQ(classify(reply(503, "<a/>")), Outcome::Reply);
    // An empty 204 passes by default. With true as the second argument the same result becomes
    // ErrorReply, so a caller that needs content has to ask for that.
    EXPECT_EQ(classify(reply(204)), Outcome::Reply);
    EXPECT_EQ(classify(reply(204), true), Outcome::ErrorReply);
    EXPECT_EQ(classify(reply(500, "<a/>")), Outcome::ErrorReply);
    // Done with no response assigned is an ErrorReply. TransportFailure is expected further down
    // for a state of Error, so the two outcomes separate a request that ended without a usable
    // answer from one that broke.
    HttpResult noResponse;
    noResponse.state = RequestState::Done;
    EXPECT_EQ(classify(noResponse), Outcome::ErrorReply);
    EXPECT_EQ(classify(failed(RequestState::Error)), Outcome::TransportFailure);

    // This state gets a heading with spaces between the words, while the three below read like
    // their enumerator names. Callers that compare headings depend on these exact spellings.
    EXPECT_EQ(connectionHeading(failed(RequestState::ConnectionTimedOut)), "Connection Timed Out");
    EXPECT_EQ(connectionHeading(failed(RequestState::TimedOut)), "TimedOut");
    EXPECT_EQ(connectionHeading(failed(RequestState::Processing)), "Processing");
    EXPECT_EQ(connectionHeading(failed(RequestState::Error)), "Error"); // never "ERROR", which signs out
}

TEST(BookmakerReplies, OnlyHttpsOrLoopbackCarriesCredentials) {
    // Over https the host is free. Over plain http it must be the local machine, given here as an
    // address with a port and as a name.
    EXPECT_TRUE(isAllowedUrl("https://api.example.invalid/v1/sessions"));
    EXPECT_TRUE(isAllowedUrl("http://127.0.0.1:8080/bookmaker/v1/sessions"));
    EXPECT_TRUE(isAllowedUrl("http://localhost/bookmaker/"));
    EXPECT_FALSE(isAllowedUrl("http://api.example.invalid/v1/sessions"));
    // A loopback host does not excuse another scheme: both parts of the URL are checked.
    EXPECT_FALSE(isAllowedUrl("ftp://127.0.0.1/"));
    EXPECT_FALSE(isAllowedUrl(""));
}

TEST(BookmakerReplies, SessionExpiresAfterNineMinutes) {
    // A fixed UTC start keeps the result independent of the machine's clock and time zone;
    // sessionExpired() is given both times as arguments.
    const QDateTime start(QDate(2026, 12, 28), QTime(13, 0), Qt::UTC);
    // The limit itself is still inside the session: 540 seconds after the start it is valid, at
    // 541 it has expired.
    EXPECT_FALSE(sessionExpired(start, start.addSecs(9 * 60)));
    EXPECT_TRUE(sessionExpired(start, start.addSecs(9 * 60 + 1)));
    // A null start time counts as expired, so a session that was never started is not taken for a
    // fresh one.
    EXPECT_TRUE(sessionExpired(QDateTime(), start));
}

TEST(BookmakerReplies, LoginResultAndTermsDemand) {
    // Passing true to parseLogin() demands that loginresult is the root element, which holds for
    // this body and for the terms body below.
    const QByteArray plain = "<loginresult><token>T</token><tokenSignature>S</tokenSignature>"
                             "<validatedUsername>Jo</validatedUsername></loginresult>";
    auto login = parseLogin(plain, true);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->tokens.token, "T");
    EXPECT_EQ(login->tokens.signature, "S");
    EXPECT_EQ(login->tokens.username, "Jo");
    EXPECT_FALSE(login->termsDemanded);

    // Two terms blocks that disagree: the first says false, the second true. The demand stands, so
    // a later accepted block does not cancel it, and the link and version come from the block that
    // carries them.
    const QByteArray terms =
        "<loginresult><token>T</token><termsAndConditions><accept>false</accept>"
        "<link href=\"https://t/?a=1&amp;b=2\"/><version>4</version></termsAndConditions>"
        "<termsAndConditions><accept>true</accept></termsAndConditions></loginresult>";
    login = parseLogin(terms, true);
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->termsDemanded);
    // The address is compared after XML decoding: &amp; in the attribute has become a plain &, so
    // the link can be opened as it stands.
    EXPECT_EQ(login->termsLink, "https://t/?a=1&b=2");
    EXPECT_EQ(login->termsVersion, "4");
    // The demand needs the exact text "false". "False" with a capital raises none, and neither
    // does "true".
    for (const char* accept : {"true", "False"})
        EXPECT_FALSE(parseLogin(QByteArray("<loginresult><token>T</token><termsAndConditions><accept>") +
                                    accept + "</accept></termsAndConditions></loginresult>",
                                true)
                         ->termsDemanded);

    // Not a login: another root, no token, not XML. The silent sign-in takes the first result anywhere.
    const QByteArray wrapped = "<r><loginresult><token>A</token></loginresult><loginresult><token>B</token>"
                               "</loginresult></r>";
    // The same body gives both answers. With true the root r is refused although login results lie
    // below it; with false the search goes down the tree and stops at the first, giving A and not
    // B.
    EXPECT_FALSE(parseLogin(wrapped, true));
    EXPECT_EQ(parseLogin(wrapped, false)->tokens.token, "A");
    // The looser search still insists on a token: an empty loginresult is no login, so a caller
    // can rely on having a token whenever there is a result.
    EXPECT_FALSE(parseLogin("<loginresult/>", false));
    EXPECT_FALSE(parseLogin("<error>401</error>", false));
    EXPECT_FALSE(parseLogin("not xml", false));

    // Surrounding spaces do not spoil a link. Unlike the check for credentials, this one decides
    // whether a link from a reply may be opened as a web page.
    EXPECT_TRUE(isWebLink(" https://t/terms "));
    EXPECT_TRUE(isWebLink("http://127.0.0.1/web/pages/terms.html?v=3&lang=en"));
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "", "https://"})
        EXPECT_FALSE(isWebLink(link)) << link;
}

TEST(BookmakerReplies, SessionAndBalance) {
    // The first SessionResult holds a customer id but no tokens, and the second is complete.
    // Expecting C2 and not 1 shows that the id is taken from the same element as the tokens, so
    // values of two sessions are not mixed.
    const auto session =
        parseSession("<x><SessionResult><customerId>1</customerId></SessionResult><SessionResult>"
                     "<customerSessionToken>CT</customerSessionToken><customerSessionTokenSignature>"
                     "CS</customerSessionTokenSignature><applicationSessionToken>AT"
                     "</applicationSessionToken><customerId>C2</customerId></SessionResult></x>");
    ASSERT_TRUE(session);
    EXPECT_EQ(session->customerId, "C2");
    EXPECT_EQ(session->customerSessionToken, "CT");
    EXPECT_EQ(session->customerSessionSignature, "CS");
    EXPECT_EQ(session->applicationSessionToken, "AT");
    // An element named session is not a SessionResult, so the optional stays empty.
    EXPECT_FALSE(parseSession("<session/>"));

    // Two balances in different currencies make the choice visible: false picks the first, 12.50
    // GBP, and true picks the second, 3 EUR.
    const QByteArray two =
        "<balances><balance><amount>12.50</amount><currencyCode>GBP</currencyCode></balance>"
        "<balance><amount>3</amount><currencyCode>EUR</currencyCode></balance></balances>";
    // Amounts stay text exactly as sent, so "12.50" keeps its final zero and "3" gains no
    // decimals.
    EXPECT_EQ(parseBalance(two, false)->amount, "12.50");
    EXPECT_EQ(parseBalance(two, true)->amount, "3");
    EXPECT_EQ(parseBalance(two, true)->currencyCode, "EUR");
    EXPECT_FALSE(parseBalance("<balances/>", true));
}

namespace {
// Wraps the inside of a bet element in a full reply. The leg stands beside the bet, not in it, so
// the parser has to join two branches: prices and limits from the bet, outcome and win or each-way
// from the leg. The ns2 prefix is declared on the root because the leg's elements use it.
QByteArray built(const QByteArray& bet, const char* winPlace = "WIN") {
    return "<buildBetsResponse xmlns:ns2=\"c\"><bet>" + bet +
           "</bet><leg documentId=\"1\"><ns2:sportsLeg>"
           "<ns2:winPlaceRef id=\"" +
           winPlace +
           "\"/><ns2:legPart><ns2:outcomeRef id=\"9001\"/></ns2:legPart>"
           "</ns2:sportsLeg></leg></buildBetsResponse>";
}
// The start of the bet shared by the pricing tests, which append payouts or free bets to it. It
// has no ordering attribute, and its two lines and stake limits are the values checked below.
const QByteArray kBet =
    "<betTypeRef id=\"SGL\"/><stake minAllowed=\"0.10\" maxAllowed=\"1000\"/><lines number=\"2\"/>";
} // namespace

TEST(BookmakerReplies, BuildBetPricingAndReturn) {
    // The second argument is the stake the reply is read for.
    BuildReply r = parseBuildBet(built(kBet + "<payout potential=\"4.5\"/>"), 10);
    ASSERT_TRUE(r.pricing);
    EXPECT_EQ(r.pricing->outcomeRef, "9001");
    // Nothing in the reply gives an ordering here, so this is the fallback value. A betTypeRef
    // with its own ordering keeps it, as the "2" near the end of this test shows.
    EXPECT_EQ(r.pricing->ordering, "1");
    EXPECT_EQ(r.pricing->lines, "2");
    EXPECT_DOUBLE_EQ(r.pricing->maxAllowed, 1000);
    // For a win bet the return is stake times potential: 10 * 4.5 = 45. The estimate is optional,
    // hence the dereference.
    EXPECT_DOUBLE_EQ(*estimatedReturn(*r.pricing, 10), 45);

    // Each way, decided by the reply's leg: half the stake on each part.
    r = parseBuildBet(built(kBet + "<payout potential=\"5\"/><payout potential=\"2\"/>", "EACH_WAY"), 20);
    // The stake of 20 is split into 10 and 10, and the two payouts are taken as the win and place
    // parts: 10 * 5 + 10 * 2 = 70.
    EXPECT_DOUBLE_EQ(*estimatedReturn(*r.pricing, 20), 70);
    // With one payout the stake is still halved and the missing part adds nothing: 10 * 5 = 50,
    // not 100.
    r = parseBuildBet(built(kBet + "<payout potential=\"5\"/>", "EACH_WAY"), 20);
    EXPECT_DOUBLE_EQ(*estimatedReturn(*r.pricing, 20), 50);
    r = parseBuildBet(built(kBet + "<payout/>"), 20);
    // A payout without a potential gives no estimate at all, which a caller can tell apart from a
    // return of zero.
    EXPECT_FALSE(estimatedReturn(*r.pricing, 20));

    r = parseBuildBet(built("<betTypeRef id=\"SGL\" ordering=\"2\"/><stake/><lines number=\"1\"/>"), 1);
    EXPECT_EQ(r.pricing->ordering, "2");
    // Valid XML without a bet is malformed in the same way as text that is not XML, so the flag
    // covers a wrong shape as well as a syntax error.
    EXPECT_TRUE(parseBuildBet("<buildBetsResponse/>", 1).malformed);
    EXPECT_TRUE(parseBuildBet("junk", 1).malformed);
}

TEST(BookmakerReplies, BuildBetOffersOnlyWhatTheStakeCovers) {
    // The larger free bet comes first, so the choice cannot be a matter of position alone: a stake
    // of 20 must pass over F1, worth 25, and reach F2, worth 5.
    const QByteArray offers =
        kBet + "<freebet id=\"F1\"><ns2:value>25</ns2:value><ns2:expiry>e1</ns2:expiry></freebet>"
               "<freebet id=\"F2\"><ns2:value>5</ns2:value><ns2:expiry>e2</ns2:expiry></freebet>";
    BuildReply r = parseBuildBet(built(offers), 20);
    ASSERT_TRUE(r.pricing->offer);
    EXPECT_EQ(r.pricing->offer->id, "F2");
    EXPECT_EQ(r.pricing->offer->expiry, "e2");
    // A stake of 25 covers both offers and F1 is the one chosen.
    EXPECT_EQ(parseBuildBet(built(offers), 25).pricing->offer->id, "F1"); // equal is covered
    // A stake of 4 covers neither. Pricing is still there and just its offer is empty, so a bet
    // without an offer remains usable.
    EXPECT_FALSE(parseBuildBet(built(offers), 4).pricing->offer);
}

TEST(BookmakerReplies, BetErrors) {
    // Two errors of different shape, one with a code and a new price, one with a description
    // alone, followed by an empty bet. The errors are kept in document order and no pricing is
    // made from that bet.
    const BuildReply r =
        parseBuildBet("<r><betError subErrorCode=\"PRICE_CHANGED\"><price num=\"7\" den=\"2\"/>"
                      "</betError><betError><errorDesc>Platform Error: Session Invalid</errorDesc>"
                      "</betError><bet/></r>",
                      1);
    // An assertion and not an expectation, because the lines below index both entries.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_FALSE(r.pricing);
    EXPECT_EQ(r.errors[0].subErrorCode, QStringLiteral("PRICE_CHANGED"));
    // The changed price arrives as two separate texts, 7 and 2, joined here just for the
    // comparison.
    EXPECT_EQ(r.errors[0].priceNum + "/" + r.errors[0].priceDen, "7/2");
    // The code is optional, so an error without the attribute can be told from one that has a
    // code.
    EXPECT_FALSE(r.errors[1].subErrorCode);
    EXPECT_EQ(r.errors[1].errorDesc, "Platform Error: Session Invalid");
}

TEST(BookmakerReplies, PlaceBetKinds) {
    using Kind = PlaceReply::Kind;
    // One reply body with the kind it must be read as.
    struct Case {
        QByteArray body;
        Kind kind;
    };
    // The rows fix which finding wins. An error outranks a bet, even one with an id. STAKE_TOO_LOW
    // has its own kind when it is the sole error, but after another error the reply is plain
    // Errors. A blank id with the reason BET_NOT_ACTIVE is Rejected. A bet with an id but none of
    // the receipt fields is Malformed and not Placed, and so is an empty body, whereas a valid
    // document without a bet is NoBet.
    const Case cases[] = {
        {"<r><betError subErrorCode=\"STAKE_TOO_LOW\"/><bet><stake minAllowed=\"0.10\"/></bet></r>",
         Kind::StakeTooLow},
        {"<r><betError/><betError subErrorCode=\"STAKE_TOO_LOW\"/></r>", Kind::Errors},
        {"<r><betError subErrorCode=\"X\"/><bet id=\"1\"/></r>", Kind::Errors},
        {"<r/>", Kind::NoBet},
        {"<r><bet id=\"\"><cashoutValue><reason>BET_NOT_ACTIVE</reason></cashoutValue></bet></r>",
         Kind::Rejected},
        {"<r><bet id=\"1\"/></r>", Kind::Malformed},
        {"", Kind::Malformed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsePlaceBet(c.body).kind, c.kind) << c.body.constData();
    // Tied to the first row, so that row must stay in front. The minimum comes from the stake
    // inside the bet that accompanies the error, which lets the caller name the amount needed.
    EXPECT_EQ(parsePlaceBet(cases[0].body).minAllowed, "0.10");
}

TEST(BookmakerReplies, PlacedBetReadsTheReceiptFields) {
    // A complete receipt. The spaces around GUARANTEED are deliberate input, there to be replaced
    // in the SP variant below; with them the price still reads as num/den.
    const QByteArray body =
        "<placeBetsResponse xmlns:ns2=\"c\"><bet id=\"7201\" receipt=\"O/1/0001\" "
        "timeStamp=\"2026-12-28T13:05:00+00:00\">"
        "<freebet id=\"FB1\"/><stake amount=\"20.00\"/><payout potential=\"70.00\"/><leg><ns2:sportsLeg>"
        "<ns2:price num=\"5\" den=\"2\"><ns2:priceTypeRef id=\" GUARANTEED \"/></ns2:price>"
        "<ns2:winPlaceRef id=\"EACH_WAY\"/></ns2:sportsLeg></leg></bet></placeBetsResponse>";
    const PlaceReply r = parsePlaceBet(body);
    // The kind is settled first, because the fields of r.bet have meaning when the bet was placed.
    ASSERT_EQ(r.kind, PlaceReply::Kind::Placed);
    EXPECT_EQ(r.bet.id, "7201");
    EXPECT_EQ(r.bet.receipt, "O/1/0001");
    EXPECT_EQ(r.bet.timeStamp, "2026-12-28T13:05:00+00:00");
    EXPECT_EQ(r.bet.freebetId, QStringLiteral("FB1"));
    EXPECT_EQ(r.bet.stake, "20.00");
    EXPECT_EQ(r.bet.payoutPotential, "70.00");
    EXPECT_EQ(r.bet.price, "5/2");
    EXPECT_EQ(r.bet.winPlaceRef, "EACH_WAY");

    // Works on a copy, so the body above stays whole for the next variant.
    QByteArray sp = body;
    sp.replace(" GUARANTEED ", "SP").replace("<payout potential=\"70.00\"/>", "");
    // The replacement leaves num="5" and den="2" in place, so the price type has to outrank them
    // for the result to be SP and not 5/2.
    EXPECT_EQ(parsePlaceBet(sp).bet.price, "SP");
    // With the payout element gone the potential reads "0.00", a printable amount and not empty
    // text.
    EXPECT_EQ(parsePlaceBet(sp).bet.payoutPotential, "0.00");
    // Prefixes are literal: a bet-common element under another prefix is not read.
    QByteArray other = body;
    other.replace("ns2:", "ns3:");
    EXPECT_EQ(parsePlaceBet(other).kind, PlaceReply::Kind::Malformed);
}

TEST(BookmakerReplies, EchoGivesOnlyAnAddress) {
    // The address is what follows the colon, up to the next tag, with the space trimmed.
    EXPECT_EQ(parseEcho("<html><body>Current IP Address: 81.2.69.160</body></html>"),
              QStringLiteral("81.2.69.160"));
    // An IPv6 address has colons of its own, so the text is split at the first one and the rest is
    // kept whole.
    EXPECT_EQ(parseEcho("ip: 2001:db8::1<br>"), QStringLiteral("2001:db8::1"));
    // There is a colon and a following "<", but what lies between is no address. Returning nothing
    // keeps markup from the echo page out of the request that later carries the client address.
    EXPECT_EQ(parseEcho("IP: \"/><x y=\"<"), std::nullopt);
    EXPECT_EQ(parseEcho("no colon"), std::nullopt);
}

TEST(BookmakerReplies, HistoryAndRegistration) {
    const SummaryPage page = parseSummaryPage("<response><betSummary id=\"1\"/><betSummary id=\"2\"/>"
                                              "<paging token=\"next\"/></response>");
    // The ids keep document order, and the token is what historyRequest() takes to ask for a
    // further page.
    EXPECT_EQ(page.ids, QStringList({"1", "2"}));
    EXPECT_EQ(page.pageToken, "next");
    // Without a paging element the token is empty text, so a caller can test it with isEmpty() and
    // stop.
    EXPECT_TRUE(parseSummaryPage("<response/>").pageToken.isEmpty());
    // The sport is read from the category name deep inside the leg. The two bodies differ in that
    // name alone.
    EXPECT_TRUE(
        isHorseRacingDetail("<response><bet><leg><part><outcome><eventCategory name=\"Horse Racing\"/>"
                            "</outcome></part></leg></bet></response>"));
    EXPECT_FALSE(isHorseRacingDetail("<response><bet><leg><part><outcome><eventCategory name=\"Football\"/>"
                                     "</outcome></part></leg></bet></response>"));

    // The suggestions sit at two depths, one inside another element and one directly under the
    // root. Both are collected, in document order.
    RegistrationReply r =
        parseRegistration("<checkUsernameAvailabilityResponse><a><suggestions>jo1</suggestions>"
                          "</a><suggestions>jo2</suggestions></checkUsernameAvailabilityResponse>");
    EXPECT_EQ(r.kind, RegistrationReply::Kind::Taken);
    EXPECT_EQ(r.suggestions, QStringList({"jo1", "jo2"}));
    // Here the element has the ns12 prefix and lies below a wrapper. The next case has the same
    // local name under ns1 and is Unknown, so the local name by itself does not prove that the
    // registration was accepted.
    EXPECT_EQ(parseRegistration("<w><ns12:setPlayerInfoResponse xmlns:ns12=\"p\"/></w>").kind,
              RegistrationReply::Kind::Accepted);
    EXPECT_EQ(parseRegistration("<ns1:setPlayerInfoResponse xmlns:ns1=\"p\"/>").kind,
              RegistrationReply::Kind::Unknown);
}

namespace {

// A bet's detail reply as the history gives it; each argument replaces one field of the bet.
QByteArray historyDetail(const char* horse = "Dunmarra Brook", const char* stake = "5.00",
                         const char* leg = "W", const char* num = "5", const char* den = "1",
                         const char* date = "2026-12-28 13:06:12", const char* type = "Single",
                         const char* outcomeId = nullptr) {
    // A null outcomeId leaves the attribute out altogether, which differs from an empty one: the
    // match then has the runner's name to go by.
    const QByteArray id = outcomeId ? QByteArray(" id=\"") + outcomeId + "\"" : QByteArray();
    // The first piece is made a QByteArray so that the + signs join text; two plain C strings
    // cannot be added.
    return QByteArray("<response><bet id=\"7200001\" receipt=\"O/2300001/0001\" date=\"") + date +
           "\"><betType name=\"" + type + "\"/><stake>" + stake + "</stake><leg><legType code=\"" + leg +
           "\"/><part><outcome name=\"" + horse + "\"" + id +
           "><event name=\"13:34 Harrowby Downs\"/><eventCategory name=\"Horse Racing\"/></outcome>"
           "<price priceNum=\"" +
           num + "\" priceDen=\"" + den + "\"/></part></leg></bet></response>";
}

// The defaults describe the same bet as the defaults of historyDetail(), so a row of the table
// below has to state just what it changes.
PlaceBody placement(const char* stake = "5.00", bool eachWay = false, bool sp = false) {
    PlaceBody body;
    body.stake = stake;
    body.outcomeId = "9001";
    body.horse = "Dunmarra Brook";
    body.eachWay = eachWay;
    body.startingPrice = sp;
    // A starting-price bet has no numerator or denominator, so both stay empty.
    if (!sp) {
        body.numerator = "5";
        body.denominator = "1";
    }
    return body;
}

} // namespace

// Whether a bet of the history is the placement whose reply was lost: every term must agree, and
// the bet must be no older than the placement.
TEST(BookmakerReplies, AHistoryBetIsThePlacementOnlyWhenEveryTermAgrees) {
    // The moment of the placement, in the same text form as the history's dates. The default bet
    // is dated 13:06:12, which is after it.
    const QString since = "2026-12-28 13:00:00";
    // The rows pair a history bet with a placement. Stakes agree by value, so "5" matches "5.00".
    // A starting-price bet shows SP as its numerator and matches just a placement at SP. When the
    // history gives an outcome id, that id decides: 9001 matches in spite of another spelling of
    // the name, and 9002 fails in spite of the same name.
    struct Case {
        const char* what;
        QByteArray detail;
        PlaceBody body;
        // A date one second before the placement, or an empty date, must give false: a wrong yes
        // would take some other bet for the lost one.
        bool placed;
    } cases[] = {
        {"the same bet", historyDetail(), placement(), true},
        {"a stake written differently", historyDetail("Dunmarra Brook", "5"), placement(), true},
        {"another runner", historyDetail("Yarrow Tide"), placement(), false},
        {"another stake", historyDetail("Dunmarra Brook", "10.00"), placement(), false},
        {"each way for a win bet", historyDetail("Dunmarra Brook", "5.00", "E"), placement(), false},
        {"the each-way bet", historyDetail("Dunmarra Brook", "10.00", "E"), placement("10.00", true), true},
        {"another price", historyDetail("Dunmarra Brook", "5.00", "W", "11", "2"), placement(), false},
        {"a price for an SP bet", historyDetail(), placement("5.00", false, true), false},
        {"the SP bet", historyDetail("Dunmarra Brook", "5.00", "W", "SP", "1"),
         placement("5.00", false, true), true},
        {"SP for a bet at a price", historyDetail("Dunmarra Brook", "5.00", "W", "SP", "1"), placement(),
         false},
        {"placed before the placement",
         historyDetail("Dunmarra Brook", "5.00", "W", "5", "1", "2026-12-28 12:59:59"), placement(), false},
        {"no date", historyDetail("Dunmarra Brook", "5.00", "W", "5", "1", ""), placement(), false},
        {"a date with a T",
         historyDetail("Dunmarra Brook", "5.00", "W", "5", "1", "2026-12-28T13:01:00+00:00"), placement(),
         true},
        {"a double", historyDetail("Dunmarra Brook", "5.00", "W", "5", "1", "2026-12-28 13:06:12", "Double"),
         placement(), false},
        {"the outcome id, whatever the name",
         historyDetail("DUNMARRA BROOK (IRE)", "5.00", "W", "5", "1", "2026-12-28 13:06:12", "Single",
                       "9001"),
         placement(), true},
        {"another outcome id",
         historyDetail("Dunmarra Brook", "5.00", "W", "5", "1", "2026-12-28 13:06:12", "Single", "9002"),
         placement(), false},
    };
    for (const Case& c : cases) {
        const std::optional<HistoryBet> bet = parseHistoryBet(c.detail);
        // Parsing has to succeed in the refused rows too, even the one with an empty date. The
        // refusal is then the work of isPlacedBet() and not of a bet that could not be read.
        ASSERT_TRUE(bet) << c.what;
        EXPECT_EQ(isPlacedBet(*bet, c.body, since), c.placed) << c.what;
    }
    // A reply without a bet and one cut off inside a tag both give an empty optional, so neither
    // can be taken for a bet with blank terms.
    EXPECT_FALSE(parseHistoryBet("<response/>"));
    EXPECT_FALSE(parseHistoryBet("<response><bet"));
    EXPECT_EQ(parseHistoryBet(historyDetail())->receipt, "O/2300001/0001");
}

TEST(BookmakerReplies, ServerTimeOfTheMessagesFeed) {
    // The feed's time has no zone and is read as UTC.
    EXPECT_EQ(parseServerTime(R"({"messages":[],"currentTimestamp":"28 Dec 2026 13:05"})"),
              QDateTime(QDate(2026, 12, 28), QTime(13, 5), Qt::UTC));
    // The day may have one digit, and seconds are accepted but dropped: 09:05:59 becomes 09:05:00.
    EXPECT_EQ(parseServerTime(R"({"currentTimestamp":"8 Dec 2026 09:05:59"})"),
              QDateTime(QDate(2026, 12, 8), QTime(9, 5), Qt::UTC));
    // Unreadable text, a missing field and a body that is not JSON all give an invalid result, so
    // the caller needs a single check.
    EXPECT_FALSE(parseServerTime(R"({"currentTimestamp":"yesterday"})"));
    EXPECT_FALSE(parseServerTime(R"({"messages":[]})"));
    EXPECT_FALSE(parseServerTime("not json"));
}
