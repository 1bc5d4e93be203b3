/*
 * Checks how a race list becomes capture rows, file names and a run through the races, and how
 * finished recordings leave the work folder. The file tests work in a temporary directory that is
 * removed when the test ends.
 */
#include "CaptureList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hn::capture;

namespace {

CaptureRow row(const char* date, const char* time, const char* course) {
    CaptureRow r;
    r.raceDate = QString::fromUtf8(date);
    r.time = QString::fromUtf8(time);
    r.course = QString::fromUtf8(course);
    return r;
}

// ASSERT_TRUE returns from this helper only, so a failed open is reported while the calling test
// goes on. The file is closed when f goes out of scope.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

// The race id may be text or a number and is kept as text either way. The second race names no
// direction and gets 'R'.
TEST(CaptureList, ReadsTheRowsAndTheirCodes) {
    const auto rows = readRaceList(R"({"races":[
        {"race_date":"28 Dec 2026","race_id":"41034","time":"13:09","course":"Fenwick Vale","title":"A Chase",
         "course_short":"Fen","surface":"All-weather","course_direction":"Left-handed"},
        {"race_date":"28 Dec 2026","race_id":41035,"time":"13:44","course":"Caddow Park","surface":"Turf"}]})");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].raceLabel(), QStringLiteral("13:09 FENWICK VALE"));
    EXPECT_EQ(rows[0].surfaceCode(), 'A');
    EXPECT_EQ(rows[0].directionCode(), 'L');
    EXPECT_EQ(rows[1].raceId, QStringLiteral("41035"));
    EXPECT_EQ(rows[1].surfaceCode(), 'T');
    EXPECT_EQ(rows[1].directionCode(), 'R');
    EXPECT_TRUE(readRaceList("not json").empty());
}

// Spaces, colons and slashes become underscores and the course is put in capitals.
TEST(CaptureList, VideoFilesStayInsideTheCaptureFolder) {
    const QString folder = QStringLiteral("/tmp/capture/");
    EXPECT_EQ(videoFile(folder, row("28 Dec 2026", "14:30", "Kempton Park")),
              QStringLiteral("/tmp/capture/28_Dec_2026/14_30_KEMPTON_PARK.mp4"));
    EXPECT_EQ(dateFolder(folder, row("28 Dec 2026", "", "")), QStringLiteral("/tmp/capture/28_Dec_2026"));
    // Feed text with separators or dots stays one harmless name.
    EXPECT_EQ(videoFile(folder, row("../../etc", "14:30", "a/../../b")),
              QStringLiteral("/tmp/capture/.._.._etc/14_30_A_.._.._B.mp4"));
    // A date of one or two dots would name a folder itself or its parent, and an empty part would
    // leave a nameless piece. No path is returned for these.
    for (const CaptureRow& bad :
         {row("..", "14:30", "Ascot"), row(".", "14:30", "Ascot"), row("", "14:30", "Ascot"),
          row("28 Dec", "", "Ascot"), row("28 Dec", "14:30", "")})
        EXPECT_FALSE(videoFile(folder, bad).has_value())
            << qPrintable(bad.raceDate + '|' + bad.time + '|' + bad.course);
}

// next gives the index to record and ends the run once the given count is reached.
TEST(CaptureList, CaptureAllStartsAtTheFirstRaceAndEnds) {
    CaptureAllRun run;
    EXPECT_FALSE(run.next(3).has_value()); // not started
    run.begin();
    EXPECT_EQ(run.next(3), 0);
    EXPECT_EQ(run.next(3), 1);
    EXPECT_EQ(run.next(3), 2);
    EXPECT_FALSE(run.next(3).has_value());
    EXPECT_FALSE(run.active());
    run.begin(); // a second run starts again from the top
    EXPECT_EQ(run.next(3), 0);
}

// Only the video is moved; the text file beside it stays.
TEST(CaptureList, RecordingsAreFiledUnderTheRaceAndOthersAreLeft) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QDir().mkpath(workFolder(folder));
    touch(workFolder(folder) + QStringLiteral("/Video 1.mp4"));
    touch(workFolder(folder) + QStringLiteral("/notes.txt"));
    const QString target = folder + QStringLiteral("race.mp4");
    EXPECT_TRUE(renameRecording(folder, target));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(workFolder(folder) + QStringLiteral("/notes.txt")));
    EXPECT_FALSE(renameRecording(folder, target)); // nothing left to file
    touch(workFolder(folder) + QStringLiteral("/Video 2.mp4"));
    // Without this the second video would still be listed as a recording.
    clearWorkFolder(folder);
    EXPECT_TRUE(recordings(folder).isEmpty());
}
