#pragma once
// The runner search's filter: narrows the runners by every active criterion group (groups combine
// with AND, a group's options with OR) and then by the name fragments, keeping document order.
#include "search/SearchDocument.h"
#include "search/SearchOptions.h"

#include <QString>
#include <vector>

namespace hn::search {

struct FilterResult {
    // Positions in the document's runner list, in document order.
    std::vector<int> matches;
    // The match count after each active group, for the log: the group's label and the count.
    std::vector<std::pair<QString, int>> steps;
};

FilterResult filterRunners(const std::vector<SearchRunner>& runners, const Criteria& criteria);

// The match-count title: "NO MATCHES", "1 MATCH" or "n MATCHES".
QString matchTitle(int count);

// Reorders positions by race day and then race time, earliest first; equal days and times keep their
// order. A time that cannot be read goes last in its day, a day that cannot be read after every day.
void sortByRaceTime(const std::vector<SearchRunner>& runners, std::vector<int>& positions);

// The sort key of a race time: "14:05" reads as 14.05; nullopt when it is no number.
std::optional<double> raceTimeKey(const Text& time);

} // namespace hn::search
