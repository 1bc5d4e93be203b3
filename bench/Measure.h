#pragma once
// Small measuring helpers shared by the bench's modes: medians, memory of this process, and the
// main thread's busy time per frame.
#include <QElapsedTimer>
#include <QObject>
#include <vector>

namespace bench {

double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);
// Peak and current resident memory of this process, in kB.
long peakMemoryKb();
long currentMemoryKb();

// Adds up the time the main thread is awake between two frames of a window's animation step.
class FrameWork : public QObject {
  public:
    explicit FrameWork(QObject* window);
    void start();
    void stop() { m_running = false; }
    // Busy milliseconds of each frame seen since start().
    const std::vector<double>& frames() const { return m_frames; }

  private:
    void awake();
    void aboutToBlock();
    void frame();
    QElapsedTimer m_clock;
    qint64 m_awakeAt = -1;
    double m_busy = 0;
    bool m_running = false;
    std::vector<double> m_frames;
};

// Parts of the forecast and the runner list load, each beside its bare floor, in milliseconds.
struct MicroFigures {
    double forecast = 0, forecastFloor = 0, load = 0, loadFloor = 0;
};
MicroFigures measureMicro(const QByteArray& fortyRunnerList);

} // namespace bench
