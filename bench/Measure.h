#pragma once
// Small measuring helpers shared by the bench's modes: medians, memory of this process, and the
// main thread's busy time per frame.
#include <QObject>
#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);
// Peak and current resident memory of this process, in kB.
long peakMemoryKb();
long currentMemoryKb();
// The resident memory's parts (anonymous, file-backed) and the heap in use, for a trace.
std::string memoryParts();
// Processor time of the calling thread, in milliseconds.
double threadCpuMs();

// The main thread's own work in each frame of a window: the processor time this thread used between
// two of the window's animation steps. Time spent blocked (waiting for events, or for the render
// thread during a sync) is not work; time the thread spends on anything else, events among them, is.
class FrameWork : public QObject {
  public:
    explicit FrameWork(QObject* window);
    void start();
    void stop() { m_running = false; }
    // Milliseconds of work in each frame seen since start().
    const std::vector<double>& frames() const { return m_frames; }

  private:
    void frame();
    double m_last = -1;
    bool m_running = false;
    std::vector<double> m_frames;
};

// Parts of the forecast and the runner list load, each beside its bare floor, in milliseconds; the
// load's floor is simdjson's bare DOM parse of the same text.
struct MicroFigures {
    double forecast = 0, forecastFloor = 0, load = 0, loadFloor = 0;
};
MicroFigures measureMicro(const QByteArray& fortyRunnerList);

} // namespace bench
