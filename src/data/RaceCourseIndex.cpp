/*
 * Groups race rows by course in one pass and answers look-ups by scanning the courses in order.
 * Rows stay ascending only because both builds add them in list order; nothing sorts them.
 */
#include "data/RaceCourseIndex.h"

#include "data/RacesJS.h"

#include <algorithm>

namespace hn {

void RaceCourseIndex::build(const std::vector<QString>& courseOfRace) {
    m_courses.clear();
    for (int i = 0; i < int(courseOfRace.size()); ++i)
        add(courseOfRace[std::size_t(i)], i);
}

void RaceCourseIndex::build(RacesJS& races) {
    m_courses.clear();
    for (int i = 0; i < races.GetDataCount(); ++i) {
        races.SetIndex(i);
        // Races without a course are grouped under the empty name, so no row is dropped.
        add(races.GetCourse().value_or(QString()), i);
    }
}

void RaceCourseIndex::add(const QString& course, int row) {
    // "York", "Ascot", "York " in rows 0 to 2 give York {0, 2} and Ascot {1}.
    const QString name = course.trimmed();
    const int at = GetIndexOfRaceCourse(name);
    if (at < 0)
        m_courses.push_back({name, {row}});
    else
        m_courses[std::size_t(at)].races.push_back(row);
}

int RaceCourseIndex::GetIndexOfRaceCourse(const QString& course) const {
    for (std::size_t i = 0; i < m_courses.size(); ++i)
        if (m_courses[i].name == course) return int(i);
    return -1;
}

const std::vector<int>& RaceCourseIndex::racesOf(const QString& course) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<int> none;
    const int at = GetIndexOfRaceCourse(course);
    return at < 0 ? none : m_courses[std::size_t(at)].races;
}

std::optional<CoursePlace> placeOf(const RaceCourseIndex& index, const QString& course, int row) {
    const int at = index.GetIndexOfRaceCourse(course);
    if (at < 0) return std::nullopt;
    const std::vector<int>& rows = index.courses()[std::size_t(at)].races;
    CoursePlace place;
    // Points into the index, so the place must not be used after the index is rebuilt or cleared.
    place.rows = &rows;
    place.count = int(rows.size());
    auto it = std::find(rows.begin(), rows.end(), row);
    place.position = it == rows.end() ? -1 : int(it - rows.begin());
    return place;
}

} // namespace hn
