#pragma once
// The capture tool's race list: the rows of the race-list reply, the video file of each race inside
// the capture folder, the run through every race, and the tidying of the work folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hn::capture {

struct CaptureRow {
    QString raceDate, raceId, time, course, title, courseShort, surface, direction;

    char surfaceCode() const { return surface == QLatin1String("All-weather") ? 'A' : 'T'; }
    char directionCode() const { return direction == QLatin1String("Left-handed") ? 'L' : 'R'; }
    // "14:30 KEMPTON PARK"
    QString raceLabel() const { return time + QLatin1Char(' ') + course.toUpper(); }
};

// The rows under "races"; empty when the reply is not a race list.
std::vector<CaptureRow> readRaceList(const QByteArray& text);

// The folder of a race date and the video file of a race, both inside `folder` (which ends in "/").
// Feed text that would lead out of the folder, or name no file, gives none.
std::optional<QString> dateFolder(const QString& folder, const CaptureRow& row);
std::optional<QString> videoFile(const QString& folder, const CaptureRow& row);
// Where a recorder leaves its output.
QString workFolder(const QString& folder);

// The files directly in the work folder whose path contains "Video".
QStringList recordings(const QString& folder);
void clearWorkFolder(const QString& folder);
// Files the recordings under `fileName`; false when there was nothing to move or the move failed.
bool renameRecording(const QString& folder, const QString& fileName);

// "Capture All": every race in list order, from the first.
class CaptureAllRun {
  public:
    void begin() { m_active = true, m_next = 0; }
    bool active() const { return m_active; }
    // The next race to capture, or none when the run is over (which ends it).
    std::optional<int> next(int rowCount);

  private:
    bool m_active = false;
    int m_next = 0;
};

} // namespace hn::capture
