import QtQuick
import Hoofnote.App

// The portrait UI root.
Item {
    id: root

    required property AppShell shell

    Text {
        anchors.centerIn: parent
        text: qsTr("The Hoofnote")
        font.pixelSize: 22
    }
}
