#pragma once
// The day's courses in order of first appearance, each with the ascending positions of its races
// in the race list. Course names are keyed trimmed; look-ups compare exactly.
#include <QString>
#include <vector>

namespace hn {

class RaceCourseIndex {
  public:
    struct Course {
        QString name;
        std::vector<int> races;
    };

    // Rebuilds from the race rows' course names, one per race in list order.
    void build(const std::vector<QString>& courseOfRace);
    void clear() { m_courses.clear(); }

    const std::vector<Course>& courses() const { return m_courses; }
    // Position of the course among the keys, by exact comparison; -1 when absent.
    int GetIndexOfRaceCourse(const QString& course) const;
    // The races of a course, empty when absent.
    const std::vector<int>& racesOf(const QString& course) const;

  private:
    std::vector<Course> m_courses;
};

} // namespace hn
