/*
 * Groups race positions by course with a linear search over the courses found so far, which keeps
 * them in order of first appearance.
 */
#include "racelist/RaceCourseIndex.h"

namespace hn {

void RaceCourseIndex::build(const std::vector<QString>& courseOfRace) {
    m_courses.clear();
    for (int i = 0; i < int(courseOfRace.size()); ++i) {
        // "Ascot", "York", "Ascot " give Ascot races 0 and 2 and York race 1. Look-ups do not
        // trim, so callers must pass the trimmed name.
        const QString name = courseOfRace[std::size_t(i)].trimmed();
        const int at = GetIndexOfRaceCourse(name);
        if (at < 0)
            m_courses.push_back({name, {i}});
        else
            m_courses[std::size_t(at)].races.push_back(i);
    }
}

int RaceCourseIndex::GetIndexOfRaceCourse(const QString& course) const {
    for (std::size_t i = 0; i < m_courses.size(); ++i)
        if (m_courses[i].name == course) return int(i);
    return -1;
}

// The reference points into the index when the course is found, so it must not be kept across
// build() or clear().
const std::vector<int>& RaceCourseIndex::racesOf(const QString& course) const {
    static const std::vector<int> none;
    const int at = GetIndexOfRaceCourse(course);
    return at < 0 ? none : m_courses[std::size_t(at)].races;
}

} // namespace hn
