import QtQuick
import QtQuick3D
import Hoofnote.Simulation
import Hoofnote.PaddockHorses

// The paddock's 3D horses: the profile horse idling and turned to the camera, two walkers on their
// walkways, and the rails and ground the camera sees while the profile horse is in range. Scene
// units are millimetres. A workbench loads this view; nothing in the app does.
Item {
    id: root

    property alias scene: horses
    property bool landscape: width > height
    // "5" a phone, "IPAD" a tablet.
    property string deviceType: "5"

    PaddockHorseScene {
        id: horses
        landscape: root.landscape
        deviceType: root.deviceType
    }

    FrameAnimation {
        running: root.visible
        onTriggered: horses.advance(frameTime)
    }
    // The scene dresses its profile horse, and on a tablet draws it with the horse's own camera.
    Component.onCompleted: {
        horses.InitHorse();
        horses.StartProfileHorseAnim();
        horses.activate();
    }

    View3D {
        anchors.fill: parent
        camera: horses.profileCameraEnabled ? profileCamera : paddockCamera
        environment: SceneEnvironment {
            clearColor: "#cfe3ee"
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
        }

        Node {
            scale: Qt.vector3d(0.001, 0.001, 0.001)

            PerspectiveCamera {
                id: paddockCamera
                objectName: "PadHorCam"
                position: horses.camera
                eulerRotation.x: -12
                fieldOfView: 42
                clipNear: 100
                clipFar: 80000
            }
            // The tablet's camera on the profile horse alone, close and level.
            PerspectiveCamera {
                id: profileCamera
                objectName: "ProHorCam"
                position: Qt.vector3d(0, 900, 6500)
                eulerRotation.x: -6
                fieldOfView: 36
                clipNear: 100
                clipFar: 80000
            }
            DirectionalLight {
                eulerRotation.x: -50
                eulerRotation.y: 30
                brightness: 1.1
                castsShadow: true
            }
            DirectionalLight {
                eulerRotation.x: -20
                eulerRotation.y: 200
                brightness: 0.35
            }

            // Ground pieces and rails of the orientation in view: the paddock's grass, the raised
            // sand walkway of the near walker, and the rails before and behind the walkers.
            Model {
                visible: horses.railsShown
                source: "#Rectangle"
                eulerRotation.x: -90
                y: -550
                scale: Qt.vector3d(300, 200, 1)
                materials: PrincipledMaterial {
                    baseColor: "#7fa650"
                    roughness: 0.9
                }
            }
            Model {
                visible: horses.railsShown
                source: "#Cube"
                position: Qt.vector3d(0, -473, horses.walkerPosition0.z)
                scale: Qt.vector3d(180, 1.54, 16)
                materials: PrincipledMaterial {
                    baseColor: "#cdb48a"
                    roughness: 1
                }
            }
            Repeater3D {
                model: 2
                Node {
                    id: rail
                    required property int index
                    visible: horses.railsShown
                    z: index === 0 ? 4400 : -5000
                    y: -550
                    Model {
                        source: "#Cube"
                        y: 1150
                        scale: Qt.vector3d(190, 0.9, 0.9)
                        materials: PrincipledMaterial {
                            baseColor: "#f4f4f0"
                        }
                    }
                    Repeater3D {
                        model: 13
                        Model {
                            required property int index
                            source: "#Cube"
                            x: -9000 + index * 1500
                            y: 600
                            scale: Qt.vector3d(1, 12, 1)
                            materials: PrincipledMaterial {
                                baseColor: "#f4f4f0"
                            }
                        }
                    }
                }
            }

            Figure {
                figure: 0
                position: horses.profilePosition
                eulerRotation.y: horses.profileYaw
            }
            Figure {
                figure: 1
                position: horses.walkerPosition0
            }
            Figure {
                figure: 2
                position: horses.walkerPosition1
            }
        }
    }

    component Figure: Node {
        id: node
        property int figure
        scale: Qt.vector3d(1800, 1800, 1800)
        Model {
            geometry: RunnerGeometry {
                id: shape
            }
            materials: DefaultMaterial {
                specularAmount: 0.12
                specularRoughness: 0.4
                diffuseMap: Texture {
                    textureData: AtlasTexture {
                        id: atlas
                    }
                }
            }
        }
        Component.onCompleted: horses.attach(node.figure, shape, atlas)
    }
}
