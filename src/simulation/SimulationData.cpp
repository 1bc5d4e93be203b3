/*
 * Turns the JSON of a race simulation or a runner list into plain structures, and maps runners to
 * and from QVariantMap rows. readSimulation() parses the stored text and passes the root to
 * readDocument(), whose helpers throw BadData at the first missing or malformed value. The
 * exception becomes an error text and a SimulationProblem, so the caller gets a complete document
 * or none. The runner functions share one key table and report missing fields as unset instead of
 * throwing BadData.
 */
#include "simulation/SimulationData.h"

#include "platform/json/Json.h"
#include "simulation/ActionTable.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace hn::sim {

namespace {

using json::Value;

// Ends the reading from inside nested loops without passing error codes up. readSimulation()
// catches it and keeps what() as the load's error.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Value require(const Value& object, const char* key) {
    Value value = object[key];
    if (value.isAbsent()) throw BadData(std::string("missing \"") + key + "\"");
    return value;
}

// A scalar must travel as text; a missing one reads as nothing.
std::optional<std::string_view> text(const Value& object, const char* key) {
    // A bare JSON number is refused: "5" in quotes passes, 5 without them throws. The result is a
    // view that owns nothing, so callers convert it while the parsed document is still alive.
    const Value value = object[key];
    if (value.isAbsent()) return std::nullopt;
    const auto found = value.string();
    if (!found) throw BadData(std::string("\"") + key + "\" is not text");
    return found;
}

float decimal(std::string_view value, const char* key) {
    float out = 0;
    const char* begin = value.data();
    const char* end = begin + value.size();
    // from_chars ignores the locale, so the point is the decimal sign on every device. The end
    // check makes the whole text count: "12.5" is read, while "12.5m", " 12.5" and, with the fixed
    // format, "1e3" throw.
    auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || value.empty())
        throw BadData(std::string("\"") + key + "\" is not a number: " + std::string(value));
    return out;
}

float decimalOr0(const Value& object, const char* key) {
    const auto value = text(object, key);
    return value ? decimal(*value, key) : 0.0f;
}

int wholeOr0(const Value& object, const char* key) {
    const auto value = text(object, key);
    if (!value) return 0;
    int out = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // Values must fit a short although the result is an int: "32767" is read, "32768" throws.
    // "3.0" throws too, because parsing stops at the point.
    if (ec != std::errc() || ptr != end || out < std::numeric_limits<short>::min() ||
        out > std::numeric_limits<short>::max())
        throw BadData(std::string("\"") + key + "\" is not a whole number: " + std::string(*value));
    return out;
}

std::optional<QString> qtext(const Value& object, const char* key) {
    const auto value = text(object, key);
    if (!value) return std::nullopt;
    return json::toQString(*value);
}

SimulationDocument readDocument(const Value& root, int runnerCount) {
    const Value race = require(root, "race");
    SimulationDocument doc;
    const auto summary = text(race, "isummary");
    if (!summary) throw BadData("missing \"isummary\"");
    // Just this exact spelling becomes a line break; "<br>" or "<br/>" would stay in the text.
    doc.insightSummary = json::toQString(*summary).replace(QStringLiteral("<br />"), QStringLiteral("\n"));

    const Value track = require(race, "track_data");
    if (!track.isArray()) throw BadData("\"track_data\" is not a list");
    const std::size_t trackRows = track.size();
    std::size_t i = 0;
    for (const Value& row : track.items()) {
        TrackRow out;
        const auto tdd = text(row, "tdd");
        // The first and last rows need a distance value of their own, while a gap between them
        // reads as 0. With three rows, rows 0 and 2 must have "tdd" and row 1 may lack it; a
        // single row counts as both ends.
        if (!tdd && (i == 0 || i + 1 == trackRows)) throw BadData("missing \"tdd\"");
        out.tdd = tdd ? decimal(*tdd, "tdd") : 0.0f;
        out.tfl = qtext(row, "tfl").value_or(QString());
        out.ihid = qtext(row, "ihid").value_or(QString());
        out.icomm = qtext(row, "icomm");
        doc.track.push_back(std::move(out));
        ++i;
    }
    // A document without track rows reads no further: the race has nothing to run.
    if (doc.track.empty()) return doc;

    const Value horses = require(race, "horses");
    if (!horses.isArray() || horses.empty()) throw BadData("\"horses\" is empty");
    // Horses are matched to runners by position, not by a key. With 10 runners and 12 horses the
    // first 10 are read and the rest ignored; with 9 horses the document is refused, which also
    // keeps the iterator below within the list.
    if (static_cast<int>(horses.size()) < runnerCount) throw BadData("fewer horses than runners");
    const auto horseList = horses.items();
    auto horse = horseList.begin();
    for (int h = 0; h < runnerCount; ++h, ++horse) {
        const Value strides = require(*horse, "runnerData");
        if (!strides.isArray() || strides.empty() || strides.size() > kMaxStrides)
            throw BadData("runner " + std::to_string(h) + " has " + std::to_string(strides.size()) +
                          " strides");
        std::vector<Stride> out;
        out.reserve(strides.size());
        for (const Value& s : strides.items()) {
            Stride stride;
            stride.rct = decimalOr0(s, "rct");
            stride.distance = decimalOr0(s, "distance");
            stride.lane = wholeOr0(s, "rl");
            stride.speed = decimalOr0(s, "rs");
            // Both texts are kept as locals because actionCode() takes pointers to them, with null
            // for a missing key.
            const auto rja = qtext(s, "rja");
            const auto rha = qtext(s, "rha");
            stride.action = actionCode(rja ? &*rja : nullptr, rha ? &*rha : nullptr);
            out.push_back(stride);
        }
        doc.horses.push_back(std::move(out));
    }

    const Value sounds = require(race, "sounds");
    if (!sounds.isArray()) throw BadData("\"sounds\" is not a list");
    for (const Value& s : sounds.items()) {
        CommentaryClip clip;
        clip.sound = qtext(s, "sound").value_or(QString());
        clip.start = wholeOr0(s, "start");
        clip.end = wholeOr0(s, "end");
        doc.sounds.push_back(std::move(clip));
    }
    return doc;
}

using RunnerField = std::optional<QString> RunnerInfo::*;
// Pairs each JSON key with the member it fills. readRunner(), runnerRow() and runnerOfRow() all
// loop over this table, so a field added here is read, written and restored alike, and a changed
// key changes the row keys as well.
constexpr std::pair<const char*, RunnerField> kRunnerKeys[] = {
    {"runner_id", &RunnerInfo::runnerId},
    {"number", &RunnerInfo::number},
    {"horse_name", &RunnerInfo::horseName},
    {"chance", &RunnerInfo::chance},
    {"colour", &RunnerInfo::colour},
    {"head_marking", &RunnerInfo::headMarking},
    {"body_colour", &RunnerInfo::bodyColour},
    {"body_pattern", &RunnerInfo::bodyPattern},
    {"body_pattern_colour", &RunnerInfo::bodyPatternColour},
    {"sleeves_pattern", &RunnerInfo::sleevesPattern},
    {"sleeves_pattern_colour", &RunnerInfo::sleevesPatternColour},
    {"sleeves_colour", &RunnerInfo::sleevesColour},
    {"cap_colour", &RunnerInfo::capColour},
    {"cap_pattern", &RunnerInfo::capPattern},
    {"cap_pattern_colour", &RunnerInfo::capPatternColour},
};
// The position here is the index into RunnerInfo::legs, so reordering the keys would swap the
// markings between legs.
constexpr const char* kLegKeys[] = {"left_fore_marking", "right_fore_marking", "left_hind_marking",
                                    "right_hind_marking"};

} // namespace

SimulationLoad readSimulation(const StoredSimulation& stored, int raceId, int runnerCount) {
    SimulationLoad load;
    // A document fetched for another race is no document for this one.
    const QByteArray& body = stored.raceId == raceId ? stored.text : QByteArray();
    // For another race's document the body is empty, parsing fails, and the load ends as "no
    // simulation document".
    const json::Parsed parsed = json::parse(body);
    const Value& root = parsed.value;
    try {
        if (!parsed.ok()) throw BadData(body.isEmpty() ? "no simulation document" : "not JSON");
        load.document = readDocument(root, runnerCount);
    } catch (const std::exception& e) {
        load.document.reset();
        load.error = QString::fromUtf8(e.what());
        // The "error" key is looked at only after reading has failed. A reply such as {"error":
        // "x"} has no "race", so it throws and becomes NotAvailable; a broken document without
        // that key becomes MissingData.
        load.problem = root.isObject() && !root["error"].isAbsent() ? SimulationProblem::NotAvailable
                                                                    : SimulationProblem::MissingData;
    }
    return load;
}

// Failure returns an empty list and, if error is not null, a reason. An empty "runners" array also
// returns an empty list but leaves error untouched, so the text is what tells the two apart.
std::vector<RunnerInfo> readRunnerList(const QByteArray& textIn, QString* error) {
    std::vector<RunnerInfo> out;
    const hn::json::Parsed parsed = hn::json::parse(textIn);
    const hn::json::Value runners = parsed.value["runners"];
    if (!parsed.ok() || !runners.isArray()) {
        if (error) *error = parsed.ok() ? QStringLiteral("no runners") : QString::fromStdString(parsed.error);
        return out;
    }
    for (const hn::json::Value& r : runners.items())
        out.push_back(readRunner(r));
    return out;
}

// Unset fields leave their key out of the row instead of storing an empty text. runnerOfRow()
// reads an absent key as unset, so the difference between missing and empty survives the round
// trip.
QVariantMap runnerRow(const RunnerInfo& runner) {
    QVariantMap row;
    for (const auto& [key, field] : kRunnerKeys)
        if (runner.*field) row.insert(QLatin1String(key), *(runner.*field));
    for (int leg = 0; leg < 4; ++leg)
        if (runner.legs[leg]) row.insert(QLatin1String(kLegKeys[leg]), *runner.legs[leg]);
    return row;
}

RunnerInfo runnerOfRow(const QVariantMap& row) {
    RunnerInfo info;
    auto field = [&](const char* key) -> std::optional<QString> {
        const auto it = row.constFind(QLatin1String(key));
        return it == row.constEnd() ? std::nullopt : std::optional<QString>(it->toString());
    };
    for (const auto& [key, member] : kRunnerKeys)
        info.*member = field(key);
    for (int leg = 0; leg < 4; ++leg)
        info.legs[leg] = field(kLegKeys[leg]);
    return info;
}

RunnerInfo readRunner(const json::Value& runner) {
    RunnerInfo info;
    for (const auto& [key, field] : kRunnerKeys)
        info.*field = runner[key].qstring();
    for (int leg = 0; leg < 4; ++leg)
        info.legs[leg] = runner[kLegKeys[leg]].qstring();
    return info;
}

QString simulationProblemText(SimulationProblem problem) {
    switch (problem) {
    case SimulationProblem::None:
        return {};
    case SimulationProblem::NotAvailable:
        return QStringLiteral("Simulation for this race is not available at this time");
    case SimulationProblem::MissingData:
        // Leaves the switch for the shared text below, which also serves a value outside the enum.
        break;
    }
    return QStringLiteral("Some data required for Simulation is missing. Please try a different race");
}

// The match is exact and case-sensitive: "All-weather" gives 'A', while "all-weather", any other
// text and a missing surface give 'T'.
char RaceDescriptor::surfaceOf(const std::optional<QString>& surface) {
    return surface.value_or(QString()) == QLatin1String("All-weather") ? 'A' : 'T';
}

char RaceDescriptor::directionOf(const std::optional<QString>& direction) {
    // A missing direction becomes empty text and falls through to 'S', as does any wording other
    // than the two below.
    const QString d = direction.value_or(QString());
    if (d == QLatin1String("Left-handed")) return 'L';
    if (d == QLatin1String("Right-handed")) return 'R';
    return 'S';
}

} // namespace hn::sim
