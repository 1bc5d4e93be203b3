import QtQuick
import Hoofnote.App
import Hoofnote.RaceList

// The landscape UI root.
Item {
    id: root

    required property AppShell shell

    RaceListView {
        anchors.fill: parent
        presenter: root.shell.raceList
        settings: root.shell.raceListSettings
        landscape: true
    }

    // A 3D scene covers the main screens while it is open; its module loads only then.
    Loader {
        id: scene

        function show() {
            if (root.shell.sceneKind === 0)
                scene.source = "";
            else
                scene.setSource(root.shell.sceneKind === 1 ? "qrc:/qt/qml/Hoofnote/Simulation/qml/SimulationScreen.qml" : "qrc:/qt/qml/Hoofnote/Simulation/qml/VisualiserScreen.qml", {
                        "presenter": root.shell.scene
                    });
        }

        anchors.fill: parent
        Component.onCompleted: show()

        Connections {
            target: root.shell
            function onSceneChanged() {
                scene.show();
            }
        }
    }
}
