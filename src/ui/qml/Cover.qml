import QtQuick
import Hoofnote.UI

// A layer that, while active, takes every pointer, wheel and key event so nothing beneath reacts.
Rectangle {
    id: root

    property bool active: false

    signal tapped

    visible: active
    color: Theme.scrim
    focus: active
    Accessible.role: Accessible.Pane
    Accessible.name: objectName
    onActiveChanged: if (active)
        forceActiveFocus()

    Keys.onPressed: event => event.accepted = true
    Keys.onReleased: event => event.accepted = true

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onClicked: root.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
