#pragma once
// The day's courses in order of first appearance, each with the ascending race-list rows of its
// races. Course names are keyed trimmed; look-ups compare exactly. The race list's and the tips
// feed's course sections and the card's and full result's arrows read it.
#include <QString>
#include <optional>
#include <vector>

namespace hn {

class RacesJS;

class RaceCourseIndex {
  public:
    struct Course {
        QString name;
        std::vector<int> races;
    };

    // Rebuilds from the race rows' course names, one per race in list order.
    void build(const std::vector<QString>& courseOfRace);
    // Rebuilds from every row of the list; the cursor is left on the last row.
    void build(RacesJS& races);
    // Appends a row to its course, a new course going last.
    void add(const QString& course, int row);
    void clear() { m_courses.clear(); }
    bool empty() const { return m_courses.empty(); }

    const std::vector<Course>& courses() const { return m_courses; }
    // Position of the course among the keys, by exact comparison; -1 when absent.
    int GetIndexOfRaceCourse(const QString& course) const;
    // The races of a course, empty when absent.
    const std::vector<int>& racesOf(const QString& course) const;

  private:
    std::vector<Course> m_courses;
};

// Where a race stands in its course: its position and the course's length.
struct CoursePlace {
    int position = -1; // -1 when the race is not in the course's list
    int count = 0;
    const std::vector<int>* rows = nullptr;
    bool hasLeft() const { return position > 0; }
    bool hasRight() const { return position >= 0 && position < count - 1; }
};
// Nullopt when the course is not in the index.
std::optional<CoursePlace> placeOf(const RaceCourseIndex& index, const QString& course, int row);

} // namespace hn
