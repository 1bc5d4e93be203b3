import QtQuick
import QtQuick3D
import Hoofnote.Simulation

// The live race in 3D: the runners in their lanes on the track sections around the camera, which
// keeps beside the leader.
SceneView {
    id: root

    viewScene: root.scene
    required property VisualiserScene scene
    // Drawn straight into the window before the items over it, which under a software renderer is
    // the cheapest by far; nothing under the view may be drawn while it shows.
    renderMode: View3D.Underlay
    readonly property real innerZ: root.scene.laneCentre + 7
    readonly property real outerZ: root.scene.laneCentre - 7

    environment: SceneEnvironment {
        clearColor: "#9cc4e8"
        backgroundMode: SceneEnvironment.Color
        antialiasingMode: SceneEnvironment.NoAA
    }

    // Filtered down with the distance, as in the replay, so that far grass and boards settle into
    // their colour rather than shimmering.
    component Picture: Texture {
        property alias picture: data.picture
        flipV: true
        generateMipmaps: true
        mipFilter: Texture.Linear
        textureData: AtlasTexture {
            id: data
        }
    }

    PerspectiveCamera {
        id: camera
        position: root.scene.cameraPosition
        rotation: root.scene.cameraRotation
        // The director frames the field for this view's shape.
        fieldOfViewOrientation: PerspectiveCamera.Vertical
        fieldOfView: root.scene.cameraFov
        clipNear: 0.3
        clipFar: 500
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-48, -35, 0)
        brightness: 1.05
        ambientColor: Qt.rgba(0.38, 0.4, 0.44, 1)
    }
    // A weaker light from behind, as in the replay, so the runners' far sides are modelled too.
    DirectionalLight {
        eulerRotation: Qt.vector3d(-20, 150, 0)
        brightness: 0.3
    }
    Model {
        source: "#Sphere"
        position: camera.position
        scale: Qt.vector3d(9, 9, 9)
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            cullMode: Material.NoCulling
            diffuseMap: Picture {
                picture: "Sky"
            }
        }
    }

    // The winning line across the strip and its post on the far rail, once the race is over.
    Node {
        visible: !isNaN(root.scene.winningLine)
        x: isNaN(root.scene.winningLine) ? 0 : root.scene.winningLine
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            position: Qt.vector3d(0, 0.005, root.scene.laneCentre)
            scale: Qt.vector3d(0.0015, 0.14, 1)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseColor: "#f4f4f0"
            }
        }
        Model {
            source: "#Cylinder"
            position: Qt.vector3d(0, 0.8, root.outerZ - 0.3)
            scale: Qt.vector3d(0.0012, 0.016, 0.0012)
            materials: DefaultMaterial {
                diffuseColor: "#f4f4f0"
            }
        }
        Model {
            source: "#Cylinder"
            position: Qt.vector3d(0, 1.75, root.outerZ - 0.3)
            eulerRotation.x: 90
            scale: Qt.vector3d(0.0045, 0.0004, 0.0045)
            materials: DefaultMaterial {
                diffuseColor: "#c8102e"
            }
        }
    }

    // Each section: grass, the racing strip, both rails with posts, and a board behind the far rail.
    Repeater3D {
        model: root.scene.sections
        delegate: Node {
            id: section
            required property vector3d modelData
            position: modelData

            Model {
                source: "#Rectangle"
                eulerRotation.x: -90
                position: Qt.vector3d(0, -0.01, root.scene.laneCentre)
                scale: Qt.vector3d(0.3, 1.2, 1)
                materials: DefaultMaterial {
                    specularAmount: 0
                    diffuseMap: Picture {
                        picture: "Grass"
                        scaleU: 4
                        scaleV: 16
                    }
                }
            }
            Model {
                source: "#Rectangle"
                eulerRotation.x: -90
                position: Qt.vector3d(0, 0, root.scene.laneCentre)
                scale: Qt.vector3d(0.3, 0.14, 1)
                materials: DefaultMaterial {
                    specularAmount: 0
                    diffuseMap: Picture {
                        picture: "Turf"
                        scaleU: 6
                        scaleV: 3
                    }
                }
            }
            // Both running rails along the section, and the woods beyond the far one.
            Repeater3D {
                model: [root.innerZ, root.outerZ]
                delegate: Model {
                    required property real modelData
                    position: Qt.vector3d(-15, 0, modelData)
                    eulerRotation.y: 90
                    geometry: CourseMesh {
                        shape: CourseMesh.Rail
                        length: 30
                    }
                    materials: DefaultMaterial {
                        specularAmount: 0
                        vertexColorsEnabled: true
                    }
                }
            }
            Model {
                geometry: CourseMesh {
                    shape: CourseMesh.Tree
                }
                instancing: PositionInstancing {
                    positions: [Qt.vector3d(-12, 0, root.outerZ - 16), Qt.vector3d(-3, 0, root.outerZ - 22), Qt.vector3d(5, 0, root.outerZ - 15), Qt.vector3d(12, 0, root.outerZ - 24), Qt.vector3d(-8, 0, root.innerZ + 30), Qt.vector3d(9, 0, root.innerZ + 28)]
                    varied: true
                }
                materials: DefaultMaterial {
                    specularAmount: 0
                    vertexColorsEnabled: true
                }
            }
            Model {
                source: "#Rectangle"
                position: Qt.vector3d(root.scene.boardOffset, 0.55, root.outerZ - 1.5)
                scale: Qt.vector3d(0.044, 0.011, 1)
                materials: DefaultMaterial {
                    specularAmount: 0
                    cullMode: Material.NoCulling
                    diffuseMap: Picture {
                        picture: "BrandBoard"
                    }
                }
            }
        }
    }

    Repeater3D {
        model: root.scene.runnerCount
        delegate: RunnerFigure {
            scene: root.scene
        }
    }
}
