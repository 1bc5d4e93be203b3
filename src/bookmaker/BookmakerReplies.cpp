/*
 * Turns HTTP results and raw reply bodies into plain values the rest of the program can act on. A
 * caller first sorts the result with classify, then hands the body to the parser for that kind of
 * reply. The parsers share no state and read the body afresh on each call, so they can run in any
 * order. Failure comes back as an empty optional, a malformed flag or a Kind, depending on the
 * reply. Element lookups are chained without a test at each step, which relies on a lookup in an
 * empty node giving an empty node again.
 */
#include "bookmaker/BookmakerReplies.h"

#include "platform/QtHttpClient.h"
#include "platform/format/Format.h"
#include "platform/json/Json.h"
#include "platform/xml/Xml.h"

#include <QHostAddress>
#include <QUrl>
#include <cmath>

namespace hn::bookmaker {
namespace {

// A missing element and an element without text both come out as an empty string. Callers that
// must tell them apart test the node itself first.
QString text(const xml::Node& node) {
    return node ? node.qtext() : QString();
}

// Absent node and absent attribute both collapse to an empty string. Where presence matters, as
// with "potential" or "subErrorCode", the code calls qattribute directly instead.
QString attr(const xml::Node& node, std::string_view name) {
    return node ? node.qattribute(name).value_or(QString()) : QString();
}

// Text that does not parse gives nothing, and the caller picks the meaning: 0 for a stake limit,
// an offer passed over, or a stake that matches no bet.
std::optional<double> number(const QString& value) {
    return hoofnote::format::parseDouble(value.toStdString());
}

// Shared by the build and place parsers, which both look here before anything else in the
// document. An empty list means the reply reported no error.
std::vector<BetError> betErrors(const xml::Node& document) {
    std::vector<BetError> errors;
    for (const xml::Node& node : document.findAll("betError")) {
        BetError error;
        // Kept optional, so an error without a code stays distinct from one whose code is empty.
        error.subErrorCode = node.qattribute("subErrorCode");
        error.errorDesc = text(node.findFirst("errorDesc"));
        const xml::Node price = node.findFirst("price");
        error.priceNum = attr(price, "num");
        error.priceDen = attr(price, "den");
        errors.push_back(error);
    }
    return errors;
}

} // namespace

Outcome classify(const HttpResult& result, bool emptyBodyIsError) {
    // The state comes first because a response is worth reading only once the request is done.
    if (result.state != RequestState::Done) return Outcome::TransportFailure;
    // Of the status codes only 500 counts as an error here. A 404 with a body, for example, goes
    // on as a Reply and its parser has to judge it.
    if (!result.response || result.response->status == 500) return Outcome::ErrorReply;
    // The line above has already returned for a missing response, so the dereference is valid
    // here.
    if (emptyBodyIsError && result.response->body.isEmpty()) return Outcome::ErrorReply;
    return Outcome::Reply;
}

QString connectionHeading(const HttpResult& result) {
    switch (result.state) {
    case RequestState::ConnectionTimedOut:
        return QStringLiteral("Connection Timed Out");
    case RequestState::Processing:
        return QStringLiteral("Processing");
    case RequestState::TimedOut:
        return QStringLiteral("TimedOut");
    // Both states fall through to the heading below. With no default label, a compiler that checks
    // switches over enums can point out a state that has no case.
    case RequestState::Error:
    case RequestState::Done:
        break;
    }
    return QStringLiteral("Error");
}

bool isAllowedUrl(const QByteArray& url) {
    const QUrl parsed = QUrl::fromEncoded(url);
    if (parsed.scheme() == QLatin1String("https")) return true;
    // Plain http passes for a loopback host only. Any other scheme is refused, including the empty
    // one of a relative URL.
    return parsed.scheme() == QLatin1String("http") && QtHttpClient::isLoopback(url);
}

bool sessionExpired(const QDateTime& loginTime, const QDateTime& now) {
    // An invalid login time, as before the first login, counts as expired. The limit is 540000 ms:
    // exactly that much is still a live session, 540001 ms is not.
    return !loginTime.isValid() || loginTime.msecsTo(now) > 9 * 60 * 1000;
}

std::optional<LoginReply> parseLogin(const QByteArray& body, bool rootOnly) {
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) return std::nullopt;
    xml::Node result = parsed.root();
    // The root is tried first in both modes. Under rootOnly a different root becomes an empty
    // node, which the next test turns into no result.
    if (result.name() != "loginresult")
        result = rootOnly ? xml::Node() : parsed.document.findFirst("loginresult");
    // Only the presence of the token element is required. A missing signature or username is
    // passed on as an empty string.
    if (!result || !result.child("token")) return std::nullopt;
    LoginReply reply;
    reply.tokens = {text(result.child("token")), text(result.child("tokenSignature")),
                    text(result.child("validatedUsername"))};
    // Terms are demanded only by the exact text "false" in "accept". With any other text, or none,
    // the flag stays off and link and version stay empty. The tokens are returned either way, and
    // termsRequest needs them to send the acceptance.
    if (const xml::Node terms = result.child("termsAndConditions");
        terms && text(terms.child("accept")) == QLatin1String("false")) {
        reply.termsDemanded = true;
        reply.termsLink = attr(terms.child("link"), "href");
        reply.termsVersion = text(terms.child("version"));
    }
    return reply;
}

bool isWebLink(const QString& link) {
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

std::optional<BetSession> parseSession(const QByteArray& body) {
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) return std::nullopt;
    const std::vector<xml::Node> results = parsed.document.findAll("SessionResult");
    if (results.empty()) return std::nullopt;
    const xml::Node& last = results.back();
    // Missing children become empty strings, so a SessionResult without tokens still yields a
    // session. A caller that needs the tokens has to look at them.
    return BetSession{text(last.child("customerSessionToken")),
                      text(last.child("customerSessionTokenSignature")),
                      text(last.child("applicationSessionToken")), text(last.child("customerId"))};
}

std::optional<Balance> parseBalance(const QByteArray& body, bool lastWins) {
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) return std::nullopt;
    const std::vector<xml::Node> balances = parsed.document.select("balances/balance");
    if (balances.empty()) return std::nullopt;
    // With a single balance both choices give the same element. The reference points into the
    // vector, which must therefore outlive it.
    const xml::Node& chosen = lastWins ? balances.back() : balances.front();
    return Balance{text(chosen.child("amount")), text(chosen.child("currencyCode"))};
}

// Ends in one of three ways: errors filled, malformed set, or pricing set. Pricing is assigned
// after the loop, so no half-read bet gets out.
BuildReply parseBuildBet(const QByteArray& body, double stake) {
    BuildReply reply;
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) {
        reply.malformed = true;
        return reply;
    }
    const xml::Node document = parsed.document;
    reply.errors = betErrors(document);
    // Returns before the structure is checked, so an error reply without leg or bet is not
    // reported as malformed.
    if (!reply.errors.empty()) return reply;
    const std::vector<xml::Node> bets = document.findAll("bet");
    // The names must match the reply's "ns2:" prefix literally. The requests write the same
    // elements with "bcm:", so names cannot be copied from one side to the other.
    const xml::Node sportsLeg = document.findFirst("leg").findFirst("ns2:sportsLeg");
    const xml::Node winPlace = sportsLeg.findFirst("ns2:winPlaceRef");
    const xml::Node outcome = sportsLeg.findFirst("ns2:legPart").findFirst("ns2:outcomeRef");
    if (bets.empty() || !winPlace || !outcome) {
        reply.malformed = true;
        return reply;
    }
    Pricing pricing;
    // Any id other than "WIN" makes estimatedReturn treat the bet as each-way.
    pricing.win = attr(winPlace, "id") == QLatin1String("WIN");
    pricing.outcomeRef = attr(outcome, "id");
    // Each bet in turn overwrites the description; a single has one.
    for (const xml::Node& bet : bets) {
        const xml::Node type = bet.findFirst("betTypeRef");
        const xml::Node stakeNode = bet.findFirst("stake");
        const xml::Node lines = bet.findFirst("lines");
        // One incomplete bet discards the whole reply, including the bets already read.
        if (!type || !stakeNode || !lines) {
            reply.malformed = true;
            return reply;
        }
        pricing.betTypeRef = attr(type, "id");
        // The default covers a missing attribute only; one that is present but empty stays empty.
        pricing.ordering = type.qattribute("ordering").value_or(QStringLiteral("1"));
        // A limit that is missing or unreadable becomes 0 and can no longer be told from a real 0.
        pricing.minAllowed = number(attr(stakeNode, "minAllowed")).value_or(0);
        pricing.maxAllowed = number(attr(stakeNode, "maxAllowed")).value_or(0);
        pricing.lines = attr(lines, "number");
        const std::vector<xml::Node> payouts = bet.findAll("payout");
        // The first payout belongs to the win part, the second to the place part. The reset drops
        // a place value left by an earlier bet that had two payouts.
        if (!payouts.empty() && payouts[0].qattribute("potential")) {
            pricing.potential = number(*payouts[0].qattribute("potential"));
            pricing.placePotential.reset();
            if (payouts.size() > 1 && payouts[1].qattribute("potential"))
                pricing.placePotential = number(*payouts[1].qattribute("potential"));
        }
        // Keeps an offer found for an earlier bet from carrying over to this one.
        pricing.offer.reset();
        for (const xml::Node& freebet : bet.findAll("freebet")) {
            FreeBetOffer offer{attr(freebet, "id"), text(freebet.findFirst("ns2:value")), {}};
            const std::optional<double> value = number(offer.value);
            // The first offer in document order that fits is taken, not the largest. With a stake
            // of 5 and offers of 10, 5 and 2, the 10 is skipped, and the 5 is taken because 5 < 5
            // is false.
            if (!value || stake < *value) continue; // the stake must cover the offer
            offer.expiry = text(freebet.findFirst("ns2:expiry"));
            pricing.offer = offer;
            break;
        }
    }
    reply.pricing = pricing;
    return reply;
}

std::optional<double> estimatedReturn(const Pricing& pricing, double stake) {
    if (!pricing.potential) return std::nullopt;
    if (pricing.win) return stake * *pricing.potential;
    // Half the total stake goes on each part. A stake of 10 with potentials 3.5 and 1.5 returns 5
    // * 3.5 + 5 * 1.5 = 25; as a win bet it returns 10 * 3.5 = 35. A missing place potential adds
    // nothing.
    const double unit = stake * 0.5;
    return unit * *pricing.potential + (pricing.placePotential ? unit * *pricing.placePotential : 0.0);
}

// The kind starts as Malformed, so each early return that sets no kind reports an unreadable
// reply.
PlaceReply parsePlaceBet(const QByteArray& body) {
    PlaceReply reply;
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) return reply;
    const xml::Node document = parsed.document;
    reply.errors = betErrors(document);
    const xml::Node bet = document.findFirst("bet");
    if (!reply.errors.empty()) {
        // The first error alone decides the kind; the full list stays in errors in both cases.
        if (reply.errors.front().subErrorCode == QStringLiteral("STAKE_TOO_LOW")) {
            reply.kind = PlaceReply::Kind::StakeTooLow;
            // The bet may be absent in an error reply, in which case the minimum is an empty
            // string.
            reply.minAllowed = attr(bet.findFirst("stake"), "minAllowed");
        } else {
            reply.kind = PlaceReply::Kind::Errors;
        }
        return reply;
    }
    if (!bet) {
        reply.kind = PlaceReply::Kind::NoBet;
        return reply;
    }
    // A bet element alone does not mean success, so the cash-out reason is tested before the bet
    // is read. Without a reason the text is empty and the test fails.
    if (text(bet.findFirst("cashoutValue").findFirst("reason")).contains(QLatin1String("BET_NOT_ACTIVE"))) {
        reply.kind = PlaceReply::Kind::Rejected;
        return reply;
    }
    const xml::Node stake = bet.findFirst("stake");
    const xml::Node sportsLeg = bet.findFirst("leg").findFirst("ns2:sportsLeg");
    const xml::Node price = sportsLeg.findFirst("ns2:price");
    const xml::Node priceType = price.findFirst("ns2:priceTypeRef");
    const xml::Node winPlace = sportsLeg.findFirst("ns2:winPlaceRef");
    // Reported as Malformed and not as Rejected, because a reply lacking these elements does not
    // say that the bet was refused.
    if (!stake || !priceType || !winPlace) return reply;
    PlacedBet& placed = reply.bet;
    placed.receipt = attr(bet, "receipt");
    placed.timeStamp = attr(bet, "timeStamp");
    placed.id = attr(bet, "id");
    if (const xml::Node freebet = bet.findFirst("freebet")) placed.freebetId = attr(freebet, "id");
    placed.stake = attr(stake, "amount");
    // Without a potential the payout keeps its default of "0.00".
    if (const xml::Node payout = bet.findFirst("payout"); payout && payout.qattribute("potential"))
        placed.payoutPotential = *payout.qattribute("potential");
    // "LP" and "GUARANTEED" are ids that placeBetBody writes for a fixed price. There num 5 and
    // den 2 give "5/2"; any other id reads as "SP".
    const QString type = attr(priceType, "id").trimmed();
    placed.price = type == QLatin1String("LP") || type == QLatin1String("GUARANTEED")
                       ? attr(price, "num") + QLatin1Char('/') + attr(price, "den")
                       : QStringLiteral("SP");
    placed.winPlaceRef = attr(winPlace, "id");
    reply.kind = PlaceReply::Kind::Placed;
    return reply;
}

std::optional<QString> parseEcho(const QByteArray& body) {
    const QString reply = QString::fromUtf8(body);
    // Only the first colon is a separator, so the colons inside an IPv6 address survive.
    const int colon = reply.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    QString address = reply.mid(colon + 1);
    // Without a '<' indexOf gives -1, and left(-1) returns the whole string, so a plain text reply
    // works too.
    address = address.left(address.indexOf(QLatin1Char('<'))).trimmed();
    QHostAddress parsed;
    // QHostAddress serves only as a check; the text is returned as it was received.
    if (!parsed.setAddress(address)) return std::nullopt;
    return address;
}

SummaryPage parseSummaryPage(const QByteArray& body) {
    SummaryPage page;
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) {
        page.malformed = true;
        return page;
    }
    // Summaries without an id are skipped. A well-formed reply with no summaries gives an empty
    // page that is not malformed.
    for (const xml::Node& summary : parsed.document.select("response/betSummary"))
        if (const auto id = summary.qattribute("id")) page.ids << *id;
    page.pageToken = attr(parsed.document.selectFirst("response/paging"), "token");
    return page;
}

bool isHorseRacingDetail(const QByteArray& body) {
    const xml::Parsed parsed = xml::parse(body);
    return parsed.ok() && attr(parsed.document.selectFirst("response/bet/leg/part/outcome/eventCategory"),
                               "name") == QLatin1String("Horse Racing");
}

std::optional<HistoryBet> parseHistoryBet(const QByteArray& detail) {
    const xml::Parsed parsed = xml::parse(detail);
    if (!parsed.ok()) return std::nullopt;
    const xml::Node bet = parsed.document.selectFirst("response/bet");
    if (!bet) return std::nullopt;
    const xml::Node outcome = bet.selectFirst("leg/part/outcome");
    const xml::Node price = bet.selectFirst("leg/part/price");
    // The values must follow the field order of HistoryBet. All the fields are QString, so a
    // swapped pair would still compile.
    return HistoryBet{
        attr(bet, "receipt"),    attr(bet, "date"),       attr(bet.child("betType"), "name"),
        attr(outcome, "id"),     attr(outcome, "name"),   attr(bet.selectFirst("leg/legType"), "code"),
        attr(price, "priceNum"), attr(price, "priceDen"), text(bet.child("stake"))};
}

bool isPlacedBet(const HistoryBet& bet, const PlaceBody& body, const QString& since) {
    // PlaceBody describes a single leg, so no other type of bet can be the placement.
    if (bet.betType != QLatin1String("Single")) return false;
    // The runner: by the outcome's id where the history gives one, else by its name.
    const bool selection = bet.outcomeId.isEmpty() ? !body.horse.trimmed().isEmpty() &&
                                                         bet.horse.trimmed() == body.horse.trimmed()
                                                   : bet.outcomeId.trimmed() == body.outcomeId.trimmed();
    // Stakes are compared as numbers within half a penny, so "2" equals "2.00" but not "2.01". If
    // either fails to parse, the bet does not match.
    const std::optional<double> stake = number(bet.stake.trimmed());
    const std::optional<double> wanted = number(body.stake.trimmed());
    const bool sameStake = stake && wanted && std::fabs(*stake - *wanted) < 0.005;
    const bool sameKind = bet.legType.trimmed() == QLatin1String(body.eachWay ? "E" : "W");
    // A bet at SP has no fraction in the history; one at a price has the price it was taken at.
    const bool fraction = hoofnote::format::parseInt(bet.priceNum.trimmed().toStdString()).has_value();
    // Fractions are compared as text and not by value: 10/4 does not match 5/2. An SP placement
    // matches only a history price without a whole-number numerator.
    const bool samePrice = body.startingPrice
                               ? !fraction
                               : fraction && bet.priceNum.trimmed() == body.numerator.trimmed() &&
                                     bet.priceDen.trimmed() == body.denominator.trimmed();
    // Placed at the placement or later: an older bet with the same terms is another bet.
    QString date = bet.date.trimmed().left(19);
    date.replace(QLatin1Char('T'), QLatin1Char(' '));
    // In the zero-padded form "yyyy-MM-dd HH:mm:ss" text order is time order, so a string
    // comparison is enough. The length test drops shorter dates, for which that would not hold. A
    // bet at exactly `since` counts.
    const bool recent = date.size() == 19 && date >= since;
    return selection && sameStake && sameKind && samePrice && recent;
}

std::optional<QDateTime> parseServerTime(const QByteArray& messagesFeed) {
    const json::Parsed parsed = json::parse(messagesFeed);
    const std::optional<QString> stamp = parsed.value["currentTimestamp"].qstring();
    if (!stamp) return std::nullopt;
    const std::string text = stamp->trimmed().toStdString();
    // Patterns are tried in order and the first that parses wins. Seconds are accepted but not
    // carried into the result, so the time is good to the minute; it is taken as UTC.
    for (const char* pattern : {"d MMM yyyy HH:mm", "d MMM yyyy HH:mm:ss", "d M yyyy HH:mm"})
        if (const auto t = hoofnote::format::parseDateTime(text, pattern))
            return QDateTime(QDate(t->year, t->month, t->day), QTime(t->hour, t->minute), Qt::UTC);
    return std::nullopt;
}

RegistrationReply parseRegistration(const QByteArray& body) {
    RegistrationReply reply;
    const xml::Parsed parsed = xml::parse(body);
    if (!parsed.ok()) return reply;
    // A taken username is recognised by the root element alone, so the kind is Taken even when no
    // suggestions come with it.
    if (parsed.root().name() == "checkUsernameAvailabilityResponse") {
        reply.kind = RegistrationReply::Kind::Taken;
        for (const xml::Node& suggestion : parsed.root().findAll("suggestions"))
            reply.suggestions << suggestion.qtext();
        return reply;
    }
    // Searched through the whole document, with the prefix matched literally. An unreadable body
    // has already returned as Unknown, the same kind as a reply without this element.
    reply.kind = parsed.document.findFirst("ns12:setPlayerInfoResponse") ? RegistrationReply::Kind::Accepted
                                                                         : RegistrationReply::Kind::Unknown;
    return reply;
}

} // namespace hn::bookmaker
