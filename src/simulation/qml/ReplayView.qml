import QtQuick
import QtQuick3D
import Hoofnote.Simulation

// The replayed race in 3D: sky, course and runners, seen from the camera that chases the leader.
SceneView {
    id: root

    viewScene: root.scene
    required property ReplayScene scene
    // Without smoothing the scene draws straight into the window before the items over it, which
    // under a software renderer is the cheapest by far; smoothing needs a picture of its own. Nothing
    // under the view may be drawn while it shows.
    renderMode: scene.qualityLevel > 0 ? View3D.Offscreen : View3D.Underlay

    environment: SceneEnvironment {
        clearColor: "#9cc4e8"
        backgroundMode: SceneEnvironment.Color
        // The developer's quality levels: none, some or most smoothing of edges.
        antialiasingMode: root.scene.qualityLevel > 0 ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: root.scene.qualityLevel > 1 ? SceneEnvironment.High : SceneEnvironment.Medium
    }

    PerspectiveCamera {
        id: camera
        position: root.scene.cameraPosition
        rotation: root.scene.cameraRotation
        // The director frames the field for this view's shape.
        fieldOfViewOrientation: PerspectiveCamera.Vertical
        fieldOfView: root.scene.cameraFov
        clipNear: 0.3
        clipFar: 700
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-48, -35, 0)
        brightness: 1.05
        ambientColor: Qt.rgba(0.38, 0.4, 0.44, 1)
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-20, 150, 0)
        brightness: 0.3
    }

    // The sky follows the camera so it never comes closer.
    Model {
        source: "#Sphere"
        position: camera.position
        scale: Qt.vector3d(9, 9, 9)
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
            diffuseMap: Texture {
                flipV: true
                textureData: AtlasTexture {
                    picture: "Sky"
                }
            }
        }
    }

    CourseDressing {
        scene: root.scene
    }

    Repeater3D {
        model: root.scene.runnerCount
        delegate: RunnerFigure {
            scene: root.scene
        }
    }
}
