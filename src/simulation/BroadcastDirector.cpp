#include "simulation/BroadcastDirector.h"

#include <QMatrix4x4>
#include <QRectF>
#include <QVector4D>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace hn::sim {

namespace {
constexpr float kPi = 3.14159265f;
// The narrowest lens the tracking shot closes in with, in degrees upright.
constexpr float kNarrowestFov = 12.0f;
// How far across the course the closing shot stands from a winner it frames at the size it wants.
constexpr float kWinnerDistance = 10.0f;
float radians(float degrees) {
    return degrees * kPi / 180.0f;
}
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

struct Extent {
    float front = 0, back = 0, nearSide = 0, farSide = 0;
    float centre() const { return (front + back) / 2; }
    float acrossCentre() const { return (nearSide + farSide) / 2; }
};

// The runners' extent, only those within `reach` of the leader when it is given.
Extent extentOf(const std::vector<QVector2D>& runners, std::optional<float> reach) {
    Extent e;
    if (runners.empty()) return e;
    e.front = runners.front().x();
    for (const QVector2D& r : runners)
        e.front = std::max(e.front, r.x());
    bool first = true;
    for (const QVector2D& r : runners) {
        if (reach && r.x() < e.front - *reach) continue;
        if (first) {
            e.back = r.x();
            e.nearSide = e.farSide = r.y();
            first = false;
        }
        e.back = std::min(e.back, r.x());
        e.nearSide = std::max(e.nearSide, r.y());
        e.farSide = std::min(e.farSide, r.y());
    }
    return e;
}

// Distance at which a stretch `half` units either side of the centre, and a figure's height,
// fill the frame with a margin.
float fitDistance(float half, float verticalFov, float aspect) {
    const float tanV = std::tan(radians(verticalFov) / 2);
    const float tanH = tanV * aspect;
    return std::max(half / tanH, BroadcastDirector::kFigureHeight * 1.4f / tanV);
}

float ease(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

enum class Seen { Whole, Out, Cut };
// What is whole in a picture stays this far inside its edges, in clip coordinates.
constexpr float kMargin = 0.02f;

// Where a box standing on the ground, `half` along and across about `at` and `height` tall, lands
// in a picture: whole between `left` and `right` (and the top and bottom), wholly beyond one edge
// or behind the camera, or cut by an edge.
Seen seen(const QMatrix4x4& m, const BroadcastDirector::Frame& f, QVector2D at, QVector2D half, float height,
          float left, float right) {
    // Out when every corner lies beyond the same side of the view, tested in clip space so that
    // corners beside or behind the camera count too.
    bool whole = true;
    std::array<bool, 5> beyond{true, true, true, true, true}; // left, right, below, above, behind
    for (int i = 0; i < 8; ++i) {
        const QVector3D p = f.toScene(at.x() + ((i & 1) ? half.x() : -half.x()),
                                      at.y() + ((i & 2) ? half.y() : -half.y()), (i & 4) ? height : 0);
        const QVector4D c = m * QVector4D(p, 1);
        const float w = c.w();
        whole = whole && w > 0.01f && c.x() >= left * w && c.x() <= right * w && std::abs(c.y()) <= 0.97f * w;
        // Beyond the picture's true edge, not the margin kept inside it for what is whole.
        beyond[0] = beyond[0] && c.x() < std::max(left - kMargin, -1.0f) * w;
        beyond[1] = beyond[1] && c.x() > std::min(right + kMargin, 1.0f) * w;
        beyond[2] = beyond[2] && c.y() < -w;
        beyond[3] = beyond[3] && c.y() > w;
        beyond[4] = beyond[4] && w <= 0.01f;
    }
    if (whole) return Seen::Whole;
    if (std::ranges::any_of(beyond, [](bool b) { return b; })) return Seen::Out;
    return Seen::Cut;
}
// The rectangle of the picture, in clip coordinates, that such a box covers; empty when any of it
// lies behind the camera.
QRectF pictureOf(const QMatrix4x4& m, const BroadcastDirector::Frame& f, QVector2D at, QVector2D half,
                 float height) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const QVector3D p = f.toScene(at.x() + ((i & 1) ? half.x() : -half.x()),
                                      at.y() + ((i & 2) ? half.y() : -half.y()), (i & 4) ? height : 0);
        const QVector4D c = m * QVector4D(p, 1);
        if (c.w() <= 0.01f) return {};
        left = std::min(left, c.x() / c.w());
        right = std::max(right, c.x() / c.w());
        bottom = std::min(bottom, c.y() / c.w());
        top = std::max(top, c.y() / c.w());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}
// The picture the plates leave, a little inside its edges, from left to right in clip coordinates.
std::pair<float, float> uncovered(const BroadcastDirector::Input& in) {
    return {-1 + 2 * std::clamp(in.coverLeft, 0.0f, 0.6f) + kMargin,
            1 - 2 * std::clamp(in.coverRight, 0.0f, 0.6f) - kMargin};
}
} // namespace

float BroadcastDirector::verticalFovFor(float aspect) {
    if (aspect >= 1) return 30.0f;
    // Upright: about sixty degrees across, as far as a sensible vertical angle allows.
    const float wanted = 2 * std::atan(std::tan(radians(30.0f)) / aspect) * 180.0f / kPi;
    return std::min(wanted, 72.0f);
}

BroadcastDirector::Shot BroadcastDirector::shotFor(const Input& in) {
    if (in.runners.empty() || !in.off || in.sinceOff < kFieldAfterOff) return Shot::Field;
    const Extent e = extentOf(in.runners, std::nullopt);
    if (in.post && e.front >= *in.post - kFinishReach) return Shot::Finish;
    if (in.finishing) return Shot::Finish;
    return Shot::Tracking;
}

BroadcastDirector::Placement BroadcastDirector::aim(Shot shot, const Input& in, const Move& move) {
    const auto [lift, pan, back, lens, turn] = move;
    const float fov = verticalFovFor(in.aspect);
    Placement p{.eye = {}, .look = {}, .verticalFov = fov};
    // The shape of the picture left between the plates.
    const float aspect = in.aspect * std::max(0.4f, 1 - in.coverLeft - in.coverRight);
    switch (shot) {
    case Shot::Field: {
        // From ahead of the field and well outside it, nearly sixty degrees off the course, as a
        // camera by the start sees the runners lined up across the track: the line runs away into
        // the picture, the nearest runners large, every runner in it.
        const Extent e = extentOf(in.runners, std::nullopt);
        constexpr float kAngle = 1.0f;
        const float acrossHalf = (e.nearSide - e.farSide) / 2 + 1.5f;
        const float alongHalf = (e.front - e.back) / 2 + 2.0f;
        const float width = acrossHalf * std::cos(kAngle) + alongHalf * std::sin(kAngle);
        const float d = std::max(7.0f, fitDistance(width, fov, aspect) * 1.15f);
        p.look = {e.centre(), e.acrossCentre(), 0.8f};
        p.eye = {e.centre() + d * std::cos(kAngle), e.acrossCentre() + d * std::sin(kAngle),
                 1.3f + d * 0.12f};
        break;
    }
    case Shot::Tracking: {
        // Side-on and close beside the leaders, as a camera car runs with them: the first few fill
        // the picture and those further back run out of it. The camera keeps its distance from the
        // leaders' lane, not from whoever is nearest, so a leader on the far rail is as large; no
        // runner of the leading group comes closer than about two figures' lengths.
        Extent e = extentOf(in.runners, kLeaders);
        const Extent group = extentOf(in.runners, kGroup);
        // As the leaders come to a jump the picture leads them by a few lengths, so the fence comes
        // into it and the field is seen, side-on, to meet it and go over it; the camera stands back
        // a little further for it.
        float farthest = 9.0f;
        for (const float jump : in.jumps)
            if (jump >= e.front - kJumpPast && jump <= e.front + kJumpAhead) {
                e.front = std::max(e.front, std::min(jump + 1.0f, e.front + kJumpLead));
                e.back = std::min(e.back, jump - 1.0f);
                farthest = 12.0f;
                break;
            }
        const float half = (e.front - e.back) / 2 + 1.3f;
        const float lane = e.acrossCentre();
        const float close =
            std::max(std::clamp(fitDistance(half, fov, aspect), 4.2f, farthest), e.nearSide - lane + 4.5f);
        const float d = std::max(close, group.nearSide - lane + 4.5f);
        // Kept out beyond runners of the group nearer than the leaders, the camera closes in with its
        // lens instead, as a broadcast's long lens does, so that leaders on the far side stand as large.
        if (d > close)
            p.verticalFov =
                std::max(kNarrowestFov, 2 * std::atan(std::tan(radians(fov) / 2) * close / d) * 180.0f / kPi);
        const float centre = e.centre() + 0.4f;
        // A little above the backs, so the far rail and some of the woods show behind the field.
        p.look = {centre, lane, 0.75f};
        // Turned, the camera stands a little ahead or behind, so that the picture's edge behind
        // crosses the lanes at another angle and may fall between runners strung out across them.
        p.eye = {centre + d * (0.05f + turn), lane + d, 1.15f + d * 0.1f};
        // A longer lens from further out keeps the leaders as large and turns the picture's edges
        // nearer square to the lanes, so that they may fall between runners strung out across them.
        if (lens > 1) {
            p.verticalFov = 2 * std::atan(std::tan(radians(p.verticalFov) / 2) / lens) * 180.0f / kPi;
            p.eye = p.look + (p.eye - p.look) * lens;
        }
        break;
    }
    case Shot::Finish: {
        const Extent e = extentOf(in.runners, kGroup);
        if (!in.post) {
            // No line to close on: the leaders, tight.
            const float half = (e.front - e.back) / 2 + 1.5f;
            const float d = std::clamp(fitDistance(half, fov, aspect), 4.5f, 10.0f);
            p.look = {e.front - 0.5f, e.acrossCentre(), 0.75f};
            p.eye = {e.front + d * 0.35f, e.nearSide + d, 1.5f + d * 0.15f};
            break;
        }
        // Level with the winning line, looking back at the leaders as they come to it; the picture
        // tightens as they close and holds on the line once they are past.
        const float post = *in.post;
        const float closing = std::clamp((e.front - (post - kFinishReach)) / kFinishReach, 0.0f, 1.0f);
        const float leader = std::min(e.front, post);
        p.verticalFov = fov * lerp(1.0f, 0.62f, closing);
        p.look = {leader - 1.2f, e.acrossCentre(), 0.75f};
        p.eye = {post + 1.0f, e.nearSide + lerp(14.0f, 10.0f, closing), 2.4f};
        if (in.finishing) {
            // Over: the camera closes on the winner where it stands, no nearer the others than a
            // few lengths, on a lens long enough for a winner on the far side to stand as large as
            // one on the near.
            const QVector2D winner = *std::ranges::max_element(in.runners, {}, &QVector2D::x);
            p.eye.setY(std::max(winner.y() + kWinnerDistance, e.nearSide + 5.5f));
            const float reach = std::max(kWinnerDistance, p.eye.y() - winner.y());
            p.look = {winner.x() - 0.6f, winner.y(), 0.7f};
            p.eye.setX(winner.x() + 1.6f);
            p.verticalFov =
                2 * std::atan(std::tan(radians(fov * 0.62f) / 2) * kWinnerDistance / reach) * 180.0f / kPi;
        }
        break;
    }
    }
    // Moved along the course, back from what it looks at, and up and looking further down, so that
    // the picture's foot reaches the ground nearer the camera.
    p.eye = p.look + (p.eye - p.look) * back + QVector3D(pan, 0, lift / 2);
    p.look += QVector3D(pan, 0, -lift);
    return p;
}

BroadcastDirector::View BroadcastDirector::sceneView(const Placement& p, const Input& in, Shot shot) const {
    const QVector3D eye = m_frame.toScene(p.eye.x(), p.eye.y(), p.eye.z());
    QVector3D look = m_frame.toScene(p.look.x(), p.look.y(), p.look.z());
    // Turn the camera so that what the shot looks at lands in the middle of the uncovered picture.
    const float centre = std::clamp(in.coverLeft, 0.0f, 0.6f) - std::clamp(in.coverRight, 0.0f, 0.6f);
    if (centre != 0) {
        const QVector3D ahead = look - eye;
        const QVector3D right = QVector3D::crossProduct(ahead, QVector3D(0, 1, 0)).normalized();
        const float tanH = std::tan(radians(p.verticalFov) / 2) * in.aspect;
        look -= right * (centre * ahead.length() * tanH);
    }
    return View{.position = eye, .target = look, .verticalFov = p.verticalFov, .shot = shot};
}

int BroadcastDirector::slices(Shot shot, const Input& in, const View& v, int limit) const {
    QMatrix4x4 m;
    m.perspective(v.verticalFov, in.aspect, 0.3f, 700);
    m.lookAt(v.position, v.target, {0, 1, 0});
    const auto [left, right] = uncovered(in);
    const QVector2D figure(kFigureHalfLength, kFigureHalfWidth);
    const float tall = kFigureHeight * 1.05f;
    int count = 0;
    const bool still = shot == Shot::Field || (shot == Shot::Finish && in.post);
    if (still) {
        // Boards far down the course stand small on the horizon; only those near the shot count.
        const float at = QVector3D::dotProduct(v.target - m_frame.origin, m_frame.forward);
        for (const QVector2D& b : in.boards) {
            if (std::abs(b.x() - at) >= kBoardReach) continue;
            count += seen(m, m_frame, b, {kBoardLength / 2, 0.1f}, kBoardHeight, left, right) == Seen::Cut;
            if (count >= limit) return count;
        }
    }
    if (shot == Shot::Field) {
        // Every runner whole, and no board standing behind one, where its lettering would run through
        // the runners' heads.
        std::vector<QRectF> figures;
        for (const QVector2D& r : in.runners) {
            if ((count += 4 * (seen(m, m_frame, r, figure, tall, left, right) != Seen::Whole)) >= limit)
                return count;
            figures.push_back(pictureOf(m, m_frame, r, figure, tall));
        }
        for (const QVector2D& b : in.boards) {
            const QRectF board = pictureOf(m, m_frame, b, {kBoardLength / 2, 0.1f}, kBoardHeight);
            if (board.isEmpty()) continue;
            if ((count += std::ranges::count_if(
                     figures, [&](const QRectF& f) { return f.intersects(board); })) >= limit)
                return count;
        }
        return count;
    }
    // Running: the leaders whole in the picture the plates leave, and every other runner whole in it
    // or wholly out of it: the tail leaves across the picture's edge behind, and a plate's edge
    // counts as the picture's, so nobody runs half under it.
    const Extent leaders = extentOf(in.runners, kLeaders);
    // A jump the leaders are about to meet, or are going over, stands whole in the running picture
    // where they meet it.
    if (shot == Shot::Tracking)
        for (const float jump : in.jumps)
            if (jump >= leaders.front - kJumpPast && jump <= leaders.front + kJumpLead) {
                count += 4 * (seen(m, m_frame, {jump, leaders.acrossCentre()}, {0.3f, 1.0f}, 0.6f, left,
                                   right) != Seen::Whole);
                break;
            }
    // Once it is over, nobody stands under a plate either.
    std::vector<QRectF> plates;
    if (in.finishing)
        for (const QRectF& r : in.plates)
            plates.emplace_back(QPointF(2 * r.left() - 1, 1 - 2 * r.bottom()),
                                QPointF(2 * r.right() - 1, 1 - 2 * r.top()));
    // The closing shot on a race that is over holds its winner whole; others may stand beyond it. While
    // they run to the line and past it, each runner, the leader too, is whole in its picture or wholly
    // out of it: they come into it and leave it between the camera's moves, never half through an edge.
    const float held = still ? 0.0f : kLeaders;
    const bool holdsLeader = !still || in.finishing;
    for (const QVector2D& r : in.runners) {
        const Seen s = seen(m, m_frame, r, figure, tall, left, right);
        const bool leader = holdsLeader && r.x() >= leaders.front - held;
        count += leader ? 4 * (s != Seen::Whole) : s == Seen::Cut;
        if (s != Seen::Out && !plates.empty()) {
            const QRectF at = pictureOf(m, m_frame, r, figure, tall);
            if (std::ranges::any_of(plates, [&](const QRectF& p) { return p.intersects(at); }))
                count += leader ? 4 : 1;
        }
        if (count >= limit) return count;
    }
    return count;
}

BroadcastDirector::Placement BroadcastDirector::place(Shot shot, const Input& in) const {
    return search(shot, in, std::nullopt).placement;
}

BroadcastDirector::Search BroadcastDirector::search(Shot shot, const Input& in,
                                                    std::optional<Move> first) const {
    // The shot as placed, then moved a little at a time, up, along and back, until nothing it frames
    // is sliced; the least move that does it, or failing one the placement that slices least. The
    // field at the start is framed from as close as it is whole: from near its fit, then back. The
    // running shot tries longer lenses before standing back, turning only when no such move does
    // it, and first the move it made last, so that it keeps its picture while that still slices
    // nobody.
    static constexpr float kBacks[] = {1.0f, 0.95f, 1.05f, 0.9f, 1.1f, 1.15f,
                                       1.2f, 1.3f,  1.4f,  1.6f, 1.8f, 2.1f};
    static constexpr float kTrackingBacks[] = {1.0f, 1.15f, 1.3f, 1.5f};
    static constexpr float kFieldBacks[] = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f,
                                            0.9f, 1.0f,  1.1f, 1.2f,  1.4f, 1.6f,  1.8f, 2.1f};
    static constexpr float kLifts[] = {0.0f, 0.3f, 0.6f, 0.9f};
    static constexpr float kTrackingLifts[] = {0.0f, 0.4f, 0.8f};
    static constexpr float kNoLens[] = {1.0f};
    static constexpr float kLenses[] = {1.0f, 1.25f, 1.55f, 1.9f, 2.3f, 2.8f};
    static constexpr float kNoTurn[] = {0.0f};
    static constexpr float kTurns[] = {0.0f, 0.3f, -0.3f};
    const bool tracking = shot == Shot::Tracking;
    std::optional<Search> best;
    auto tryMove = [&](const Move& move) {
        const Placement p = aim(shot, in, move);
        const int n =
            slices(shot, in, sceneView(p, in, shot), best ? best->slices : std::numeric_limits<int>::max());
        if (!best || n < best->slices) best = Search{p, move, n};
        return n == 0;
    };
    if (first && tryMove(*first)) return *best;
    const std::span<const float> backs = shot == Shot::Field ? std::span<const float>(kFieldBacks)
                                         : tracking          ? std::span<const float>(kTrackingBacks)
                                                             : std::span<const float>(kBacks);
    const std::span<const float> lifts = tracking ? std::span<const float>(kTrackingLifts) : kLifts;
    const std::span<const float> lenses = tracking ? std::span<const float>(kLenses) : kNoLens;
    // Along the course a tenth of a unit at a time, either way in turn, up to three units; the
    // standing field, which no edge runs through, half a unit at a time.
    const float stride = shot == Shot::Field ? 0.5f : 0.1f;
    const int steps = shot == Shot::Field ? 12 : 60;
    const std::span<const float> turns = tracking ? std::span<const float>(kTurns) : kNoTurn;
    for (const float turn : turns)
        for (const float back : backs)
            for (const float lens : lenses)
                for (const float lift : lifts)
                    for (int step = 0; step <= steps; ++step) {
                        const float pan =
                            stride * static_cast<float>((step + 1) / 2) * (step % 2 ? 1.0f : -1.0f);
                        if (tryMove({lift, pan, back, lens, turn})) return *best;
                    }
    return *best;
}

BroadcastDirector::View BroadcastDirector::frame(const Input& in, float dt) {
    const Shot shot = shotFor(in);
    // A field standing at the start is framed once, not searched for again every frame.
    const bool standing = m_standing && shot == Shot::Field && m_standing->runners == in.runners &&
                          m_standing->aspect == in.aspect && m_standing->coverLeft == in.coverLeft &&
                          m_standing->coverRight == in.coverRight && m_standing->boards == in.boards;
    Placement p;
    if (standing) {
        p = m_standing->placement;
    } else if (shot != Shot::Field) {
        // A shot that runs, or that runners run through, keeps the move it made while that still
        // slices nobody, so that its picture does not hunt from frame to frame.
        const Search found = search(shot, in, m_lastShot == shot ? m_lastMove : std::nullopt);
        p = found.placement;
        m_lastMove = found.move;
        m_lastShot = shot;
    } else {
        p = place(shot, in);
    }
    if (shot == Shot::Field && !standing)
        m_standing = Standing{in.runners, in.boards, in.aspect, in.coverLeft, in.coverRight, p};
    const View wanted = sceneView(p, in, shot);
    const QVector3D eye = wanted.position, look = wanted.target;
    // A shot that runs with the field follows it at once: the camera moves with the leader and eases
    // only the changes of the picture's shape, so that a close shot does not trail its runners.
    float front = in.runners.empty() ? 0 : in.runners.front().x();
    for (const QVector2D& r : in.runners)
        front = std::max(front, r.x());
    const float ran = front - m_front;
    m_front = front;
    if (!m_view || m_view->shot != shot) {
        m_view = View{.position = eye, .target = look, .verticalFov = p.verticalFov, .shot = shot};
        return *m_view;
    }
    View& v = *m_view;
    const bool runsWith = shot == Shot::Tracking || (shot == Shot::Finish && !in.post);
    if (dt > 0 && runsWith) {
        v.position += m_frame.forward * ran;
        v.target += m_frame.forward * ran;
    }
    v.position += (eye - v.position) * ease(2.5f, dt);
    v.target += (look - v.target) * ease(5.0f, dt);
    v.verticalFov += (p.verticalFov - v.verticalFov) * ease(2.0f, dt);
    // Easing lags the placement, and a lagging picture's edge can slice a runner the placement kept
    // whole or out: then the camera goes on towards the placement, by as little as it takes.
    if (dt > 0) {
        const int allowed = slices(shot, in, wanted, std::numeric_limits<int>::max());
        const View eased = v;
        for (const float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
            if (slices(shot, in, v, allowed + 1) <= allowed) break;
            v.position = eased.position + (wanted.position - eased.position) * t;
            v.target = eased.target + (wanted.target - eased.target) * t;
            v.verticalFov = lerp(eased.verticalFov, wanted.verticalFov, t);
        }
    }
    return v;
}

} // namespace hn::sim
