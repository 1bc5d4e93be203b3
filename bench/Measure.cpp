/*
 * Reads memory from /proc/self/status and mallinfo2 and busy time from the thread's processor
 * clock, so it needs Linux with glibc. FrameWork turns successive readings of that clock into one
 * figure a frame. measureMicro prepares a single race on the shared rating tables, then times the
 * forecast, the list load and the floor of each through timed(), which gives wall time and not
 * processor time.
 */
#include "Measure.h"

#include "data/RunnerJSON.h"
#include "formmodel/Compute.h"
#include "platform/json/Json.h"

#include <QFile>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <simdjson.h>

namespace bench {

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

// Takes the nearest rank, without averaging neighbours. Nine values at 0.5 give 0.5 * 8 + 0.5 =
// 4.5, cut to index 4, the middle one; four values give index 2, the upper of the middle two. The
// fraction is expected to lie between 0 and 1, and an empty list gives 0. The vector is a copy, so
// sorting leaves the caller's order alone.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

namespace {
// The name must include its colon, since the value is whatever follows it: "VmRSS:   5120 kB" is
// cut to "5120 kB" and read as 5120. A field that is absent, or a file that does not open, gives
// 0.
long statusField(const char* name) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLong();
    return 0;
}
} // namespace

long peakMemoryKb() {
    return statusField("VmHWM:");
}
long currentMemoryKb() {
    return statusField("VmRSS:");
}

std::string memoryParts() {
    // hblkhd counts the blocks mapped outside the arena, so it is added both to the bytes in use
    // and to the total. The status fields are in kB and the heap's in bytes, hence the two
    // divisors.
    const struct mallinfo2 heap = mallinfo2();
    char text[160];
    std::snprintf(text, sizeof text, "anonymous %.1f MB, files %.1f MB, heap in use %.1f MB of %.1f MB",
                  double(statusField("RssAnon:")) / 1024, double(statusField("RssFile:")) / 1024,
                  double(heap.uordblks + heap.hblkhd) / 1048576, double(heap.arena + heap.hblkhd) / 1048576);
    return text;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The object must be a QQuickWindow: the cast gives null for anything else, and Qt then makes no
// connection, so no frames would be recorded.
FrameWork::FrameWork(QObject* window) {
    // Emitted on the thread that runs the window's animations and bindings: the main thread.
    connect(qobject_cast<QQuickWindow*>(window), &QQuickWindow::afterAnimating, this, &FrameWork::frame,
            Qt::DirectConnection);
}

// Call this on the thread that animates the window, because threadCpuMs() reads the calling
// thread's clock and frame() subtracts this reading from its own. The first entry therefore runs
// from this call, not from a frame's beginning.
void FrameWork::start() {
    m_frames.clear();
    m_last = threadCpuMs();
    m_running = true;
}

// A frame's work is what the main thread did since the previous frame's animation step.
void FrameWork::frame() {
    const double now = threadCpuMs();
    if (m_running && m_last >= 0) m_frames.push_back(now - m_last);
    // Moved on even while stopped, so each difference covers one step only.
    m_last = now;
}

namespace {

using namespace hoofnote::formmodel;

// Nine runs, an odd number, make the median a run that really happened, and a slow first run does
// not shift it much.
template <class F> double timed(F&& f) {
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        runs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return median(runs);
}

// Reads come back empty and writes are dropped, so the measurement neither depends on saved
// preferences nor changes them.
class NoStore final : public ComputePreferences {
  public:
    std::string GetString(std::string_view) const override { return {}; }
    void SetString(std::string_view, std::string_view) override {}
};

ComputeCalculation& tables() {
    auto& shared = ComputeCalculation::GetInstace();
    if (!shared.IsLoaded() && shared.InitiateComputeData()) {
        std::string deviations;
        for (int r = 0; r < ComputeCalculation::kDrawnRows; ++r) {
            // Every column of row r holds (r % 97) * 0.1 - 4.8: row 0 gives -4.8, row 48 gives 0,
            // row 96 gives 4.8, and row 97 starts again at -4.8.
            for (int c = 0; c < ComputeCalculation::kColumns; ++c)
                deviations += (c ? "\t" : "") + std::to_string((r % 97) * 0.1 - 4.8);
            deviations += "\n";
        }
        (void)shared.LoadTables(deviations, "1\t1\t0.5");
    }
    return shared;
}

} // namespace

MicroFigures measureMicro(const QByteArray& list) {
    MicroFigures out;
    NoStore store;
    DeviceRandom random;
    Compute compute(tables(), store, random);
    compute.SetCurrentRace(ParseComputeRace(std::string_view(list.constData(), size_t(list.size()))),
                           RaceKey{"28 Dec 2026", "1"}, std::string("28 Dec 2026 13:05"));
    // These steps run once, outside the timed part, so that only MakeTissues() is measured. The
    // size of m_CoefficientSorted, read below, sets the floor's number of runners.
    compute.GetComputeList();
    compute.RefillFactorNameList();
    compute.SortCoefficientList();
    out.forecast = timed([&] { compute.MakeTissues(); });

    // The same draws and look-ups with nothing kept: the floor of any forecast.
    const auto runners = compute.m_CoefficientSorted.size();
    const ComputeCalculation& t = tables();
    ComputeRandom& draws = random;
    // Volatile, so the compiler has to keep the loops whose results end here.
    volatile int sink = 0;
    out.forecastFloor = timed([&] {
        std::vector<int> wins(runners, 0);
        for (int race = 0; race < Compute::kTissueRaces; ++race) {
            std::size_t leader = 0;
            float best = 0;
            for (std::size_t r = 0; r < runners; ++r) {
                const float p = float(r) + t.Deviation(draws.Range(0, ComputeCalculation::kDrawnRows - 1), 0);
                // The first runner sets the mark, and a later one must beat it outright, so a tie
                // stays with the earlier runner.
                if (r == 0 || p > best) best = p, leader = r;
            }
            ++wins[leader];
        }
        sink = sink + wins[0];
    });

    // The list as the card loads it from the reply's bytes, beside the bare DOM parse of the same
    // bytes by a warm reader into a reused document: the floor of any load.
    hn::RunnerJSON runnerList;
    out.load = timed([&] { (void)runnerList.SetRunnerJSON(hn::json::parse(list).value); });
    // simdjson reads a little past the end of its input, so the bytes are copied once into a
    // padded buffer, outside the timing.
    const simdjson::padded_string padded(list.constData(), std::size_t(list.size()));
    simdjson::dom::parser parser;
    out.loadFloor = timed([&] { sink = sink + int(parser.parse(padded).error() == simdjson::SUCCESS); });
    return out;
}

} // namespace bench
