import QtQuick
import Hoofnote.UI

// A turning arc for work in progress; it turns only while running and visible.
Icon {
    id: root

    property bool running: true

    implicitWidth: 32
    implicitHeight: 32
    name: "spinner"
    color: Theme.accent
    visible: running
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    RotationAnimator on rotation  {
        running: root.running && root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
