import QtQuick
import QtQuick.Controls.Basic as B
import Hoofnote.UI

// A round choice with its text. The owner sets `checked`; a tap only reports `clicked`.
B.RadioButton {
    id: root

    checkable: false
    implicitHeight: Theme.touch
    spacing: Theme.grid + 4
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.name: text

    indicator: Rectangle {
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 22
        implicitHeight: 22
        radius: 11
        color: root.down ? Theme.controlPressed : Theme.surface
        border.width: 2
        border.color: root.checked ? Theme.accent : "#b5b7b1"

        Rectangle {
            anchors.centerIn: parent
            width: 11
            height: 11
            radius: 5.5
            color: Theme.accent
            visible: root.checked
        }
    }

    contentItem: AppText {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        font: root.font
        opacity: root.enabled ? 1 : 0.5
    }
}
