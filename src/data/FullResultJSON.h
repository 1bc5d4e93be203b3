#pragma once
// One race's full result: six header texts and the finishing runners behind one cursor.
#include "data/Feed.h"

namespace hn {

class FullResultJSON {
  public:
    // Replaces the runners and every header text together, or nothing; the cursor stays.
    LoadResult SetFullResultJsonFile(const QString& strFile);

    Text GetTime() const { return time_; }
    Text GetCourse() const { return course_; }
    // No screen shows it, so a wrong type fails only this getter, not the load.
    Text GetCourseShort() const { return feed::text(doc_, "courseShort"); }
    Text GetRaceTitle() const { return title_; }
    Text GetRacePace() const { return racePace_; }
    Text GetReport() const { return report_; }

    int GetDataCount() const { return runners_.count(); }
    void SetIndex(int indx) { runners_.setIndex(indx); }
    Text GetRunnerPosition() const { return runners_.text("position"); }
    Text GetRunnerHorseName() const { return runners_.text("horse"); }
    Text GetRunnerDistToHorse() const { return runners_.text("distToHorse"); }
    Text GetRunnerOdds() const { return runners_.text("odds"); }
    Text GetRunnerTrainer() const { return runners_.text("trainer"); }
    Text GetRunnerJocky() const { return runners_.text("jockey"); }
    // Colour text for the screens' lenient colour reader.
    Text GetRunnerPerfRatingColor() const { return runners_.text("perfColour"); }
    Text GetRunnerPerfRating() const { return runners_.text("perfRating"); }
    Text GetRunnerId() const { return runners_.text("runnerId"); }
    Text GetRunnerNumber() const { return runners_.text("number"); }
    // Rows: "id", "ic".
    Rows GetRunnerInsight() const;

  private:
    CursorList runners_;
    Text report_;
    Text racePace_;
    Text time_;
    Text course_;
    json::Value doc_;
    Text title_;
};

} // namespace hn
