/*
 * Replays a race from stride tables: the constructor works out stride times, distances and a
 * resting place for each runner, and start() sets the race clock going. advance() cuts a frame
 * into short steps, moves the runners with moveRunner() and then has findLeader() pick the leader
 * and steer the camera aim. Once a runner reaches the post or the clock runs out, m_state turns to
 * Over and the runners are pinned to their resting places. tick() and progress() use the leader
 * that findLeader() stored last.
 */
#include "simulation/StrideRace.h"

#include "platform/Log.h"
#include "simulation/ActionTable.h"

#include <algorithm>
#include <cmath>

namespace hn::sim {

float SimRunner::rct(int i) const {
    if (i < 0 || i >= static_cast<int>(strides.size())) return 0;
    return strides[static_cast<std::size_t>(i)].rct;
}

namespace {
float at(const std::vector<float>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0f;
}
} // namespace

StrideRace::StrideRace(SimulationDocument document, std::vector<RunnerInfo> runners, char direction)
    : m_doc(std::move(document)), m_sign(direction == 'L' ? 1 : -1) {
    const int count = static_cast<int>(runners.size());
    // Stride lists are matched to runners by index. With fewer lists than runners none are used,
    // the stride total stays 0 and start() ends the race at once.
    const bool haveStrides = static_cast<int>(m_doc.horses.size()) >= count && count > 0;
    m_ttlStrds = haveStrides ? static_cast<int>(m_doc.horses.front().size()) : 0;

    // The winner ends its last stride first; every runner stops where it is at that moment.
    if (haveStrides) {
        for (int i = 0; i < count; ++i) {
            const float last = m_doc.horses[static_cast<std::size_t>(i)].back().rct;
            if (m_winnerTime == 0 || last < m_winnerTime) m_winnerTime = last;
        }
    }
    float smallest = 0;
    for (int i = 0; i < count; ++i) {
        const float first = haveStrides ? m_doc.horses[static_cast<std::size_t>(i)].front().rct : 0.0f;
        if (i == 0 || first < smallest) smallest = first;
    }

    // moveRunner() moves on by at most one stride per call, so a step must be shorter than any
    // stride. The cap is 1/30 s or half the shortest positive stride time: a stride of 0.05 s
    // brings it down to 0.025 s.
    float shortest = 1.0f / 30.0f;
    for (int i = 0; i < count; ++i) {
        SimRunner r;
        const RunnerInfo& info = runners[static_cast<std::size_t>(i)];
        r.horseID = i;
        r.runnerId = info.runnerId.value_or(QString());
        r.clothNumber = info.number.value_or(QString());
        r.horseName = info.horseName.value_or(QString());
        if (haveStrides) r.strides = m_doc.horses[static_cast<std::size_t>(i)];
        const int n = static_cast<int>(r.strides.size());
        r.strideTime.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0f);
        r.strideDistance.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0f);
        for (int s = 0; s + 1 < n; ++s) {
            const auto& a = r.strides[static_cast<std::size_t>(s)];
            const auto& b = r.strides[static_cast<std::size_t>(s + 1)];
            r.strideTime[static_cast<std::size_t>(s)] = b.rct - a.rct;
            r.strideDistance[static_cast<std::size_t>(s)] = b.distance - a.distance;
            if (b.rct - a.rct > 0) shortest = std::min(shortest, (b.rct - a.rct) * 0.5f);
        }
        if (n > 0) {
            const float d0 = r.strides.front().distance;
            // Walks back to the last stride begun by the winner's finishing time, then adds the
            // part of the next one run by then. With a winner time of 60 s and strides at 59.8 s
            // and 60.2 s that lie 8 yards apart, that is 8 / 0.4 * 0.2 = 4 yards, converted to
            // units.
            for (int k = n - 1; k >= 0; --k) {
                const auto& sk = r.strides[static_cast<std::size_t>(k)];
                r.maxDist = yardsConversion(sk.distance - d0);
                if (sk.rct <= m_winnerTime) {
                    if (sk.rct != m_winnerTime && k + 1 < n) {
                        const auto& next = r.strides[static_cast<std::size_t>(k + 1)];
                        r.maxDist += yardsConversion(next.distance - sk.distance) / (next.rct - sk.rct) *
                                     (m_winnerTime - sk.rct);
                    }
                    break;
                }
            }
            r.delay = r.strides.front().rct - smallest;
        }
        const float lane = laneX(n > 0 ? r.strides.front().lane : 0);
        r.position = QVector3D(lane, 0, 0);
        r.sLaneX = r.fLaneX = lane;
        m_runners.push_back(std::move(r));
    }
    m_maxStep = shortest;
    m_cameraAim = QVector3D(0, 0.25f, 20.0f * static_cast<float>(m_sign));
    m_soundPlaying.assign(m_doc.sounds.size(), false);
}

void StrideRace::start() {
    m_state = State::Running;
    m_raceTime = 0;
    // Nothing to run: the race is over before it starts.
    if (m_ttlStrds == 0) m_state = State::Over;
}

void StrideRace::setClip(SimRunner& r, const QString& clip, float duration) {
    // Only a change of clip starts from the beginning; the same clip keeps its phase and just
    // changes speed. Speed is in cycles per second, so a duration of 0.5 s gives 2.
    if (clip != r.clip) r.clipTime = 0;
    r.clip = clip;
    r.clipSpeed = duration > 0 ? 1.0f / duration : 1.0f;
}

void StrideRace::advance(float dt, float aspect) {
    if (dt <= 0 || m_state == State::SettingUp) {
        if (m_forceFocus) findLeader(true, 0, aspect);
        m_forceFocus = false;
        return;
    }
    const bool wasRunning = m_state == State::Running;
    float left = dt;
    while (left > 0) {
        const float step = std::min(left, m_maxStep);
        left -= step;
        if (m_state == State::Running) m_raceTime += step;
        for (SimRunner& r : m_runners) {
            if (m_state == State::Running && !r.started && m_raceTime >= r.delay) {
                r.started = true;
                // -1 tells moveRunner() to load the first stride's time and distance.
                r.strideStartTime = -1;
                const float t = at(r.strideTime, 0);
                setClip(r, actionClip(r.strides.empty() ? kDefaultAction : r.strides.front().action),
                        t != 0 ? t : 0.5f);
            }
            moveRunner(r, step);
            if (r.animating) r.clipTime += step * r.clipSpeed;
        }
        // A race whose winner never reaches the post still ends, just after its last stride.
        if (m_state == State::Running && m_raceTime > m_winnerTime + 1.0f) m_state = State::Over;
    }
    // The step that ends the race has already moved the runners listed before the finisher, so a
    // last pass pins them too. It comes before findLeader(), which then judges the final places.
    if (m_state == State::Over) {
        for (SimRunner& r : m_runners)
            moveRunner(r, 0);
    }
    if (m_forceFocus) {
        m_forceFocus = false;
        findLeader(true, dt, aspect);
    } else if (m_state == State::Running || wasRunning) {
        // Also in the frame that ends the race: the camera comes to the post with the leader, however
        // much of the race that frame ran.
        findLeader(false, dt, aspect);
    }
}

void StrideRace::moveRunner(SimRunner& r, float dt) {
    if (m_state == State::Over) {
        r.position.setZ(r.maxDist * static_cast<float>(m_sign));
        r.animating = false;
        return;
    }
    if (!r.started || r.strides.empty()) return;
    const float s = static_cast<float>(m_sign);
    if (r.strideStartTime < 0) {
        r.strideStartTime = m_raceTime;
        r.timeLeft = at(r.strideTime, r.stride);
        r.distanceLeft = r.nextStrideDistance = yardsConversion(at(r.strideDistance, r.stride));
    }
    // Each step covers the share dt/timeLeft of what is left of the stride, never more than all of it.
    const float share = r.timeLeft > dt ? dt / r.timeLeft : 1.0f;
    // Dividing by the time left keeps the pace even: with 8 units and 0.4 s left, a step of 0.1 s
    // covers 2 units, and the next takes a third of the remaining 6, again 2.
    float z = r.position.z() + s * share * std::fabs(r.distanceLeft);
    if (!std::isfinite(z)) {
        m_state = State::Over;
        return;
    }
    // Keeps a runner from passing its resting place and jumping back when the race ends.
    if (std::fabs(z) > std::fabs(r.maxDist)) z = s * std::fabs(r.maxDist);
    r.position.setZ(z);
    r.timeLeft -= dt;
    r.distanceLeft = r.nextStrideDistance - std::fabs(z);
    r.newDelayTime = at(r.strideTime, r.stride) - r.timeAdj;

    const float post = postDistance();
    const int last = static_cast<int>(r.strides.size()) - 1;
    if (std::fabs(z) < post && std::fabs(z) >= r.nextStrideDistance && r.stride < last) {
        // How far the stride overran its plan: 0.40 s planned and 0.43 s taken leave 0.03 s, which
        // shortens the next plan. strideStartTime must still be that of the finished stride here,
        // so it is reset only afterwards.
        r.timeAdj = (m_raceTime - r.strideStartTime) - r.newDelayTime;
        const int previousLane = r.strides[static_cast<std::size_t>(r.stride)].lane;
        ++r.stride;
        const Stride& now = r.strides[static_cast<std::size_t>(r.stride)];
        // Adding rather than assigning carries the overrun into the next stride: -0.01 s left and
        // a 0.40 s stride give 0.39 s, so the runner does not fall behind its table.
        r.timeLeft += at(r.strideTime, r.stride);
        r.nextStrideDistance += yardsConversion(at(r.strideDistance, r.stride));
        r.distanceLeft = r.nextStrideDistance - std::fabs(z);
        r.strideStartTime = m_raceTime;
        if (now.lane != previousLane) {
            r.laneChangeStartTime = m_raceTime;
            // Starts from where the runner is, not from the old lane, so a change that begins
            // during another one does not jump sideways.
            r.sLaneX = r.position.x();
            r.fLaneX = laneX(now.lane);
        }
        const QString clip = actionClip(now.action);
        const bool jumping = isJumpClip(r.clip) && r.clipTime < 1.0f;
        // A jump clip is stretched over this stride and the next two. Until it has played through
        // once, a gait does not replace it, but a different jump does.
        if (isJumpClip(clip) && clip != r.clip) {
            setClip(r, clip,
                    at(r.strideTime, r.stride) + at(r.strideTime, r.stride + 1) +
                        at(r.strideTime, r.stride + 2));
        } else if (!jumping) {
            const float d = r.strideTime[static_cast<std::size_t>(r.stride)] - r.timeAdj;
            setClip(r, clip, d > 0 ? d : at(r.strideTime, r.stride));
        }
    }
    if (std::fabs(z) < post) {
        // The lane change is spread over the current and the next stride: 0.2 s into a span of 0.8
        // s is a quarter of the way. On the last stride the span is 0, which puts the runner in
        // its new lane.
        const float span = at(r.strideTime, r.stride) + at(r.strideTime, r.stride + 1);
        float f = span > 0 ? (m_raceTime - r.laneChangeStartTime) / span : 1.0f;
        f = std::clamp(f, 0.0f, 1.0f);
        r.position.setX(r.sLaneX + (r.fLaneX - r.sLaneX) * f);
    } else {
        m_state = State::Over;
    }
}

void StrideRace::findLeader(bool now, float frameTime, float aspect) {
    if (m_runners.empty()) return;
    const float s = static_cast<float>(m_sign);
    int leader = 0;
    float best = 0;
    // Only a runner strictly ahead of the best so far takes the lead, so ties go to the earlier
    // index and a field still on the start line gives index 0.
    for (const SimRunner& r : m_runners) {
        const float z = r.position.z();
        if (s > 0 ? z > best : z < best) {
            best = z;
            leader = r.horseID;
        }
    }
    const SimRunner& lead = m_runners[static_cast<std::size_t>(leader)];
    const int leaderStride = lead.stride;
    m_leader = leader;
    m_leaderStrideValue = m_ttlStrds - leaderStride;
    m_leaderSpeed = leaderStride < static_cast<int>(lead.strides.size())
                        ? lead.strides[static_cast<std::size_t>(leaderStride)].speed
                        : 0.0f;

    QVector3D& vLead = m_vLead;
    vLead = lead.position + QVector3D(0, 0.25f, 0);
    vLead.setZ(vLead.z() - s * 1.3f);
    if (onLeader) onLeader();
    if (!m_cameraFollowing && (s > 0 ? m_cameraAim.z() < vLead.z() : m_cameraAim.z() > vLead.z()))
        m_cameraFollowing = true;
    // Until the leader's point passes the waiting aim, the aim takes on no more than its x, and
    // insights are held back as well.
    if (!m_cameraFollowing) {
        if (m_cameraAim.x() == 0) m_cameraAim.setX(vLead.x());
        return;
    }
    // The wider the view, the less the aim looks ahead: at 16:9 it heads for a point about (3 -
    // 1.78) * 5 = 6.1 units in front of the leader's. Capping the factor at 1 keeps a frame longer
    // than a second from overshooting.
    const QVector3D target(vLead.x(), vLead.y(), vLead.z() + s * (3.0f - aspect) * 5.0f);
    if (now)
        m_cameraAim = vLead;
    else
        m_cameraAim += (target - m_cameraAim) * std::min(1.0f, frameTime);

    if (leaderStride < 0 || leaderStride >= static_cast<int>(m_doc.track.size())) return;
    const TrackRow& row = m_doc.track[static_cast<std::size_t>(leaderStride)];
    if (row.ihid.isEmpty()) return;
    for (SimRunner& r : m_runners)
        r.highlighted = r.runnerId == row.ihid;
    if (onInsight) onInsight(row.ihid, row.icomm);
}

void StrideRace::tick() {
    if (m_runners.empty()) return;
    if (m_state == State::Running) {
        // The windows are tested two strides ahead of the leader, with the end left out: a clip
        // for 10 to 14 is marked as playing while the leader's stride is 8 to 11.
        const int p = m_runners[static_cast<std::size_t>(m_leader)].stride + 2;
        for (std::size_t k = 0; k < m_doc.sounds.size(); ++k) {
            const CommentaryClip& clip = m_doc.sounds[k];
            if (clip.start <= p && p < clip.end && !m_soundPlaying[k])
                m_soundPlaying[k] = true;
            else if (p >= clip.end && m_soundPlaying[k])
                m_soundPlaying[k] = false;
        }
    } else if (m_state == State::Over) {
        std::fill(m_soundPlaying.begin(), m_soundPlaying.end(), false);
    }
}

void StrideRace::seek(float yards) {
    Log::info(QStringLiteral("hSliderValue : ") + QString::number(yards));
    const float start = m_doc.startDistance();
    const float sim = m_doc.simulatorDistance();
    int k = static_cast<int>(m_doc.track.size());
    float cumulative = 0;
    for (std::size_t row = 0; row < m_doc.track.size(); ++row) {
        cumulative = m_doc.track[row].tdd - start;
        // The yards count back from the post: with a distance of 2000, a value of 500 finds the
        // first row more than 1500 yards past the start and takes the one before it.
        if (cumulative > sim - yards) {
            k = static_cast<int>(row) - 1;
            break;
        }
    }
    Log::info(QStringLiteral("cumulativeDistance : ") + QString::number(cumulative));
    Log::info(QStringLiteral("strideNumber : ") + QString::number(k));
    // A stride number outside the tables is brought back to the nearest stride.
    k = std::clamp(k, 0, std::max(0, m_ttlStrds - 1));

    float a = 0;
    int leading = 0;
    for (const SimRunner& r : m_runners) {
        const float t = r.rct(k);
        if (a > t || a == 0) {
            a = t;
            leading = r.horseID;
        }
    }
    if (!m_runners.empty())
        Log::info(QStringLiteral("Leading Horse (1): ") +
                  m_runners[static_cast<std::size_t>(leading)].clothNumber + QLatin1Char(' ') +
                  QString::number(a));
    for (std::size_t i = 0; i < m_runners.size(); ++i) {
        SimRunner& r = m_runners[i];
        float yardsRun = 0;
        int last = 0;
        for (int j = 0; j < static_cast<int>(r.strides.size()); ++j) {
            if (r.rct(j) > a) {
                if (j > 0 && at(r.strideTime, j) != 0)
                    yardsRun += (a - r.rct(last)) * at(r.strideDistance, j) / at(r.strideTime, j);
                break;
            }
            yardsRun += at(r.strideDistance, j);
            last = j;
        }
        Log::info(QStringLiteral("%1 %2 %3 %4").arg(i).arg(last).arg(yardsRun).arg(r.rct(last)));
        r.position.setZ(yardsConversion(yardsRun) * static_cast<float>(m_sign));
        r.stride = last;
    }
    // The next advance() finds the new leader, even with a dt of 0, and moves an aim that is
    // already following straight to it.
    m_forceFocus = true;
}

std::vector<int> StrideRace::finalPositions() const {
    std::vector<int> order(m_runners.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Depth is the raw z, without the direction: a left-handed race lists its leader last, the
    // other kind lists it first. Equal depths keep their index order.
    auto depth = [this](int i) { return m_runners[static_cast<std::size_t>(i)].position.z(); };
    for (std::size_t p = 1; p < order.size(); ++p)
        for (std::size_t q = p; q > 0 && depth(order[q - 1]) > depth(order[q]); --q)
            std::swap(order[q - 1], order[q]);
    Log::info(QStringLiteral("-----------------------------------------"));
    for (int i : order)
        Log::info(QStringLiteral("FINAL : Saddle Number : ") +
                  m_runners[static_cast<std::size_t>(i)].clothNumber + QStringLiteral(" : ") +
                  QString::number(depth(i)));
    return order;
}

std::vector<int> StrideRace::finishingOrder() const {
    std::vector<int> order(m_runners.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const float s = static_cast<float>(m_sign);
    // The sign turns z into distance covered, so the farthest runner comes first in either
    // direction.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return s * m_runners[static_cast<std::size_t>(a)].position.z() >
               s * m_runners[static_cast<std::size_t>(b)].position.z();
    });
    return order;
}

float StrideRace::progress() const {
    const float post = postDistance();
    if (post <= 0 || m_runners.empty()) return 0;
    return std::clamp(std::fabs(m_runners[static_cast<std::size_t>(m_leader)].position.z()) / post, 0.0f,
                      1.0f);
}

} // namespace hn::sim
