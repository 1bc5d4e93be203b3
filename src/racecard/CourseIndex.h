#pragma once
// The races of each course of the day's list: trimmed course name to the race-list rows of its
// races in list order, the courses in order of first appearance. The card's and the full result's
// arrows step through it.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace hn {

class RacesJS;

class CourseIndex {
  public:
    using Entry = std::pair<QString, std::vector<int>>;

    // Rebuilds the index from every row of the list; the cursor is left on the last row.
    void rebuild(RacesJS& races);
    void clear() { m_entries.clear(); }
    void add(const QString& course, int row);
    const std::vector<Entry>& entries() const { return m_entries; }

    // The rows of a course, looked up by the text as given (the keys are trimmed, the look-up not).
    const std::vector<int>* find(const QString& course) const;

  private:
    std::vector<Entry> m_entries;
};

// Where a race stands in its course: its position and the course's length; nullopt when the course
// is not in the index.
struct CoursePlace {
    int position = -1; // -1 when the race is not in the course's list
    int count = 0;
    const std::vector<int>* rows = nullptr;
    bool hasLeft() const { return position > 0; }
    bool hasRight() const { return position >= 0 && position < count - 1; }
};
std::optional<CoursePlace> placeOf(const CourseIndex& index, const QString& course, int row);

} // namespace hn
