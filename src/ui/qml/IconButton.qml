import QtQuick
import Hoofnote.UI

// A bare icon with a 44-point touch target, as on the top bar.
Item {
    id: root

    property alias icon: glyph.name
    property color color: Theme.textOnDark
    property int iconSize: 24
    readonly property alias pressed: area.pressed
    // Shows the pressed look while the screen holds it after a tap.
    property bool held: false

    signal clicked

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: glyph.name
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.centerIn: parent
        width: Theme.touch - 6
        height: width
        radius: width / 2
        color: root.color
        opacity: area.pressed || root.held ? 0.16 : 0
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        color: root.color
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
