#pragma once
// The race director: picks the shot a racing broadcast would show and where its camera stands. The
// whole field framed three-quarters on before and just after the off, then a side-on tracking shot
// that keeps the leading group large, then the camera closing on the winning line. It works in
// course terms, `along` from the start towards the post and `across` towards the camera's side, so
// both scenes share it through their own frame.
#include <QRectF>
#include <QVector2D>
#include <QVector3D>
#include <optional>
#include <vector>

namespace hn::sim {

class BroadcastDirector {
  public:
    enum class Shot { Field, Tracking, Finish };

    // How the course lies in a scene: unit vectors along it and across it towards the camera.
    struct Frame {
        QVector3D origin, forward, side;
        QVector3D toScene(float along, float across, float height) const {
            return origin + forward * along + side * across + QVector3D(0, height, 0);
        }
    };
    struct Input {
        std::vector<QVector2D> runners; // (along, across) of every runner, in scene units
        std::optional<float> post;      // the winning line along the course, when the scene knows it
        bool off = false;               // the field has set off
        bool finishing = false;         // the race is over (or its end is known to be near)
        float aspect = 16.0f / 9.0f;    // the view's width over its height
        float sinceOff = 0;             // seconds of the race clock since the off
        // Fractions of the view's width at its left and right edges that plates cover; the shots
        // frame the runners in the picture between them.
        float coverLeft = 0, coverRight = 0;
        // The centres of the boards along the rails, (along, across): a shot that holds still shows
        // each one whole or not at all.
        std::vector<QVector2D> boards;
        // Where the jumps stand along the course: the running shot has the next one in its picture
        // as the leaders come to it and go over it.
        std::vector<float> jumps;
        // Other plates over the picture, in fractions of the view's width and height from its top
        // left: once the race is over no runner stands under one.
        std::vector<QRectF> plates;
    };
    struct View {
        QVector3D position, target;
        float verticalFov = 30;
        Shot shot = Shot::Field;
    };

    // How far from the post the camera goes to the line, in units (about sixty yards).
    static constexpr float kFinishReach = 24.0f;
    // The field stays framed whole for the first seconds after the off.
    static constexpr float kFieldAfterOff = 3.0f;
    // The leading group: runners within this many units of the leader (about sixteen yards, a few
    // lengths), whom the closing shot keeps in the picture.
    static constexpr float kGroup = 6.0f;
    // The leaders the tracking shot fills the picture with: those within about three lengths.
    static constexpr float kLeaders = 3.5f;
    // A figure's height with its jockey, in scene units; no shot comes so close that it is cut.
    static constexpr float kFigureHeight = 1.0f;
    // Half a figure's length nose to tail and half its width, in scene units: the box a shot keeps
    // whole in the picture or wholly out of it.
    static constexpr float kFigureHalfLength = 0.65f, kFigureHalfWidth = 0.25f;
    // A board's length along the rail and its height, in units.
    static constexpr float kBoardLength = 4.4f, kBoardHeight = 1.2f;
    // How far along the course from what a still shot looks at its boards are kept whole.
    static constexpr float kBoardReach = 30.0f;
    // From this far ahead of the leader (about thirty-five yards, two seconds at a gallop) until the
    // leader is this far past it, the running shot leads the leaders towards a jump by up to
    // `kJumpLead`, so that the jump comes into its picture as they meet it.
    static constexpr float kJumpAhead = 14.0f, kJumpPast = 2.5f, kJumpLead = 5.0f;

    explicit BroadcastDirector(Frame frame) : m_frame(frame) {}

    // The next frame's view after `dt` seconds of the race clock: moving with the leader and eased
    // within a shot, cut between shots. With `dt` 0 (a paused or upright scene) the camera stands
    // where it is.
    View frame(const Input& in, float dt);
    // The shot the input calls for, before any easing.
    static Shot shotFor(const Input& in);
    // Where the shot's camera wants to stand and look, in course terms (along, across, height).
    struct Placement {
        QVector3D eye, look;
        float verticalFov;
    };
    // The shot's placement, moved as little as it takes for no runner it frames, nor a board in a
    // shot that holds still, to be sliced by the picture's edge.
    Placement place(Shot shot, const Input& in) const;
    // The vertical field of view for a screen's shape: upright screens keep a wide horizontal view.
    static float verticalFovFor(float aspect);
    // Starts the next frame afresh, with a cut.
    void reset() {
        m_view.reset();
        m_standing.reset();
        m_lastMove.reset();
    }

  private:
    // How a placement is moved from the shot's own: up, along the course, back, to a longer lens,
    // and for the running shot turned a little towards the runners ahead or behind.
    struct Move {
        float lift = 0, pan = 0, back = 1, lens = 1, turn = 0;
    };
    // The shot's placement before it is fitted to what it must not slice.
    static Placement aim(Shot shot, const Input& in, const Move& move);
    struct Search {
        Placement placement;
        Move move;
        int slices = 0;
    };
    // The least move that slices nothing, trying `first` before any other; failing one, the move
    // that slices least.
    Search search(Shot shot, const Input& in, std::optional<Move> first) const;
    // The view a placement gives in the scene, turned towards the picture the plates leave.
    View sceneView(const Placement& p, const Input& in, Shot shot) const;
    // How many of the things a shot frames its picture slices, counted up to `limit`.
    int slices(Shot shot, const Input& in, const View& v, int limit) const;
    Frame m_frame;
    std::optional<View> m_view;
    // The last standing field's framing, and what it was framed for.
    struct Standing {
        std::vector<QVector2D> runners, boards;
        float aspect, coverLeft, coverRight;
        Placement placement;
    };
    std::optional<Standing> m_standing;
    float m_front = 0;              // the leader's distance along the course at the last frame
    std::optional<Move> m_lastMove; // how the last running shot was moved from its own placement
    Shot m_lastShot = Shot::Field;  // and which shot that was
};

} // namespace hn::sim
