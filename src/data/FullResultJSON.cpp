/*
 * Parses one race's result and serves its header texts directly and its runners through a cursor.
 * After a new load the runner getters still read the old row until SetIndex is called again.
 */
#include "data/FullResultJSON.h"

namespace hn {

LoadResult FullResultJSON::SetFullResultJsonFile(const QString& strFile) {
    return feed::guardedLoad([&] {
        json::Value doc = feed::document(strFile);
        json::Value runners = feed::list(doc, "runners");
        Text report = feed::text(doc, "report");
        Text racePace = feed::text(doc, "racePace");
        Text time = feed::text(doc, "time");
        Text course = feed::text(doc, "course");
        Text title = feed::text(doc, "title");

        // The members change only after the last read that can raise a FeedError, which is what
        // keeps a bad reply from leaving a half-replaced result.
        runners_.replace(std::move(runners));
        report_ = std::move(report);
        racePace_ = std::move(racePace);
        time_ = std::move(time);
        course_ = std::move(course);
        doc_ = std::move(doc);
        title_ = std::move(title);
    });
}

Rows FullResultJSON::GetRunnerInsight() const {
    // Static because the returned rows point to this vector after the call ends.
    static const std::vector<std::string_view> columns{"id", "ic"};
    Rows out;
    for (const json::Value& entry : feed::list(runners_.row(), "insight").items()) {
        if (!entry.isObject()) throw FeedError::format("an insight is not an object");
        out.emplace_back(&columns, std::vector<Text>{feed::text(entry, "id"), feed::text(entry, "ic")});
    }
    return out;
}

} // namespace hn
