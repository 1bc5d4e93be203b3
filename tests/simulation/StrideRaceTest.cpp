#include "simulation/StrideRace.h"
#include "simulation/SimDocumentFixture.h"
#include "simulation/SimulationRun.h"

#include <gtest/gtest.h>

using namespace hn;
using namespace hn::sim;
using namespace hn::sim::test;

namespace {

const std::vector<FixtureRunner> kField{
    {"r1", "Slow Coach", 7.0f}, {"r2", "Harrow Gold", 8.2f}, {"r3", "Winter Parade", 7.6f, 0.3f}};

SimulationRun::Inputs inputs(int raceId, QByteArray simText, char direction = 'R') {
    SimulationRun::Inputs in;
    in.simulation = {raceId, std::move(simText)};
    in.runnerList = runnerList(kField);
    in.race.raceId = 42;
    in.race.direction = direction;
    return in;
}

// Drives the clock at 60 frames a second for `seconds`.
void play(Clock& clock, double seconds) {
    for (double t = 0; t < seconds; t += Clock::kFixedStep) {
        clock.advance(Clock::kFixedStep);
        clock.runFrame();
    }
}

} // namespace

TEST(SimulationReplay, RunsADocumentToItsFinishingOrderInBothDirections) {
    for (char direction : {'L', 'R'}) {
        Clock clock;
        SimulationRun run(clock);
        QString problem;
        bool over = false;
        run.onProblem = [&](const QString& m) { problem = m; };
        run.onOver = [&] { over = true; };
        run.start(inputs(42, simulation(kField, 220), direction));
        ASSERT_TRUE(run.race()) << problem.toStdString();

        play(clock, 3.9);
        EXPECT_EQ(run.race()->state(), StrideRace::State::SettingUp);
        play(clock, 40);
        ASSERT_TRUE(over);
        EXPECT_EQ(run.race()->finishingOrder(), (std::vector<int>{1, 2, 0}));

        // The winner stands past the post at the end of its last stride, the others where they were then.
        const auto& r = run.race()->runners();
        const float sign = direction == 'L' ? 1.0f : -1.0f;
        EXPECT_NEAR(r[1].position.z(), sign * yardsConversion(27 * 8.2f), 1e-3f);
        EXPECT_NEAR(r[0].position.z(), sign * r[0].maxDist, 1e-4f);
        EXPECT_LT(std::fabs(r[0].position.z()), std::fabs(r[2].position.z()));
        // Lanes follow the data, and the leader is the one furthest along.
        EXPECT_FLOAT_EQ(r[2].position.x(), run.race()->laneX(2));
        EXPECT_EQ(run.race()->leader(), 1);
    }
}

TEST(SimulationReplay, RunnersSetOffAtTheirOwnFirstTimeAndFreezeWithTheClock) {
    Clock clock;
    SimulationRun run(clock);
    run.start(inputs(42, simulation(kField, 220)));
    play(clock, 4.0 + 0.2);
    const auto& r = run.race()->runners();
    EXPECT_TRUE(r[0].started);
    EXPECT_FALSE(r[2].started); // its first stride begins 0.3 s after the others
    EXPECT_NE(r[0].position.z(), 0.0f);

    clock.setTimeScale(0);
    const float z = r[0].position.z();
    play(clock, 5);
    EXPECT_EQ(r[0].position.z(), z);
}

TEST(SimulationReplay, PreRaceHoldsTheNextStartOnlyForFiveSeconds) {
    Clock clock;
    SimulationRun run(clock);
    run.setPreRace(true);
    run.start(inputs(42, simulation(kField, 220)));
    EXPECT_FALSE(run.preRace()); // the start took the request
    play(clock, 4.0 + 4.8);
    EXPECT_EQ(run.race()->state(), StrideRace::State::SettingUp);
    EXPECT_EQ(run.race()->runners()[0].clip, QStringLiteral("Idle Stand"));
    play(clock, 0.4);
    EXPECT_EQ(run.race()->state(), StrideRace::State::Running);

    // The restart after it sets off at the usual time.
    run.start(inputs(42, simulation(kField, 220)));
    play(clock, 4.2);
    EXPECT_EQ(run.race()->state(), StrideRace::State::Running);
}

TEST(SimulationReplay, ALongFrameStillEndsEveryStrideAtItsMark) {
    // One frame of half a second spans a whole stride; the run must cut it into shorter steps.
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'L');
    race.start();
    race.advance(2.0f);
    const auto& r = race.runners()[1];
    EXPECT_EQ(r.stride, 4);
    EXPECT_NEAR(r.position.z(), yardsConversion(4 * 8.2f), 0.05f);
}

TEST(SimulationReplay, ARaceNobodyFinishesStillEnds) {
    // Ten strides each: nobody gets near the post of a 220-yard course.
    StrideRace race(*readSimulation({1, simulation(kField, 220, 10)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'R');
    race.start();
    for (int i = 0; i < 60 * 8; ++i)
        race.advance(1.0f / 60);
    EXPECT_EQ(race.state(), StrideRace::State::Over);
    EXPECT_EQ(race.finishingOrder().front(), 1);
}

TEST(SimulationReplay, SeekPlacesRunnersByTheLeadersTime) {
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'R');
    // 220 yards less 100 leaves 120: the first row beyond is at 128 yards, row 16, so stride 15, which
    // every runner but the late one begins at 7.5 s. Each is placed one stride on from the start of the
    // last stride it has begun, plus the share of the next that the time gives.
    race.seek(100);
    const auto& r = race.runners();
    EXPECT_EQ(r[0].stride, 15);
    EXPECT_NEAR(r[0].position.z(), -yardsConversion(16 * 7.0f), 1e-3f);
    EXPECT_EQ(r[2].stride, 14); // began its strides 0.3 s late
    EXPECT_NEAR(r[2].position.z(), -yardsConversion(15 * 7.6f + 0.2f / 0.5f * 7.6f), 1e-3f);
}

TEST(SimulationReplay, FinalPositionsSortByDepthKeepingTies) {
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'R');
    race.seek(100);
    EXPECT_EQ(race.finalPositions(), (std::vector<int>{1, 2, 0}));
}

TEST(SimulationReplay, CommentaryPlaysWhileTheLeaderIsInItsWindow) {
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'R');
    race.start();
    race.tick();
    EXPECT_TRUE(race.commentaryPlaying()[0]);
    for (int i = 0; i < 60 * 5; ++i)
        race.advance(1.0f / 60);
    race.tick(); // leader past stride 8: 8 + 2 reaches the clip's end of 10
    EXPECT_FALSE(race.commentaryPlaying()[0]);
}

TEST(SimulationReplay, LeftHandedCameraHoldsUntilTheLeaderPassesItsAim) {
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'L');
    EXPECT_EQ(race.cameraAim().z(), 20.0f);
    race.start();
    for (int i = 0; i < 60 * 3; ++i)
        race.advance(1.0f / 60);
    EXPECT_FALSE(race.cameraFollowing());
    EXPECT_EQ(race.cameraAim().z(), 20.0f);
    for (int i = 0; i < 60 * 6; ++i)
        race.advance(1.0f / 60);
    EXPECT_TRUE(race.cameraFollowing());
    EXPECT_GT(race.cameraAim().z(), 20.0f);
}

TEST(SimulationReplay, AFrameThatEndsTheRaceBringsTheCameraToThePost) {
    // Mid-race, then one long frame (a stall, a jump of the clock) past the winner's post.
    StrideRace race(*readSimulation({1, simulation(kField, 220)}, 1, 3).document,
                    readRunnerList(runnerList(kField)), 'R');
    race.start();
    for (int i = 0; i < 60 * 10; ++i)
        race.advance(1.0f / 60);
    ASSERT_EQ(race.state(), StrideRace::State::Running);
    race.advance(30.0f);
    ASSERT_EQ(race.state(), StrideRace::State::Over);
    const float leaderZ = race.runners()[static_cast<std::size_t>(race.leader())].position.z();
    EXPECT_NEAR(race.cameraAim().z(), leaderZ, 10.0f);
}
