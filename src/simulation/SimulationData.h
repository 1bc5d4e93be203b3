#pragma once
// The replay's inputs read into plain values: the simulation document with its strides, the race's
// runner list (identity and silks), and the race descriptor the 3D scenes show.
#include "platform/json/Json.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace hn::sim {

constexpr int kMaxStrides = 400;
// World units per yard: the single-precision value 0x3EBFFFF0, not 0.375.
constexpr float kUnitConversion = 0.37499952f;
inline float yardsConversion(float yards) {
    return kUnitConversion * yards;
}

struct Stride {
    float rct = 0;      // race clock time at which the stride begins
    float distance = 0; // yards covered at its start
    int lane = 0;
    int action = 0; // action code
    float speed = 0;
};

struct TrackRow {
    float tdd = 0; // distance mark in yards
    QString tfl;   // obstacle
    QString ihid;  // runner id the insight is about
    std::optional<QString> icomm;
};

struct CommentaryClip {
    QString sound;
    int start = 0;
    int end = 0;
};

struct SimulationDocument {
    QString insightSummary;
    std::vector<TrackRow> track;
    std::vector<std::vector<Stride>> horses; // one per runner, in runner-list order
    std::vector<CommentaryClip> sounds;

    float startDistance() const { return track.empty() ? 0 : track.front().tdd; }
    float raceDistance() const { return track.empty() ? 0 : track.back().tdd; }
    float simulatorDistance() const { return raceDistance() - startDistance(); }
};

// One runner of the race card as the 3D scenes use it.
struct RunnerInfo {
    std::optional<QString> runnerId, number, horseName, chance;
    std::optional<QString> colour, headMarking;
    std::optional<QString> legs[4]; // left fore, right fore, left hind, right hind
    std::optional<QString> bodyColour, bodyPattern, bodyPatternColour;
    std::optional<QString> sleevesPattern, sleevesPatternColour, sleevesColour;
    std::optional<QString> capColour, capPattern, capPatternColour;
};

enum class SimulationProblem { None, NotAvailable, MissingData };

struct SimulationLoad {
    std::optional<SimulationDocument> document;
    SimulationProblem problem = SimulationProblem::None;
    QString error; // logged as "err " + error
};

// The simulation document as fetched, with the race it was fetched for.
struct StoredSimulation {
    int raceId = 0;
    QByteArray text;
};

// Reads a simulation document for a race of `runnerCount` runners. A document of another race, too
// few horses, a runner with no strides or more than the table holds, or a value that is not text or
// not a number is unusable data.
SimulationLoad readSimulation(const StoredSimulation& stored, int raceId, int runnerCount);

// The runner list's "runners"; empty when the text cannot be read.
std::vector<RunnerInfo> readRunnerList(const QByteArray& text, QString* error = nullptr);
// One runner of a runner list or race card, by the same keys.
RunnerInfo readRunner(const json::Value& runner);
// A runner as a row a view can hand on, keyed as the feeds spell them; absent values are left out.
QVariantMap runnerRow(const RunnerInfo& runner);
RunnerInfo runnerOfRow(const QVariantMap& row);

// The message that ends an unusable simulation.
QString simulationProblemText(SimulationProblem problem);

// The race shown in the 3D scenes, from the race-list row.
struct RaceDescriptor {
    int raceId = 0;
    char surface = 0;     // 'A' all-weather, 'T' turf
    char direction = 'R'; // 'L', 'R' or 'S'; all but 'L' are laid out right-handed
    QString course, title, raceTime, raceAbbr = QStringLiteral("z");
    int numberOfRunners = 0;

    bool leftHanded() const { return direction == 'L'; }
    int directionSign() const { return leftHanded() ? 1 : -1; }
    static char surfaceOf(const std::optional<QString>& surface);
    static char directionOf(const std::optional<QString>& direction);
};

} // namespace hn::sim
