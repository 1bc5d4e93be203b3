/*
 * Checks the reading of stored simulation documents and the small conversions around them: action
 * names to codes and clips, race row texts to letters, yards to scene units, and a runner to a row
 * and back. The document tests start from the fixture's text or from short JSON written in place,
 * pass it to readSimulation, and look at either the parsed document or the message for its
 * problem. They share the two runners and two messages below but no changing state, so their order
 * does not matter.
 */
#include "simulation/SimulationData.h"
#include "simulation/ActionTable.h"
#include "simulation/SimDocumentFixture.h"

#include <gtest/gtest.h>

using namespace hn::sim;
using namespace hn::sim::test;

namespace {
// Different stride lengths keep the two horses apart in the checks: over 100 yards the first gets
// 14 strides and the second 16.
const std::vector<FixtureRunner> kTwo{{"a", "A", 8}, {"b", "B", 7}};
const QString kMissing =
    QStringLiteral("Some data required for Simulation is missing. Please try a different race");
const QString kNotAvailable = QStringLiteral("Simulation for this race is not available at this time");
} // namespace

TEST(SimulationDocument, ReadsTrackStridesAndSounds) {
    // The first 7 is the race the text was stored for, the second the race wanted, and 2 the
    // number of runners.
    const SimulationLoad load = readSimulation({7, simulation(kTwo, 100)}, 7, 2);
    ASSERT_TRUE(load.document) << load.error.toStdString();
    const SimulationDocument& doc = *load.document;
    EXPECT_EQ(doc.insightSummary, QStringLiteral("Fast\npace"));
    // The track marks run from 100 to 200, so the distance is their difference and not the last
    // mark.
    EXPECT_FLOAT_EQ(doc.simulatorDistance(), 100);
    ASSERT_EQ(doc.horses.size(), 2u);
    // Stride 2 of the runner that covers 7 yards a stride: 2 * 7 = 14.
    EXPECT_FLOAT_EQ(doc.horses[1][2].distance, 14);
    EXPECT_EQ(doc.horses[0][1].action, 2); // "ridden"
    EXPECT_EQ(doc.sounds.size(), 1u);
    // A longer list of horses than runners: only the runners' entries are read.
    EXPECT_EQ(readSimulation({7, simulation(kTwo, 100)}, 7, 1).document->horses.size(), 1u);
}

TEST(SimulationDocument, UnusableDataEndsWithTheRightMessage) {
    // The cases below spoil copies of this text by replacing exact fragments. They depend on the
    // fixture's number format: should "0.000" become "0.0", the replacement would find nothing,
    // the copy would stay good and the case would fail because a document was loaded.
    const QByteArray good = simulation(kTwo, 100);
    QByteArray tooMany =
        "{\"race\":{\"isummary\":\"\",\"track_data\":[{\"tdd\":\"1\"}],\"horses\":[{\"runnerData\":[";
    // Gives the first horse 401 strides, one over the limit.
    for (int i = 0; i < 401; ++i)
        tooMany += QByteArray(i ? "," : "") + "{\"rct\":\"1\"}";
    tooMany += "]},{\"runnerData\":[{}]}],\"sounds\":[]}}";
    // The "no strides" case moves the strides under another key, so the text is still valid JSON
    // but both horses have an empty runnerData. The lane case alters the second horse alone, as
    // the first has lane 0.
    struct Case {
        const char* what;
        StoredSimulation stored;
        int runners;
        QString message;
    } cases[] = {
        {"no document yet", {0, {}}, 2, kMissing},
        {"not JSON", {7, "<html>"}, 2, kMissing},
        {"service has none", {7, "{\"error\":\"none\"}"}, 2, kNotAvailable},
        {"document of another race", {8, good}, 2, kMissing},
        {"fewer horses than runners", {7, good}, 3, kMissing},
        {"a number not in text",
         {7, QByteArray(good).replace("\"rct\":\"0.000\"", "\"rct\":0")},
         2,
         kMissing},
        {"text that is no number",
         {7, QByteArray(good).replace("\"distance\":\"8.000\"", "\"distance\":\"8y\"")},
         2,
         kMissing},
        {"a lane beyond 16 bits",
         {7, QByteArray(good).replace("\"rl\":\"1\"", "\"rl\":\"70000\"")},
         2,
         kMissing},
        {"no strides",
         {7, QByteArray(good).replace("{\"runnerData\":[{", "{\"runnerData\":[],\"x\":[{")},
         2,
         kMissing},
        {"over 400 strides", {7, tooMany}, 2, kMissing},
    };
    for (const Case& c : cases) {
        // Race 7 is asked for each time, which is what makes the document stored for race 8
        // unusable.
        const SimulationLoad load = readSimulation(c.stored, 7, c.runners);
        EXPECT_FALSE(load.document) << c.what;
        EXPECT_EQ(simulationProblemText(load.problem), c.message) << c.what;
    }
}

// The horses value is a number, not a list; the load succeeds because an empty track ends the
// reading before it gets there.
TEST(SimulationDocument, NoTrackRowsReadsNoFurther) {
    const SimulationLoad load =
        readSimulation({1, "{\"race\":{\"isummary\":\"\",\"track_data\":[],\"horses\":7}}"}, 1, 2);
    ASSERT_TRUE(load.document);
    EXPECT_TRUE(load.document->horses.empty());
}

// A name not in the table, or no name, gives the default action, while a jump wins even over a
// known action such as "Fall". The last check shows that a clip's name can differ in capitals from
// the key that finds it.
TEST(SimulationDocument, ActionKeysMatchExactlyAndJumpsOverride) {
    const QString fall = QStringLiteral("Fall"), still = QStringLiteral("Still"),
                  jumping = QStringLiteral("jumping"), quessly = QStringLiteral("quessly double whipping");
    EXPECT_EQ(actionCode(&fall, nullptr), 28);
    EXPECT_EQ(actionCode(&still, nullptr), kDefaultAction);
    EXPECT_EQ(actionCode(nullptr, nullptr), kDefaultAction);
    EXPECT_EQ(actionCode(&fall, &jumping), kJumpingAction);
    EXPECT_EQ(actionClip(actionCode(&quessly, nullptr)), QStringLiteral("quessly Double Whipping"));
}

// The match is by exact case, so "all-weather" falls to 'T' just as an absent surface does.
TEST(RaceDescriptor, SurfaceAndDirectionFromTheRaceRow) {
    EXPECT_EQ(RaceDescriptor::surfaceOf(QStringLiteral("All-weather")), 'A');
    EXPECT_EQ(RaceDescriptor::surfaceOf(QStringLiteral("all-weather")), 'T');
    EXPECT_EQ(RaceDescriptor::surfaceOf(std::nullopt), 'T');
    EXPECT_EQ(RaceDescriptor::directionOf(QStringLiteral("Left-handed")), 'L');
    EXPECT_EQ(RaceDescriptor::directionOf(QStringLiteral("Right-handed")), 'R');
    EXPECT_EQ(RaceDescriptor::directionOf(QStringLiteral("Straight")), 'S');
    // The factor is slightly under 0.375, and the comparison is tight enough that a round 660
    // would fail.
    EXPECT_FLOAT_EQ(yardsConversion(1760), 659.9991f);
}

// A runner handed to a view as a row comes back as it was: an empty value stays empty and an absent
// one absent, since the painter tells "none" from a missing key.
TEST(RunnerInfo, KeepsItsLookThroughARow) {
    RunnerInfo r;
    r.number = QStringLiteral("7");
    r.colour = QStringLiteral("Grey");
    r.bodyColour = QStringLiteral("1F4E9A");
    // Present but holding a null string. Qt compares null and empty strings as equal, so either
    // may come back, but an absent value may not.
    r.sleevesColour = QString();
    r.legs[3] = QStringLiteral("long");
    const RunnerInfo back = runnerOfRow(runnerRow(r));
    EXPECT_EQ(back.number, r.number);
    EXPECT_EQ(back.colour, r.colour);
    EXPECT_EQ(back.bodyColour, r.bodyColour);
    EXPECT_EQ(back.sleevesColour, std::optional<QString>(QString()));
    EXPECT_EQ(back.capColour, std::nullopt);
    EXPECT_EQ(back.legs[3], r.legs[3]);
    EXPECT_EQ(back.legs[0], std::nullopt);
}
