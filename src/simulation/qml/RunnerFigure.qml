import QtQuick
import QtQuick3D
import Hoofnote.Simulation

// One horse and jockey, painted, posed and placed by the scene, with its shadow on the ground.
Node {
    id: root

    required property FigureScene scene
    required property int index

    objectName: "RunnerFigure" + index
    // The figure is drawn large; at this size a horse stands about sixteen hands to the course's
    // rails and fences, its withers half as high again as the running rail.
    scale: Qt.vector3d(0.8, 0.8, 0.8)
    Component.onCompleted: {
        scene.attachRunner(index, figure, atlas);
        scene.placeRunner(index, root, ring);
    }

    Model {
        y: 0.012
        source: "#Rectangle"
        eulerRotation.x: -90
        scale: Qt.vector3d(0.016, 0.007, 1)
        x: 0.05
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            diffuseColor: "#ffffff"
            opacity: 0.45
            diffuseMap: Texture {
                textureData: AtlasTexture {
                    picture: "Shadow"
                }
            }
        }
    }
    Model {
        geometry: RunnerGeometry {
            id: figure
        }
        // A groomed coat and silks shine a little where the sun catches them.
        materials: DefaultMaterial {
            specularAmount: 0.3
            specularRoughness: 0.3
            diffuseMap: Texture {
                textureData: AtlasTexture {
                    id: atlas
                }
            }
        }
    }
    Model {
        id: ring
        visible: false
        y: 0.015
        source: "#Cylinder"
        scale: Qt.vector3d(0.012, 0.0002, 0.012)
        materials: DefaultMaterial {
            lighting: DefaultMaterial.NoLighting
            diffuseColor: "#ffd100"
            opacity: 0.6
        }
    }
}
