/*
 * Drives the race list presenter by hand: the network, the clock and the surrounding screens are
 * replaced by objects the test controls. A request the presenter starts waits in ScriptedHttp
 * until deliver() pairs it with a scripted reply, and the presenter's calls to its host end up as
 * lines in RecordingHost's log. The usual order in a test is to queue replies, call the presenter,
 * run settle() and then compare rows(), the log and the shared data. Neither replies nor clock
 * time move on by themselves, so a test can also look at the state halfway through a load.
 */
#pragma once
// A fresh app context with a stepped clock, a scripted network and a host that records what the
// race list asked of the screens around it.
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Preferences.h"
#include "racelist/RaceListHost.h"
#include "racelist/RaceListPresenter.h"
#include "support/MemoryPreferences.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace hn::test {

// Answers requests from a script: by URL suffix, the next queued reply; unanswered ones wait.
class ScriptedHttp : public HttpClient {
  public:
    struct Pending {
        HttpRequest request;
        std::function<void(HttpResult)> done;
        bool* alive;
    };
    struct Call : HttpCall {
        bool alive = true;
        ~Call() override { alive = false; }
    };

    // Nothing is answered inside this call; `done` runs later from deliver(), so the caller has
    // its handle before any result arrives.
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        auto call = std::make_unique<Call>();
        requests.append(QString::fromUtf8(request.url));
        // Kept whole, since `requests` holds just the URL and some tests look at the headers too.
        last = request;
        pending.push_back({request, std::move(done), &call->alive});
        return call;
    }
    // Queues a reply for the next request whose URL ends with `suffix`.
    void reply(const QString& suffix, int status, const QByteArray& body = {}) {
        // Replies under one suffix are used in the order queued, one for each matching request.
        script[suffix].push_back({status, body});
    }
    // Delivers the replies that are scripted; returns how many were answered.
    int deliver() {
        int answered = 0;
        for (auto it = pending.begin(); it != pending.end();) {
            // The first match in the map's string order wins, not the longest suffix. With both
            // "/" and "races/lists/0/" queued, a list request takes the "/" reply, because '/'
            // sorts before 'r'.
            auto found = std::find_if(script.begin(), script.end(), [&](const auto& entry) {
                return !entry.second.empty() && QString::fromUtf8(it->request.url).endsWith(entry.first);
            });
            // Left in the queue, so a reply scripted later can still answer it in another
            // deliver().
            if (found == script.end()) {
                ++it;
                continue;
            }
            auto [status, body] = found->second.front();
            // The emptied queue stays in the map, which is why the search above tests for empty
            // queues.
            found->second.pop_front();
            Pending p = std::move(*it);
            it = pending.erase(it);
            ++answered;
            if (!*p.alive) continue;
            HttpResult result;
            // A negative status plays a request that got no response at all. An HTTP failure such
            // as 500 arrives as Done with its status, so the code under test has to check both.
            if (status < 0) {
                result.state = RequestState::Error;
            } else {
                result.state = RequestState::Done;
                result.response = HttpResponse{status, body, {}};
            }
            p.done(result);
        }
        return answered;
    }

    QStringList requests;
    HttpRequest last;
    std::deque<Pending> pending;
    std::map<QString, std::deque<std::pair<int, QByteArray>>> script;
};

// Writes one line for each call the tests compare, in call order. The overrides with empty bodies
// leave no trace, so they cannot upset tests that compare the whole log; giving one a line would.
class RecordingHost : public RaceListHost {
  public:
    void bringInLoadingCover(char code) override { log << QStringLiteral("cover %1").arg(QChar(code)); }
    void dismissLoadingCover() override { log << QStringLiteral("cover gone"); }
    void bringInNoInternetPanel(int mode, std::function<void()> beforeRetry) override {
        log << QStringLiteral("no internet %1").arg(mode);
        // Held, not run: a test plays the "Try again" tap by calling it.
        retry = std::move(beforeRetry);
    }
    void bringInMessagePanel(const QString& heading, const QString& body, int ok) override {
        log << QStringLiteral("message %1 / %2 / %3").arg(heading, body).arg(ok);
    }
    void openRaceCard(RaceRequest race) override {
        log << QStringLiteral("race card %1").arg(race.row);
        // Keeps the whole request, so that a test can later call its drawn() and play the card
        // finishing its load.
        card = std::move(race);
    }
    void openFullResult(const QString& raceId, int row) override {
        log << QStringLiteral("full result %1 row %2").arg(raceId).arg(row);
    }
    void dismissRaceCardAndResult() override { log << QStringLiteral("card and result gone"); }
    void cleanBeforeRacePanel() override {}
    void countListBuild() override {}
    void loadInAppMessages() override {}
    void chooseBestBets() override {
        if (bestBets) bestBets();
    }
    void openRunnerSearch() override { log << QStringLiteral("runner search"); }
    void dismissRunnerSearch() override {}
    void tipPriceClicked(const QString& horse, const QString&, const QString&, const QString&, int) override {
        log << QStringLiteral("price ") + horse;
    }
    void accountClicked(bool) override {}
    void openPrivacyStatement(const QString& link) override { log << QStringLiteral("privacy ") + link; }
    void openAnalyticsSettings() override { log << QStringLiteral("analytics settings"); }

    QStringList log;
    // The race the card was last asked to open.
    std::optional<RaceRequest> card;
    // What the no-internet panel's "Try again" runs before loading starts over.
    std::function<void()> retry;
    // What choosing the best bets does, as the tips would fill their lists with each build.
    std::function<void()> bestBets;
};

struct RaceListTest : ::testing::Test {
    // Declaration order matters: the context is built from pointers to the services above it, and
    // the presenter from the context and host. Members are destroyed in reverse, so the presenter
    // goes before what it uses.
    Clock clock;
    Activity activity;
    ScriptedHttp http;
    hn::testing::MemoryPreferences prefs;
    AnalyticsService analytics;
    Settings settings = Settings::defaults(QStringLiteral("http://sb/"));
    AppContext context{AppServices{.clock = &clock,
                                   .activity = &activity,
                                   .http = &http,
                                   .prefs = &prefs,
                                   .settings = &settings,
                                   .analytics = &analytics}};
    SingletonDataClass& data = context.data();
    RecordingHost host;
    RaceListPresenter presenter{context, host};

    // Lets requests answer and transitions end.
    void settle() {
        // Ten rounds let chained requests through, such as a list load that starts after its probe
        // is answered. They add 3.0 to the clock in all, far short of the 60 by which tests
        // advance to reach the silent refresh.
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            clock.runFrame();
            clock.advance(0.3);
        }
    }
    // Writes the list as text, an open section as "v Stanbeck", a closed one as "> Eastmere" and a
    // race as "13:55 live".
    QStringList rows() {
        QStringList out;
        for (const RaceListItem& item : presenter.races()->items())
            out << (item.type == RaceListItem::Type::Section
                        ? (item.expanded ? QStringLiteral("v ") : QStringLiteral("> ")) + item.course
                        : item.race.time + QLatin1Char(' ') +
                              QStringList{"finished", "live", "tipped", "plain"}[int(item.race.kind)]);
        // The words above are picked by the numeric value of RaceRowKind, so they must stay in the
        // enum's order and grow with it.
        return out;
    }
};

} // namespace hn::test
