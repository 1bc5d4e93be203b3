#pragma once
// The paddock's small 3D scene as plain state: the profile horse whose idle clip runs for 20 s each
// time it becomes active on a phone and which puts the rails and ground of the current orientation
// on that orientation's layer while its horse is in range, dresses itself from its appearance and
// switches to its own camera on a tablet; the two horses that walk a walkway and start again from
// its beginning; and the turn that keeps an object facing the camera.
#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector3D>
#include <array>
#include <optional>
#include <vector>

namespace hn::paddock {

// What the scene follows of the shared state.
struct SceneState {
    QString deviceType = QStringLiteral("5"); // "5" phone, "IPAD" tablet
    std::optional<bool> landscape;
    bool paddockPresent = false;
};

// The profile horse's looks as the scene sets them: texture paths of the coat and its markings and
// of the silks' markings, the silks' colours and the saddle-cloth number.
struct HorseAppearance {
    QString bodyColor, headMark;
    std::array<QString, 4> footMarkings;
    std::array<QString, 5> jokyMarkings; // the first three are painted
    std::array<QColor, 5> jMarkingColors{QColor(0, 0, 0, 0), QColor(0, 0, 0, 0), QColor(0, 0, 0, 0),
                                         QColor(0, 0, 0, 0), QColor(0, 0, 0, 0)};
    QColor jokyColor;
    QString clothnmbr;
};

// What the dressing puts on the first material of each renderer, in the order it does so: a texture
// path (a QString) or a colour, under the material slot's name.
struct MaterialSlot {
    enum Renderer { Horse, Jockey, Cap };
    Renderer renderer;
    QString slot;
    QVariant value;
};
struct HorseDressing {
    std::vector<MaterialSlot> assignments;
    QString leftSaddleCloth, rightSaddleCloth;
    // The value last put in a renderer's slot; invalid when none was.
    QVariant at(MaterialSlot::Renderer renderer, const QString& slot) const;
};

class ProfileHorse {
  public:
    static constexpr double kIdleSeconds = 20;
    // The idle clip's length: its 20 s are four whole look-rounds, so it stops in the standing pose.
    static constexpr double kIdleCycle = 5;
    static constexpr int kLandscapeLayer = 10, kPortraitLayer = 12, kDefaultLayer = 0;

    // The component became active: on a phone the idle clip starts (again) for 20 s.
    void activate(const SceneState& state);
    void StartPadAnim();
    void StopPadAnim();
    // One frame of `seconds`; `landscapeX` and `portraitX` are the world x of the two placed horses,
    // absent while that horse is unset or inactive.
    void frame(double seconds, const SceneState& state, std::optional<float> landscapeX,
               std::optional<float> portraitX);

    // The texture bundled at `path`, or the shared blank one ("Shared/blank") when there is none.
    static QString LoadTexture(const QString& path);
    // The same with the plain blank ("blank") as the fallback.
    static QString LoadTex(const QString& path);
    static bool textureBundled(const QString& path);
    // Dresses the horse, the jockey and the cap from `appearance`, and numbers the saddle cloth.
    HorseDressing InitHorse() const;
    // On a tablet the profile horse is drawn by its own camera ("ProHorCam"), found on first use.
    void StartProfileHorseAnim(const SceneState& state);
    void StopProfileHorseAnim() {}

    bool bPadAnim = false;
    double clipTime = 0; // how long the idle clip has played since it started
    int landscapeLayer = kDefaultLayer, portraitLayer = kDefaultLayer;
    HorseAppearance appearance;
    bool renderCameraFound = false, renderCameraEnabled = false;

  private:
    double m_stopIn = -1;
};

// A walking horse: forward along its own axis while a paddock is up and the profile horse idles.
class PadHorse {
  public:
    struct Design {
        float baseSpeed, x, z, restartHeight;
        QString endNode;
    };
    static Design first() { return {1500, 9766, 13945, -378, QStringLiteral("node1")}; }
    static Design second() { return {2500, 4072, 5815, -532, QStringLiteral("node2")}; }

    PadHorse(Design design, QVector3D ground, QVector3D start, QVector3D forward);
    void frame(double seconds, const SceneState& state, const ProfileHorse& profile);
    // The start of a collision with the object named `other`.
    void collide(const QString& other);

    QVector3D position;
    float spd;
    bool walking = false;

  private:
    Design m_design;
    QVector3D m_ground, m_forward;
};

// Yaw, in degrees about the up axis, that turns an object at `from` (forward +z at 0) to `to`.
float lookAtYaw(QVector3D from, QVector3D to);

} // namespace hn::paddock
