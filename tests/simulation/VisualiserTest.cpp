#include "simulation/VisualiserFeed.h"
#include "simulation/VisualiserRace.h"

#include <gtest/gtest.h>

using namespace hn;
using namespace hn::sim;

namespace {

// Answers every request at once with the next scripted body, or fails when none is left.
class ScriptedHttp : public HttpClient {
  public:
    std::vector<QByteArray> bodies;
    std::vector<double> sentAt;
    std::vector<QByteArray> urls;
    Clock* clock = nullptr;
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        sentAt.push_back(clock->time());
        urls.push_back(request.url);
        HttpResult result;
        if (!bodies.empty()) {
            result.state = RequestState::Done;
            result.response = HttpResponse{200, bodies.front(), {}};
            bodies.erase(bodies.begin());
        } else {
            result.state = RequestState::Error;
        }
        done(result);
        return nullptr;
    }
};

QByteArray answer(const char* status, const char* timestamp, float a, float b) {
    return QStringLiteral("{\"status\":\"%1\",\"timestamp\":\"%2\",\"runningTime\":\"0:12\",\"runners\":["
                          "{\"id\":\"a\",\"dist\":\"%3\",\"ja\":\"Whipping\"},{\"id\":\"b\",\"dist\":\"%4\"},"
                          "{\"id\":\"zz\",\"dist\":\"1\"},{\"id\":\"b\",\"dist\":\"far\"}]}")
        .arg(status, timestamp)
        .arg(a)
        .arg(b)
        .toUtf8();
}

std::vector<RunnerInfo> field() {
    std::vector<RunnerInfo> r(2);
    r[0].runnerId = QStringLiteral("a");
    r[0].horseName = QStringLiteral("Alpha");
    r[1].runnerId = QStringLiteral("b");
    r[1].horseName = QStringLiteral("Bravo");
    return r;
}

} // namespace

TEST(VisualiserFeed, PollsAtOnceThenAfterASecondThenEveryFourAndSpotsRepeats) {
    Clock clock;
    ScriptedHttp http;
    http.clock = &clock;
    http.bodies = {answer("Running", "t1", 5, 6), answer("Running", "t1", 4, 6), answer("Off", "t2", 1, 1)};
    VisualiserPoller poller(clock, http, {"https://p/", "https://t/", "https://s/"}, 6, true);
    for (int i = 0; i < 60 * 10; ++i) {
        clock.advance(Clock::kFixedStep);
        poller.frame(Clock::kFixedStep, 77, true, false);
        if (i == 60 * 1 + 30) {
            EXPECT_TRUE(poller.state().skipDataset);
            EXPECT_TRUE(poller.state().apiReady);
        }
    }
    ASSERT_GE(http.sentAt.size(), 3u);
    EXPECT_NEAR(http.sentAt[0], 1.0 / 60, 1e-6);
    EXPECT_NEAR(http.sentAt[1], 1.0, 0.05);
    EXPECT_NEAR(http.sentAt[2], 5.0, 0.05);
    EXPECT_EQ(http.urls[0], QByteArray("https://p//version/4-nb/quorvel/visualiser/lists/0/77"));
    // A status that is neither running nor finished keeps the last list.
    EXPECT_EQ(poller.state().raceStatus, QStringLiteral("Off"));
    EXPECT_EQ((*poller.state().runners)[0].dist, QStringLiteral("4"));
}

TEST(VisualiserFeed, AFailedPollEndsTheRace) {
    Clock clock;
    ScriptedHttp http;
    http.clock = &clock;
    VisualiserPoller poller(clock, http, {"https://p/", "https://t/", "https://s/"}, 3, false);
    bool failed = false;
    poller.onFailed = [&] { failed = true; };
    clock.advance(0.1);
    poller.frame(0.1, 5, true, false);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(poller.state().apiReady);
}

TEST(VisualiserRace, RunnersStepTowardsTheFeedAndTheBarFollowsIt) {
    VisualiserRace race(field());
    EXPECT_FLOAT_EQ(race.runners()[1].position.z(), VisualiserRace::kLaneOffset + VisualiserRace::kLaneWidth);
    FeedState feed;
    feed.raceStatus = QStringLiteral("Running");
    feed.apiReady = true;
    feed.runners = std::make_shared<std::vector<FeedRunner>>(
        std::vector<FeedRunner>{{"a", QStringLiteral("20"), QStringLiteral("Whipping")},
                                {"b", QStringLiteral("12.5"), {}},
                                {"zz", QStringLiteral("1"), {}},
                                {"a", QStringLiteral("x"), {}}});
    race.start(0, feed.raceStatus);
    double t = 0;
    auto run = [&](double seconds) {
        for (double s = 0; s < seconds - 1e-9; s += Clock::kFixedStep) {
            t += Clock::kFixedStep;
            race.frame(t, Clock::kFixedStep, feed);
        }
    };
    run(Clock::kFixedStep);
    EXPECT_NEAR(race.runners()[0].position.x(), 22 - VisualiserRace::kBaseStep / 240, 1e-3);
    EXPECT_EQ(race.runners()[0].clip, QStringLiteral("whipping"));
    ASSERT_EQ(race.bar().size(), 2u); // unknown id and bad distance skipped
    EXPECT_EQ(race.bar()[0].runnerName, QStringLiteral("Bravo"));

    // 15 when the first step ends: the second step ends at 2 + 15 - 2B.
    feed.runners =
        std::make_shared<std::vector<FeedRunner>>(std::vector<FeedRunner>{{"a", QStringLiteral("15"), {}}});
    run(4.0);
    EXPECT_NEAR(race.runners()[0].position.x(), 22 - VisualiserRace::kBaseStep, 0.3);
    feed.raceStatus = QStringLiteral("Finished");
    run(4.0);
    EXPECT_NEAR(race.runners()[0].position.x(), 2 + 15 - 2 * VisualiserRace::kBaseStep, 0.3);
    EXPECT_FALSE(race.raceOver());
    run(4.1);
    EXPECT_TRUE(race.raceOver());
    EXPECT_TRUE(race.finished());
    EXPECT_EQ(race.leader(), 1); // a smaller position value is further on
}

TEST(VisualiserRace, QuittingNamesNoWinner) {
    VisualiserRace race(field());
    race.start(0, QStringLiteral("Running"));
    race.quitRace();
    EXPECT_TRUE(race.raceOver());
    EXPECT_FALSE(race.finished());
    EXPECT_TRUE(race.runners().empty());
    EXPECT_EQ(race.cameraRig(), QVector3D(-10, 1.4f, 0));
}

TEST(VisualiserRace, ALongFrameMovesRunnersAsShortOnesDo) {
    FeedState feed;
    feed.raceStatus = QStringLiteral("Running");
    feed.apiReady = true;
    feed.runners = std::make_shared<std::vector<FeedRunner>>(
        std::vector<FeedRunner>{{"a", QStringLiteral("20"), {}}, {"b", QStringLiteral("12.5"), {}}});
    VisualiserRace stepped(field()), jumped(field());
    stepped.start(0, feed.raceStatus);
    jumped.start(0, feed.raceStatus);
    double t = 0;
    for (int i = 0; i < 600; ++i) {
        t += VisualiserRace::kMaxStep;
        stepped.frame(t, VisualiserRace::kMaxStep, feed);
    }
    jumped.frame(60, 60, feed);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(jumped.runners()[i].position.x(), stepped.runners()[i].position.x(), 1e-2) << i;
}
