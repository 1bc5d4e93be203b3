#include "simulation/VisualiserRace.h"

#include <algorithm>
#include <cmath>

namespace hn::sim {

VisualiserRace::VisualiserRace(std::vector<RunnerInfo> runners) : m_info(std::move(runners)) {
    for (std::size_t i = 0; i < m_info.size(); ++i) {
        LiveRunner r;
        r.horseID = static_cast<int>(i);
        r.runnerId = m_info[i].runnerId.value_or(QString());
        r.clothNumber = m_info[i].number.value_or(QString());
        r.horseName = m_info[i].horseName.value_or(QString());
        r.position = QVector3D(0, 0, kLaneOffset + kLaneWidth * static_cast<float>(i));
        m_runners.push_back(std::move(r));
    }
}

int VisualiserRace::findRunner(const QString& runnerId) const {
    for (const LiveRunner& r : m_runners)
        if (r.runnerId == runnerId) return r.horseID;
    return -1;
}

void VisualiserRace::start(const QString& raceStatus) {
    m_ready = true;
    findLeader(true, 0);
    const bool live = raceStatus == QLatin1String("Running") || raceStatus == QLatin1String("Finished");
    for (LiveRunner& r : m_runners) {
        r.gateOpen = true;
        r.stepStartTime = -1;
        if (live) r.clipSpeed = 4.0f / 3.0f;
    }
}

void VisualiserRace::frame(double dt, const FeedState& feed) {
    // A long frame (a stall, a jump of the clock) is taken in short steps: one step must never
    // pass a runner's whole stride, or its distance left runs away. None of it is dropped: the
    // feed's values place a runner by the number of steps it has run since it joined.
    for (; dt > kMaxStep; dt -= kMaxStep)
        step(kMaxStep, feed);
    step(dt, feed);
}

void VisualiserRace::step(double dt, const FeedState& feed) {
    m_time += dt;
    if (m_over || !m_ready || !feed.apiReady) return;
    m_sinceHandOver += dt;
    if (m_sinceHandOver > kHandOverInterval) {
        m_sinceHandOver = 0;
        if (!feed.runners) return;
        handOver(feed);
    }
    for (LiveRunner& r : m_runners)
        move(r, m_time, static_cast<float>(dt), feed);
    findLeader(m_forceFocus, static_cast<float>(dt));
    m_forceFocus = false;
    if (m_over)
        for (LiveRunner& r : m_runners)
            r.animating = false;
}

namespace {

float median(std::vector<float> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    const float upper = values[mid];
    if (values.size() % 2) return upper;
    const float lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2;
}

} // namespace

int VisualiserRace::directionOf(float change) {
    return change > kSamePlace ? 1 : change < -kSamePlace ? 2 : 0;
}

void VisualiserRace::handOver(const FeedState& feed) {
    m_bar.clear();
    struct Taken {
        const FeedRunner* entry;
        LiveRunner* runner;
        float value;
    };
    std::vector<Taken> taken;
    for (const FeedRunner& entry : *feed.runners) {
        // An entry of an unknown runner, or one whose position is no number, is skipped.
        const int index = findRunner(entry.id);
        bool ok = false;
        const float value = entry.dist ? entry.dist->toFloat(&ok) : 0.0f;
        if (index < 0 || !ok || !std::isfinite(value)) continue;
        taken.push_back({&entry, &m_runners[static_cast<std::size_t>(index)], value});
    }
    // The feed's values are distances behind a line moving at one standard pace, so in a slower race
    // (over jumps, or a long one) every value grows. A runner's arrow says whether it gained or lost
    // ground on the field: its change is set against the field's middle change rather than against no
    // change at all. A runner handed its first value has no change yet.
    std::vector<float> changes;
    for (const Taken& t : taken)
        if (t.runner->dataReady) changes.push_back(t.value - t.runner->currentPosition);
    const float fieldChange = median(std::move(changes));
    for (const Taken& t : taken) {
        LiveRunner& r = *t.runner;
        m_bar.push_back({r.horseID, r.horseName, t.value,
                         r.dataReady ? directionOf(t.value - r.currentPosition - fieldChange) : 0});
        if (feed.skipDataset) {
            r.nextClip = QStringLiteral("ridden");
        } else {
            r.nextClip = t.entry->ja ? t.entry->ja->toLower() : QStringLiteral("ridden");
            r.nextPosition = t.value;
        }
        r.nextStepTime = 4;
        if (!r.dataReady) {
            r.clip = r.nextClip;
            r.dataReady = true;
            r.stepStartTime = -1;
        }
    }
    std::stable_sort(m_bar.begin(), m_bar.end(),
                     [](const BarEntry& a, const BarEntry& b) { return a.value < b.value; });
}

void VisualiserRace::move(LiveRunner& r, double now, float dt, const FeedState& feed) {
    if (!r.gateOpen || r.stopped || m_over) return;
    const float t = static_cast<float>(now);
    if (r.stepStartTime == -1) {
        if (!m_movedAt) m_movedAt = now;
        r.stepStartTime = t;
        r.currentStepTime = r.nextStepTime = 4;
        r.currentPosition = r.nextPosition;
        r.timeLeft = 4;
        r.nextStrideDistance = r.distanceLeft = kBaseStep;
        r.actualDistance = 0;
        r.position.setX(1.1f * r.currentPosition);
    }
    // The share of what is left that this frame's time gives, never past the step's end. A runner
    // already past its step's end (its value grew by more than a step: it lost that much ground on
    // the pace line) holds its place until the others have caught up with it; it never runs on.
    const float share = r.timeLeft > dt ? dt / r.timeLeft : 1.0f;
    const float d = std::max(r.distanceLeft, 0.0f) * share;
    r.actualDistance += d;
    const float x = r.position.x() - d;
    if (std::isfinite(x)) r.position.setX(x);
    r.timeLeft -= dt;
    r.distanceLeft = r.nextStrideDistance - r.actualDistance;
    r.newDelayTime = r.currentStepTime - r.timeAdj;
    if (r.animating) r.clipTime += dt * r.clipSpeed;

    if (r.stride > 0 && r.queuedClip) {
        r.clip = r.nextClip;
        if (r.newDelayTime > 0) r.clipSpeed = 10.0f / r.newDelayTime; // ten cycles fill the step
        r.queuedClip = false;
    }
    if (r.actualDistance >= r.nextStrideDistance) {
        r.timeAdj = t - r.stepStartTime - r.newDelayTime;
        r.stride += 10;
        const float p = r.currentPosition;
        r.currentStepTime = r.nextStepTime;
        r.currentPosition = r.nextPosition;
        if (r.lastDataset) {
            r.stopped = true;
            m_over = true;
            m_finished = true;
        } else if (feed.raceStatus == QLatin1String("Finished")) {
            r.lastDataset = true;
        }
        m_forceFocus = true;
        r.timeLeft = r.currentStepTime - r.timeAdj;
        r.nextStrideDistance += kBaseStep + (p - r.currentPosition);
        r.distanceLeft = r.nextStrideDistance - r.actualDistance;
        r.stepStartTime = t;
        if (!r.queuedClip && r.clip != r.nextClip) r.queuedClip = true;
    }
}

void VisualiserRace::findLeader(bool now, float dt) {
    if (m_runners.empty()) return;
    float best = 0;
    int leader = 0;
    for (const LiveRunner& r : m_runners) {
        if (r.position.x() < best) {
            best = r.position.x();
            leader = r.horseID;
            m_leader = leader;
        }
    }
    const QVector3D p = m_runners[static_cast<std::size_t>(leader)].position;
    if (now) {
        m_adjustNext = true;
        m_prevCameraDiff = m_rig.x() - p.x();
    } else if (m_adjustNext) {
        m_adjustNext = false;
        m_rig = QVector3D(p.x() + m_prevCameraDiff, p.y(), p.z());
        m_prevCameraDiff = 0;
    }
    m_rig += (p - m_rig) * std::min(1.0f, 1.8f * dt);
}

std::vector<float> VisualiserRace::sectionsAround(float rigX) {
    const int ahead = static_cast<int>(std::floor(rigX / kSection)) - 3;
    std::vector<float> xs;
    for (int k = ahead; k < ahead + 10; ++k)
        xs.push_back(static_cast<float>(k) * kSection);
    return xs;
}

void VisualiserRace::quitRace() {
    m_over = true;
    m_ready = false;
    m_runners.clear();
    m_bar.clear();
    m_rig = QVector3D(-10, 1.4f, 0);
}

} // namespace hn::sim
