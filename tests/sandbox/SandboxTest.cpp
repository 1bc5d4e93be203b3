// The sandbox server started in-process: its feeds agree, its clock moves races, its bookmaker keeps
// a ledger, and bad requests are refused without harm.

#include "Bookmaker.h"
#include "Clips.h"
#include "Editorial.h"
#include "Feeds.h"
#include "Server.h"
#include "Stills.h"
#include "Type.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <thread>

using json = nlohmann::json;

namespace {

class Sandbox : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox::Options o;
        o.quiet = true;
        o.seed = 11;
        o.now = *sandbox::Clock::parseIso("2026-12-28T14:05:00");
        server = std::make_unique<sandbox::SandboxServer>(o);
        ASSERT_GT(server->start(), 0);
        http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    json getJson(const std::string& path) {
        auto r = http->Get(path.c_str());
        EXPECT_TRUE(r) << path;
        EXPECT_EQ(r->status, 200) << path;
        return json::parse(r->body);
    }
    json control(const std::string& what, const json& body) {
        auto r = http->Post(("/_control/" + what).c_str(), body.dump(), "application/json");
        EXPECT_EQ(r->status, 200) << r->body;
        return json::parse(r->body);
    }
    json todaysRaces() {
        json state = getJson("/_control/state");
        for (const auto& d : state["days"])
            if (d["day"] == 0) return d["races"];
        return json::array();
    }

    httplib::Headers bookmakerHeaders(bool withSession = true) {
        httplib::Headers h{{"X-APIKey", sandbox::Bookmaker::kApiKey},
                           {"X-Message-ID", std::to_string(++messageId)}};
        if (withSession) {
            h.emplace("X-Token", token);
            h.emplace("X-Token-Signature", signature);
            h.emplace("X-Username", user);
            h.emplace("X-CustomerSessionToken", customerToken);
            h.emplace("X-CustomerSessionToken-Signature", customerSignature);
            h.emplace("X-ApplicationSessionToken", appToken);
        }
        return h;
    }
    void signIn(const std::string& name) {
        auto r = http->Post("/bookmaker/v1/sessions", bookmakerHeaders(false),
                            "<?xml version=\"1.0\"?><login><username>" + name +
                                "</username><password>Gallop&amp;Go1</password></login>",
                            "application/xml");
        ASSERT_EQ(r->status, 200) << r->body;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(r->body.c_str()));
        auto lr = doc.child("loginresult");
        token = lr.child_value("token");
        signature = lr.child_value("tokenSignature");
        user = lr.child_value("validatedUsername");
        auto s = http->Get("/bookmaker/betplacement/session", bookmakerHeaders());
        ASSERT_EQ(s->status, 200) << s->body;
        ASSERT_TRUE(doc.load_string(s->body.c_str()));
        auto sr = doc.child("SessionResult");
        customerToken = sr.child_value("customerSessionToken");
        customerSignature = sr.child_value("customerSessionTokenSignature");
        appToken = sr.child_value("applicationSessionToken");
        customerId = sr.child_value("customerId");
    }
    double balance() {
        auto r = http->Get("/bookmaker/v1/wallet/balance", bookmakerHeaders());
        pugi::xml_document doc;
        doc.load_string(r->body.c_str());
        return std::stod(doc.child("balances").child("balance").child_value("amount"));
    }
    httplib::Result place(int outcome, const std::string& price, const std::string& perLine, int lines,
                          const std::string& amount, const std::string& priceType = "LP") {
        return http->Post("/bookmaker/betplacement/placeBets", bookmakerHeaders(),
                          placement(outcome, price, perLine, lines, amount, priceType), "application/xml");
    }
    std::string placement(int outcome, const std::string& price, const std::string& perLine, int lines,
                          const std::string& amount, const std::string& priceType = "LP") {
        std::string num = price.substr(0, price.find('/')), den = price.substr(price.find('/') + 1);
        std::string body =
            "<placeBets xmlns=\"urn:bet\" xmlns:bcm=\"urn:bcm\"><betslip isAccountBet=\"Y\" documentId=\"1\" "
            "clientUserAgent=\"T\"> <stake stakePerLine=\"" +
            perLine + "\" amount=\"" + amount + "\"><currencyRef id=\"GBP\"/></stake><customerRef id=\"" +
            customerId +
            "\"/> <slipPlacement IPAddress=\"127.0.0.1\"><channelRef id=\"M\"/> </slipPlacement><betRef "
            "documentId=\"1\"/></betslip><leg documentId=\"1\"><bcm:sportsLeg><bcm:price num=\"" +
            num + "\" den=\"" + den + "\"><bcm:priceTypeRef id=\"" + priceType +
            "\"/> </bcm:price><bcm:winPlaceRef id=\"" + (lines == 2 ? "EACH_WAY" : "WIN") +
            "\"/> <bcm:legPart><bcm:outcomeRef id=\"" + std::to_string(outcome) +
            "\"/></bcm:legPart></bcm:sportsLeg></leg><bet documentId=\"1\"><betslipRef "
            "documentId=\"1\"/><betTypeRef "
            "id=\"SGL\"/><stake stakePerLine=\"" +
            perLine + "\"  amount=\"" + amount +
            "\" freebet=\"0.00\"><currencyRef id=\"GBP\"/></stake><lines number=\"" + std::to_string(lines) +
            "\"/><legRef documentId=\"1\" ordering=\"1\"/></bet></placeBets>";
        return body;
    }
    // A plain socket connected to the sandbox, whose reads give up after `patienceSeconds`; -1 when
    // it does not connect.
    int connectRaw(long patienceSeconds) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval patience{patienceSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
        ::close(fd);
        return -1;
    }

    // Sends one request on a connection of its own, asking it closed after the reply, and returns
    // every byte that came back.
    std::string exchange(const std::string& method, const std::string& path, const httplib::Headers& headers,
                         const std::string& body) const {
        std::string request =
            method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
            "Content-Type: application/xml\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        for (const auto& [name, value] : headers)
            request += name + ": " + value + "\r\n";
        request += "\r\n" + body;
        const int fd = connectRaw(5);
        std::string received;
        if (fd >= 0 && ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
                           static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                received.append(buffer, static_cast<size_t>(n));
        } else {
            ADD_FAILURE() << "no connection to the sandbox";
        }
        if (fd >= 0) ::close(fd);
        return received;
    }

    std::unique_ptr<sandbox::SandboxServer> server;
    std::unique_ptr<httplib::Client> http;
    int messageId = 0;
    std::string token, signature, user, customerToken, customerSignature, appToken, customerId;
};

std::string subError(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    return doc.find_node([](pugi::xml_node n) { return std::string(n.name()) == "betError"; })
        .attribute("subErrorCode")
        .value();
}

TEST_F(Sandbox, sandbox_feedsAgreeOnIdsNamesAndPrices) {
    json list = getJson("/data/version/4/quorvel/races/lists/0/");
    ASSERT_GE(list["races"].size(), 12u);
    EXPECT_EQ(list["currentTimestamp"], "28 Dec 2026 14:05:00");
    std::set<std::string> courses, states, surfaces;
    bool sawForty = false, sawSuspendedMarket = false;
    for (const auto& race : list["races"]) {
        courses.insert(race["course"].get<std::string>());
        states.insert(race["liveStatus"].get<std::string>());
        surfaces.insert(race["surface"].get<std::string>());
        const std::string id = race["race_id"];
        json runners = getJson("/data/version/4/quorvel/runners/lists/0/" + id);
        sawForty |= runners["runners"].size() == 40;
        auto priceReply = http->Get(
            ("/data/version/4/quorvel/zelko/prices/0/" + race["bm_race_id"].get<std::string>()).c_str());
        ASSERT_EQ(priceReply->status, 200);
        pugi::xml_document prices;
        ASSERT_TRUE(prices.load_string(priceReply->body.c_str()));
        auto market = prices.select_node("oxip/response/event/market").node();
        sawSuspendedMarket |= std::string(market.attribute("status").value()) == "S";
        std::map<std::string, std::pair<std::string, std::string>> byOutcome; // id -> name, odds
        for (auto o : prices.select_nodes("oxip/response/event/market/outcome"))
            byOutcome[o.node().attribute("id").value()] = {o.node().attribute("name").value(),
                                                           o.node().attribute("odds").value()};
        ASSERT_EQ(byOutcome.size(), runners["runners"].size()) << id;
        for (const auto& r : runners["runners"]) {
            auto it = byOutcome.find(r["bm_outcome_id"]);
            ASSERT_NE(it, byOutcome.end()) << r["horse_name"];
            EXPECT_EQ(it->second.first, r["horse_name"]);
            EXPECT_EQ(it->second.second, r["odds"]);
        }
        for (const auto& tip : race["tip_data"]) {
            auto it = byOutcome.find(tip["bm_outcome_id"]);
            ASSERT_NE(it, byOutcome.end());
            EXPECT_EQ(it->second.first, tip["horse_name"]);
            EXPECT_EQ(it->second.second, tip["odds"]);
        }
        EXPECT_EQ(runners["hfnSilksUrl"], server->base() + "web/b2b/img/Silks/hfn_" + id + ".png");
        // The tips chart lists the tipped runners only, the top tip first, so that its first page
        // names the wedges.
        const json& pie = runners["runners_pie_chart"];
        ASSERT_FALSE(pie.empty()) << id;
        EXPECT_EQ(pie[0]["top_tip"], "true") << id;
        for (const auto& e : pie)
            EXPECT_GT(std::stoi(e["no_of_tips"].get<std::string>()), 0) << e["horse_name"];
    }
    EXPECT_GE(courses.size(), 4u);
    // The 3D scenes tell the all-weather ground by this exact spelling.
    EXPECT_EQ(surfaces, (std::set<std::string>{"All-weather", "Turf"}));
    EXPECT_TRUE(states.count("Result") && states.count("") && states.count("Abandoned"));
    EXPECT_TRUE(sawForty);
    EXPECT_TRUE(sawSuspendedMarket);

    // The silks strip holds one 100-pixel silk per runner.
    const std::string first = list["races"][0]["race_id"];
    auto png = http->Get(("/web/b2b/img/Silks/hfn_" + first + ".png").c_str());
    ASSERT_EQ(png->status, 200);
    ASSERT_GT(png->body.size(), 24u);
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png->body[at]) << 24) |
               (static_cast<unsigned char>(png->body[at + 1]) << 16) |
               (static_cast<unsigned char>(png->body[at + 2]) << 8) |
               static_cast<unsigned char>(png->body[at + 3]);
    };
    json runners = getJson("/data/version/4/quorvel/runners/lists/0/" + first);
    EXPECT_EQ(be32(16), static_cast<int>(runners["runners"].size()) * 100);
    EXPECT_EQ(be32(20), 100);

    // The non-betting edition serves the same races; the config points at this server.
    json nb = getJson("/data/version/4-nb/quorvel/races/lists/0");
    EXPECT_EQ(nb["races"].size(), list["races"].size());
    json config = getJson("/data/version/4/quorvel/config/lists/0/");
    EXPECT_EQ(config["zelkoUrls"][0]["SignInUrl"], server->base() + "bookmaker/v1/sessions");
    EXPECT_EQ(config["defaultDay"], "0");
}

// A card's clips are of its own kind of race; the big race's preview is offered until its off, and a
// day whose racing is over offers none.
TEST_F(Sandbox, sandbox_clipsFollowTheRaceAndPreviewsEndAtTheOff) {
    auto kindOf = [](const json& race) {
        return race["category"] == "National Hunt" ? "jumps"
               : race["surface"] == "All-weather"  ? "flat-aw"
                                                   : "flat-turf";
    };
    std::set<std::string> kinds;
    json list = getJson("/data/version/4/quorvel/races/lists/0/");
    for (const auto& race : list["races"]) {
        const std::string clips = server->base() + "web/clips/" + kindOf(race) + "/";
        json runners =
            getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
        EXPECT_EQ(runners["videoUrl"], clips + "predictor.avi") << race["race_id"];
        EXPECT_EQ(runners["paddockVideoUrl"], clips + "paddock.avi") << race["race_id"];
        kinds.insert(kindOf(race));
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(http->Get("/web/clips/steeplechase/preview.avi")->status, 404);

    // "28 Dec 2026 14:05:00" as a number that orders as the time does.
    auto when = [](const json& text) {
        std::istringstream in(text.get<std::string>());
        int day = 0, year = 0, h = 0, m = 0, sec = 0;
        std::string month;
        char colon = 0;
        in >> day >> month >> year >> h >> colon >> m >> colon >> sec;
        static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
        const auto mon = static_cast<long long>(months.find(month) / 3);
        return ((((year * 12LL + mon) * 31 + day) * 24 + h) * 60 + m) * 60 + sec;
    };
    auto shown = [&](int day) {
        json feed = getJson("/data/version/4/quorvel/races/lists/" + std::to_string(day) + "/");
        json open = json::array();
        for (const auto& p : feed["bigRacePreview"])
            if (when(p["publish"]) < when(feed["currentTimestamp"]) &&
                when(feed["currentTimestamp"]) < when(p["expiry"]))
                open.push_back(p);
        return std::pair{open, feed["races"].back()};
    };
    auto [today, last] = shown(0);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0]["videoUrl"], server->base() + "web/clips/" + kindOf(last) + "/preview.avi");
    EXPECT_EQ(today[0]["description"],
              "Preview: " + last["title"].get<std::string>() + " at " + last["course"].get<std::string>());
    EXPECT_EQ(shown(1).first.size(), 1u);
    EXPECT_TRUE(shown(-1).first.empty());
    control("clock", {{"now", "2026-12-28T23:00:00"}});
    EXPECT_TRUE(shown(0).first.empty());
}

// Best bets run down the day: each race still to run gives one, the kinds taking turns, each bet expiring
// at its race's off, so the three shown at any time stand in three races and a day that is over has none.
TEST_F(Sandbox, sandbox_bestBetsRunDownTheDayAndExpireAtTheOff) {
    std::map<std::string, std::pair<std::string, std::string>> raceOf; // race id -> off, course
    for (const auto& r : todaysRaces())
        raceOf[r["race_id"]] = {r["off"], r["course"]};
    auto bestBets = [&](int day) {
        std::map<std::string, json> kinds;
        const json list = getJson("/data/version/4/quorvel/races/lists/" + std::to_string(day) + "/");
        for (const auto& holder : list["bestBets"])
            for (const auto& [kind, bets] : holder.items())
                if (!kinds.count(kind)) kinds[kind] = bets;
        return kinds;
    };
    auto expiryOf = [](const std::string& isoOff) { // "2026-12-28T14:09:00" -> "28 Dec 2026 14:09:00"
        return isoOff.substr(8, 2) + " Dec " + isoOff.substr(0, 4) + " " + isoOff.substr(11, 8);
    };
    auto today = bestBets(0);
    ASSERT_EQ(today.size(), 3u);
    std::set<std::string> firstRaces, allRaces;
    size_t bets = 0;
    for (const auto& [kind, list] : today) {
        ASSERT_FALSE(list.empty()) << kind;
        firstRaces.insert(list[0]["race_id"].get<std::string>());
        for (const auto& bet : list) {
            const auto race = raceOf.find(bet["race_id"]);
            ASSERT_NE(race, raceOf.end());
            EXPECT_EQ(bet["expiry"], expiryOf(race->second.first)) << bet["horse_name"];
            EXPECT_GT(race->second.first, "2026-12-28T14:05:00");
            EXPECT_EQ(bet["course"], race->second.second);
            allRaces.insert(bet["race_id"].get<std::string>());
            ++bets;
        }
    }
    EXPECT_EQ(firstRaces.size(), 3u);
    EXPECT_EQ(allRaces.size(), bets);
    EXPECT_TRUE(bestBets(-1).empty());
    EXPECT_EQ(bestBets(1).size(), 3u);

    // Once the first banker's race is off, its bet is gone and the next one leads.
    const json banker = today["Banker"];
    ASSERT_GE(banker.size(), 2u);
    control("clock", {{"now", raceOf[banker[0]["race_id"]].first}});
    EXPECT_EQ(bestBets(0)["Banker"][0]["race_id"], banker[1]["race_id"]);
}

// Paddock buzz and horses to follow are about the races still to come, with words that differ from row
// to row; once the day's racing is over they speak of its last races.
TEST_F(Sandbox, sandbox_buzzAndHorsesToFollowLookAhead) {
    std::map<std::string, std::string> offOf; // race id -> ISO off
    for (const auto& r : todaysRaces())
        offOf[r["race_id"]] = r["off"];
    auto rows = [&](const char* feed, const char* words) {
        const json list = getJson("/data/version/4/quorvel/races/lists/0/");
        std::vector<std::string> offs;
        std::set<std::string> texts;
        for (const auto& row : list[feed]) {
            offs.push_back(offOf[row["race_id"]]);
            // The words after the name (buzz) or after the last run's comment (horses to follow).
            const std::string text = row[words];
            const auto semicolon = text.rfind(';');
            texts.insert(text.substr(semicolon == std::string::npos ? row["hn"].get<std::string>().size()
                                                                    : semicolon));
        }
        EXPECT_EQ(texts.size(), list[feed].size()) << feed;
        return offs;
    };
    for (auto [feed, words] : {std::pair{"vibes", "vc"}, std::pair{"horsesToFollow", "cmt"}}) {
        const auto ahead = rows(feed, words);
        ASSERT_EQ(ahead.size(), 4u) << feed;
        for (const auto& off : ahead)
            EXPECT_GT(off, "2026-12-28T14:05:00") << feed;
    }
    control("clock", {{"now", "2026-12-28T23:00:00"}});
    std::vector<std::string> all;
    for (const auto& [id, off] : offOf)
        all.push_back(off);
    std::sort(all.begin(), all.end());
    for (auto [feed, words] : {std::pair{"vibes", "vc"}, std::pair{"horsesToFollow", "cmt"}}) {
        const auto last = rows(feed, words);
        ASSERT_EQ(last.size(), 4u) << feed;
        EXPECT_GE(last.front(), all[all.size() - 6]) << feed;
    }
}

// Trainers in form list the runners still to come; after the day's last race, the day's runners.
TEST_F(Sandbox, sandbox_trainersInFormListRunnersStillToCome) {
    std::map<std::string, std::string> offOf; // race id -> ISO off
    for (const auto& r : todaysRaces())
        offOf[r["race_id"]] = r["off"];
    auto offs = [&] {
        std::vector<std::string> all;
        const json list = getJson("/data/version/4/quorvel/races/lists/0/");
        for (const auto& trainer : list["trainersInForm"])
            for (const auto& runner : trainer["trainerRunners"])
                all.push_back(offOf[runner["race_id"]]);
        return all;
    };
    const auto ahead = offs();
    ASSERT_FALSE(ahead.empty());
    for (const auto& off : ahead)
        EXPECT_GT(off, "2026-12-28T14:05:00");
    control("clock", {{"now", "2026-12-28T23:00:00"}});
    EXPECT_FALSE(offs().empty());
}

// The tips rows give their race's time on the 12-hour clock with no day-half ("2:09"), as the app's
// race-off test reads them; the race rows keep the 24-hour time ("14:09").
TEST_F(Sandbox, sandbox_tipsRowsGiveTimesOnTheTwelveHourClock) {
    std::map<std::string, std::string> offOf; // race id -> "HH:MM"
    for (const auto& r : todaysRaces())
        offOf[r["race_id"]] = r["off"].get<std::string>().substr(11, 5);
    auto twelveHour = [](const std::string& hhmm) {
        const int hour = std::stoi(hhmm.substr(0, 2)) % 12;
        return std::to_string(hour == 0 ? 12 : hour) + hhmm.substr(2);
    };
    const json list = getJson("/data/version/4/quorvel/races/lists/0/");
    for (const auto& race : list["races"])
        EXPECT_EQ(race["time"], offOf[race["race_id"]]);

    std::vector<std::pair<json, const char*>> rows; // a row and its time's key
    for (const char* feed : {"vibes", "horsesToFollow", "marketMovers"})
        for (const auto& row : list[feed])
            rows.emplace_back(row, "rt");
    for (const auto& row : list["naps"])
        rows.emplace_back(row, "time");
    for (const auto& holder : list["bestBets"])
        for (const auto& [kind, bets] : holder.items())
            for (const auto& bet : bets)
                rows.emplace_back(bet, "time");
    for (const auto& trainer : list["trainersInForm"])
        for (const auto& row : trainer["trainerRunners"])
            rows.emplace_back(row, "rt");
    ASSERT_GT(rows.size(), 10u);
    bool afternoon = false;
    for (const auto& [row, key] : rows) {
        const std::string off = offOf[row["race_id"]];
        ASSERT_FALSE(off.empty()) << row.dump();
        EXPECT_EQ(row[key], twelveHour(off)) << row.dump();
        afternoon = afternoon || off > "13:00";
    }
    EXPECT_TRUE(afternoon); // so that some row reads differently on the two clocks
}

// The trading report follows the six likeliest runners, the likeliest first, each line in its own
// colour and with a past of its own, so that every line drawn is seen and has its name beside it.
TEST_F(Sandbox, sandbox_tradingReportFollowsTheSixLikeliest) {
    const json list = getJson("/data/version/4/quorvel/races/lists/0/");
    int samePrice = 0;
    for (const auto& race : list["races"]) {
        const json card =
            getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
        const json& report = card["runners_trading_report"];
        EXPECT_EQ(report.size(), std::min<size_t>(6, card["runners"].size()));
        std::set<std::string> colours;
        for (size_t k = 0; k < report.size(); ++k) {
            colours.insert(report[k]["trading_colour"].get<std::string>());
            if (k > 0) {
                EXPECT_GE(std::stod(report[k - 1]["probability_0"].get<std::string>()),
                          std::stod(report[k]["probability_0"].get<std::string>()));
            }
        }
        EXPECT_EQ(colours.size(), report.size());
        for (size_t a = 0; a < report.size(); ++a)
            for (size_t b = a + 1; b < report.size(); ++b) {
                if (report[a]["probability_0"] != report[b]["probability_0"]) continue;
                ++samePrice;
                bool apart = false;
                for (int k = 1; k <= 6; ++k) {
                    const std::string key = "probability_" + std::to_string(k);
                    apart = apart || report[a][key] != report[b][key];
                }
                EXPECT_TRUE(apart) << report[a]["horse_name"] << " and " << report[b]["horse_name"];
            }
    }
    EXPECT_GT(samePrice, 0); // the day has runners at one price, so the check above is not empty
}

// The words around the races vary: key stats differ from race to race and name the race's own
// runners, people or course, and every tipping story opens as a page under its headline.
TEST_F(Sandbox, sandbox_keyStatsAndStoriesComeFromTheDaysRaces) {
    json list = getJson("/data/version/4/quorvel/races/lists/0/");
    std::set<std::string> headings, texts;
    for (const auto& race : list["races"]) {
        json card = getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
        ASSERT_EQ(card["key_stats"].size(), 1u);
        const std::string text = card["key_stats"][0]["text"];
        headings.insert(card["key_stats"][0]["heading"].get<std::string>());
        texts.insert(text);
        EXPECT_EQ(text.find(" 1 winners"), std::string::npos) << text;
        bool named = text.find(race["course"].get<std::string>()) != std::string::npos;
        for (const auto& r : card["runners"])
            for (const char* key : {"horse_name", "jockey_name", "trainer_name"})
                named |= text.find(r[key].get<std::string>()) != std::string::npos;
        EXPECT_TRUE(named) << text;
    }
    EXPECT_GE(headings.size(), 4u);
    EXPECT_EQ(texts.size(), list["races"].size());

    ASSERT_EQ(list["tippingNews"].size(), 3u);
    std::set<std::string> headlines;
    for (const auto& story : list["tippingNews"]) {
        const std::string url = story["storyUrl"], root = server->base();
        ASSERT_EQ(url.rfind(root, 0), 0u);
        auto page = http->Get(url.substr(root.size() - 1).c_str());
        ASSERT_EQ(page->status, 200) << url;
        EXPECT_NE(page->body.find("<h1>" + story["title"].get<std::string>() + "</h1>"), std::string::npos);
        EXPECT_NE(page->body.find("font:16px/1.5 Inter"), std::string::npos);
        headlines.insert(story["description"].get<std::string>());
    }
    EXPECT_EQ(headlines.size(), 3u);
    // The feature is the day's last race, and it names that race's favourite tip.
    EXPECT_NE(list["tippingNews"][0]["title"].get<std::string>().find(list["races"].back()["title"]),
              std::string::npos);
    EXPECT_EQ(http->Get("/web/stories/2026-12-28-9.html")->status, 404);
}

// A silk is edged in dark grey round its cap, sleeves and shirt, so that a white one still shows on
// a white row; inside the edge it keeps its own colours, and outside the cell stays clear.
TEST(SandboxPictures, silkIsEdgedSoThatWhiteSilksShow) {
    using namespace sandbox;
    const Silks white{"FFFFFF", "", "", "FFFFFF", "", "", "FFFFFF", "", ""};
    for (const int size : {100, 50}) {
        SCOPED_TRACE(size);
        Canvas c(size, size);
        drawSilk(c, 0, 0, size, white);
        const auto at = [&](double x, double y) {
            return c.get(static_cast<int>(x * size / 100), static_cast<int>(y * size / 100));
        };
        EXPECT_EQ(at(50, 60), 0xFFFFFFFFu);   // the shirt
        EXPECT_EQ(at(50, 20), 0xFFFFFFFFu);   // the cap
        EXPECT_EQ(at(50, 96), 0x3A3A3AFFu);   // under the hem
        EXPECT_EQ(at(11.5, 60), 0x3A3A3AFFu); // beside a sleeve
        EXPECT_EQ(at(50, 5), 0x3A3A3AFFu);    // over the cap
        EXPECT_EQ(at(3, 3) & 0xFFu, 0u);      // clear round the silk
    }
}

// The card's video slot, the stories and the big race's poster show the replay scene's stills: each
// story the moment of its own story on its race's kind of course, the feature a finish once its race
// is run; the poster its words over a field of the big race's size, the picture untouched below them.
TEST_F(Sandbox, sandbox_picturesAreTheReplaySceneStills) {
    using namespace sandbox;
    auto body = [&](const std::string& url) {
        auto r = http->Get(url.substr(url.find("/web/")).c_str());
        EXPECT_TRUE(r && r->status == 200) << url;
        return r ? r->body : std::string();
    };
    const std::string web = server->base() + "web/";
    EXPECT_EQ(body(web + "img/still/no-simulation.png"), stillPicture("flat-turf", Shot::Start)->png());
    EXPECT_EQ(body(web + "img/still/race-off.png"), stillPicture("flat-turf", Shot::Gallop)->png());

    const WorldSeconds start = *Clock::parseIso("2026-12-28T14:05:00");
    const World world(11, start);
    auto stories = [&](WorldSeconds now) {
        json list = getJson("/data/version/4/quorvel/races/lists/0/");
        std::vector<std::pair<Story, std::string>> out;
        for (const auto& item : list["tippingNews"]) {
            auto story = storyBySlug(world, now, item["newsId"]);
            EXPECT_TRUE(story) << item["newsId"];
            if (story) out.emplace_back(*story, body(item["imageUrl"]));
        }
        return out;
    };
    const Race& last = world.races[static_cast<size_t>(world.dayByCode(0)->races.back())];
    const std::string lastKind = clipKind(world.courses[static_cast<size_t>(last.courseIndex)]);
    std::set<std::string> pictures;
    for (const auto& [story, picture] : stories(start)) {
        EXPECT_EQ(picture, stillPicture(story.kind, story.shot, story.sky)->png()) << story.headline;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(stories(start).front().first.shot, Shot::Start);
    EXPECT_EQ(stories(start).front().first.kind, lastKind);
    const WorldSeconds late = *Clock::parseIso("2026-12-28T23:00:00");
    control("clock", {{"now", "2026-12-28T23:00:00"}});
    const auto after = stories(late);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().first.shot, Shot::Finish);
    EXPECT_EQ(after.front().second, stillPicture(lastKind, Shot::Finish)->png());
    EXPECT_EQ(http->Get("/web/img/news/2026-12-28-9.png")->status, 404);

    const std::optional<Canvas> poster = previewPoster(world, last);
    const Canvas* field = still(lastKind, Shot::Poster);
    ASSERT_TRUE(poster && field);
    EXPECT_EQ(body(web + "img/preview/" + last.raceId + ".png"), poster->png());
    EXPECT_EQ(poster->get(60, 74), 0x47750FFFu); // the kicker's plate, in the app's green
    bool worded = false, kept = true;
    for (int y = 0; y < field->height(); ++y)
        for (int x = 0; x < field->width(); ++x)
            if (y < 200)
                worded |= poster->get(x, y) == 0xFFFFFFFFu && field->get(x, y) != 0xFFFFFFFFu;
            else
                kept &= poster->get(x, y) == field->get(x, y);
    EXPECT_TRUE(worded);
    EXPECT_TRUE(kept);
    // Under the plate, the race's time and name in the app's bold type, white, as wide as they set.
    const int pillBottom = 72 + face(Type::Kicker).ascent + face(Type::Kicker).descent + 12;
    int inkRight = -1;
    for (int y = pillBottom + 8; y < pillBottom + 8 + face(Type::Title).ascent; ++y)
        for (int x = 0; x < field->width(); ++x)
            if (poster->get(x, y) == 0xFFFFFFFFu && field->get(x, y) != 0xFFFFFFFFu)
                inkRight = std::max(inkRight, x);
    const int named = 32 + textWidth(Type::Title, raceTime(last) + " " + last.title);
    EXPECT_NEAR(inkRight, named, 4) << last.title;
    EXPECT_EQ(http->Get("/web/img/preview/nosuchrace.png")->status, 404);
}

// A still's file reads back as it was written, and one cut short, of an absurd size or not packed is
// refused; the weather of a story darkens a picture under rain and leaves it under a clear sky.
TEST(SandboxPictures, sandbox_stillsReadBackAndTakeTheirWeather) {
    using namespace sandbox;
    const std::string rgb = std::string("\x10\x20\x30\xff\x00\x80", 6) + std::string(12, '\x7f');
    const std::string bytes = encodeStill(3, 2, rgb);
    const std::optional<Canvas> back = decodeStill(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->get(0, 0), 0x102030FFu);
    EXPECT_EQ(back->get(1, 0), 0xFF0080FFu);
    EXPECT_EQ(back->get(2, 1), 0x7F7F7FFFu);
    EXPECT_TRUE(encodeStill(3, 3, rgb).empty());
    for (const std::string& bad : {bytes.substr(0, bytes.size() - 3), bytes.substr(0, 6),
                                   std::string("\x00\x01\x00\x00\x00\x00\x00\x02", 8) + bytes.substr(8),
                                   bytes.substr(0, 8) + "not packed"})
        EXPECT_FALSE(decodeStill(bad));

    const Canvas plain = *stillPicture("jumps", Shot::Gallop);
    auto light = [](const Canvas& c) {
        double sum = 0;
        for (int y = 0; y < c.height(); y += 4)
            for (int x = 0; x < c.width(); x += 4)
                sum += 0.299 * ((c.get(x, y) >> 24) & 0xFF) + 0.587 * ((c.get(x, y) >> 16) & 0xFF) +
                       0.114 * ((c.get(x, y) >> 8) & 0xFF);
        return sum;
    };
    EXPECT_EQ(stillPicture("jumps", Shot::Gallop, Sky::Clear)->png(), plain.png());
    EXPECT_LT(light(*stillPicture("jumps", Shot::Gallop, Sky::Rain)), light(plain) * 0.9);
    EXPECT_FALSE(stillPicture("steeplechase", Shot::Gallop));
}

// Words set in the app's type are measured as drawn and cut to a width at a word, with an ellipsis.
TEST(SandboxPictures, sandbox_typeFitsItsWidth) {
    using namespace sandbox;
    EXPECT_EQ(textWidth(Type::Line, ""), 0);
    EXPECT_GT(textWidth(Type::Line, "\u00a3"), 0);
    EXPECT_EQ(textWidth(Type::Line, "a\xff"), textWidth(Type::Line, "a")); // a stray byte draws nothing
    EXPECT_GT(textWidth(Type::Kicker, "BIG RACE"), textWidth(Type::Kicker, "BIG"));
    const std::string line = "15:19 \u00b7 1m 4f \u00b7 5 runners";
    const int full = textWidth(Type::Line, line);
    EXPECT_EQ(fitText(Type::Line, line, full), line);
    const std::string cut = fitText(Type::Line, line, full * 3 / 4);
    EXPECT_LE(textWidth(Type::Line, cut), full * 3 / 4);
    EXPECT_EQ(cut, "15:19 \u00b7 1m 4f \u00b7 5\u2026");
    EXPECT_EQ(fitText(Type::Line, line, 2), "\u2026");
}

// Every day of the world has fields of five to twenty (one of forty), small fields offered win only,
// each grade the rating model tells apart, and a trainer form that reads as a fraction.
TEST(SandboxWorld, sandbox_fieldsGradesAndTrainerFormAreBelievable) {
    std::set<std::string> grades;
    for (std::uint64_t seed : {1u, 11u, 42u}) {
        sandbox::World world(seed, *sandbox::Clock::parseIso("2026-12-28T14:05:00"));
        int graded = 0;
        int forty = 0;
        for (const auto& race : world.races) {
            const size_t n = race.runners.size();
            forty += n == 40;
            EXPECT_TRUE((n >= 5 && n <= 20) || n == 40) << race.raceId << " has " << n;
            if (n < 5) continue;
            if (!race.eventGrade.empty()) grades.insert(race.eventGrade), ++graded;
            for (const auto& h : race.runners) {
                EXPECT_GE(h.trainerForm, 0);
                EXPECT_LE(h.trainerForm, 100);
            }
        }
        EXPECT_EQ(forty, 1) << "seed " << seed;
        EXPECT_GT(graded, 0) << "seed " << seed;
    }
    EXPECT_EQ(grades, (std::set<std::string>{"Gp1", "Gp2", "Gp3", "Listed"}));
}

// Today's card for a start at any hour: races between noon and the evening, each meeting's races
// half an hour or more apart (no pile-up at the edges of the day), and one race about to go off
// whenever the start falls within the racing.
TEST(SandboxWorld, sandbox_todaysCardIsSpreadForAnyStart) {
    struct Case {
        const char* start;
        int finished; // -1 none, 0 some, 1 all
    };
    for (std::uint64_t seed : {4u, 7u, 11u})
        for (Case c : {Case{"09:00", -1}, Case{"12:10", 0}, Case{"13:05", 0}, Case{"14:40", 0},
                       Case{"19:00", 0}, Case{"23:30", 1}}) {
            const auto start = *sandbox::Clock::parseIso(std::string("2026-12-28T") + c.start);
            sandbox::World world(seed, start);
            const std::string where = std::string("seed ") + std::to_string(seed) + " at " + c.start;
            std::map<int, std::vector<int>> byCourse;
            int run = 0, soon = 0, total = 0;
            for (int i : world.dayByCode(0)->races) {
                const sandbox::Race& race = world.races[static_cast<size_t>(i)];
                EXPECT_GE(race.off, sandbox::World::kFirstOffOfDay) << where;
                EXPECT_LE(race.off, sandbox::World::kLastOffOfDay) << where;
                byCourse[race.courseIndex].push_back(race.off);
                const auto until = world.offAt(race) - start;
                run += until < 0;
                soon += until >= 0 && until <= 6 * 60;
                ++total;
            }
            for (auto& [course, offs] : byCourse)
                for (size_t k = 1; k < offs.size(); ++k)
                    EXPECT_GE(offs[k] - offs[k - 1], 30 * 60) << where << ", course " << course;
            EXPECT_EQ(run == 0, c.finished == -1) << where;
            EXPECT_EQ(run == total, c.finished == 1) << where;
            if (c.finished == 0) {
                EXPECT_GE(soon, 1) << where;
            }
        }
}

// A meeting runs on one ground all afternoon: every race of a course on a day carries the same going,
// on the days drawn at the start and on those drawn as the days move on, while meetings still differ.
TEST(SandboxWorld, sandbox_aMeetingRunsOnOneGoing) {
    for (std::uint64_t seed : {1u, 11u, 42u}) {
        sandbox::World world(seed, *sandbox::Clock::parseIso("2026-12-28T13:05:00"));
        world.moveTo(world.dayByCode(0)->day + 3);
        std::map<std::pair<std::int64_t, int>, std::pair<std::string, std::string>> meetings;
        std::set<std::string> goings;
        for (const auto& race : world.races) {
            const auto [meeting, first] = meetings.emplace(std::pair{race.day, race.courseIndex},
                                                           std::pair{race.going, race.goingShort});
            EXPECT_EQ(std::pair(race.going, race.goingShort), meeting->second)
                << "seed " << seed << ", race " << race.raceId;
            goings.insert(race.going);
        }
        EXPECT_GE(meetings.size(), 20u) << "seed " << seed;
        EXPECT_GE(goings.size(), 4u) << "seed " << seed;
    }
}

TEST_F(Sandbox, sandbox_trainerFormLeadsWithAFraction) {
    for (const auto& race : todaysRaces()) {
        json runners =
            getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
        for (const auto& r : runners["runners"]) {
            const std::string text = r["tfi_desc"];
            const double fraction = std::stod(text.substr(0, text.find(' ')));
            EXPECT_TRUE(fraction >= 0 && fraction <= 1) << text;
            EXPECT_NE(text.find(' '), std::string::npos) << text;
        }
    }
}

TEST_F(Sandbox, sandbox_clockMovesARaceThroughItsStates) {
    json chosen;
    for (const auto& r : todaysRaces())
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>()) {
            chosen = r;
            break;
        }
    ASSERT_FALSE(chosen.is_null());
    const std::string id = chosen["race_id"];
    auto status = [&] { return getJson("/data/streaming/race/" + id); };
    auto listed = [&] {
        json races = getJson("/data/version/4/quorvel/races/lists/0")["races"];
        for (const auto& r : races)
            if (r["race_id"] == id) return r;
        return json();
    };
    EXPECT_EQ(status()["hfnStatusLiveSim"], "Off");
    control("clock", {{"now", chosen["off"].get<std::string>()}});
    control("clock", {{"advance", -120}});
    EXPECT_EQ(status()["hfnStatusPaddock"], "Running");
    control("clock", {{"advance", 125}});
    EXPECT_EQ(status()["hfnStatusLiveSim"], "Running");
    EXPECT_EQ(listed()["liveStatus"], "Running");
    EXPECT_EQ(getJson("/data/version/4/quorvel/visualiser/lists/0/" + id)["status"], "Running");
    const int duration = chosen["durationSeconds"];
    control("clock", {{"advance", duration}});
    EXPECT_EQ(status()["resultPending"], "Yes");
    control("clock", {{"advance", 600}});
    json race = listed();
    ASSERT_EQ(race["liveStatus"], "Result");
    ASSERT_EQ(race["result_data"].size(), 4u);
    json full = getJson("/data/version/4/quorvel/result/lists/0/" + id);
    EXPECT_EQ(full["runners"][0]["horse"], race["result_data"][0]["horse_name"]);
    EXPECT_EQ(full["runners"][0]["position"], "1st");
    // The rating colours rank as the figures do: no red figure above a green one.
    int lowestGreen = 1000, highestRed = -1000;
    for (const auto& r : full["runners"]) {
        const int figure = std::stoi(r["perfRating"].get<std::string>());
        if (r["perfColour"] == "#47750f")
            lowestGreen = std::min(lowestGreen, figure);
        else
            highestRed = std::max(highestRed, figure);
    }
    EXPECT_LT(highestRed, lowestGreen);
    json viz = getJson("/data/version/4/quorvel/visualiser/lists/0/" + id);
    EXPECT_EQ(viz["status"], "Finished");
    // The live positions end in the result: the winner lies least far behind the pace line.
    std::string leader;
    double best = 1e18;
    for (const auto& r : viz["runners"])
        if (std::stod(r["dist"].get<std::string>()) < best)
            best = std::stod(r["dist"].get<std::string>()), leader = r["id"];
    EXPECT_EQ(leader, full["runners"][0]["runnerId"]);
}

// Past midnight the days move on: today's races are yesterday's with their results, tomorrow's are
// today's, a later day is drawn with ids no earlier race had, and a bet placed before settles. The
// clock put back brings the same days back.
TEST_F(Sandbox, sandbox_midnightMovesTheDaysOn) {
    auto days = [&] {
        std::map<int, json> byCode;
        const json state = getJson("/_control/state");
        for (const auto& d : state["days"])
            byCode[d["day"].get<int>()] = d;
        return byCode;
    };
    auto ids = [](const json& day) {
        std::vector<std::string> list;
        for (const auto& r : day["races"])
            list.push_back(r["race_id"]);
        return list;
    };
    const auto before = days();
    json race;
    for (const auto& r : before.at(0)["races"])
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>()) race = r;
    ASSERT_FALSE(race.is_null());
    const std::string raceId = race["race_id"];
    json runners = getJson("/data/version/4/quorvel/runners/lists/0/" + raceId);
    signIn("punter");
    ASSERT_EQ(subError(place(std::stoi(runners["runners"][0]["bm_outcome_id"].get<std::string>()),
                             runners["runners"][0]["odds"], "1", 1, "1.00")
                           ->body),
              "");

    control("clock", {{"now", "2026-12-29T09:30:00"}});
    const auto after = days();
    EXPECT_EQ(after.at(0)["date"], "29 Dec 2026");
    EXPECT_EQ(ids(after.at(-1)), ids(before.at(0)));
    EXPECT_EQ(ids(after.at(0)), ids(before.at(1)));
    EXPECT_EQ(ids(after.at(1)), ids(before.at(2)));
    EXPECT_TRUE(after.at(3)["races"].empty());
    ASSERT_FALSE(after.at(2)["races"].empty());
    std::set<std::string> seen;
    std::set<int> seenBm;
    for (const auto& [code, day] : before)
        for (const auto& r : day["races"])
            seen.insert(r["race_id"].get<std::string>()), seenBm.insert(r["bm_race_id"].get<int>());
    for (const auto& r : after.at(2)["races"]) {
        EXPECT_FALSE(seen.count(r["race_id"])) << r["race_id"];
        EXPECT_FALSE(seenBm.count(r["bm_race_id"].get<int>())) << r["bm_race_id"];
    }
    for (const auto& r : after.at(-1)["races"])
        EXPECT_TRUE(r["state"] == "Result" || r["state"] == "Abandoned") << r["race_id"];
    EXPECT_EQ(ids(json{{"races", getJson("/data/version/4/quorvel/races/lists/0")["races"]}}),
              ids(after.at(0)));
    EXPECT_EQ(getJson("/data/version/4/quorvel/result/lists/-1/" + raceId)["runners"].size(),
              runners["runners"].size());
    EXPECT_EQ(http->Get(("/data/version/4/quorvel/runners/lists/0/" + raceId).c_str())->status, 404);
    const json bets = getJson("/_control/ledger")["ledger"]["bets"];
    ASSERT_FALSE(bets.empty());
    EXPECT_NE(bets.back()["status"], "pending");

    control("clock", {{"now", "2026-12-28T15:00:00"}});
    const auto back = days();
    for (int code : {-1, 0, 1, 2})
        EXPECT_EQ(ids(back.at(code)), ids(before.at(code))) << "day " << code;
}

TEST_F(Sandbox, sandbox_betDebitsTheWalletAndEntersLedgerAndHistory) {
    json race;
    for (const auto& r : todaysRaces())
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>() && r["eachWay"].get<bool>()) race = r;
    ASSERT_FALSE(race.is_null());
    json runners = getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
    const auto& horse = runners["runners"][0];
    const int outcome = std::stoi(horse["bm_outcome_id"].get<std::string>());
    const std::string price = horse["odds"];

    signIn("punter");
    const double before = balance();
    auto built =
        http->Post("/bookmaker/betplacement/buildBets", bookmakerHeaders(),
                   "<buildBets xmlns=\"urn:bet\" xmlns:bcm=\"urn:bcm\" ><customerRef id=\"" + customerId +
                       "\"/><channelRef id=\"M\" /><leg documentId=\"1\"><bcm:sportsLeg><bcm:winPlaceRef "
                       "id=\"EACH_WAY\"/><bcm:legPart><bcm:outcomeRef id=\"" +
                       std::to_string(outcome) +
                       "\"/></bcm:legPart></bcm:sportsLeg></leg><legGroup><legRef documentId=\"1\" "
                       "/></legGroup></buildBets>",
                   "application/xml");
    ASSERT_EQ(built->status, 200);
    EXPECT_NE(built->body.find("<lines number=\"2\"/>"), std::string::npos) << built->body;

    auto r = place(outcome, price, "2.5", 2, "5.00");
    ASSERT_EQ(r->status, 200) << r->body;
    ASSERT_EQ(subError(r->body), "") << r->body;
    pugi::xml_document doc;
    doc.load_string(r->body.c_str());
    const std::string betId = doc.child("placeBetsResponse").child("bet").attribute("id").value();
    ASSERT_FALSE(betId.empty());
    EXPECT_DOUBLE_EQ(balance(), before - 5.0);

    json ledger = getJson("/_control/ledger")["ledger"];
    bool found = false;
    for (const auto& e : ledger["entries"])
        found |= e["reference"] == betId && e["amount"] == "-5.00";
    EXPECT_TRUE(found);
    auto history = http->Get("/bookmaker/v1/bets?from-date=2026-12-21+14:05:00&to-date=2026-12-28+14:06:00",
                             bookmakerHeaders());
    EXPECT_NE(history->body.find("id=\"" + betId + "\""), std::string::npos);
    auto detail = http->Get(("/bookmaker/v1/bets/" + betId).c_str(), bookmakerHeaders());
    EXPECT_NE(detail->body.find("eventCategory name=\"Horse Racing\""), std::string::npos);
    EXPECT_EQ(detail->body.find("<winnings>"), std::string::npos) << "pending until the race is settled";

    // Refusals a real bookmaker gives.
    EXPECT_EQ(subError(place(outcome, "1000/1", "1", 1, "1.00")->body), "PRICE_CHANGED");
    EXPECT_EQ(subError(place(outcome, price, "0.05", 1, "0.05")->body), "STAKE_TOO_LOW");
    auto mismatch = place(outcome, price, "3", 2, "5.00");
    EXPECT_EQ(mismatch->status, 400);
    EXPECT_NE(mismatch->body.find("STAKE_MISMATCH"), std::string::npos);
    signIn("skint");
    EXPECT_EQ(subError(place(outcome, price, "5", 1, "5.00")->body), "INSUFFICIENT_FUNDS");
}

// The placement's potential payout is the whole return a real bookmaker quotes: for each-way the
// win line and the place line at the market's terms. It agrees to the penny with what the build
// reply's payouts give the slip.
// A session asked for again between two bets (a retry after a lost reply) leaves the bets numbered
// as without it, so a run with a fault and one without name the same bet alike.
TEST_F(Sandbox, sandbox_betsAreNumberedApartFromSessions) {
    json race;
    for (const auto& r : todaysRaces())
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>()) race = r;
    ASSERT_FALSE(race.is_null());
    const json runner = getJson("/data/version/4/quorvel/runners/lists/0/" +
                                race["race_id"].get<std::string>())["runners"][0];
    const int outcome = std::stoi(runner["bm_outcome_id"].get<std::string>());
    const auto betId = [&] {
        auto r = place(outcome, runner["odds"], "1.00", 1, "1.00");
        pugi::xml_document doc;
        doc.load_string(r->body.c_str());
        return std::stoi(doc.child("placeBetsResponse").child("bet").attribute("id").value());
    };
    signIn("punter");
    const int first = betId();
    signIn("punter");
    EXPECT_EQ(betId(), first + 1);
}

TEST_F(Sandbox, sandbox_payoutHoldsEveryLineAndAgreesWithThePricing) {
    json race;
    for (const auto& r : todaysRaces())
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>() && r["eachWay"].get<bool>()) race = r;
    ASSERT_FALSE(race.is_null());
    const json& bmRace = race["bm_race_id"];
    auto feed = http->Get(("/data/version/4/quorvel/zelko/prices/0/" +
                           (bmRace.is_string() ? bmRace.get<std::string>() : bmRace.dump()))
                              .c_str());
    ASSERT_EQ(feed->status, 200);
    pugi::xml_document prices;
    ASSERT_TRUE(prices.load_string(feed->body.c_str()));
    const pugi::xml_node market = prices.select_node("//market").node();
    const std::string terms = market.attribute("eachwayFactor").value();
    ASSERT_NE(terms.find('/'), std::string::npos);
    const double factor =
        std::stod(terms.substr(0, terms.find('/'))) / std::stod(terms.substr(terms.find('/') + 1));
    json runners = getJson("/data/version/4/quorvel/runners/lists/0/" + race["race_id"].get<std::string>());
    auto pounds = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return std::string(buf);
    };

    signIn("punter");
    for (int i = 0; i < 3; ++i) {
        const auto& horse = runners["runners"][static_cast<size_t>(i)];
        const int outcome = std::stoi(horse["bm_outcome_id"].get<std::string>());
        const std::string price = horse["odds"];
        const double dec =
            1 + std::stod(price.substr(0, price.find('/'))) / std::stod(price.substr(price.find('/') + 1));
        for (const bool eachWay : {false, true}) {
            SCOPED_TRACE(price + (eachWay ? " each way" : " win"));
            auto built = http->Post(
                "/bookmaker/betplacement/buildBets", bookmakerHeaders(),
                "<buildBets xmlns=\"urn:bet\" xmlns:bcm=\"urn:bcm\" ><customerRef id=\"" + customerId +
                    "\"/><channelRef id=\"M\" /><leg documentId=\"1\"><bcm:sportsLeg><bcm:winPlaceRef id=\"" +
                    (eachWay ? "EACH_WAY" : "WIN") + "\"/><bcm:legPart><bcm:outcomeRef id=\"" +
                    std::to_string(outcome) +
                    "\"/></bcm:legPart></bcm:sportsLeg></leg><legGroup><legRef documentId=\"1\" "
                    "/></legGroup></buildBets>",
                "application/xml");
            ASSERT_EQ(built->status, 200) << built->body;
            pugi::xml_document pricing;
            pricing.load_string(built->body.c_str());
            double estimate = 0; // each line's stake times its payout, as the slip adds them
            for (pugi::xml_node payout : pricing.child("buildBetsResponse").child("bet").children("payout"))
                estimate += 2.5 * payout.attribute("potential").as_double();

            auto r = place(outcome, price, "2.50", eachWay ? 2 : 1, eachWay ? "5.00" : "2.50");
            ASSERT_EQ(r->status, 200) << r->body;
            pugi::xml_document placed;
            placed.load_string(r->body.c_str());
            const std::string payout =
                placed.child("placeBetsResponse").child("bet").child("payout").attribute("potential").value();
            const double whole = 2.5 * dec + (eachWay ? 2.5 * (1 + (dec - 1) * factor) : 0);
            EXPECT_EQ(payout, pounds(whole));
            EXPECT_EQ(payout, pounds(estimate));
        }
    }
}

TEST_F(Sandbox, sandbox_everyRefusalCanBeProvoked) {
    struct Pick {
        int outcome = 0;
        std::string price;
    };
    // The first runner (or the suspended one) of the first race of `day` that `want` accepts.
    auto pick = [&](int day, auto want, bool suspendedRunner = false) {
        json state = getJson("/_control/state");
        for (const auto& d : state["days"]) {
            if (d["day"] != day) continue;
            for (const auto& r : d["races"]) {
                if (!want(r)) continue;
                auto prices = http->Get(
                    ("/data/version/4/quorvel/zelko/prices/0/" + std::to_string(r["bm_race_id"].get<int>()))
                        .c_str());
                pugi::xml_document doc;
                doc.load_string(prices->body.c_str());
                for (auto o : doc.select_nodes("oxip/response/event/market/outcome")) {
                    bool suspended = std::string(o.node().attribute("status").value()) == "S";
                    if (suspended == suspendedRunner)
                        return Pick{o.node().attribute("id").as_int(), o.node().attribute("odds").value()};
                }
            }
        }
        return Pick{};
    };
    auto open = [](const json& r) {
        return (r["state"] == "Idle" || r["state"] == "Paddock") && !r["marketSuspended"].get<bool>();
    };
    const Pick started = pick(0, [](const json& r) { return r["state"] == "Result"; });
    const Pick suspendedMarket = pick(0, [](const json& r) { return r["marketSuspended"].get<bool>(); });
    const Pick suspendedRunner = pick(0, open, true);
    const Pick winOnly = pick(1, [&](const json& r) { return open(r) && !r["eachWay"].get<bool>(); });
    const Pick noLivePrice = pick(2, open);
    const Pick noGuarantee = pick(0, [&](const json& r) { return open(r) && !r["bestPrice"].get<bool>(); });
    const Pick good = pick(0, open);
    for (const Pick& p : {started, suspendedMarket, suspendedRunner, winOnly, noLivePrice, noGuarantee, good})
        ASSERT_NE(p.outcome, 0) << "the world lacks one of the cases";

    signIn("punter");
    auto deposit =
        http->Post("/web/pages/deposit", "username=punter&amount=100", "application/x-www-form-urlencoded");
    ASSERT_EQ(deposit->status, 200);
    struct Case {
        const char* expected;
        Pick pick;
        int lines;
        const char* amount;
        const char* priceType;
    };
    const Case cases[] = {
        {"EVENT_STARTED", started, 1, "1.00", "SP"},
        {"MARKET_SUSPENDED", suspendedMarket, 1, "1.00", "SP"},
        {"OUTCOME_SUSPENDED", suspendedRunner, 1, "1.00", "SP"},
        {"INVALID_OUTCOME_REF", {42, "2/1"}, 1, "1.00", "SP"},
        {"EACHWAY_BETS_UNAVAILABLE", winOnly, 2, "2.00", "SP"},
        {"LIVE_PRICE_UNAVAILABLE", {noLivePrice.outcome, "2/1"}, 1, "1.00", "LP"},
        {"live price is not available", noGuarantee, 1, "1.00", "GUARANTEED"},
        {"STAKE_TOO_HIGH", good, 1, "1000.50", "LP"},
    };
    for (const Case& c : cases) {
        const double amount = std::stod(c.amount);
        char perLine[16];
        std::snprintf(perLine, sizeof perLine, "%.2f", amount / c.lines);
        const std::string price = c.pick.price.empty() || c.pick.price == "-" ? "2/1" : c.pick.price;
        auto r = place(c.pick.outcome, price, perLine, c.lines, c.amount, c.priceType);
        ASSERT_TRUE(r) << c.expected;
        EXPECT_EQ(subError(r->body), c.expected) << r->body;
    }
    // Above the cash-out limit the reply carries a reason instead of a bet.
    auto big = place(good.outcome, good.price, "300.00", 1, "300.00");
    EXPECT_NE(big->body.find("<reason>BET_NOT_ACTIVE</reason>"), std::string::npos) << big->body;

    signIn("barred");
    EXPECT_EQ(subError(place(good.outcome, good.price, "1.00", 1, "1.00")->body),
              "system error: unknown bet placement error");

    // A bet session ended by the control interface refuses bets as an invalid session, while the
    // sign-in still reads the balance; a new bet session bets again.
    signIn("punter");
    const double before = balance();
    auto ended = http->Delete("/_control/betsession", "{\"username\":\"Punter\"}", "application/json");
    ASSERT_EQ(ended->status, 200) << ended->body;
    EXPECT_GE(json::parse(ended->body)["ended"].get<int>(), 1);
    auto gone = place(good.outcome, good.price, "1.00", 1, "1.00");
    EXPECT_NE(gone->body.find("Platform Error: Session Invalid"), std::string::npos) << gone->body;
    EXPECT_DOUBLE_EQ(balance(), before);
    signIn("punter");
    EXPECT_NE(place(good.outcome, good.price, "1.00", 1, "1.00")->body.find("receipt=\"O/"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(balance(), before - 1);

    // A session left unused for long enough is forgotten.
    signIn("punter");
    control("clock", {{"advance", 21 * 60}});
    auto expired = place(good.outcome, good.price, "1.00", 1, "1.00");
    EXPECT_NE(expired->body.find("Platform Error: Session Invalid"), std::string::npos) << expired->body;
}

// A dropped connection brings back no byte, not even a status line, so a client cannot tell
// whether the request was acted on; the bookmaker has acted only when the drop came after.
TEST_F(Sandbox, sandbox_droppedConnectionsAnswerNothingAndActOnlyWhenDroppedAfter) {
    json race;
    for (const auto& r : todaysRaces())
        if (r["state"] == "Idle" && !r["marketSuspended"].get<bool>()) race = r;
    ASSERT_FALSE(race.is_null());
    json horse = getJson("/data/version/4/quorvel/runners/lists/0/" +
                         race["race_id"].get<std::string>())["runners"][0];
    signIn("punter");
    const std::string bet =
        placement(std::stoi(horse["bm_outcome_id"].get<std::string>()), horse["odds"], "1", 1, "1.00");
    const std::string path = "/bookmaker/betplacement/placeBets";
    double expected = balance();
    EXPECT_EQ(exchange("POST", path, bookmakerHeaders(), bet).rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_DOUBLE_EQ(balance(), expected -= 1);
    for (const auto& [kind, debit] : {std::pair{"drop-before", 0.0}, std::pair{"drop-after", 1.0}}) {
        SCOPED_TRACE(kind);
        control("fault", {{"path", path}, {"kind", kind}});
        EXPECT_EQ(exchange("POST", path, bookmakerHeaders(), bet), "");
        EXPECT_DOUBLE_EQ(balance(), expected -= debit);
    }
}

// A connection the app keeps alive outlasts a pause of several seconds (a POST sent on one the server
// had just closed would fail unsent), and stopping the server does not wait for it to go idle.
TEST_F(Sandbox, sandbox_keptAliveConnectionsOutlastAPauseAndEndWithTheServer) {
    const int fd = connectRaw(3);
    ASSERT_GE(fd, 0);
    const std::string request = "GET /probe/ HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    // One whole reply: its headers and as much body as they announce (they may come apart).
    auto ask = [&] {
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return std::string();
        std::string reply;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            reply.append(buffer, static_cast<size_t>(n));
            const size_t end = reply.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            const size_t field = reply.find("Content-Length: ");
            const size_t length = field < end ? std::stoul(reply.substr(field + 16)) : 0;
            if (reply.size() >= end + 4 + length) break;
        }
        return reply;
    };
    EXPECT_EQ(ask().rfind("HTTP/1.1 200", 0), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    EXPECT_EQ(ask().rfind("HTTP/1.1 200", 0), 0u) << "the server closed a connection idle for 6.5 s";
    const auto before = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    ::close(fd);
}

TEST_F(Sandbox, sandbox_malformedRequestsGetAReasonAndTheServerLivesOn) {
    struct Case {
        const char* method;
        const char* path;
        httplib::Headers headers;
        const char* body;
        int status;
    };
    const httplib::Headers key{{"X-APIKey", sandbox::Bookmaker::kApiKey}, {"X-Message-ID", "1"}};
    const std::vector<Case> cases{
        {"GET", "/data/version/4/quorvel/races/lists/today", {}, "", 400},
        {"GET", "/data/version/4/quorvel/runners/lists/0/nosuchrace", {}, "", 404},
        {"GET", "/data/version/9/quorvel/races/lists/0", {}, "", 404},
        {"POST", "/bookmaker/v1/sessions", {}, "<login/>", 401},
        {"POST", "/bookmaker/v1/sessions", key, "<login><username>a</username>", 400},
        {"POST", "/bookmaker/v1/sessions", key, "plain text", 400},
        {"GET", "/bookmaker/v1/wallet/balance", key, "", 401},
        {"POST", "/_control/clock", {}, "{not json", 400},
        {"POST", "/_control/fault", {}, "{\"kind\":\"meteor\"}", 400},
    };
    for (const Case& c : cases) {
        httplib::Result r = std::string(c.method) == "GET"
                                ? http->Get(c.path, c.headers)
                                : http->Post(c.path, c.headers, c.body, "application/xml");
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.method << " " << c.path << " " << c.body;
        EXPECT_FALSE(r->body.empty()) << "a refusal carries its reason";
    }
    auto wrongType = http->Post("/bookmaker/v1/sessions", key, "<login/>", "text/plain");
    EXPECT_EQ(wrongType->status, 415);
    EXPECT_EQ(http->Get("/probe/")->status, 200);
}

TEST_F(Sandbox, sandbox_faultsHitTheNthRequestAndOverridesReplaceAReply) {
    const std::string path = "/data/version/4/quorvel/config/lists/0/";
    control("fault", {{"path", "/data/version/4/quorvel/config"}, {"nth", 2}, {"kind", "status500"}});
    EXPECT_EQ(http->Get(path.c_str())->status, 200);
    EXPECT_EQ(http->Get(path.c_str())->status, 500);
    EXPECT_EQ(http->Get(path.c_str())->status, 200);

    control("fault", {{"path", "/data/"}, {"kind", "truncated"}});
    auto cut = http->Get(path.c_str());
    EXPECT_FALSE(cut && cut->status == 200 && json::accept(cut->body));
    control("fault", {{"path", "/data/"}, {"kind", "drop-before"}});
    auto dropped = http->Get(path.c_str());
    EXPECT_FALSE(dropped && dropped->status == 200 && !dropped->body.empty());
    EXPECT_EQ(http->Get(path.c_str())->status, 200);

    control("override", {{"path", path}, {"status", 200}, {"body", "{\"defaultDay\":\"1\"}"}});
    EXPECT_EQ(getJson(path)["defaultDay"], "1");
    auto log = getJson("/_control/requests?path=/data/version/4/quorvel/config");
    EXPECT_EQ(log["requests"].size(), 7u); // the three, the two cut short, the recovery and the override
}

// A patch changes the fields it names in the world's own reply and leaves the rest, in its order, as
// the world wrote it.
TEST_F(Sandbox, sandbox_aPatchReplacesFieldsOfTheWorldsReply) {
    const std::string path = "/data/version/4/quorvel/races/lists/0/";
    const auto inOrder = [&] { return nlohmann::ordered_json::parse(http->Get(path.c_str())->body); };
    nlohmann::ordered_json real = inOrder();
    ASSERT_FALSE(real["tippingNews"].empty());
    control("override", {{"path", path}, {"patch", {{"tippingNews", json::array()}, {"menuDays", 1}}}});
    const nlohmann::ordered_json patched = inOrder();
    real["tippingNews"] = json::array();
    real["menuDays"] = 1;
    EXPECT_EQ(patched.dump(), real.dump());

    auto refused =
        http->Post("/_control/override", json{{"path", path}, {"patch", "[]"}}.dump(), "application/json");
    EXPECT_EQ(refused->status, 400);
    http->Delete("/_control/override", json{{"path", path}}.dump(), "application/json");
    EXPECT_FALSE(getJson(path)["tippingNews"].empty());
}

} // namespace
