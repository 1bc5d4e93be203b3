import QtQuick
import QtQuick.Window
import Hoofnote.App

// The app's window: the two thin UI roots, one per orientation, over the same presenters.
Window {
    id: window

    required property AppShell shell

    visible: true
    title: qsTr("The Hoofnote")
    color: "#f2f2f0"

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: window.shell.turnRequested()
    }

    Loader {
        objectName: "LGui"
        anchors.fill: parent
        active: window.shell.landscape
        visible: active
        sourceComponent: EzUI_I5Landscape {
            shell: window.shell
        }
    }

    Loader {
        objectName: "PGui"
        anchors.fill: parent
        active: !window.shell.landscape
        visible: active
        sourceComponent: EzUI_I5Portrait {
            shell: window.shell
        }
    }
}
