/*
 * Builds the HTTP requests for the account, betting, history and registration calls, and sends
 * none of them. Most start from one common frame and then add login headers, bet-session headers
 * or a body as the call needs. The order of calls follows from the inputs: a login reply supplies
 * the login tokens, the session reply made with them supplies the bet session, and building or
 * placing a bet needs both. XML bodies are joined by hand as UTF-8 bytes, so text put into them
 * must be escaped for the place where it lands.
 */
#include "bookmaker/BookmakerRequests.h"

#include "platform/format/Format.h"
#include "platform/xml/Xml.h"

namespace hn::bookmaker {
namespace {

// Converts without escaping, which suits headers and URLs. Text bound for XML goes through esc or
// escText instead.
QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// A value that goes into an attribute.
QByteArray esc(const QString& text) {
    return xml::escape(text).toUtf8();
}

// A value that goes into an element's text, where quotes travel as typed.
QByteArray escText(const QString& text) {
    // Holds only between tags. Inside an attribute a double quote left as typed would end the
    // value early, so attributes need esc.
    return xml::escapeText(text).toUtf8();
}

// The content type in the frame is left to the callers, since they differ in which headers carry
// it. The message id is sent as given; the caller has to advance it.
HttpRequest framed(HttpMethod method, const QString& url, const Frame& frame) {
    HttpRequest request;
    request.method = method;
    request.url = utf8(url);
    request.header("X-APIKey", utf8(frame.apiKey));
    request.header("X-Message-ID", QByteArray::number(frame.messageId));
    return request;
}

// Needs the tokens parseLogin took from a login reply, so no request that calls this can be built
// usefully before a login.
void loginHeaders(HttpRequest& request, const LoginTokens& login) {
    request.header("X-Token", utf8(login.token));
    request.header("X-Token-Signature", utf8(login.signature));
    request.header("X-Username", utf8(login.username));
}

// The customer id of the session is not a header. It travels in the body of the build and place
// requests.
void betSessionHeaders(HttpRequest& request, const BetSession& session) {
    request.header("X-CustomerSessionToken", utf8(session.customerSessionToken));
    request.header("X-CustomerSessionToken-Signature", utf8(session.customerSessionSignature));
    request.header("X-ApplicationSessionToken", utf8(session.applicationSessionToken));
}

// Asking for gzip or deflate means the reply may arrive compressed. The reply parsers expect plain
// XML, so the body must be unpacked before it reaches them.
void keepAliveHeaders(HttpRequest& request) {
    request.header("Accept-Encoding", "gzip,deflate");
    request.header("Connection", "Keep-Alive");
}

} // namespace

HttpRequest loginRequest(const QString& url, const Frame& frame, const QString& user,
                         const QString& password) {
    HttpRequest request = framed(HttpMethod::Post, url, frame);
    request.header("Content-Type", utf8(frame.contentType));
    request.header("Accept", utf8(frame.contentType));
    // The user name and password are free text; an unescaped "&" or "<" in either would make the
    // document ill-formed.
    request.body = "<?xml version=\"1.0\"?><login><username>" + escText(user) + "</username><password>" +
                   escText(password) + "</password></login>";
    return request;
}

HttpRequest termsRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                         const QString& link, const QString& version) {
    HttpRequest request = framed(HttpMethod::Put, url, frame);
    loginHeaders(request, login);
    request.header("Content-Type", utf8(frame.contentType));
    request.header("Accept", utf8(frame.contentType));
    // Acceptance is a fixed "true", so sending this request is the act of accepting. Link and
    // version are those LoginReply carries when terms are demanded. The link lands in an attribute
    // and the version in element text, hence the two escapes.
    request.body = "<?xml version=\"1.0\"?><session><termsAndConditions><accept>true</accept>"
                   "<link rel=\"terms-of-service\" href=\"" +
                   esc(link.trimmed()) + "\"/><version>" + escText(version.trimmed()) +
                   "</version></termsAndConditions></session>";
    return request;
}

// parseSession reads the reply to this request, and the BetSession it gives is what
// buildBetRequest and placeBetRequest take.
HttpRequest sessionRequest(const QString& url, const Frame& frame, const LoginTokens& login) {
    HttpRequest request = framed(HttpMethod::Get, url, frame);
    keepAliveHeaders(request);
    loginHeaders(request, login);
    request.header("Accept", utf8(frame.contentType));
    return request;
}

HttpRequest balanceRequest(const QString& url, const Frame& frame, const LoginTokens& login) {
    HttpRequest request = framed(HttpMethod::Get, url, frame);
    request.header("Accept", utf8(frame.contentType));
    loginHeaders(request, login);
    return request;
}

HttpRequest logoutRequest(const QString& url, const Frame& frame, const LoginTokens& login) {
    // Differs from a balance request in method and in the URL passed in. A header added to
    // balanceRequest therefore reaches logout as well.
    HttpRequest request = balanceRequest(url, frame, login);
    request.method = HttpMethod::Delete;
    return request;
}

// Asks for the price of one selection, win or each-way. No stake is sent; parseBuildBet receives
// it separately to test the free-bet offers.
HttpRequest buildBetRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                            const BetSession& session, const Schema& schema, bool eachWay,
                            const QString& outcomeId) {
    HttpRequest request = framed(HttpMethod::Post, url, frame);
    keepAliveHeaders(request);
    loginHeaders(request, login);
    betSessionHeaders(request, session);
    request.header("Accept", utf8(frame.contentType));
    request.header("Content-Type", utf8(frame.contentType));
    // The legRef finds its leg through the shared documentId "1", so the two must change together.
    // The "bcm" prefix is bound on the root and has to match the one used on the elements below.
    request.body = "<buildBets xmlns=\"" + esc(schema.betNamespace) + "\" xmlns:bcm=\"" +
                   esc(schema.commonNamespace) + "\" ><customerRef id=\"" + esc(session.customerId) +
                   "\"/><channelRef id=\"M\" /><leg documentId=\"1\"><bcm:sportsLeg><bcm:winPlaceRef id=\"" +
                   (eachWay ? "EACH_WAY" : "WIN") + "\"/><bcm:legPart><bcm:outcomeRef id=\"" +
                   esc(outcomeId) +
                   "\"/></bcm:legPart></bcm:sportsLeg></leg><legGroup><legRef documentId=\"1\" /></legGroup>"
                   "</buildBets>";
    return request;
}

QByteArray placeBetBody(const PlaceBody& bet, const QString& customerId, const Schema& schema) {
    // The stake per line is a number formatted here, while the total is text passed through.
    // Neither is worked out from the other, so the caller must supply a matching pair. Both are
    // written twice, in the betslip and in the bet.
    const QByteArray perLine = esc(QString::fromStdString(hoofnote::format::general15(bet.stakePerLine)));
    const QByteArray stake = esc(bet.stake);
    // Betslip, leg and bet each carry documentId "1" and refer to one another by it through
    // betRef, betslipRef and legRef. A changed id on one side would leave a reference with no
    // target.
    QByteArray body = "<placeBets xmlns=\"" + esc(schema.betNamespace) + "\" xmlns:bcm=\"" +
                      esc(schema.commonNamespace) +
                      "\"><betslip isAccountBet=\"Y\" documentId=\"1\" clientUserAgent=\"" +
                      esc(schema.clientAgent) + "\"> <stake stakePerLine=\"" + perLine + "\" amount=\"" +
                      stake + "\"><currencyRef id=\"GBP\"/></stake><customerRef id=\"" + esc(customerId) +
                      "\"/> <slipPlacement IPAddress=\"" + esc(bet.clientAddress.trimmed()) +
                      "\"><channelRef id=\"M\"/> </slipPlacement><betRef documentId=\"1\"/></betslip>"
                      "<leg documentId=\"1\"><bcm:sportsLeg>";
    // The starting price is tested first, so it wins when guaranteed is set too, and no fraction
    // is sent. Otherwise the fraction goes out under "GUARANTEED" or "LP", the two ids for which
    // parsePlaceBet shows a fraction.
    if (bet.startingPrice)
        body += "<bcm:price> <bcm:priceTypeRef id=\"SP\"/> </bcm:price>";
    else if (bet.guaranteed)
        body += "<bcm:price num=\"" + esc(bet.numerator) + "\" den=\"" + esc(bet.denominator) +
                "\"><bcm:priceTypeRef id=\"GUARANTEED\"/> </bcm:price>";
    else
        body += "<bcm:price num=\"" + esc(bet.numerator) + "\" den=\"" + esc(bet.denominator) +
                "\"><bcm:priceTypeRef id=\"LP\"/> </bcm:price>";
    // The explicit QByteArray is needed because C++ cannot add a string literal to the character
    // pointer the conditional gives.
    body += QByteArray("<bcm:winPlaceRef id=\"") + (bet.eachWay ? "EACH_WAY" : "WIN") +
            "\"/> <bcm:legPart><bcm:outcomeRef id=\"" + esc(bet.outcomeId) +
            "\"/></bcm:legPart></bcm:sportsLeg></leg><bet documentId=\"1\"><betslipRef documentId=\"1\"/>"
            "<betTypeRef id=\"" +
            esc(bet.betTypeRef.trimmed()) + "\"/><stake stakePerLine=\"" + perLine + "\"  amount=\"" + stake +
            "\" freebet=\"" + (bet.useOffer ? esc(bet.offerValue) : QByteArray("0.00")) +
            "\"><currencyRef id=\"GBP\"/></stake><lines number=\"" + esc(bet.lines.trimmed()) + "\"/>";
    // Tied to the same flag as the freebet attribute above, so the offer's id and its value go out
    // together. Without an offer the attribute reads "0.00" and this element is left out.
    if (bet.useOffer) body += "<freebet id=\"" + esc(bet.offerId.trimmed()) + "\"/>";
    // Ordering, like the bet type and the line count, is among the values parseBuildBet reads into
    // Pricing for the placement to send again.
    body += "<legRef documentId=\"1\" ordering=\"" + esc(bet.ordering.trimmed()) + "\"/></bet></placeBets>";
    return body;
}

// Takes a finished body, normally from placeBetBody, and sends it byte for byte. The content type
// is fixed here, while Accept still follows the frame.
HttpRequest placeBetRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                            const BetSession& session, const QByteArray& body) {
    HttpRequest request = framed(HttpMethod::Post, url, frame);
    keepAliveHeaders(request);
    request.header("Content-Type", "application/xml");
    request.header("Accept", utf8(frame.contentType));
    loginHeaders(request, login);
    betSessionHeaders(request, session);
    request.body = body;
    return request;
}

HttpRequest historyRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                           const QString& from, const QString& to, const QString& pageToken) {
    // Both dates go into the query as they are, so they must hold no character that needs URL
    // encoding.
    QByteArray query = utf8(url) + "?from-date=" + utf8(from) + "&to-date=" + utf8(to);
    // An empty token asks for the first page. Later pages pass the pageToken of the previous
    // SummaryPage, encoded because a raw "&" or "+" would change the query's meaning.
    if (!pageToken.isEmpty()) query += "&page-token=" + percentEncode(pageToken);
    // The frame gets an empty URL because the finished bytes are assigned on the next line.
    HttpRequest request = framed(HttpMethod::Get, {}, frame);
    request.url = query;
    loginHeaders(request, login);
    request.header("Accept", utf8(frame.contentType));
    return request;
}

HttpRequest historyDetailRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                                 const QString& betId) {
    HttpRequest request = framed(HttpMethod::Get, {}, frame);
    // The id becomes one path segment, so it is encoded. The slash is added here, and the URL is
    // expected without one at its end.
    request.url = utf8(url) + "/" + percentEncode(betId);
    loginHeaders(request, login);
    request.header("Accept", utf8(frame.contentType));
    return request;
}

QByteArray registrationBody(const Registration& registration, const QString& casinoName,
                            const Schema& schema) {
    // The data list is read by position: 0 is the username, 1 the password, 2 the first name, and
    // so on to 12. Reordering it would put values under the wrong elements without an error. A
    // list that is too short gives empty elements, not a read past the end.
    auto entry = [&](int index) {
        return index < registration.data.size() ? escText(registration.data[index]) : QByteArray();
    };
    // Writes the value as it stands, so callers pass it already escaped.
    auto element = [](const char* name, const QByteArray& value) {
        return QByteArray("<") + name + ">" + value + "</" + name + ">";
    };
    QByteArray body = "<setPlayerInfoRequest xmlns=\"" + esc(schema.playerNamespace) + "\">" +
                      element("changeTimestamp", escText(registration.timeStamp)) +
                      element("behaviourType", escText(registration.behaviour)) + "<playerDataMap>" +
                      element("casinoName", escText(casinoName)) + element("username", entry(0)) +
                      element("currency", "GBP") + element("password", entry(1)) +
                      element("firstName", entry(2)) + element("language", "EN") +
                      element("lastName", entry(3)) + element("email", entry(4)) + element("city", entry(5)) +
                      element("sex", entry(6)) + element("birthDate", entry(7)) +
                      element("address", entry(8)) + element("zip", entry(9)) + element("phone", entry(10)) +
                      element("fax", entry(11)) + element("cellPhone", entry(12));
    for (int i = 0; i < registration.customFields.size(); ++i) {
        // Numbering starts at 1 and is padded to two digits: index 0 gives "custom01" and index 9
        // gives "custom10".
        const QByteArray name = "custom" + QByteArray::number(i + 1).rightJustified(2, '0');
        // Custom values are wrapped in literal quotes that are part of the text, unlike the player
        // fields above.
        body += element(name.constData(), "\"" + escText(registration.customFields[i]) + "\"");
    }
    // These three elements go out only along with custom fields; without any, the map ends after
    // cellPhone.
    if (!registration.customFields.isEmpty())
        body += element("frozen", "\"0\"") + element("signupClientPlatform", "\"telebet\"") +
                element("signupClientType", "\"sportsbook\"");
    body += "</playerDataMap></setPlayerInfoRequest>";
    return body;
}

HttpRequest registrationRequest(const QString& baseUrl, const QString& apiKey, const QString& contentType,
                                const QByteArray& body) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    // The path is appended directly, so the base URL must end with a slash. No Frame is taken, so
    // this request carries no message id.
    request.url = utf8(baseUrl) + "v1/customer/add";
    request.header("X-APIKey", utf8(apiKey));
    request.header("Accept-Encoding", "gzip,deflate");
    request.header("Accept", utf8(contentType));
    request.header("Content-Type", utf8(contentType));
    request.header("Connection", "Keep-Alive");
    // The size of a QByteArray counts bytes, not characters, which is what this header requires.
    // It holds only while the body stays as passed in.
    request.header("Content-Length", QByteArray::number(body.size()));
    request.body = body;
    return request;
}

} // namespace hn::bookmaker
