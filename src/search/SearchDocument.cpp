/*
 * Turns the downloaded search text into a SearchDocument, or into nullopt as soon as one part has
 * the wrong shape, so a caller never sees a half-filled document. parse checks the outer object
 * and its two lists first, then reads each runner key by key through readText, and last collects
 * the meetings' courses. The name table and the Key enum share one numbering, which lets a single
 * loop fill a runner's values.
 */
#include "search/SearchDocument.h"

#include "platform/json/Json.h"

namespace hn::search {

namespace {

// Position k here must be the JSON name of the Key with value k: "odds" stands at 4 and Key::odds
// is 4. A swapped pair would still compile and quietly store one value under the other's key.
constexpr std::array<std::string_view, kKeyCount> kRunnerKeys = {"horseName",
                                                                 "time",
                                                                 "course",
                                                                 "dayValue",
                                                                 "odds",
                                                                 "bookmakerCompetitorId",
                                                                 "bookmakerEventId",
                                                                 "chance",
                                                                 "chance_colour",
                                                                 "summary",
                                                                 "starRating",
                                                                 "oddsLength",
                                                                 "supercomputerSelection",
                                                                 "marketMover",
                                                                 "jockeyAbility",
                                                                 "trainerForm",
                                                                 "form",
                                                                 "provenGoing",
                                                                 "distanceWinner",
                                                                 "provenDistance",
                                                                 "courseWinner",
                                                                 "draw",
                                                                 "jumping",
                                                                 "firstTimeHeadGear",
                                                                 "headGear",
                                                                 "improver",
                                                                 "wellHandicapped",
                                                                 "fitness",
                                                                 "attitude",
                                                                 "vibe",
                                                                 "firstRunAfterWindOp",
                                                                 "horseToFollow"};

// A value that is read: absent or null gives null, a text gives the text, anything else fails.
bool readText(const json::Value& value, Text& out) {
    if (value.isAbsentOrNull()) {
        out.reset();
        return true;
    }
    // A number or a boolean is refused, not converted: a starRating sent as 4 instead of "4" makes
    // parse reject the whole document.
    if (!value.isString()) return false;
    out = value.qstring();
    return true;
}

} // namespace

std::optional<SearchDocument> SearchDocument::parse(const QByteArray& text) {
    const json::Parsed parsed = json::parse(text);
    if (!parsed.ok() || !parsed.value.isObject()) return std::nullopt;
    const json::Value vexlor = parsed.value["vexlor"];
    const json::Value runners = vexlor["runners"];
    const json::Value meetings = vexlor["meetings"];
    // Both lists must be arrays, but either may be empty; the result is then a valid document with
    // no runners or no meetings.
    if (!vexlor.isObject() || !runners.isArray() || !meetings.isArray()) return std::nullopt;

    SearchDocument doc;
    doc.runners.reserve(runners.size());
    for (const json::Value& item : runners.items()) {
        if (!item.isObject()) return std::nullopt;
        SearchRunner runner;
        for (int k = 0; k < kKeyCount; ++k)
            if (!readText(item[kRunnerKeys[size_t(k)]], runner.values[size_t(k)])) return std::nullopt;
        // A runner without a name keeps nameKey at nullopt, which stays distinct from an empty
        // name. " Blue Boy " gives "blue boy", while the value itself keeps its case and spaces.
        if (const Text& name = runner[Key::horseName]) runner.nameKey = name->toLower().trimmed();
        doc.runners.push_back(std::move(runner));
    }
    for (const json::Value& item : meetings.items()) {
        Text course;
        if (!item.isObject() || !readText(item["course"], course)) return std::nullopt;
        // A meeting without a course still adds an empty text, so the list has one entry per
        // meeting.
        doc.meetings << course.value_or(QString());
    }
    return doc;
}

} // namespace hn::search
