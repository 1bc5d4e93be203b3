import QtQuick
import QtQuick3D
import Hoofnote.Simulation

// The course: ground, running rails with their posts, boards, the grandstand and its crowd, woods,
// furlong markers, the jumps and the winning post, all placed by the scene.
Node {
    id: root

    required property ReplayScene scene
    readonly property real length: Math.abs(scene.courseEnd - scene.courseStart)
    readonly property real middle: (scene.courseEnd + scene.courseStart) / 2
    readonly property real trackWidth: scene.outerRailX - scene.innerRailX

    // The built-in meshes run their texture rows bottom up. Each picture is filtered down with the
    // distance, so fine grass and crowds settle into their colour rather than shimmering.
    component Picture: Texture {
        property alias picture: data.picture
        flipV: true
        generateMipmaps: true
        mipFilter: Texture.Linear
        textureData: AtlasTexture {
            id: data
        }
    }
    // Flat pictures (ground, boards, crowd, markers) are drawn as painted, without lighting: the
    // sun falls alike on each of them, and the most of the picture they cover then costs the least.
    component Plain: DefaultMaterial {
        specularAmount: 0
        lighting: DefaultMaterial.NoLighting
    }
    // Generated furniture carries its colours on its vertices.
    component Painted: DefaultMaterial {
        specularAmount: 0
        vertexColorsEnabled: true
    }

    // The grass runs out to the far woods, so no edge shows against the sky.
    readonly property real groundLength: root.length + 600
    Picture {
        id: grass
        picture: "Grass"
        scaleU: 100
        scaleV: root.groundLength / 8
    }
    Picture {
        id: turf
        picture: root.scene.allWeather ? "AllWeather" : "Turf"
        scaleU: 4
        scaleV: root.length / 5
    }

    // Grass all round, and the racing surface between the rails.
    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        position: Qt.vector3d(5, -0.01, root.middle)
        scale: Qt.vector3d(8, root.groundLength / 100, 1)
        materials: Plain {
            diffuseMap: grass
        }
    }
    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        position: Qt.vector3d((root.scene.innerRailX + root.scene.outerRailX) / 2, 0, root.middle)
        scale: Qt.vector3d(root.trackWidth / 100, root.length / 100, 1)
        materials: Plain {
            diffuseMap: turf
        }
    }

    // The running rails: a panel of posts under the rail from each of the course's posts to the next.
    Repeater3D {
        model: [root.scene.innerPosts, root.scene.outerPosts]
        delegate: Model {
            required property var modelData
            geometry: CourseMesh {
                shape: CourseMesh.Rail
            }
            instancing: PositionInstancing {
                positions: modelData
                yaw: root.scene.courseYaw
            }
            materials: Painted {
            }
        }
    }

    // The grandstand and its crowd by the winning line, on the far side beyond the boards.
    Node {
        position: root.scene.stand
        Model {
            geometry: CourseMesh {
                shape: CourseMesh.Stand
                length: 36
            }
            materials: Painted {
            }
        }
        // The course's boards along the front wall.
        Model {
            source: "#Rectangle"
            position: Qt.vector3d(0.06, 0.4, 0)
            scale: Qt.vector3d(0.036, 0.0062, 1)
            instancing: PositionInstancing {
                positions: [Qt.vector3d(0, 0, -15), Qt.vector3d(0, 0, -9), Qt.vector3d(0, 0, -3), Qt.vector3d(0, 0, 3), Qt.vector3d(0, 0, 9), Qt.vector3d(0, 0, 15)]
                yaw: 90
            }
            materials: Plain {
                diffuseMap: Picture {
                    picture: "BrandBoard"
                }
            }
        }
        Model {
            geometry: CourseMesh {
                shape: CourseMesh.Crowd
                length: 36
            }
            materials: Plain {
                diffuseMap: Picture {
                    picture: "Crowd"
                }
            }
        }
    }

    // Boards behind the inner rail, brand, bookmaker, third board in turn.
    Repeater3D {
        model: [{
                "positions": root.scene.brandBoards,
                "picture": "BrandBoard"
            }, {
                "positions": root.scene.bookmakerBoards,
                "picture": "BookmakerBoard"
            }, {
                "positions": root.scene.thirdBoards,
                "picture": "ThirdBoard"
            }]
        delegate: Node {
            id: boardSet
            required property var modelData
            Model {
                source: "#Rectangle"
                position: Qt.vector3d(0.02, 0.55, 0)
                scale: Qt.vector3d(0.044, 0.011, 1)
                instancing: PositionInstancing {
                    positions: boardSet.modelData.positions
                    yaw: 90
                }
                materials: Plain {
                    cullMode: Material.NoCulling
                    diffuseMap: Picture {
                        picture: boardSet.modelData.picture
                    }
                }
            }
        }
    }

    // Woods on both sides of the course: mostly broadleaves, with firs and poplars among them, each
    // kind drawn in one call for all its trees.
    Repeater3D {
        model: [{
                "shape": CourseMesh.Tree,
                "from": 0,
                "to": 0.62
            }, {
                "shape": CourseMesh.Conifer,
                "from": 0.62,
                "to": 0.84
            }, {
                "shape": CourseMesh.Poplar,
                "from": 0.84,
                "to": 1
            }]
        delegate: Model {
            required property var modelData
            geometry: CourseMesh {
                shape: modelData.shape
            }
            instancing: PositionInstancing {
                positions: root.scene.trees
                varied: true
                shareFrom: modelData.from
                shareTo: modelData.to
            }
            materials: Painted {
            }
        }
    }

    // The far woods round the horizon, always as far off wherever the camera goes.
    Model {
        position: root.scene.cameraPosition
        geometry: CourseMesh {
            shape: CourseMesh.Woodline
            length: 320
        }
        materials: Plain {
            diffuseMap: Picture {
                picture: "Woodline"
            }
        }
    }

    // Furlong markers: a white pole by the inner rail at every furlong out from the line, with the
    // count on its board.
    Repeater3D {
        model: root.scene.furlongMarkers
        delegate: Node {
            required property var modelData
            position: Qt.vector3d(root.scene.innerRailX - 0.35, 0, modelData.position.z)
            Model {
                source: "#Cylinder"
                y: 0.7
                scale: Qt.vector3d(0.0009, 0.014, 0.0009)
                materials: Plain {
                    diffuseColor: "#f4f4f0"
                }
            }
            Model {
                source: "#Cube"
                y: 1.5
                scale: Qt.vector3d(0.003, 0.0045, 0.0045)
                materials: Plain {
                    diffuseMap: Picture {
                        picture: modelData.picture
                    }
                }
            }
        }
    }

    // The developer's stride markers: a post inside the inner rail at every track row, with its distance.
    Repeater3D {
        model: root.scene.strideMarkers.length
        delegate: Node {
            id: marker
            required property int index
            position: root.scene.strideMarkers[index]
            Model {
                source: "#Cube"
                y: 0.6
                scale: Qt.vector3d(0.004, 0.012, 0.004)
                materials: Plain {
                    diffuseColor: "#e8e030"
                }
            }
            Node {
                y: 1.6
                scale: Qt.vector3d(0.01, 0.01, 0.01)
                eulerRotation.y: 90
                Text {
                    objectName: "Stride"
                    anchors.centerIn: parent
                    text: root.scene.strideTexts[marker.index] ?? ""
                    color: "#ffffff"
                    font.pixelSize: 40
                    font.bold: true
                }
            }
        }
    }

    // Jumps across the course: a birch or spruce fence with its wings, or a line of hurdles, each
    // facing the oncoming field.
    Repeater3D {
        model: root.scene.jumps
        delegate: Model {
            required property var modelData
            position: Qt.vector3d((root.scene.innerRailX + root.scene.outerRailX) / 2, 0, modelData.position.z)
            eulerRotation.y: root.scene.courseYaw + 180
            geometry: CourseMesh {
                shape: modelData.hurdle ? CourseMesh.Hurdle : modelData.spruce ? CourseMesh.SpruceFence : CourseMesh.Fence
                length: root.trackWidth - 0.3
            }
            materials: Painted {
            }
        }
    }

    // The winning line and post.
    Model {
        source: "#Rectangle"
        eulerRotation.x: -90
        position: Qt.vector3d((root.scene.innerRailX + root.scene.outerRailX) / 2, 0.006, root.scene.finish.z)
        scale: Qt.vector3d(root.trackWidth / 100, 0.0012, 1)
        materials: Plain {
            lighting: DefaultMaterial.NoLighting
            diffuseColor: "#ffffff"
        }
    }
    Node {
        position: Qt.vector3d(root.scene.innerRailX - 0.3, 0, root.scene.finish.z)
        Model {
            source: "#Cylinder"
            y: 1.1
            scale: Qt.vector3d(0.0012, 0.022, 0.0012)
            materials: Plain {
                diffuseColor: "#f4f4f0"
            }
        }
        Model {
            source: "#Cylinder"
            y: 2.35
            eulerRotation.z: 90
            scale: Qt.vector3d(0.009, 0.0006, 0.009)
            materials: Plain {
                diffuseMap: Picture {
                    picture: "PostDisc"
                }
            }
        }
    }
}
