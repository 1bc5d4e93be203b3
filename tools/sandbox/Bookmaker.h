#pragma once
// The bookmaker: accounts, sessions, wallet and ledger, answering the XML web interface strictly.

#include "World.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

struct HttpRequest {
    std::string method, path, body;
    std::multimap<std::string, std::string> headers; // names as sent
    std::string header(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/xml";
};

struct Account {
    std::string username, password, customerId, kind; // kind: normal, terms, freebet, low, suspended
    double balance = 0;
    double freeBet = 0;
    bool termsDue = false;
    bool suspended = false;
    std::string email, firstName, lastName;
};

struct LedgerEntry {
    std::string time, username, kind; // kind: deposit, stake, return, refund
    double amount = 0, balanceAfter = 0;
    std::string reference;
};

struct PlacedBet {
    std::string betId, receipt, username, placedAt, betType; // betType: SGL, DBL, ...
    std::string sport = "Horse Racing";
    int bmRaceId = 0, outcomeId = 0;
    std::string horse, event, price, priceType; // priceType: LP, SP, GUARANTEED
    double stakePerLine = 0, totalStake = 0;
    int lines = 1;
    bool eachWay = false;
    std::string fixedStatus; // a settled status for bets that are not on the world's races
    double fixedReturn = 0;
};

class Bookmaker {
  public:
    static constexpr const char* kApiKey = "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK";

    explicit Bookmaker(const World& world);

    // Every bookmaker request under the bookmaker root, with the path after it ("v1/sessions").
    HttpReply handle(const HttpRequest& req, const std::string& subPath, WorldSeconds now);
    // The deposit page's form posts here.
    bool deposit(const std::string& username, double amount, WorldSeconds now);
    // Ends the bet-placement session of each of the user's sign-ins, as the platform's session timer
    // does: their builds and placements are refused as a session that is no longer valid until a new
    // bet session is asked for, while the sign-in itself goes on. The number of sign-ins it ended.
    int endBetSessions(const std::string& username);

    std::string ledgerJson(WorldSeconds now) const;
    std::string accountsJson() const;

  private:
    struct Session {
        std::string token, signature, username;
        std::string customerToken, customerSignature, appToken;
        WorldSeconds lastUse = 0;
        bool termsPending = false;
    };

    HttpReply login(const HttpRequest& req, WorldSeconds now);
    HttpReply acceptTerms(const HttpRequest& req, WorldSeconds now);
    HttpReply logout(const HttpRequest& req, WorldSeconds now);
    HttpReply betSession(const HttpRequest& req, WorldSeconds now);
    HttpReply balance(const HttpRequest& req, WorldSeconds now);
    HttpReply buildBets(const HttpRequest& req, WorldSeconds now);
    HttpReply placeBets(const HttpRequest& req, WorldSeconds now);
    HttpReply history(const HttpRequest& req, const std::string& subPath, WorldSeconds now);
    HttpReply registerCustomer(const HttpRequest& req, WorldSeconds now);

    // nullptr and an error reply when the login token headers do not name a live session.
    Session* sessionFor(const HttpRequest& req, WorldSeconds now, HttpReply& error,
                        bool needBetSession = false);
    Account* account(const std::string& username);
    std::optional<HttpReply> refusal(const Account* a, const Race* race, const Runner* h, bool ew,
                                     WorldSeconds now) const;
    double settledReturn(const PlacedBet& b, std::string& status, WorldSeconds now) const;
    void settle(WorldSeconds now);

    const World& m_world;
    mutable std::recursive_mutex m_mutex;
    std::vector<Account> m_accounts;
    std::map<std::string, Session> m_sessions; // by token
    std::vector<LedgerEntry> m_ledger;
    std::vector<PlacedBet> m_bets;
    std::map<std::string, bool> m_settled; // bet id -> settled into the ledger
    int m_next = 1000;
    // Bets are numbered apart from sessions, so that a session asked for again does not renumber
    // the bets that follow it.
    int m_nextBet = 1000;
};

HttpReply errorReply(int status, const std::string& code, const std::string& message);
std::string xmlEscape(const std::string& s);

} // namespace sandbox
