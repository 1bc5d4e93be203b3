#include "simulation/BroadcastDirector.h"

#include <QMatrix4x4>
#include <QVector4D>
#include <gtest/gtest.h>

using namespace hn::sim;
using Shot = BroadcastDirector::Shot;

namespace {

// The replay's frame: the course along -z, the cameras on +x.
const BroadcastDirector::Frame kFrame{.origin = {}, .forward = {0, 0, -1}, .side = {1, 0, 0}};

// A field of `count` runners from `front` back over `spread` units, across lanes 0 to 10.
std::vector<QVector2D> field(int count, float front, float spread) {
    std::vector<QVector2D> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(front - spread * static_cast<float>(i) / static_cast<float>(std::max(1, count - 1)),
                         10.0f * static_cast<float>(i % 5) / 4.0f);
    return out;
}

// Where a runner's body centre lands on the screen, -1..1 each way, and how tall it shows there.
struct OnScreen {
    QPointF at;
    float height;
};
OnScreen project(const BroadcastDirector::View& v, float aspect, QVector2D runner) {
    QMatrix4x4 m;
    m.perspective(v.verticalFov, aspect, 0.3f, 700);
    m.lookAt(v.position, v.target, {0, 1, 0});
    const QVector3D foot = kFrame.toScene(runner.x(), runner.y(), 0);
    const QVector3D body = m.map(kFrame.toScene(runner.x(), runner.y(), 0.6f));
    const QVector3D head = m.map(kFrame.toScene(runner.x(), runner.y(), 1.1f));
    const QVector3D low = m.map(foot);
    return {{body.x(), body.y()}, (head.y() - low.y()) / 2};
}

// How many corners of a runner's figure (nose to tail, both flanks, hooves to cap) land in the
// picture: all eight when it is whole, none when it is out of it, and any other count when the
// picture's edge slices it. A plate over the left of the picture moves its edge to the plate's.
int cornersInPicture(const BroadcastDirector::View& v, float aspect, QVector2D runner, float left) {
    QMatrix4x4 m;
    m.perspective(v.verticalFov, aspect, 0.3f, 700);
    m.lookAt(v.position, v.target, {0, 1, 0});
    int in = 0;
    for (const float along : {-BroadcastDirector::kFigureHalfLength, BroadcastDirector::kFigureHalfLength})
        for (const float across : {-BroadcastDirector::kFigureHalfWidth, BroadcastDirector::kFigureHalfWidth})
            for (const float height : {0.0f, BroadcastDirector::kFigureHeight}) {
                const QVector4D c =
                    m * QVector4D(kFrame.toScene(runner.x() + along, runner.y() + across, height), 1);
                in += c.w() > 0 && c.x() >= left * c.w() && c.x() <= c.w() && std::abs(c.y()) <= c.w();
            }
    return in;
}

BroadcastDirector::Input race(std::vector<QVector2D> runners, bool off, float sinceOff, float aspect) {
    BroadcastDirector::Input in;
    in.runners = std::move(runners);
    in.post = 300;
    in.off = off;
    in.sinceOff = sinceOff;
    in.aspect = aspect;
    return in;
}

} // namespace

TEST(Director, ChoosesTheShotByThePhaseOfTheRace) {
    struct Case {
        const char* what;
        bool off;
        float sinceOff, front;
        bool finishing;
        std::optional<float> post;
        Shot shot;
    };
    const Case cases[] = {
        {"before the off", false, 0, 0, false, 300.0f, Shot::Field},
        {"just off", true, 1, 4, false, 300.0f, Shot::Field},
        {"running", true, 20, 120, false, 300.0f, Shot::Tracking},
        {"near the post", true, 60, 280, false, 300.0f, Shot::Finish},
        {"past the post", true, 70, 302, true, 300.0f, Shot::Finish},
        {"live race over, no post known", true, 90, 500, true, std::nullopt, Shot::Finish},
        {"live race running, no post known", true, 30, 200, false, std::nullopt, Shot::Tracking},
    };
    for (const Case& c : cases) {
        BroadcastDirector::Input in = race(field(20, c.front, 12), c.off, c.sinceOff, 844.0f / 390);
        in.finishing = c.finishing;
        in.post = c.post;
        EXPECT_EQ(BroadcastDirector::shotFor(in), c.shot) << c.what;
    }
}

// At the start every runner is in the picture; running, the leaders stand large and in the picture;
// at either size of phone.
TEST(Director, FramesTheWholeFieldThenTheLeadersLarge) {
    // Both ways up, and turned with a plate over the left third of the picture: the runners are
    // framed in what the plate leaves.
    const struct {
        float aspect, cover;
    } cases[] = {{844.0f / 390, 0}, {390.0f / 844, 0}, {844.0f / 390, 0.3f}};
    for (const auto& c : cases) {
        const float aspect = c.aspect;
        const float left = -1 + 2 * c.cover; // the uncovered picture's left edge
        BroadcastDirector start(kFrame);
        const std::vector<QVector2D> standing = field(20, 0, 6);
        BroadcastDirector::Input before = race(standing, false, 0, aspect);
        before.coverLeft = c.cover;
        const BroadcastDirector::View wide = start.frame(before, 0);
        EXPECT_EQ(wide.shot, Shot::Field);
        for (const QVector2D& r : standing) {
            const OnScreen s = project(wide, aspect, r);
            EXPECT_GT(s.at.x(), left + 0.03) << aspect << " runner at " << r.x() << "," << r.y();
            EXPECT_LT(s.at.x(), 0.97) << aspect << " runner at " << r.x() << "," << r.y();
            EXPECT_LT(std::abs(s.at.y()), 0.97) << aspect;
        }

        BroadcastDirector running(kFrame);
        const std::vector<QVector2D> strung = field(20, 150, 40);
        BroadcastDirector::Input under = race(strung, true, 30, aspect);
        under.coverLeft = c.cover;
        const BroadcastDirector::View track = running.frame(under, 0);
        EXPECT_EQ(track.shot, Shot::Tracking);
        const OnScreen leader = project(track, aspect, strung.front());
        EXPECT_GT(leader.at.x(), left + 0.05) << aspect;
        EXPECT_LT(leader.at.x(), 0.95) << aspect;
        EXPECT_LT(std::abs(leader.at.y()), 0.95) << aspect;
        // On a turned phone the leader, on the far side of the course, stands a fifth of the
        // picture's height, and the nearest of the leading few is not cut by the picture's edge.
        if (aspect > 1) {
            EXPECT_GT(leader.height, 0.2) << "the leader is too small";
            for (const QVector2D& r : strung) {
                if (r.x() < strung.front().x() - BroadcastDirector::kLeaders) continue;
                EXPECT_LT(project(track, aspect, r).height, 0.6) << "a leader too close at " << r.y();
            }
        }

        // Strung out or bunched, the picture's edge slices no runner of the leading group and none
        // running nearer the camera than the leaders: each is whole in the picture or out of it
        // (a runner beside or behind the camera is out of it).
        for (const std::vector<QVector2D>& runners : {strung, field(20, 150, 8)}) {
            BroadcastDirector::Input in = race(runners, true, 30, aspect);
            in.coverLeft = c.cover;
            const BroadcastDirector::View v = BroadcastDirector(kFrame).frame(in, 0);
            ASSERT_EQ(v.shot, Shot::Tracking);
            const float front = runners.front().x();
            float leadersNear = -1e9f;
            for (const QVector2D& r : runners)
                if (r.x() >= front - BroadcastDirector::kLeaders) leadersNear = std::max(leadersNear, r.y());
            for (const QVector2D& r : runners) {
                // Beside a plate the picture is narrow: there only the leading group is held to it.
                const bool nearer = r.y() > leadersNear + 0.5f && c.cover == 0;
                if (r.x() < front - BroadcastDirector::kGroup && !nearer) continue;
                const int seen = cornersInPicture(v, aspect, r, left);
                EXPECT_TRUE(seen == 0 || seen == 8)
                    << aspect << " cover " << c.cover << ": the runner at " << r.x() << "," << r.y()
                    << " is sliced (" << seen << " of 8 corners in the picture)";
            }
        }
    }
}

// On a jumps course the running shot has the next fence in its picture, side-on, from a little before
// the leaders meet it until they are over it, and the leaders stay large; a fence far off changes
// nothing.
TEST(Director, ShowsTheFenceAsTheLeadersJumpIt) {
    const float aspect = 844.0f / 390;
    const std::vector<QVector2D> runners = field(12, 150, 10);
    const BroadcastDirector::View plain = BroadcastDirector(kFrame).frame(race(runners, true, 30, aspect), 0);
    for (const float ahead : {4.0f, 0.0f, -2.0f, 20.0f}) {
        BroadcastDirector::Input in = race(runners, true, 30, aspect);
        in.jumps = {90.0f, 150.0f + ahead, 250.0f};
        const BroadcastDirector::View v = BroadcastDirector(kFrame).frame(in, 0);
        ASSERT_EQ(v.shot, Shot::Tracking);
        if (ahead > BroadcastDirector::kJumpAhead) {
            EXPECT_EQ(v.position, plain.position) << "a fence far ahead moves the camera";
            continue;
        }
        if (ahead > BroadcastDirector::kJumpLead) continue;
        // The fence where the leader and the middle of the leading few meet it, as tall as a runner.
        for (const float lane : {0.0f, 2.5f}) {
            const int seen = cornersInPicture(v, aspect, {150.0f + ahead, lane}, -1);
            EXPECT_EQ(seen, 8) << "the fence " << ahead
                               << " ahead of the leader is not in the picture at lane " << lane;
        }
        EXPECT_GT(project(v, aspect, runners.front()).height, 0.15)
            << "the leader is too small beside the fence " << ahead << " ahead";
    }
}

TEST(Director, ClosesOnTheLineAndHoldsItOnceTheLeadersArePast) {
    BroadcastDirector director(kFrame);
    const float aspect = 844.0f / 390;
    float fov = 0;
    for (const float front : {278.0f, 290.0f, 299.0f}) {
        const BroadcastDirector::View v = director.frame(race(field(8, front, 6), true, 60, aspect), 0.1f);
        EXPECT_EQ(v.shot, Shot::Finish);
        if (fov > 0) {
            EXPECT_LT(v.verticalFov, fov) << "the picture tightens as they close";
        }
        fov = v.verticalFov;
    }
    const BroadcastDirector::Placement past =
        director.place(Shot::Finish, race(field(8, 310, 6), true, 70, aspect));
    const BroadcastDirector::Placement at =
        director.place(Shot::Finish, race(field(8, 300, 6), true, 70, aspect));
    // Moved no more than it takes to keep each runner whole in the picture or out of it.
    EXPECT_LT((past.look - at.look).length(), 1.5f) << "the camera holds the line";
    EXPECT_NEAR(past.eye.x(), 300, 2) << "the camera stands at the line";
}

TEST(Director, EasesWithinAShotCutsBetweenShotsAndStandsStillWithTheClock) {
    // The field strings out where it stands: the picture's shape changes, the leader does not move on.
    BroadcastDirector director(kFrame);
    const float aspect = 844.0f / 390;
    const BroadcastDirector::View a = director.frame(race(field(10, 100, 10), true, 20, aspect), 0.1f);
    const BroadcastDirector::View still = director.frame(race(field(10, 100, 14), true, 20, aspect), 0);
    EXPECT_EQ(still.position, a.position) << "a stopped clock moves no camera";
    const BroadcastDirector::View eased = director.frame(race(field(10, 100, 14), true, 20, aspect), 0.1f);
    const BroadcastDirector::Placement wanted =
        director.place(Shot::Tracking, race(field(10, 100, 14), true, 20, aspect));
    const QVector3D goal = kFrame.toScene(wanted.eye.x(), wanted.eye.y(), wanted.eye.z());
    EXPECT_LT((eased.position - goal).length(), (a.position - goal).length());
    EXPECT_GT((eased.position - goal).length(), 0.1f) << "a shot eases, it does not jump";
    const BroadcastDirector::View cut = director.frame(race(field(10, 285, 10), true, 60, aspect), 0.1f);
    const BroadcastDirector::Placement finish =
        director.place(Shot::Finish, race(field(10, 285, 10), true, 60, aspect));
    EXPECT_EQ(cut.position, kFrame.toScene(finish.eye.x(), finish.eye.y(), finish.eye.z()));

    // Run on at a gallop's pace for three seconds: the close shot keeps the leader where it was in
    // the picture instead of letting it run away from the camera.
    BroadcastDirector tracking(kFrame);
    QPointF first, last;
    for (int i = 0; i <= 30; ++i) {
        const std::vector<QVector2D> runners = field(10, 100 + 0.7f * static_cast<float>(i), 10);
        const BroadcastDirector::View v = tracking.frame(race(runners, true, 20, aspect), 0.1f);
        (i == 0 ? first : last) = project(v, aspect, runners.front()).at;
    }
    EXPECT_NEAR(last.x(), first.x(), 0.05) << "the camera trails the leader";
}

namespace {

// The live scene's frame: the course along -x, the cameras on +z.
const BroadcastDirector::Frame kLive{.origin = {}, .forward = {-1, 0, 0}, .side = {0, 0, 1}};

// Where a runner's figure lands in the picture, -1..1 each way; `whole` when all of it is inside.
struct Box {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    bool behind = false;
    float height() const { return (top - bottom) / 2; }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};
Box boxOf(const BroadcastDirector::View& v, float aspect, QVector2D at, QVector2D half, float height) {
    QMatrix4x4 m;
    m.perspective(v.verticalFov, aspect, 0.3f, 700);
    m.lookAt(v.position, v.target, {0, 1, 0});
    Box b;
    for (int i = 0; i < 8; ++i) {
        const QVector4D c =
            m * QVector4D(kLive.toScene(at.x() + ((i & 1) ? half.x() : -half.x()),
                                        at.y() + ((i & 2) ? half.y() : -half.y()), (i & 4) ? height : 0),
                          1);
        if (c.w() <= 0.01f) {
            b.behind = true;
            continue;
        }
        b.left = std::min(b.left, c.x() / c.w());
        b.right = std::max(b.right, c.x() / c.w());
        b.bottom = std::min(b.bottom, c.y() / c.w());
        b.top = std::max(b.top, c.y() / c.w());
    }
    return b;
}
Box figureBox(const BroadcastDirector::View& v, float aspect, QVector2D runner) {
    return boxOf(v, aspect, runner,
                 {BroadcastDirector::kFigureHalfLength, BroadcastDirector::kFigureHalfWidth},
                 BroadcastDirector::kFigureHeight);
}

// Runners side by side in lanes 0.6 units apart from the near rail outwards, as the live scene keeps
// them, each `behind[i]` units behind `front`.
std::vector<QVector2D> inLanes(std::vector<float> behind, float front) {
    std::vector<QVector2D> out;
    for (std::size_t i = 0; i < behind.size(); ++i)
        out.emplace_back(front - behind[i], 3.0f - 0.6f * static_cast<float>(i));
    return out;
}

// A live field under way `sinceOff` seconds on a turned phone, the bar over `cover` of the picture.
BroadcastDirector::Input liveRace(std::vector<QVector2D> runners, float sinceOff, float aspect, float cover) {
    BroadcastDirector::Input in;
    in.runners = std::move(runners);
    in.off = true;
    in.sinceOff = sinceOff;
    in.aspect = aspect;
    in.coverLeft = cover;
    return in;
}

} // namespace

// The live scene's fields stand and run in narrow lanes across the whole course. On a turned phone with
// the runner bar over the left of the picture: before the off the line of runners fills the picture
// whole, large, with no board behind it; running, the leader stands a fifth of the picture's height, as
// in the replay, and no runner is sliced where the field runs into the picture.
TEST(Director, FillsThePictureWithAFieldInLanes) {
    const float aspect = 844.0f / 390, cover = 0.3f;
    const float left = -1 + 2 * cover;
    // The runners' mean height in the picture, which a longer line makes smaller.
    const struct {
        int count;
        float height;
    } lines[] = {{11, 0.25f}, {20, 0.18f}};
    for (const auto [count, height] : lines) {
        const std::vector<QVector2D> line =
            inLanes(std::vector<float>(static_cast<std::size_t>(count), 0.0f), 0);
        BroadcastDirector::Input in;
        in.runners = line;
        in.aspect = aspect;
        in.coverLeft = cover;
        const float farRail = 3.0f - 0.6f * static_cast<float>(count - 1) - 2.8f;
        for (const float at : {-45.0f, -15.0f, 15.0f, 45.0f})
            in.boards.emplace_back(at, farRail);
        const BroadcastDirector::View v = BroadcastDirector(kLive).frame(in, 0);
        float sum = 0;
        std::vector<Box> boxes;
        for (const QVector2D& r : line) {
            const Box b = figureBox(v, aspect, r);
            EXPECT_TRUE(!b.behind && b.left > left && b.right < 1 && b.bottom > -1 && b.top < 1)
                << count << " runners: the runner in the lane at " << r.y() << " is not whole";
            sum += b.height();
            boxes.push_back(b);
        }
        EXPECT_GT(sum / static_cast<float>(count), height) << count << " runners stand too small";
        for (const QVector2D& board : in.boards) {
            const Box b = boxOf(v, aspect, board, {BroadcastDirector::kBoardLength / 2, 0.1f},
                                BroadcastDirector::kBoardHeight);
            for (std::size_t i = 0; i < boxes.size(); ++i)
                EXPECT_FALSE(!b.behind && b.overlaps(boxes[i]))
                    << count << " runners: the board at " << board.x() << " stands behind a runner";
        }
    }

    // Mid-race: a field strung out with the near lanes ahead; two a live feed gave, the leaders on the
    // far side with runners close behind them nearer the camera; and twenty bunched, the far lanes
    // ahead, where the camera stays out beyond the near lanes and closes in with its lens. The least
    // height of the leader in the picture for each.
    std::vector<float> bunched;
    for (int i = 0; i < 20; ++i)
        bunched.push_back(0.3f * static_cast<float>(19 - i) + 0.7f * static_cast<float>(i % 3));
    const struct {
        std::vector<float> behind;
        float height;
    } fields[] = {
        {{1.0f, 0.0f, 1.3f, 4.0f,  4.9f,  3.6f, 2.9f, 4.6f,  7.2f,  7.7f,
          6.2f, 5.9f, 8.0f, 10.3f, 10.3f, 8.9f, 8.9f, 11.3f, 13.4f, 13.0f},
         0.2f},
        {{0.0f, 1.8f, 4.5f, 4.6f, 7.9f, 3.8f, 2.8f, 0.4f, 1.3f, 4.6f, 6.5f}, 0.2f},
        {{3.3f, 10.3f, 14.5f, 6.4f, 25.8f, 13.6f, 18.0f, 4.8f, 0.0f, 8.2f, 16.7f}, 0.2f},
        {bunched, 0.135f},
    };
    for (std::size_t f = 0; f < std::size(fields); ++f) {
        const std::vector<QVector2D> runners = inLanes(fields[f].behind, 400);
        const BroadcastDirector::View v =
            BroadcastDirector(kLive).frame(liveRace(runners, 40, aspect, cover), 0);
        ASSERT_EQ(v.shot, Shot::Tracking);
        const auto lead = std::ranges::max_element(runners, {}, &QVector2D::x);
        EXPECT_GT(figureBox(v, aspect, *lead).height(), fields[f].height)
            << "field " << f << ": the leader is too small";
        // The tail may run out of the picture behind, but nobody is sliced, at the trailing edge, at
        // the foot of the picture or where the field runs under the bar: every runner is whole in the
        // picture the bar leaves or wholly out of it, and the leading group is in it.
        for (const QVector2D& r : runners) {
            const Box b = figureBox(v, aspect, r);
            const bool in = !b.behind && b.left > left && b.right < 1 && b.bottom > -1 && b.top < 1;
            const bool out = b.behind || b.left > 1 || b.right < left;
            EXPECT_TRUE(in || out) << "field " << f << ": the runner at " << r.x() << "," << r.y()
                                   << " is sliced (" << b.left << ".." << b.right << ", " << b.bottom << ".."
                                   << b.top << ")";
            if (r.x() >= lead->x() - BroadcastDirector::kLeaders) {
                EXPECT_TRUE(in) << "field " << f << ": the leader at " << r.x() << "," << r.y()
                                << " is not whole in the picture";
            }
        }
    }
}

// A live race over: the runners stand where they pulled up, the winner on the line the scene draws
// where it stood, the result on a plate along the foot of the picture. The camera closes on the
// winner there, large whether it won on the near side or the far, with no runner sliced by the
// picture's edge or the bar's, nor standing under the result's plate.
TEST(Director, ClosesOnTheWinnerAtTheLineWhenALiveRaceIsOver) {
    const float aspect = 844.0f / 390, cover = 0.3f;
    const float left = -1 + 2 * cover;
    // The result's plate in fractions of the view from its top left, and in the picture's -1..1.
    const QRectF plate(0.45, 0.77, 0.4, 0.19);
    const Box plateBox{.left = static_cast<float>(2 * plate.left() - 1),
                       .right = static_cast<float>(2 * plate.right() - 1),
                       .bottom = static_cast<float>(1 - 2 * plate.bottom()),
                       .top = static_cast<float>(1 - 2 * plate.top())};
    const std::vector<float> behind{0.0f, 1.8f, 4.5f, 4.6f, 7.9f, 3.8f, 2.8f, 0.4f, 1.3f, 4.6f, 6.5f};
    // The winner in the nearest lane, then in the farthest: the same field with its lanes reversed.
    for (const bool farSide : {false, true}) {
        std::vector<QVector2D> runners = inLanes(behind, 900);
        if (farSide)
            for (QVector2D& r : runners)
                r.setY(-r.y());
        BroadcastDirector::Input in = liveRace(runners, 300, aspect, cover);
        in.finishing = true;
        in.post = 900;
        in.plates = {plate};
        const BroadcastDirector::View v = BroadcastDirector(kLive).frame(in, 0);
        ASSERT_EQ(v.shot, Shot::Finish);
        const char* side = farSide ? "far side" : "near side";
        const Box winner = figureBox(v, aspect, runners.front());
        EXPECT_GT(winner.height(), 0.28) << side << ": the winner is too small";
        for (const QVector2D& r : runners) {
            const Box b = figureBox(v, aspect, r);
            const bool whole = !b.behind && b.left > left && b.right < 1 && b.bottom > -1 && b.top < 1;
            const bool out = b.behind || b.left > 1 || b.right < left;
            EXPECT_TRUE(whole || out) << side << ": the runner at " << r.x() << "," << r.y() << " is sliced";
            EXPECT_FALSE(!b.behind && b.overlaps(plateBox))
                << side << ": the runner at " << r.x() << "," << r.y() << " stands under the plate";
            if (r == runners.front()) {
                EXPECT_TRUE(whole) << side << ": the winner is not in the picture";
            }
        }
    }
}
