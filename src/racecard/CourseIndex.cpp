/*
 * Groups race-list rows by course and finds a race's neighbours in its course, by linear search.
 */
#include "racecard/CourseIndex.h"

#include "data/RacesJS.h"

#include <algorithm>

namespace hn {

void CourseIndex::add(const QString& course, int row) {
    const QString key = course.trimmed();
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == m_entries.end()) {
        m_entries.push_back({key, {row}});
    } else {
        it->second.push_back(row);
    }
}

// Moves the cursor of the list passed in. Rows without a course share one empty key.
void CourseIndex::rebuild(RacesJS& races) {
    m_entries.clear();
    for (int i = 0; i < races.GetDataCount(); ++i) {
        races.SetIndex(i);
        add(races.GetCourse().value_or(QString()), i);
    }
}

const std::vector<int>* CourseIndex::find(const QString& course) const {
    for (const auto& e : m_entries)
        if (e.first == course) return &e.second;
    return nullptr;
}

// With rows 2, 5 and 9, row 5 has position 1 of 3. The rows pointer leads into the index, so
// adding to or rebuilding the index can leave it dangling.
std::optional<CoursePlace> placeOf(const CourseIndex& index, const QString& course, int row) {
    const auto* rows = index.find(course);
    if (!rows) return std::nullopt;
    CoursePlace place;
    place.rows = rows;
    place.count = int(rows->size());
    auto it = std::find(rows->begin(), rows->end(), row);
    place.position = it == rows->end() ? -1 : int(it - rows->begin());
    return place;
}

} // namespace hn
