#pragma once
// Every request the app sends to the bookmaker, built byte for byte: URL, headers in the order the
// bookmaker expects, and the XML body with every inserted value escaped.
#include "platform/Http.h"

#include <QString>
#include <QStringList>

namespace hn::bookmaker {

// The values that every framed request carries.
struct Frame {
    QString apiKey;
    QString contentType = QStringLiteral("application/xml");
    int messageId = 0; // the value after the increment
};

// The login triple, sent as the login token headers.
struct LoginTokens {
    QString token, signature, username;
};

// The bet-placement session, sent as the bet session headers; the customer id goes into bet bodies.
struct BetSession {
    QString customerSessionToken, customerSessionSignature, applicationSessionToken, customerId;
};

// Fixed names of the bookmaker's schema and of this client, set by the deployment.
struct Schema {
    QString betNamespace = QStringLiteral("http://schema.zelko.invalid/bet");
    QString commonNamespace = QStringLiteral("http://schema.zelko.invalid/bet-common");
    QString playerNamespace = QStringLiteral("http://platform.zelko.invalid/services/player-management");
    QString clientAgent = QStringLiteral("HOOFNOTE-APP");
};

// Session requests.
HttpRequest loginRequest(const QString& url, const Frame& frame, const QString& user,
                         const QString& password);
HttpRequest termsRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                         const QString& link, const QString& version);
HttpRequest sessionRequest(const QString& url, const Frame& frame, const LoginTokens& login);
HttpRequest balanceRequest(const QString& url, const Frame& frame, const LoginTokens& login);
HttpRequest logoutRequest(const QString& url, const Frame& frame, const LoginTokens& login);

// Pricing a single: win or each way on one outcome. No stake goes with it.
HttpRequest buildBetRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                            const BetSession& session, const Schema& schema, bool eachWay,
                            const QString& outcomeId);

// A single bet as the placeBets body writes it.
struct PlaceBody {
    QString stake; // total of all lines, without "£" ("20.00")
    double stakePerLine = 0;
    QString outcomeId;
    bool eachWay = false;
    bool startingPrice = true;
    QString numerator, denominator; // a fixed price
    bool guaranteed = false;        // best price guaranteed on a fixed price
    QString clientAddress;
    QString betTypeRef = QStringLiteral("SGL");
    QString lines = QStringLiteral("1");
    QString ordering = QStringLiteral("1");
    bool useOffer = false;
    QString offerId, offerValue;
    QString horse; // not sent: the runner's name, as the bet history names the bet
};
QByteArray placeBetBody(const PlaceBody& bet, const QString& customerId, const Schema& schema);
HttpRequest placeBetRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                            const BetSession& session, const QByteArray& body);

// Bet history: summary pages of a date window and the detail of one bet. The dates go in as given
// (their "+" and ":" stay); a page token and a bet id are percent-encoded.
HttpRequest historyRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                           const QString& from, const QString& to, const QString& pageToken = {});
HttpRequest historyDetailRequest(const QString& url, const Frame& frame, const LoginTokens& login,
                                 const QString& betId);

// Registration of a new customer at the account platform; no message id and no session headers.
struct Registration {
    QString timeStamp;
    QString behaviour = QStringLiteral("CreateOrUpdate");
    QStringList data;         // the form's entries; 0 to 12 are sent
    QStringList customFields; // the test bench's extra fields
};
QByteArray registrationBody(const Registration& registration, const QString& casinoName,
                            const Schema& schema);
HttpRequest registrationRequest(const QString& baseUrl, const QString& apiKey, const QString& contentType,
                                const QByteArray& body);

} // namespace hn::bookmaker
