import QtQuick
import QtQuick3D
import Hoofnote.Simulation
import Hoofnote.Paddock

// The runner stood in the paddock, drawn with the 3D scenes' own horse and jockey in its coat,
// markings and silks: what the page shows when no photo came. Nothing moves, so after its first
// frame the view draws nothing more. A window that draws without GL, where a 3D view stays blank,
// shows the same shot drawn on the CPU.
Item {
    id: root

    // The runner's look, keyed as the feeds spell it.
    required property var look

    Loader {
        anchors.fill: parent
        sourceComponent: GraphicsInfo.api === GraphicsInfo.Software ? drawn : rendered
    }
    Component {
        id: drawn
        RunnerDrawing {
            objectName: "RunnerDrawing"
            runner: root.look
        }
    }
    Component {
        id: rendered
        View3D {
            environment: SceneEnvironment {
                clearColor: "#c7def0"
                backgroundMode: SceneEnvironment.Color
                antialiasingMode: SceneEnvironment.MSAA
                antialiasingQuality: SceneEnvironment.High
            }

            // Three-quarters on, at the height of the rider's knee, as a paddock photographer stands; far
            // enough back that the rider's cap stays clear of the chips along the photo's top.
            PerspectiveCamera {
                position: Qt.vector3d(0.02, 0.84, 3.36)
                fieldOfViewOrientation: PerspectiveCamera.Vertical
                fieldOfView: 30
                clipNear: 0.1
                clipFar: 80
            }
            DirectionalLight {
                eulerRotation: Qt.vector3d(-40, -30, 0)
                brightness: 1.1
                ambientColor: Qt.rgba(0.36, 0.38, 0.42, 1)
                castsShadow: true
                shadowFactor: 45
                shadowMapQuality: Light.ShadowMapQualityHigh
            }
            DirectionalLight {
                eulerRotation: Qt.vector3d(-15, 160, 0)
                brightness: 0.3
            }

            // The paddock's grass, and its white rail behind the horse.
            Model {
                source: "#Rectangle"
                eulerRotation.x: -90
                scale: Qt.vector3d(0.6, 0.6, 1)
                materials: PrincipledMaterial {
                    baseColor: "#76a04c"
                    roughness: 1
                }
            }
            Model {
                source: "#Rectangle"
                z: -20
                y: 0.8
                scale: Qt.vector3d(0.8, 0.016, 1)
                materials: PrincipledMaterial {
                    baseColor: "#5d7f45"
                    roughness: 1
                    lighting: PrincipledMaterial.NoLighting
                }
            }
            Repeater3D {
                model: 2
                Model {
                    required property int index
                    source: "#Cube"
                    position: Qt.vector3d(0, 0.55 + index * 0.45, -2.2)
                    scale: Qt.vector3d(0.2, 0.0012, 0.0006)
                    materials: PrincipledMaterial {
                        baseColor: "#f4f4f0"
                        roughness: 0.7
                    }
                }
            }
            Repeater3D {
                model: 9
                Model {
                    required property int index
                    source: "#Cube"
                    position: Qt.vector3d(-6 + index * 1.5, 0.5, -2.2)
                    scale: Qt.vector3d(0.0012, 0.01, 0.0012)
                    materials: PrincipledMaterial {
                        baseColor: "#f4f4f0"
                        roughness: 0.7
                    }
                }
            }

            Model {
                // Nose to the right, turned a little towards the camera.
                eulerRotation.y: -22
                x: 0.06
                geometry: RunnerGeometry {
                }
                receivesShadows: false
                castsShadows: true
                materials: DefaultMaterial {
                    specularAmount: 0.12
                    specularRoughness: 0.4
                    diffuseMap: Texture {
                        textureData: AtlasTexture {
                            runner: root.look
                        }
                    }
                }
            }
        }
    }
}
