/*
 * Plays a bookmaker's XML service in memory: sign-in, wallet, bet building and placing, bet
 * history and registration. A request enters through handle, which locks, settles finished bets,
 * checks headers and body, and passes it to one handler. Handlers find their login through
 * sessionFor; building and placing also need the tokens that betSession gives out, so the order is
 * login, terms if due, bet session, build, place. Accounts, sessions, bets and the ledger are
 * shared state under m_mutex, and prices and results come from the World at the caller's time.
 */
#include "Bookmaker.h"

#include "Feeds.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace sandbox {

using json = nlohmann::ordered_json;

namespace {

constexpr WorldSeconds kSessionLife = 20 * 60; // idle time after which the bookmaker forgets a session
constexpr const char* kBetNs = "http://schema.zelko.invalid/bet";
constexpr const char* kCommonNs = "http://schema.zelko.invalid/bet-common";

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 are where char is signed.
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string money(double v) {
    char buf[32];
    // Amounts leave with exactly two decimals, so 1.5 is written "1.50". Balances themselves stay
    // doubles and are not rounded here.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A place line's decimal odds: the win odds' profit cut by the market's each-way fraction.
double placeOdds(const Race& race, double winDecimal) {
    // With win odds of 8.0 and a fraction worth 0.2, this is 1 + 7 × 0.2 = 2.4. The stake part,
    // the leading 1, is not cut.
    return 1 + (winDecimal - 1) * (World::decimalOdds(race.eachWayFactor) - 1);
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    // For blank text both searches return npos, and substr would throw on that start, so it is
    // answered first.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Accepts a text only when the whole of it is one finite number. "5x" fails because stod stops
// early, "" and "1e999" because it throws, and "inf" at isfinite. After a false result, out may
// already have been written, so callers must not use it.
bool parseNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

std::string xmlReply(const std::string& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + inner;
}

// Builds a refusal that travels in the body: the status stays at HttpReply's default, so a client
// has to look for betError. An empty code leaves the subErrorCode attribute out. The description
// is escaped, but code and extra are inserted as they are, so extra must be ready XML.
HttpReply betError(const std::string& code, const std::string& desc, const std::string& extra = "") {
    HttpReply r;
    r.body = xmlReply(std::string("<response xmlns:ns2=\"") + kCommonNs + "\"><betError" +
                      (code.empty() ? "" : " subErrorCode=\"" + code + "\"") + "><errorDesc>" +
                      xmlEscape(desc) + "</errorDesc>" + extra + "</betError></response>");
    return r;
}

// Building and placing answer with this in place of sessionFor's 401, so a lost session reaches
// the client there as a bet error without a code.
HttpReply sessionInvalid() {
    return betError("", "Platform Error: Session Invalid");
}

std::string isoStamp(WorldSeconds t) {
    return Clock::formatIso(t) + "+00:00";
}
std::string spacedStamp(WorldSeconds t) {
    std::string s = Clock::formatIso(t);
    // Replaces the "T" between date and time, so "2026-12-28T14:47:00" becomes "2026-12-28
    // 14:47:00". history relies on the first ten characters being the date.
    s[10] = ' ';
    return s;
}

// Finds the first element with this local name (prefix ignored) anywhere below a node.
pugi::xml_node find(pugi::xml_node from, const char* local) {
    // The search goes depth first and does not test the starting node itself. Starting from an
    // empty node gives an empty node, so callers can chain lookups and check only the results.
    return from.find_node([local](pugi::xml_node n) {
        const char* name = n.name();
        const char* colon = std::strchr(name, ':');
        return std::strcmp(colon ? colon + 1 : name, local) == 0;
    });
}

} // namespace

std::string HttpRequest::header(const std::string& name) const {
    // Header names match in any case, as HTTP wants, and the first match wins. A missing header
    // and an empty one both give "", which checks on the result must allow for.
    for (const auto& [k, v] : headers)
        if (lower(k) == lower(name)) return v;
    return {};
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    // Going through the input one character at a time keeps the "&" of an entity just written from
    // being escaped again. The apostrophe stays as it is, because the attributes built in this
    // code use double quotes.
    for (char ch : s) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// Unlike betError, this sets the HTTP status as well. It serves faults of the request or the
// login, while refusals of a bet by the market go through betError.
HttpReply errorReply(int status, const std::string& code, const std::string& message) {
    HttpReply r;
    r.status = status;
    r.body = xmlReply("<error><code>" + xmlEscape(code) + "</code><message>" + xmlEscape(message) +
                      "</message></error>");
    return r;
}

// Fills the accounts, their opening ledger entries and one account's past bets. The kind text
// switches on the special cases: terms to accept, a suspended account or a free bet of 5.
Bookmaker::Bookmaker(const World& world) : m_world(world) {
    auto add = [&](const char* user, const char* pass, const char* kind, double balance) {
        Account a;
        a.username = user;
        a.password = pass;
        a.kind = kind;
        a.balance = balance;
        // The id is worked out before the account is added, so the first gets 880000, the second
        // 880037 and the third 880074. registerCustomer goes on with the same formula, and since
        // accounts are not removed the ids stay unique.
        a.customerId = std::to_string(880000 + m_accounts.size() * 37);
        a.termsDue = a.kind == "terms";
        a.suspended = a.kind == "suspended";
        a.freeBet = a.kind == "freebet" ? 5.0 : 0.0;
        m_accounts.push_back(a);
    };
    add("punter", "Gallop&Go1", "normal", 250.00);
    add("newterms", "Gallop&Go1", "terms", 120.00);
    add("freebie", "Gallop&Go1", "freebet", 40.00);
    add("skint", "Gallop&Go1", "low", 1.50);
    add("barred", "Gallop&Go1", "suspended", 75.00);
    // Each opening balance also gets a ledger entry, dated three days before the world starts, so
    // that a user's entries add up from the first one.
    for (const Account& a : m_accounts)
        m_ledger.push_back({spacedStamp(world.start() - 86400 * 3), a.username, "deposit", a.balance,
                            a.balance, "opening balance"});

    // Settled history for the normal account: two pages' worth, of every kind.
    auto past = [&](int daysAgo, const char* type, const char* sport, const char* horse, const char* event,
                    const char* price, double stake, const char* status, double winnings, int lines,
                    bool ew) {
        PlacedBet b;
        // The running numbers here start at 7100000, while placeBets numbers from 7200000, which
        // keeps old and new bet ids apart.
        b.betId = std::to_string(7100000 + m_bets.size());
        b.receipt =
            "O/" + std::to_string(2210000 + m_bets.size()) + "/000" + std::to_string(m_bets.size() % 10);
        b.username = "punter";
        // Each bet is set a further one to five hours back, depending on how many exist already.
        // The third one made, with daysAgo 1, is placed one day and three hours before the start.
        b.placedAt =
            spacedStamp(world.start() - daysAgo * 86400 - 3600 * (1 + static_cast<int>(m_bets.size() % 5)));
        b.betType = type;
        b.sport = sport;
        b.horse = horse;
        b.event = event;
        b.price = price;
        b.priceType = "LP";
        // The given stake is the total. An each-way stake of 4 on two lines is stored as 2 per
        // line.
        b.stakePerLine = stake / lines;
        b.totalStake = stake;
        b.lines = lines;
        b.eachWay = ew;
        // A fixed status takes the bet out of settlement: settle skips it and settledReturn hands
        // back these two values. The history therefore never changes a balance, and no ledger
        // entries are made for it.
        b.fixedStatus = status;
        b.fixedReturn = winnings;
        m_bets.push_back(b);
    };
    // This one stays pending for the whole run, since a fixed status is not worked out again.
    past(0, "SGL", "Horse Racing", "Vantor Pike", "17:40 Quillmere", "7/1", 5, "pending", 0, 1, false);
    // Winnings of a single include the stake: 10 at 5/2 is 10 × 3.5 = 35.00. The code does not
    // check these figures, so a changed stake or price needs its return worked out again.
    past(1, "SGL", "Horse Racing", "Corvane Lantern", "14:10 Quillmere", "5/2", 10, "won", 35.00, 1, false);
    past(1, "SGL", "Horse Racing", "Tessaly Ember", "15:20 Harrowby Downs", "9/1", 5, "lost", 0, 1, false);
    past(2, "SGL", "Football", "Ashcombe Rovers", "Ashcombe Rovers v Kelby Town", "6/4", 10, "won", 25.00, 1,
         false);
    past(2, "SGL", "Horse Racing", "Halvard Quarry", "13:45 Fenwick Vale", "4/1", 4, "void", 4.00, 2, true);
    past(3, "DBL", "Horse Racing", "Jubilo Spark", "16:05 Caddow Park", "3/1", 2, "won", 24.00, 1, false);
    past(3, "SGL", "Horse Racing", "Marisol Tide", "14:30 Brindlecombe", "11/2", 6, "lost", 0, 2, true);
    past(4, "TBL", "Horse Racing", "Quenby Comet", "15:55 Orrin Bridge", "7/2", 1, "lost", 0, 1, false);
    past(4, "SGL", "Tennis", "P. Ostrander", "Ostrander v Velquist", "8/11", 11, "won", 19.00, 1, false);
    past(5, "SGL", "Horse Racing", "Ardenne Willow", "13:15 Wexholm", "12/1", 2, "won", 26.00, 1, false);
    past(6, "SGL", "Horse Racing", "Sorrel Crown", "17:00 Tessington Sands", "2/1", 20, "lost", 0, 1, false);
    past(6, "SGL", "Horse Racing", "Calloway Brook", "16:40 Ludbury Common", "10/3", 5, "won", 21.67, 1,
         false);
    past(7, "SGL", "Horse Racing", "Dunmarra Gale", "14:50 Marlstone Heath", "6/1", 3, "lost", 0, 1, false);
}

// Finds an account by name in any case, or null. The pointer leads into m_accounts, so use it only
// under the lock and not after another account has been added.
Account* Bookmaker::account(const std::string& username) {
    for (Account& a : m_accounts)
        if (lower(a.username) == lower(username)) return &a;
    return nullptr;
}

HttpReply Bookmaker::handle(const HttpRequest& req, const std::string& sub, WorldSeconds now) {
    std::lock_guard lock(m_mutex);
    // Bets are settled before anything else, so that balance, funds checks and history already see
    // the returns of races finished by now. This happens even when the request is then turned
    // away.
    settle(now);
    if (req.header("X-APIKey") != kApiKey)
        return errorReply(401, "INVALID_API_KEY", "The application key is missing or wrong");
    // The platform's registration call is the one route that needs no message id; rfind with
    // position 0 tests for the prefix only.
    bool isPlatform = sub.rfind("platform/", 0) == 0;
    if (!isPlatform) {
        std::string id = req.header("X-Message-ID");
        if (id.empty() || !std::all_of(id.begin(), id.end(),
                                       [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
            return errorReply(400, "INVALID_MESSAGE_ID", "X-Message-ID must be a decimal number");
    }
    if (!req.body.empty() || req.method == "POST" || req.method == "PUT") {
        // Searching within the header lets a suffix such as "; charset=utf-8" pass. A POST or PUT
        // without a body gets this far too and then fails as malformed, since an empty text has no
        // root element.
        if (lower(req.header("Content-Type")).find("application/xml") == std::string::npos)
            return errorReply(415, "UNSUPPORTED_MEDIA_TYPE", "Content-Type must be application/xml");
        // This parse only checks the body. The handlers parse it again for themselves and can skip
        // the result of load_string because of this check.
        pugi::xml_document doc;
        if (!doc.load_string(req.body.c_str()))
            return errorReply(400, "MALFORMED_BODY", "The body is not well-formed XML");
    }
    if (sub == "v1/sessions") {
        if (req.method == "POST") return login(req, now);
        if (req.method == "PUT") return acceptTerms(req, now);
        if (req.method == "DELETE") return logout(req, now);
    } else if (sub == "betplacement/session" && req.method == "GET") {
        return betSession(req, now);
    } else if (sub == "v1/wallet/balance" && req.method == "GET") {
        return balance(req, now);
    } else if (sub == "betplacement/buildBets" && req.method == "POST") {
        return buildBets(req, now);
    } else if (sub == "betplacement/placeBets" && req.method == "POST") {
        return placeBets(req, now);
    } else if (sub.rfind("v1/bets", 0) == 0 && req.method == "GET") {
        return history(req, sub, now);
    } else if (sub == "platform/v1/customer/add" && req.method == "POST") {
        return registerCustomer(req, now);
    }
    // A known path with the wrong method also ends here, as a 404.
    return errorReply(404, "NOT_FOUND", "No such bookmaker resource: " + req.method + " " + sub);
}

// Finds the login session that the headers name, or returns null with the refusal in error. With
// needBet the three bet session headers must match too. The pointer leads into m_sessions and is
// dead once that session is erased.
Bookmaker::Session* Bookmaker::sessionFor(const HttpRequest& req, WorldSeconds now, HttpReply& error,
                                          bool needBet) {
    auto it = m_sessions.find(req.header("X-Token"));
    // The token and signature must match exactly, while the user name may differ in case, as it
    // may at sign-in.
    if (it == m_sessions.end() || it->second.signature != req.header("X-Token-Signature") ||
        lower(it->second.username) != lower(req.header("X-Username"))) {
        error = errorReply(401, "INVALID_TOKEN", "The login token headers do not name a session");
        return nullptr;
    }
    Session& s = it->second;
    // A session idle for exactly 1200 seconds still counts; at 1201 it is erased. The next request
    // with the same token then gets INVALID_TOKEN instead of SESSION_EXPIRED.
    if (now - s.lastUse > kSessionLife) {
        m_sessions.erase(it);
        error = errorReply(401, "SESSION_EXPIRED", "The session has expired");
        return nullptr;
    }
    // The test for an empty stored token matters: without it, a request that sends none of these
    // headers would match a session that has no bet session yet, since both sides would be "".
    if (needBet && (s.customerToken.empty() || s.customerToken != req.header("X-CustomerSessionToken") ||
                    s.customerSignature != req.header("X-CustomerSessionToken-Signature") ||
                    s.appToken != req.header("X-ApplicationSessionToken"))) {
        error = errorReply(401, "INVALID_BET_SESSION", "The bet session headers do not match the session");
        return nullptr;
    }
    // Only a request that passed every check renews the idle time, so wrong bet headers do not
    // keep a login alive.
    s.lastUse = now;
    return &s;
}

HttpReply Bookmaker::login(const HttpRequest& req, WorldSeconds now) {
    pugi::xml_document doc;
    doc.load_string(req.body.c_str());
    pugi::xml_node root = doc.child("login");
    if (!root || !root.child("username") || !root.child("password"))
        return errorReply(400, "MALFORMED_BODY", "A login needs username and password");
    // A suspended account can still sign in and read its balance; it is turned away when it builds
    // or places a bet.
    Account* a = account(root.child("username").text().get());
    if (!a || a->password != root.child("password").text().get())
        return errorReply(401, "INVALID_CREDENTIALS", "Username or password is incorrect");
    Session s;
    // The running number goes into the token itself, so two tokens cannot be equal even if their
    // mixed parts are. Earlier sessions of the same user stay valid.
    const int n = ++m_next;
    s.token = "T" + std::to_string(n) + "x" +
              std::to_string(mix(m_world.seed(), static_cast<std::uint64_t>(n)) % 1000000007);
    s.signature =
        "S" + std::to_string(mix(m_world.seed() + 1, static_cast<std::uint64_t>(m_next)) % 1000000007);
    // The stored name is the account's own spelling, not the one typed. history compares names
    // exactly and depends on this.
    s.username = a->username;
    s.lastUse = now;
    // The session takes its own copy of the flag. betSession looks at this copy, not at the
    // account.
    s.termsPending = a->termsDue;
    m_sessions[s.token] = s;
    std::string body = "<loginresult><token>" + s.token + "</token><tokenSignature>" + s.signature +
                       "</tokenSignature><validatedUsername>" + xmlEscape(a->username) +
                       "</validatedUsername>";
    // The body offers version 3, and acceptTerms takes only that version, so the two must be
    // changed together.
    if (a->termsDue)
        body += "<termsAndConditions><accept>false</accept><link rel=\"terms-of-service\" href=\"" +
                xmlEscape(std::string("http://127.0.0.1/web/pages/terms.html?v=3&lang=en")) +
                "\"/><version>3</version></termsAndConditions>";
    body += "</loginresult>";
    HttpReply r;
    r.body = xmlReply(body);
    return r;
}

HttpReply Bookmaker::acceptTerms(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err);
    if (!s) return err;
    pugi::xml_document doc;
    doc.load_string(req.body.c_str());
    pugi::xml_node tc = doc.child("session").child("termsAndConditions");
    if (!tc || std::string(tc.child("accept").text().get()) != "true" ||
        std::string(tc.child("version").text().get()) != "3")
        return errorReply(400, "INVALID_TERMS", "Accept the current terms, version 3");
    // Both flags are cleared: the session's so that betSession works at once, and the account's so
    // that later sign-ins are not asked again. Another session opened earlier keeps its own flag.
    s->termsPending = false;
    if (Account* a = account(s->username)) a->termsDue = false;
    HttpReply r;
    r.status = 204;
    r.body.clear();
    return r;
}

HttpReply Bookmaker::logout(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err);
    if (!s) return err;
    // The bet session tokens live in the same entry, so they end together with the login.
    m_sessions.erase(s->token);
    HttpReply r;
    r.status = 204;
    return r;
}

HttpReply Bookmaker::betSession(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err);
    if (!s) return err;
    // This is the one place that enforces the terms. Building and placing are covered because they
    // need the tokens given out below.
    if (s->termsPending)
        return errorReply(403, "TERMS_NOT_ACCEPTED", "The current terms must be accepted first");
    Account* a = account(s->username);
    const int n = ++m_next;
    // A new call overwrites the earlier tokens, so a login has one bet session at a time and the
    // old headers stop matching. The counter moves twice, once for the customer token and once for
    // the application token.
    s->customerToken = "C" + std::to_string(n);
    s->customerSignature =
        "CS" + std::to_string(mix(m_world.seed() + 2, static_cast<std::uint64_t>(n)) % 1000000007);
    s->appToken = "A" + std::to_string(++m_next);
    HttpReply r;
    r.body = xmlReply("<SessionResult><customerSessionToken>" + s->customerToken +
                      "</customerSessionToken><customerSessionTokenSignature>" + s->customerSignature +
                      "</customerSessionTokenSignature><applicationSessionToken>" + s->appToken +
                      "</applicationSessionToken><customerId>" + (a ? a->customerId : "") +
                      "</customerId></SessionResult>");
    return r;
}

HttpReply Bookmaker::balance(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err);
    if (!s) return err;
    Account* a = account(s->username);
    HttpReply r;
    r.body = xmlReply("<balances><balance><amount>" + money(a ? a->balance : 0) +
                      "</amount><currencyCode>GBP</currencyCode></balance></balances>");
    return r;
}

// Adds money from outside the request path, so it takes the lock itself. An unknown user, an
// amount of 0 or less, or one above 10000 changes nothing and gives false; exactly 10000 is
// accepted.
bool Bookmaker::deposit(const std::string& username, double amount, WorldSeconds now) {
    std::lock_guard lock(m_mutex);
    Account* a = account(username);
    if (!a || amount <= 0 || amount > 10000) return false;
    a->balance += amount;
    m_ledger.push_back({spacedStamp(now), a->username, "deposit", amount, a->balance, "deposit page"});
    return true;
}

int Bookmaker::endBetSessions(const std::string& username) {
    std::lock_guard lock(m_mutex);
    int ended = 0;
    for (auto& [token, s] : m_sessions) {
        // Logins without a bet session are passed over, so the count covers only the sessions
        // really ended.
        if (lower(s.username) != lower(username) || s.customerToken.empty()) continue;
        // With the token empty, sessionFor refuses the next build or placement, while the login
        // stays good and can fetch a new bet session.
        s.customerToken.clear();
        s.customerSignature.clear();
        s.appToken.clear();
        ++ended;
    }
    return ended;
}

std::string Bookmaker::accountsJson() const {
    std::lock_guard lock(m_mutex);
    json v = json::array();
    // Balances are written as texts with two decimals, not as JSON numbers. Nothing is settled
    // here, so a return appears only after handle or ledgerJson has run.
    for (const Account& a : m_accounts)
        v.push_back({{"username", a.username},
                     {"kind", a.kind},
                     {"balance", money(a.balance)},
                     {"termsDue", a.termsDue}});
    return v.dump();
}

std::string Bookmaker::ledgerJson(WorldSeconds now) const {
    std::lock_guard lock(m_mutex);
    // Settling first makes the three parts agree: a bet shown as won already has its return among
    // the entries and in the balance.
    const_cast<Bookmaker*>(this)->settle(now);
    json entries = json::array();
    for (const LedgerEntry& e : m_ledger)
        entries.push_back({{"time", e.time},
                           {"username", e.username},
                           {"kind", e.kind},
                           {"amount", money(e.amount)},
                           {"balance", money(e.balanceAfter)},
                           {"reference", e.reference}});
    json bets = json::array();
    for (const PlacedBet& b : m_bets) {
        std::string status;
        // The status is worked out afresh for each bet, so the report also covers pending bets and
        // the fixed history.
        double ret = settledReturn(b, status, now);
        bets.push_back({{"betId", b.betId},
                        {"receipt", b.receipt},
                        {"username", b.username},
                        {"placedAt", b.placedAt},
                        {"type", b.betType},
                        {"sport", b.sport},
                        {"horse", b.horse},
                        {"event", b.event},
                        {"price", b.price},
                        {"priceType", b.priceType},
                        {"stakePerLine", money(b.stakePerLine)},
                        {"lines", b.lines},
                        {"totalStake", money(b.totalStake)},
                        {"eachWay", b.eachWay},
                        {"status", status},
                        {"return", money(ret)}});
    }
    // accountsJson locks m_mutex again while this method still holds it, so the mutex has to be
    // one that a thread may lock twice.
    json accounts = json::parse(accountsJson());
    return json{{"accounts", accounts}, {"entries", entries}, {"bets", bets}}.dump();
}

// What a bet pays once its race is settled; status is "pending", "won", "lost", "placed" or "void".
double Bookmaker::settledReturn(const PlacedBet& b, std::string& status, WorldSeconds now) const {
    // Must come before the race lookup: bets of the made-up history carry no race id, and would
    // otherwise be looked up in the world.
    if (!b.fixedStatus.empty()) {
        status = b.fixedStatus;
        return b.fixedReturn;
    }
    const Race* race = m_world.raceByBmId(b.bmRaceId);
    // A bet whose race the world does not know counts as void and gives back the whole stake, just
    // as for an abandoned race.
    if (!race) {
        status = "void";
        return b.totalStake;
    }
    RaceState st = m_world.state(*race, now);
    if (st == RaceState::Abandoned) {
        status = "void";
        return b.totalStake;
    }
    // Every state short of a result is pending, including a race that is over but has no result
    // yet.
    if (st != RaceState::Result) {
        status = "pending";
        return 0;
    }
    int index = -1;
    for (size_t i = 0; i < race->runners.size(); ++i)
        if (race->runners[i].bmOutcomeId == b.outcomeId) index = static_cast<int>(i);
    // A runner that is no longer found gets position 0, which neither test below pays, as they
    // need 1 or a place from 1 up.
    int pos = index < 0 ? 0 : m_world.position(*race, index);
    // A bet at starting price stored only "SP", so its odds are read from the world now that the
    // race has a result.
    std::string price = b.priceType == "SP"
                            ? m_world.startingPrice(*race, race->runners[static_cast<size_t>(index)])
                            : b.price;
    double dec = World::decimalOdds(price);
    double ret = 0;
    // The two lines are paid separately. With 5 per line at 7/1 and a fifth for the place, an
    // each-way winner gets 5 × 8 + 5 × 2.4 = 52.00, and a horse that is only placed gets 12.00.
    if (pos == 1) ret += b.stakePerLine * dec;
    if (b.eachWay && pos >= 1 && pos <= race->eachWayPlaces) ret += b.stakePerLine * placeOdds(*race, dec);
    // A position other than first with money back can only come from the place line, so it is
    // "placed"; a win bet on the second horse is "lost".
    status = pos == 1 ? "won" : ret > 0 ? "placed" : "lost";
    // Rounded to whole pennies here, so that the sum paid and the sum shown are the same.
    return std::round(ret * 100) / 100;
}

// Pays each finished bet once. There is no timer: it runs when a request or a ledger report comes
// in, so the entry carries the time of that call, not of the race.
void Bookmaker::settle(WorldSeconds now) {
    for (const PlacedBet& b : m_bets) {
        // Reading m_settled with brackets adds a false entry for a new id, which does no harm
        // since pending bets are asked again on the next call.
        if (!b.fixedStatus.empty() || m_settled[b.betId]) continue;
        std::string status;
        double ret = settledReturn(b, status, now);
        if (status == "pending") continue;
        // Marked before the return is looked at, so that losing bets are not worked out again on
        // every request.
        m_settled[b.betId] = true;
        if (ret <= 0) continue;
        if (Account* a = account(b.username)) {
            a->balance += ret;
            m_ledger.push_back({spacedStamp(now), a->username, status == "void" ? "refund" : "return", ret,
                                a->balance, b.betId});
        }
    }
}

// The refusals that building and placing share: who may bet, and whether the market takes the bet.
std::optional<HttpReply> Bookmaker::refusal(const Account* a, const Race* race, const Runner* h, bool ew,
                                            WorldSeconds now) const {
    // The runner has to be tested first. For an unknown outcome the race pointer may still be
    // null, and the checks below read through it.
    if (!h) return betError("INVALID_OUTCOME_REF", "Unknown outcome");
    if (a && a->suspended) return betError("system error: unknown bet placement error", "Account suspended");
    RaceState st = m_world.state(*race, now);
    // Bets are taken only in these two states, so any state added to the world later is closed to
    // betting by default.
    if (st != RaceState::Idle && st != RaceState::Paddock)
        return betError("EVENT_STARTED", "The event has started");
    if (race->marketSuspended) return betError("MARKET_SUSPENDED", "The market is suspended");
    if (h->suspended) return betError("OUTCOME_SUSPENDED", "The selection is suspended");
    if (ew && !race->eachWay) return betError("EACHWAY_BETS_UNAVAILABLE", "No each-way terms on this market");
    return std::nullopt;
}

HttpReply Bookmaker::buildBets(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    // The reply that sessionFor leaves in err is not used here; sessionInvalid takes its place for
    // each kind of session fault.
    Session* s = sessionFor(req, now, err, true);
    if (!s) return sessionInvalid();
    Account* a = account(s->username);
    pugi::xml_document doc;
    doc.load_string(req.body.c_str());
    pugi::xml_node root = doc.child("buildBets");
    pugi::xml_node outcome = find(root, "outcomeRef");
    pugi::xml_node winPlace = find(root, "winPlaceRef");
    if (!root || !outcome || !winPlace)
        return errorReply(400, "MALFORMED_BODY", "buildBets needs an outcomeRef and a winPlaceRef");
    // The customerRef must be the id that betSession returned, which ties the slip to the
    // signed-in account.
    if (a && std::string(root.child("customerRef").attribute("id").value()) != a->customerId)
        return errorReply(400, "INVALID_CUSTOMER", "customerRef does not match the session");
    std::string wp = winPlace.attribute("id").value();
    if (wp != "WIN" && wp != "EACH_WAY")
        return errorReply(400, "MALFORMED_BODY", "winPlaceRef must be WIN or EACH_WAY");
    bool ew = wp == "EACH_WAY";
    const Race* race = nullptr;
    // A text that is not a number becomes 0 and is left to the lookup, which decides whether such
    // an outcome exists.
    int outcomeId = std::atoi(outcome.attribute("id").value());
    const Runner* h = m_world.runnerByOutcome(outcomeId, &race);
    if (auto refused = refusal(a, race, h, ew, now)) return *refused;
    // The odds hold only for this moment. Nothing is reserved, and placeBets compares the price
    // again.
    double dec = World::decimalOdds(m_world.price(*race, *h, now));
    double place = placeOdds(*race, dec);
    std::string body = std::string("<buildBetsResponse xmlns:ns2=\"") + kCommonNs +
                       "\"><bet documentId=\"1\"><betTypeRef id=\"SGL\" ordering=\"1\"/>"
                       "<stake minAllowed=\"0.10\" maxAllowed=\"1000.00\"/><lines number=\"" +
                       (ew ? "2" : "1") + "\"/>";
    char buf[64];
    // Here potential is the return for a stake of 1, in up to ten significant digits: 7/1 gives
    // "8" and 10/3 gives "4.333333333". An each-way bet gets a second payout for its place line.
    std::snprintf(buf, sizeof buf, "%.10g", dec);
    body += "<payout potential=\"" + std::string(buf) + "\"/>";
    if (ew) {
        std::snprintf(buf, sizeof buf, "%.10g", place);
        body += "<payout potential=\"" + std::string(buf) + "\"/>";
    }
    // The offer's id is built from the customer id, and placeBets expects the same form. The
    // expiry is always seven days from this request and is not stored.
    if (a && a->freeBet > 0)
        body += "<freebet id=\"FB" + a->customerId + "\"><ns2:value>" + money(a->freeBet) +
                "</ns2:value><ns2:expiry>" + isoStamp(now + 7 * 86400) + "</ns2:expiry></freebet>";
    body += "</bet><leg documentId=\"1\"><ns2:sportsLeg><ns2:winPlaceRef id=\"" + wp +
            "\"/><ns2:legPart><ns2:outcomeRef id=\"" + std::to_string(outcomeId) +
            "\"/></ns2:legPart></ns2:sportsLeg></leg></buildBetsResponse>";
    HttpReply r;
    r.body = xmlReply(body);
    return r;
}

// Checks the slip, then the market, stake, price, free bet and funds, and only then stores the bet
// and takes the money. Each refusal returns before any money moves, so new checks belong above the
// point where the PlacedBet is made.
HttpReply Bookmaker::placeBets(const HttpRequest& req, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err, true);
    if (!s) return sessionInvalid();
    Account* a = account(s->username);
    pugi::xml_document doc;
    doc.load_string(req.body.c_str());
    pugi::xml_node root = doc.child("placeBets");
    pugi::xml_node slipStake = root.child("betslip").child("stake");
    pugi::xml_node bet = root.child("bet");
    pugi::xml_node betStake = bet.child("stake");
    // The lookups stay inside the leg, so elements of the same name elsewhere in the slip are not
    // picked up.
    pugi::xml_node outcome = find(root.child("leg"), "outcomeRef");
    pugi::xml_node winPlace = find(root.child("leg"), "winPlaceRef");
    pugi::xml_node price = find(root.child("leg"), "price");
    pugi::xml_node priceType = find(price, "priceTypeRef");
    if (!root || !slipStake || !bet || !betStake || !outcome || !winPlace || !price || !priceType)
        return errorReply(400, "MALFORMED_BODY",
                          "placeBets lacks betslip/stake, bet/stake, leg/outcomeRef, winPlaceRef or price");
    if (a && std::string(root.child("betslip").child("customerRef").attribute("id").value()) != a->customerId)
        return errorReply(400, "INVALID_CUSTOMER", "customerRef does not match the session");
    double perLine = 0, amount = 0, lines = 0;
    if (!parseNumber(slipStake.attribute("stakePerLine").value(), perLine) ||
        !parseNumber(slipStake.attribute("amount").value(), amount) ||
        !parseNumber(bet.child("lines").attribute("number").value(), lines) || lines < 1)
        return errorReply(400, "MALFORMED_BODY", "stakePerLine, amount and lines must be numbers");
    // Half a penny of tolerance absorbs rounding in the doubles. 2.50 on two lines fits an amount
    // of 5.00, but not one of 5.01.
    if (std::fabs(perLine * lines - amount) > 0.005)
        return errorReply(400, "STAKE_MISMATCH", "stakePerLine times lines is not the amount");
    std::string wp = winPlace.attribute("id").value();
    bool ew = wp == "EACH_WAY";
    if ((ew && lines != 2) || (!ew && lines != 1))
        return errorReply(400, "LINES_MISMATCH", "A win bet has one line, an each-way bet two");

    const Race* race = nullptr;
    int outcomeId = std::atoi(outcome.attribute("id").value());
    const Runner* h = m_world.runnerByOutcome(outcomeId, &race);
    if (auto refused = refusal(a, race, h, ew, now)) {
        // A suspended account also loses its login here, so its next request gets INVALID_TOKEN.
        // The pointer s is dead after this line, which is why the reply follows at once.
        if (a && a->suspended) m_sessions.erase(s->token);
        return *refused;
    }
    // The small margin keeps rounding from refusing a stake of exactly 0.10. This reply is put
    // together by hand because the limits stand in a bet element beside betError, not inside it.
    // Both limits must agree with those that buildBets announces.
    if (amount < 0.10 - 1e-9) {
        HttpReply r;
        r.body = xmlReply(
            std::string("<response xmlns:ns2=\"") + kCommonNs +
            "\"><betError subErrorCode=\"STAKE_TOO_LOW\"><errorDesc>Stake below the minimum</errorDesc>"
            "</betError><bet documentId=\"1\"><stake minAllowed=\"0.10\" "
            "maxAllowed=\"1000.00\"/></bet></response>");
        return r;
    }
    if (amount > 1000) return betError("STAKE_TOO_HIGH", "Stake above the maximum");
    std::string type = trim(priceType.attribute("id").value());
    std::string current = m_world.price(*race, *h, now);
    // "SP" stays unless a fixed price is taken, and it later marks the bet as one without known
    // odds.
    std::string taken = "SP";
    if (type == "LP" || type == "GUARANTEED") {
        if (race->dayCode >= 2)
            return betError("LIVE_PRICE_UNAVAILABLE", "No live prices yet for this event");
        if (type == "GUARANTEED" && !race->bestPrice)
            return betError("live price is not available", "No best price guarantee");
        taken = std::string(price.attribute("num").value()) + "/" + price.attribute("den").value();
        // The prices are compared as text, so "10/4" does not match a current "5/2". The client
        // must send back the numbers it was given.
        if (taken != current) {
            auto slash = current.find('/');
            // The refusal carries the new price, so the client can ask again without another
            // build: a current "13/2" is sent as num 13 and den 2.
            return betError("PRICE_CHANGED", "The price has changed",
                            "<price num=\"" + current.substr(0, slash) + "\" den=\"" +
                                current.substr(slash + 1) + "\"/>");
        }
    } else if (type != "SP") {
        return errorReply(400, "MALFORMED_BODY", "priceTypeRef must be SP, LP or GUARANTEED");
    }
    // Free bet: the bet's stake names the amount of the offer it uses.
    double freeUsed = 0;
    std::string freeId = bet.child("freebet").attribute("id").value();
    if (!freeId.empty()) {
        if (!a || a->freeBet <= 0 || freeId != "FB" + a->customerId)
            return betError("INVALID_FREEBET", "No such free bet");
        // The offer covers at most the stake. With an offer of 5, a stake of 8 costs 3 in cash,
        // and a stake of 2 costs nothing.
        freeUsed = std::min(a->freeBet, amount);
    }
    double cash = amount - freeUsed;
    // Only the cash part has to be covered. The margin lets an account stake its whole balance
    // despite rounding.
    if (a && cash > a->balance + 1e-9) return betError("INSUFFICIENT_FUNDS", "Not enough funds");
    // Above 250 the reply has a bet element with empty id and receipt and no betError. Nothing is
    // stored or charged, so a client must take the empty receipt as a bet not placed.
    if (amount > 250) {
        HttpReply r;
        r.body = xmlReply(std::string("<response xmlns:ns2=\"") + kCommonNs +
                          "\"><bet id=\"\" receipt=\"\" timeStamp=\"" + isoStamp(now) +
                          "\"><cashoutValue><reason>BET_NOT_ACTIVE</reason></cashoutValue></bet></response>");
        return r;
    }

    PlacedBet b;
    const int n = ++m_nextBet;
    b.betId = std::to_string(7200000 + n);
    b.receipt = "O/" + std::to_string(2300000 + n) + "/0001";
    b.username = s->username;
    b.placedAt = spacedStamp(now);
    b.betType = "SGL";
    // The race id and outcome id are what settledReturn uses to find the result. The fixed status
    // stays empty, and so settle picks this bet up.
    b.bmRaceId = race->bmRaceId;
    b.outcomeId = outcomeId;
    b.horse = h->name;
    // history cuts the first five characters out of this text as the start time, so the time has
    // to come first.
    b.event = raceTime(*race) + " " + m_world.courses[static_cast<size_t>(race->courseIndex)].name;
    b.price = taken;
    b.priceType = type;
    b.stakePerLine = perLine;
    b.totalStake = amount;
    b.lines = static_cast<int>(lines);
    b.eachWay = ew;
    m_bets.push_back(b);
    if (a) {
        a->balance -= cash;
        // The offer is spent as a whole: a stake of 2 on an offer of 5 forfeits the other 3.
        if (freeUsed > 0) a->freeBet = 0;
        // The entry records the cash part as a negative amount, with the balance after it, and
        // names the bet by its id. A later return or refund uses the same id.
        m_ledger.push_back({spacedStamp(now), a->username, "stake", -cash, a->balance, b.betId});
    }
    // The whole potential return: the win line, and for each-way the place line at the market's terms.
    double dec = taken == "SP" ? 0 : World::decimalOdds(taken);
    // For 5 per line each way at 7/1 with a fifth for the place, this is 40 + 12 = 52.00, the same
    // sum that settledReturn pays a winner. At starting price the result is not used and the
    // attribute is left out.
    double payout = perLine * dec + (ew ? perLine * placeOdds(*race, dec) : 0);
    std::string potential = taken == "SP" ? "" : " potential=\"" + money(payout) + "\"";
    std::string priceXml = taken == "SP" ? "<ns2:price><ns2:priceTypeRef id=\"SP\"/></ns2:price>"
                                         : "<ns2:price num=\"" + taken.substr(0, taken.find('/')) +
                                               "\" den=\"" + taken.substr(taken.find('/') + 1) +
                                               "\"><ns2:priceTypeRef id=\"" + type + "\"/></ns2:price>";
    HttpReply r;
    r.body = xmlReply(std::string("<placeBetsResponse xmlns=\"") + kBetNs + "\" xmlns:ns2=\"" + kCommonNs +
                      "\"><bet id=\"" + b.betId + "\" receipt=\"" + b.receipt + "\" timeStamp=\"" +
                      isoStamp(now) + "\">" + (freeUsed > 0 ? "<freebet id=\"" + freeId + "\"/>" : "") +
                      "<stake amount=\"" + money(amount) + "\"/><payout" + potential +
                      "/><leg documentId=\"1\"><ns2:sportsLeg>" + priceXml + "<ns2:winPlaceRef id=\"" + wp +
                      "\"/></ns2:sportsLeg></leg></bet></placeBetsResponse>");
    return r;
}

HttpReply Bookmaker::history(const HttpRequest& req, const std::string& sub, WorldSeconds now) {
    HttpReply err;
    Session* s = sessionFor(req, now, err);
    if (!s) return err;
    std::vector<const PlacedBet*> mine;
    // Walking backwards puts the bets placed during this run ahead of the made-up history. The
    // pointers lead into m_bets, which does not change while the request holds the lock.
    for (auto it = m_bets.rbegin(); it != m_bets.rend(); ++it)
        if (it->username == s->username) mine.push_back(&*it);
    HttpReply r;
    // "v1/bets/" has eight characters, so a longer path names one bet and anything else falls
    // through to the list. Only the user's own bets are searched, so another user's id gives the
    // same 404 as an unknown one.
    if (sub.size() > 8 && sub.rfind("v1/bets/", 0) == 0) {
        std::string id = sub.substr(8);
        for (const PlacedBet* b : mine) {
            if (b->betId != id) continue;
            std::string status;
            double ret = settledReturn(*b, status, now);
            // A pending bet has no winnings element at all, while a lost one has 0.00, so a client
            // can tell the two apart.
            std::string winnings =
                status == "pending" ? "" : "<winnings>" + money(status == "lost" ? 0 : ret) + "</winnings>";
            std::string betType = b->betType == "SGL" ? "Single" : b->betType == "DBL" ? "Double" : "Treble";
            int legs = b->betType == "SGL" ? 1 : b->betType == "DBL" ? 2 : 3;
            std::string legXml;
            // Only one selection is stored, so the further legs of a double or treble are made
            // from it: "Jubilo Spark" is followed by "Jubilo Spark 2", with the same event and
            // price.
            for (int k = 0; k < legs; ++k) {
                std::string num = b->price.substr(0, b->price.find('/'));
                std::string den =
                    b->price.find('/') == std::string::npos ? "1" : b->price.substr(b->price.find('/') + 1);
                std::string startTime = b->placedAt.substr(0, 10) + " " +
                                        (b->event.size() >= 5 ? b->event.substr(0, 5) : "12:00") + ":00";
                legXml += "<leg><legType code=\"" + std::string(b->eachWay ? "E" : "W") +
                          "\"/><part><outcome name=\"" +
                          xmlEscape(k == 0 ? b->horse : b->horse + " " + std::to_string(k + 1)) +
                          "\"><event name=\"" + xmlEscape(b->event) + "\" startTime=\"" + startTime +
                          "\"/><eventCategory name=\"" + xmlEscape(b->sport) +
                          "\"/></outcome><price priceNum=\"" + num + "\" priceDen=\"" + den +
                          "\"/></part></leg>";
            }
            r.body = xmlReply("<response><bet id=\"" + b->betId + "\" receipt=\"" + b->receipt +
                              "\" date=\"" + b->placedAt + "\" status=\"" + (status == "void" ? "X" : "A") +
                              "\" numLines=\"" + std::to_string(b->lines) + "\" numLinesWin=\"" +
                              (status == "won" || status == "placed" ? std::to_string(b->lines) : "0") +
                              "\"><betType name=\"" + betType + "\"/><stake>" + money(b->totalStake) +
                              "</stake>" + winnings + legXml + "</bet></response>");
            return r;
        }
        return errorReply(404, "NOT_FOUND", "No such bet");
    }
    // Summaries, newest first, eight to a page.
    size_t from = 0;
    auto tokenAt = req.path.find("page-token=");
    // The 11 is the length of "page-token=". atoi stops at the next "&", and an empty token gives
    // 0, the first page.
    if (tokenAt != std::string::npos) from = static_cast<size_t>(std::atoi(req.path.c_str() + tokenAt + 11));
    // Only the presence of both dates is checked; they do not narrow the list.
    if (req.path.find("from-date=") == std::string::npos || req.path.find("to-date=") == std::string::npos)
        return errorReply(400, "MISSING_DATES", "from-date and to-date are required");
    std::string body = "<response>";
    // With 13 bets, the first page holds indexes 0 to 7 and hands out token "8"; the second holds
    // 8 to 12 and an empty token, which marks the end. A token past the end gives an empty page.
    size_t to = std::min(mine.size(), from + 8);
    for (size_t i = from; i < to; ++i)
        body += "<betSummary id=\"" + mine[i]->betId + "\"/>";
    body += "<paging token=\"" + (to < mine.size() ? std::to_string(to) : std::string()) + "\"/></response>";
    r.body = xmlReply(body);
    return r;
}

// Opens an account without any login, and does not open a session either: the new customer signs
// in afterwards like the others.
HttpReply Bookmaker::registerCustomer(const HttpRequest& req, WorldSeconds now) {
    (void)now;
    pugi::xml_document doc;
    doc.load_string(req.body.c_str());
    pugi::xml_node map = doc.child("setPlayerInfoRequest").child("playerDataMap");
    const char* required[] = {"casinoName", "username", "currency", "password", "firstName", "language",
                              "lastName",   "email",    "city",     "sex",      "birthDate", "address",
                              "zip",        "phone",    "fax",      "cellPhone"};
    // Only the presence of each element counts, so an empty one, such as a customer without a fax,
    // passes. The first one lacking is named in the reply.
    for (const char* key : required)
        if (!map.child(key))
            return errorReply(400, "MALFORMED_BODY", std::string("playerDataMap lacks ") + key);
    std::string length = req.header("Content-Length");
    // A request that arrives without this header is let through; when it is there, it must equal
    // the body's size in bytes.
    if (!length.empty() && length != std::to_string(req.body.size()))
        return errorReply(400, "LENGTH_MISMATCH", "Content-Length is not the length of the body");
    // The user name is trimmed but the password is not, so spaces around a password are part of it
    // at sign-in.
    std::string user = trim(map.child("username").text().get());
    std::string pass = map.child("password").text().get();
    if (user.size() < 4 || pass.size() < 6)
        return errorReply(422, "INVALID_DETAILS", "User name or password too short");
    HttpReply r;
    // A taken name is not an error reply: the body says it is unavailable and offers other names.
    // For "punter" these are "punter1", "punter77" and "punter_racing", less those already taken.
    // Names that differ only in case count as taken.
    if (account(user)) {
        std::string sugg;
        for (const char* tail : {"1", "77", "_racing"}) {
            std::string name = user + tail;
            if (!account(name)) sugg += "<suggestions>" + xmlEscape(name) + "</suggestions>";
        }
        r.body = xmlReply("<checkUsernameAvailabilityResponse><available>false</available>" + sugg +
                          "</checkUsernameAvailabilityResponse>");
        return r;
    }
    Account a;
    a.username = user;
    a.password = pass;
    a.kind = "new";
    a.customerId = std::to_string(880000 + m_accounts.size() * 37);
    a.firstName = map.child("firstName").text().get();
    a.lastName = map.child("lastName").text().get();
    a.email = map.child("email").text().get();
    m_accounts.push_back(a);
    // An entry of 0 marks the opening, so the new user's ledger starts with a line like the
    // others; money has to come through deposit.
    m_ledger.push_back({spacedStamp(now), a.username, "deposit", 0, 0, "account opened"});
    r.body = xmlReply(
        "<ns12:setPlayerInfoResponse xmlns:ns12=\"http://platform.zelko.invalid/services/player-management\">"
        "<ns12:result>OK</ns12:result><ns12:customerId>" +
        a.customerId + "</ns12:customerId></ns12:setPlayerInfoResponse>");
    return r;
}

} // namespace sandbox
