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
    VisualiserPoller poller(http, {"https://p/", "https://t/", "https://s/"}, 6, true);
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
    VisualiserPoller poller(http, {"https://p/", "https://t/", "https://s/"}, 3, false);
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
    race.start(feed.raceStatus);
    auto run = [&](double seconds) {
        for (double s = 0; s < seconds - 1e-9; s += Clock::kFixedStep)
            race.frame(Clock::kFixedStep, feed);
    };
    // Standing in their lanes until the feed is ready: the race is not yet under way on screen.
    feed.apiReady = false;
    run(1.0);
    EXPECT_FALSE(race.movedAt());
    feed.apiReady = true;
    run(Clock::kFixedStep);
    EXPECT_NEAR(race.movedAt().value_or(-1), 1.0 + Clock::kFixedStep, 1e-6);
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
    race.start(QStringLiteral("Running"));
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
    stepped.start(feed.raceStatus);
    jumped.start(feed.raceStatus);
    for (int i = 0; i < 600; ++i)
        stepped.frame(VisualiserRace::kMaxStep, feed);
    jumped.frame(60, feed);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(jumped.runners()[i].position.x(), stepped.runners()[i].position.x(), 1e-2) << i;
}

namespace {

// The feed as the data service sends it while a race is run: each runner's value is how far it
// lies behind a line moving at the standard pace (ten strides of 7.33 yards every 4 s), so the
// leader has the smallest value, and the value stands still once the runner has passed the post.
struct PaceLineRace {
    std::vector<double> yardsPerSecond;
    double yards = 0;
    static constexpr double kPace = VisualiserRace::kBaseStep / 4; // world units a second

    double finish(std::size_t i) const { return yards / yardsPerSecond[i]; }
    double covered(std::size_t i, double t) const {
        return std::min(yardsPerSecond[i] * std::max(t, 0.0), yards) * kUnitConversion;
    }
    double value(std::size_t i, double t) const {
        const double at = std::min(t, finish(i));
        return at * kPace - covered(i, at);
    }
    FeedState at(double t) const {
        auto list = std::make_shared<std::vector<FeedRunner>>();
        bool done = true;
        for (std::size_t i = 0; i < yardsPerSecond.size(); ++i) {
            list->push_back({QString::number(i), QString::number(value(i, t), 'f', 2), {}});
            done = done && t >= finish(i);
        }
        FeedState feed;
        feed.raceStatus = done ? QStringLiteral("Finished") : QStringLiteral("Running");
        feed.apiReady = true;
        feed.runners = std::move(list);
        return feed;
    }
    std::vector<RunnerInfo> field() const {
        std::vector<RunnerInfo> r(yardsPerSecond.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i].runnerId = QString::number(i);
        return r;
    }
};

} // namespace

// Joined ten seconds after the off, polled every four seconds, with one stall of a minute (the app
// held back, or a clock moved on) after which the feed comes a frame late: the runners keep the
// gaps of the race, run towards -x over drawn track, and the camera rig stays with the leader.
TEST(VisualiserRace, RunnersFollowThePaceLineFeedOverDrawnTrack) {
    const PaceLineRace field{{15.6, 15.2, 15.0, 14.6, 14.1}, 2200};
    VisualiserRace race(field.field());
    race.start(QStringLiteral("Running"));
    double t = 10; // race time of the feed
    FeedState feed = field.at(t);
    double polled = t, stallEnds = -1;
    const double joined = t;
    std::vector<double> firstValue;
    for (std::size_t i = 0; i < field.yardsPerSecond.size(); ++i)
        firstValue.push_back(field.value(i, t));
    int frames = 0;
    while (!race.raceOver() && frames < 60 * 400) {
        const bool stall = frames == 60 * 40;
        const double dt = stall ? 60.0 : Clock::kFixedStep;
        race.frame(dt, feed);
        t += dt;
        ++frames;
        if (stall) {
            stallEnds = t;
            continue; // the poll after the stall answers on the next frame
        }
        if (t - polled >= 4 || stallEnds == t - Clock::kFixedStep) feed = field.at(polled = t);

        const QVector3D rig = race.cameraRig();
        const std::vector<float> sections = VisualiserRace::sectionsAround(rig.x());
        const float leaderX = race.runners()[static_cast<std::size_t>(race.leader())].position.x();
        const float front =
            *std::min_element(sections.begin(), sections.end()) - VisualiserRace::kSection / 2;
        const float back = *std::max_element(sections.begin(), sections.end()) + VisualiserRace::kSection / 2;
        for (const LiveRunner& r : race.runners()) {
            ASSERT_GT(r.position.x(), front) << "runner " << r.horseID << " past the drawn track at " << t;
            ASSERT_LT(r.position.x(), back) << "runner " << r.horseID << " behind the drawn track at " << t;
        }
        if (t > joined + 8 && !(t > stallEnds - 60 && t < stallEnds + 12)) {
            ASSERT_NEAR(rig.x(), leaderX, 8) << "the rig lost the leader at " << t;
        }

        // Away from the stall a runner stands where its ground covered puts it, up to a tenth of its
        // first value: a step behind the value it was handed, which was a poll behind the race.
        if (t > joined + 8 && (stallEnds < 0 || t > stallEnds + 24) && t < field.finish(0)) {
            for (std::size_t i = 0; i < field.yardsPerSecond.size(); ++i) {
                const double expected =
                    0.1 * firstValue[i] + field.value(i, t - 8) - (t - joined) * PaceLineRace::kPace;
                ASSERT_NEAR(race.runners()[i].position.x(), expected, 1.0) << "runner " << i << " at " << t;
            }
        }
    }
    EXPECT_TRUE(race.finished());
    EXPECT_EQ(race.leader(), 0);
}

// Over jumps every runner runs slower than the feed's pace line, so every value grows: the arrows
// still part the field into those gaining on it and those losing ground, with the middle runner level,
// and a runner's first value shows no movement.
TEST(VisualiserRace, ArrowsSetEachRunnerAgainstTheField) {
    const PaceLineRace field{{15.6, 15.2, 15.0, 14.6, 14.1}, 4000};
    VisualiserRace race(field.field());
    race.start(QStringLiteral("Running"));
    double t = 10, polled = t;
    FeedState feed = field.at(t);
    std::vector<std::vector<int>> seen; // each new bar's directions, by runner
    for (int frame = 0; frame < 60 * 40; ++frame) {
        race.frame(Clock::kFixedStep, feed);
        t += Clock::kFixedStep;
        if (t - polled >= 4) feed = field.at(polled = t);
        std::vector<int> directions(field.yardsPerSecond.size(), -1);
        for (const BarEntry& e : race.bar())
            directions[static_cast<std::size_t>(e.runnerIndex)] = e.direction;
        if (seen.empty() || seen.back() != directions) seen.push_back(directions);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), (std::vector<int>{0, 0, 0, 0, 0}));
    for (std::size_t k = 1; k < seen.size(); ++k)
        EXPECT_EQ(seen[k], (std::vector<int>{2, 2, 0, 1, 1})) << "bar " << k;
}
