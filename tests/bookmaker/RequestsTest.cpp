// Bookmaker requests, byte for byte: URLs, headers in order, bodies with their values escaped.
#include "bookmaker/BookmakerRequests.h"

#include <gtest/gtest.h>

using namespace hn;
using namespace hn::bookmaker;

namespace {

// Flattens the headers to "name=value" pairs in the order they were set. Comparing the whole text
// catches a missing, extra, renamed or moved header at once, which a lookup by name would not.
QByteArray names(const HttpRequest& request) {
    QByteArrayList out;
    for (const auto& header : request.headers)
        out << header.first + "=" + header.second;
    return out.join(' ');
}

// The three values come back in the expected texts as X-APIKey, the media type of Accept and
// Content-Type, and X-Message-ID.
const Frame kFrame{QStringLiteral("KEY"), QStringLiteral("application/xml"), 7};
// Short, distinct values, so two tokens swapped between headers would show in the comparison.
const LoginTokens kLogin{QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("U")};
// The first three values travel as headers. The last, C42, is the customer id and goes into the
// bet bodies as customerRef.
const BetSession kSession{QStringLiteral("CT"), QStringLiteral("CS"), QStringLiteral("AT"),
                          QStringLiteral("C42")};
// Left at its defaults, so the exact bodies below hold for the default namespaces and fixed
// values.
const Schema kSchema;

} // namespace

TEST(BookmakerRequests, SessionRequestsSetTheirHeadersInOrder) {
    struct Case {
        // One built request with the method and the flattened headers it must have.
        HttpRequest request;
        HttpMethod method;
        QByteArray headers;
    };
    // The key and the message number lead in all five requests, but the rest differs: the session
    // request puts Accept after the tokens, the balance and logout requests put it before them.
    // Login carries no tokens, since its reply is what supplies them. Login, terms and logout use
    // one address here and are told apart by their method: POST, PUT and DELETE.
    const Case cases[] = {
        {loginRequest("https://b/v1/sessions", kFrame, "u", "p"), HttpMethod::Post,
         "X-APIKey=KEY X-Message-ID=7 Content-Type=application/xml Accept=application/xml"},
        {termsRequest("https://b/v1/sessions", kFrame, kLogin, "l", "v"), HttpMethod::Put,
         "X-APIKey=KEY X-Message-ID=7 X-Token=T X-Token-Signature=S X-Username=U "
         "Content-Type=application/xml Accept=application/xml"},
        {sessionRequest("https://b/s", kFrame, kLogin), HttpMethod::Get,
         "X-APIKey=KEY X-Message-ID=7 Accept-Encoding=gzip,deflate Connection=Keep-Alive X-Token=T "
         "X-Token-Signature=S X-Username=U Accept=application/xml"},
        {balanceRequest("https://b/w", kFrame, kLogin), HttpMethod::Get,
         "X-APIKey=KEY X-Message-ID=7 Accept=application/xml X-Token=T X-Token-Signature=S X-Username=U"},
        {logoutRequest("https://b/v1/sessions", kFrame, kLogin), HttpMethod::Delete,
         "X-APIKey=KEY X-Message-ID=7 Accept=application/xml X-Token=T X-Token-Signature=S X-Username=U"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.method, c.method);
        EXPECT_EQ(names(c.request), c.headers);
    }
    // The session request is a GET that identifies the user through headers alone.
    EXPECT_TRUE(sessionRequest("https://b/s", kFrame, kLogin).body.isEmpty());
}

TEST(BookmakerRequests, LoginAndTermsBodiesEscapeMarkupAndKeepOrdinaryTextAsTyped) {
    EXPECT_EQ(loginRequest("https://b/", kFrame, "punter", "s3cret").body,
              "<?xml version=\"1.0\"?><login><username>punter</username><password>s3cret</password></login>");
    // In element text only the markup characters are written as entities; quotes go as typed.
    EXPECT_EQ(loginRequest("https://b/", kFrame, "a<b", "p&<\"x").body,
              "<?xml version=\"1.0\"?><login><username>a&lt;b</username>"
              "<password>p&amp;&lt;\"x</password></login>");
    // The apostrophe and the double quote stay as typed, while > becomes an entity although XML
    // would mostly allow it bare.
    EXPECT_EQ(loginRequest("https://b/", kFrame, "o'neill", "a>b\"c").body,
              "<?xml version=\"1.0\"?><login><username>o'neill</username>"
              "<password>a&gt;b\"c</password></login>");
    // The link is trimmed and its ampersands written once more, even one already written as an entity.
    EXPECT_EQ(
        termsRequest("https://b/", kFrame, kLogin, "  https://t/x?a=1&b=2&amp;c  ", " 3.1 ").body,
        "<?xml version=\"1.0\"?><session><termsAndConditions><accept>true</accept>"
        "<link rel=\"terms-of-service\" href=\"https://t/x?a=1&amp;b=2&amp;amp;c\"/><version>3.1</version>"
        "</termsAndConditions></session>");
}

TEST(BookmakerRequests, BuildBetBody) {
    // The flag true selects EACH_WAY in the leg, and the last argument becomes the outcomeRef.
    const HttpRequest request =
        buildBetRequest("https://b/betplacement/buildBets", kFrame, kLogin, kSession, kSchema, true, "9001");
    // Both sets of tokens are sent, login first and bet session after it, with Accept and
    // Content-Type at the end. The placement request uses another order.
    EXPECT_EQ(
        names(request),
        "X-APIKey=KEY X-Message-ID=7 Accept-Encoding=gzip,deflate Connection=Keep-Alive X-Token=T "
        "X-Token-Signature=S X-Username=U X-CustomerSessionToken=CT X-CustomerSessionToken-Signature=CS "
        "X-ApplicationSessionToken=AT Accept=application/xml Content-Type=application/xml");
    // The spaces before some closing brackets belong to the expected text; the comparison is by
    // byte, not by XML meaning.
    EXPECT_EQ(
        request.body,
        "<buildBets xmlns=\"http://schema.zelko.invalid/bet\" xmlns:bcm=\"http://schema.zelko.invalid/"
        "bet-common\" ><customerRef id=\"C42\"/><channelRef id=\"M\" /><leg documentId=\"1\">"
        "<bcm:sportsLeg><bcm:winPlaceRef id=\"EACH_WAY\"/><bcm:legPart><bcm:outcomeRef id=\"9001\"/>"
        "</bcm:legPart></bcm:sportsLeg></leg><legGroup><legRef documentId=\"1\" /></legGroup></buildBets>");
    // This id holds a quote and a closing bracket. Inside an attribute the quote must become
    // &quot;, unlike in element text, or the value would end early and the rest would be read as
    // markup.
    const HttpRequest hostile =
        buildBetRequest("https://b/", kFrame, kLogin, kSession, kSchema, false, "1\"/><x a=\"");
    EXPECT_TRUE(hostile.body.contains("<bcm:outcomeRef id=\"1&quot;/&gt;&lt;x a=&quot;\"/>"));
}

TEST(BookmakerRequests, PlaceBetBodyForEachWayFixedPriceWithFreeBet) {
    // The stake is text and is copied as written, while the stake per line is a number that is
    // formatted. They agree here: 10 on each of 2 lines makes 20.00.
    PlaceBody bet;
    bet.stake = "20.00";
    bet.stakePerLine = 10;
    bet.outcomeId = "9001";
    bet.eachWay = true;
    // A fixed price without the guaranteed flag is sent with the price type LP, along with num and
    // den.
    bet.startingPrice = false;
    bet.numerator = "5";
    bet.denominator = "2";
    // The padding here, in the lines and in the offer id must be gone from the body.
    bet.clientAddress = " 81.2.69.160 ";
    bet.lines = "2 ";
    // Switches on the free bet, which shows up twice: its value as the freebet attribute of the
    // bet's stake and its id in a freebet element.
    bet.useOffer = true;
    bet.offerId = " FB7";
    bet.offerValue = "5.00";
    // The stake is written twice, in the betslip and in the bet, and both must carry the same
    // amounts. The documentId values tie the parts together: betRef, betslipRef and legRef all
    // point to "1". Single and double spaces are part of the text.
    EXPECT_EQ(
        placeBetBody(bet, "C42", kSchema),
        "<placeBets xmlns=\"http://schema.zelko.invalid/bet\" xmlns:bcm=\"http://schema.zelko.invalid/"
        "bet-common\"><betslip isAccountBet=\"Y\" documentId=\"1\" clientUserAgent=\"HOOFNOTE-APP\"> "
        "<stake stakePerLine=\"10\" amount=\"20.00\"><currencyRef id=\"GBP\"/></stake><customerRef "
        "id=\"C42\"/> <slipPlacement IPAddress=\"81.2.69.160\"><channelRef id=\"M\"/> </slipPlacement>"
        "<betRef documentId=\"1\"/></betslip><leg documentId=\"1\"><bcm:sportsLeg><bcm:price num=\"5\" "
        "den=\"2\"><bcm:priceTypeRef id=\"LP\"/> </bcm:price><bcm:winPlaceRef id=\"EACH_WAY\"/> "
        "<bcm:legPart><bcm:outcomeRef id=\"9001\"/></bcm:legPart></bcm:sportsLeg></leg><bet "
        "documentId=\"1\"><betslipRef documentId=\"1\"/><betTypeRef id=\"SGL\"/><stake stakePerLine=\"10\""
        "  amount=\"20.00\" freebet=\"5.00\"><currencyRef id=\"GBP\"/></stake><lines number=\"2\"/>"
        "<freebet id=\"FB7\"/><legRef documentId=\"1\" ordering=\"1\"/></bet></placeBets>");
}

TEST(BookmakerRequests, PlaceBetPriceTypesAndStakePerLine) {
    // Sets just the stake and the outcome, so the first checks rest on the defaults of PlaceBody:
    // a win bet at starting price without a free bet.
    PlaceBody bet;
    bet.stake = "10.00";
    // A value with no exact decimal form, to fix the precision: 15 significant digits give
    // 3.33333333333333.
    bet.stakePerLine = 10.0 / 3;
    bet.outcomeId = "1";
    QByteArray body = placeBetBody(bet, "C", kSchema);
    // At starting price the price element has no num or den attributes, just its type.
    EXPECT_TRUE(
        body.contains("<bcm:price> <bcm:priceTypeRef id=\"SP\"/> </bcm:price><bcm:winPlaceRef id=\"WIN\""));
    EXPECT_TRUE(body.contains("stakePerLine=\"3.33333333333333\" amount=\"10.00\""));
    // Without an offer the attribute remains and reads "0.00", but the element is left out. The
    // search text "<freebet " begins with the bracket so that it cannot match the attribute.
    EXPECT_TRUE(body.contains("freebet=\"0.00\""));
    EXPECT_FALSE(body.contains("<freebet "));
    // The same bet turned into a fixed price with the guaranteed flag, which replaces LP by
    // GUARANTEED.
    bet.startingPrice = false;
    bet.guaranteed = true;
    bet.numerator = "11";
    bet.denominator = "4";
    bet.stakePerLine = 2.5;
    body = placeBetBody(bet, "C", kSchema);
    EXPECT_TRUE(
        body.contains("<bcm:price num=\"11\" den=\"4\"><bcm:priceTypeRef id=\"GUARANTEED\"/> </bcm:price>"));
    // A short number is written as it is, without zeros to fill the precision.
    EXPECT_TRUE(body.contains("stakePerLine=\"2.5\""));

    // The body is handed over ready made, so the request adds the address and headers.
    // Content-Type and Accept come before the tokens here, the reverse of the build request.
    const HttpRequest request = placeBetRequest("https://b/p", kFrame, kLogin, kSession, body);
    EXPECT_EQ(
        names(request),
        "X-APIKey=KEY X-Message-ID=7 Accept-Encoding=gzip,deflate Connection=Keep-Alive "
        "Content-Type=application/xml Accept=application/xml X-Token=T X-Token-Signature=S X-Username=U "
        "X-CustomerSessionToken=CT X-CustomerSessionToken-Signature=CS X-ApplicationSessionToken=AT");
}

TEST(BookmakerRequests, HistoryUrlsKeepTheDatesAndEncodeTokenAndId) {
    // The dates go into the query as given, so the caller must supply them with + for the space.
    // The page token is encoded: its own + becomes %2B, / becomes %2F and = becomes %3D, since a
    // bare + in a query is commonly read as a space.
    const HttpRequest page = historyRequest("https://b/v1/bets", kFrame, kLogin, "2024-05-01+13:45:00",
                                            "2024-05-08+13:45:00", "a+b/c=");
    EXPECT_EQ(page.url,
              "https://b/v1/"
              "bets?from-date=2024-05-01+13:45:00&to-date=2024-05-08+13:45:00&page-token=a%2Bb%2Fc%3D");
    EXPECT_EQ(names(page), "X-APIKey=KEY X-Message-ID=7 X-Token=T X-Token-Signature=S X-Username=U "
                           "Accept=application/xml");
    // With no token passed, the page-token parameter is left out and not sent empty.
    EXPECT_EQ(historyRequest("https://b/v1/bets", kFrame, kLogin, "f", "t").url,
              "https://b/v1/bets?from-date=f&to-date=t");
    // The id is encoded as a single path segment. Its slashes become %2F and its question mark
    // %3F, so it can neither climb to another path nor start a query.
    EXPECT_EQ(historyDetailRequest("https://b/v1/bets", kFrame, kLogin, "72/../x?y").url,
              "https://b/v1/bets/72%2F..%2Fx%3Fy");
}

TEST(BookmakerRequests, RegistrationBodyAndHeaders) {
    // The data is a plain list read by position, so its order is a contract: username, password,
    // first name, last name and so on. The body follows an order of its own, with currency and
    // language put in between from other sources than the list.
    Registration registration;
    registration.timeStamp = "2026-12-28 13:05:00.000";
    registration.data = {
        "jo",       "p&w",       "Zoë",     "Bloggs",        "jo@x.invalid",  "York",          "F",
        "1990-1-2", "1 High St", "YO1 1AA", "+447700900000", "+447700900000", "+447700900000", "12345"};
    // The second argument supplies casinoName. The & in the password is escaped as in the login
    // body.
    const QByteArray body = registrationBody(registration, "zelko", kSchema);
    EXPECT_EQ(
        body,
        "<setPlayerInfoRequest xmlns=\"http://platform.zelko.invalid/services/player-management\">"
        "<changeTimestamp>2026-12-28 13:05:00.000</changeTimestamp><behaviourType>CreateOrUpdate"
        "</behaviourType><playerDataMap><casinoName>zelko</casinoName><username>jo</username><currency>GBP"
        "</currency><password>p&amp;w</password><firstName>Zoë</firstName><language>EN</language>"
        "<lastName>Bloggs</lastName><email>jo@x.invalid</email><city>York</city><sex>F</sex><birthDate>"
        "1990-1-2</birthDate><address>1 High St</address><zip>YO1 1AA</zip><phone>+447700900000</phone>"
        "<fax>+447700900000</fax><cellPhone>+447700900000</cellPhone></playerDataMap>"
        "</setPlayerInfoRequest>");
    // The path is appended to the base address, which ends in a slash here.
    const HttpRequest request = registrationRequest("https://p/", "RK", "application/xml", body);
    EXPECT_EQ(request.url, "https://p/v1/customer/add");
    // The length counts bytes: "ë" is two.
    EXPECT_EQ(names(request), "X-APIKey=RK Accept-Encoding=gzip,deflate Accept=application/xml "
                              "Content-Type=application/xml Connection=Keep-Alive Content-Length=" +
                                  QByteArray::number(body.size()));
    // Decoded to a QString the letter is a single unit, so the byte count is higher by exactly
    // one. A length taken from the decoded text would be one short and would cut off the end of
    // the body.
    EXPECT_EQ(body.size(), QString::fromUtf8(body).size() + 1);

    // Giving custom fields adds more than the fields: frozen and the two signup elements follow
    // them. The names are numbered from custom01, the values are wrapped in literal double quotes,
    // and a quote inside a value stays as typed.
    registration.customFields = {"a", "b\"c"};
    EXPECT_TRUE(
        registrationBody(registration, "zelko", kSchema)
            .endsWith("<cellPhone>+447700900000</cellPhone><custom01>\"a\"</custom01><custom02>\"b\"c\""
                      "</custom02><frozen>\"0\"</frozen><signupClientPlatform>\"telebet\""
                      "</signupClientPlatform><signupClientType>\"sportsbook\"</signupClientType>"
                      "</playerDataMap></setPlayerInfoRequest>"));
}
