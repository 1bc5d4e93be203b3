import QtQuick
import Hoofnote.UI

// One factor value: its background, outline and text as the presenter draws them; a tap opens the
// value picker on it.
Rectangle {
    id: root

    required property var cell
    property bool fromForm: false
    property int computeIndex: -1
    property int runIndex: -1
    signal tapped(int computeIndex, int column, bool fromForm, int runIndex)

    implicitWidth: 44
    implicitHeight: 32
    radius: 4
    color: root.cell.fill
    border.color: root.cell.outline
    border.width: root.cell.outlineWidth
    Accessible.role: Accessible.Button
    Accessible.name: objectName + " " + root.cell.text

    AppText {
        anchors.centerIn: parent
        text: root.cell.text
        color: root.cell.textColor
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "#000000"
        opacity: area.pressed ? 0.12 : 0
    }

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4
        onClicked: root.tapped(root.computeIndex, root.cell.column, root.fromForm, root.runIndex)
    }
}
