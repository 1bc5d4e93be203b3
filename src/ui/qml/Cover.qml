import QtQuick
import Hoofnote.UI

// A layer that, while active, takes every pointer, wheel and key event so nothing beneath reacts.
Rectangle {
    id: root

    property bool active: false

    signal tapped

    visible: active
    color: Theme.scrim
    Accessible.role: Accessible.Pane
    Accessible.name: objectName
    // Focus is taken once the change has settled: the field that loses it may tell its owner, whose
    // answer must not reach the binding that is raising this cover.
    onActiveChanged: {
        if (!active)
            focus = false;
        else
            Qt.callLater(() => {
                    if (root.active)
                        root.forceActiveFocus();
                });
    }
    Component.onCompleted: if (active)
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
