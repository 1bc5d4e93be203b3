#pragma once
// The paddock's 3D horses as a scene the views draw: the profile horse that idles, faces the camera,
// is dressed from its appearance and has a camera of its own on a tablet, two walkers on their
// walkways, and the layers of the rails and ground. Nothing in the app opens it; a workbench does,
// and its frame animation calls advance().
#include "core/PropertyNotifier.h"
#include "paddock/PaddockHorses.h"
#include "simulation/SimulationData.h"
#include "simulation/horse/RunnerGeometry.h"

#include <QObject>
#include <QVariant>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <array>

namespace hn {

class PaddockHorseScene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The shared state the scene follows; a workbench sets it, the defaults are a phone in landscape.
    Q_PROPERTY(QString deviceType MEMBER m_deviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(QVariant landscape READ landscape WRITE setLandscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool paddockPresent MEMBER m_paddockPresent NOTIFY paddockPresentChanged)
    Q_PROPERTY(QVector3D camera MEMBER m_camera NOTIFY cameraChanged)
    Q_PROPERTY(QVector3D profilePosition READ profilePosition CONSTANT)
    Q_PROPERTY(float profileYaw READ profileYaw NOTIFY profileYawChanged)
    Q_PROPERTY(QVector3D walkerPosition0 READ walkerPosition0 NOTIFY walkerPosition0Changed)
    Q_PROPERTY(QVector3D walkerPosition1 READ walkerPosition1 NOTIFY walkerPosition1Changed)
    Q_PROPERTY(bool idling READ idling NOTIFY idlingChanged)
    Q_PROPERTY(bool railsShown READ railsShown NOTIFY railsShownChanged)
    Q_PROPERTY(bool profileCameraEnabled READ profileCameraEnabled NOTIFY profileCameraEnabledChanged)

  public:
    explicit PaddockHorseScene(QObject* parent = nullptr);

    // Figure 0 is the profile horse, 1 and 2 the walkers.
    Q_INVOKABLE void attach(int figure, hn::sim::RunnerGeometry* geometry, hn::sim::AtlasTexture* atlas);
    // The profile horse became active.
    Q_INVOKABLE void activate();
    // Dresses the profile horse from its appearance.
    Q_INVOKABLE void InitHorse();
    // On a tablet, the profile horse's own camera draws the scene.
    Q_INVOKABLE void StartProfileHorseAnim();
    // The runner look a dressing paints: the bundled textures it names, its colours, and a marking
    // left out where its texture is blank or its colour transparent.
    static hn::sim::RunnerInfo runnerOf(const paddock::HorseDressing& dressing);
    Q_INVOKABLE void advance(double seconds);

    QVariant landscape() const;
    void setLandscape(const QVariant& value);
    // On the ground with the far walker.
    QVector3D profilePosition() const { return {0, -532, 0}; }
    float profileYaw() const;
    QVector3D walkerPosition0() const { return m_walkers[0].position; }
    QVector3D walkerPosition1() const { return m_walkers[1].position; }
    bool idling() const { return m_profile.bPadAnim; }
    bool railsShown() const;
    bool profileCameraEnabled() const { return m_profile.renderCameraEnabled; }
    QString saddleCloth() const { return m_dressing ? m_dressing->leftSaddleCloth : QString(); }

  signals:
    void deviceTypeChanged();
    void landscapeChanged();
    void paddockPresentChanged();
    void cameraChanged();
    void profileCameraEnabledChanged();
    void profileYawChanged();
    void walkerPosition0Changed();
    void walkerPosition1Changed();
    void idlingChanged();
    void railsShownChanged();

  private:
    paddock::SceneState state() const;
    void pose();
    void paint(int figure);

    QString m_deviceType = QStringLiteral("5");
    std::optional<bool> m_landscape = true;
    bool m_paddockPresent = true;
    QVector3D m_camera{0, 2600, 13000};
    paddock::ProfileHorse m_profile;
    std::array<paddock::PadHorse, 2> m_walkers;
    std::array<float, 2> m_endX, m_gateX;
    std::array<double, 2> m_strides{0, 0};
    std::array<hn::sim::RunnerGeometry*, 3> m_geometry{};
    std::array<hn::sim::AtlasTexture*, 3> m_atlas{};
    std::optional<paddock::HorseDressing> m_dressing;

  private:
    PropertyNotifier m_notify{this,
                              {"deviceType", "landscape", "paddockPresent", "camera", "profileCameraEnabled",
                               "profileYaw", "walkerPosition0", "walkerPosition1", "idling", "railsShown"}};
};

} // namespace hn
