import QtQuick
import Hoofnote.UI

// One criterion button: dark with white text while selected, light with dark text otherwise. The
// meeting button carries its own colours.
Rectangle {
    id: root

    property string text
    property bool selected: false
    property color fillColour: selected ? Theme.controlSelected : Theme.control
    property color textColour: selected ? Theme.textOnDark : Theme.textPrimary
    readonly property alias pressed: area.pressed

    signal clicked

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.touch
    radius: Theme.radiusControl
    color: fillColour
    border.width: selected ? 0 : 1
    border.color: Theme.divider
    opacity: area.pressed ? 0.7 : 1
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    AppText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - Theme.grid)
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        color: root.textColour
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
