import QtQuick
import QtQuick.Controls.Basic as B
import Hoofnote.UI

// An on/off switch with its text on the left. The owner sets `checked`; a tap only reports `clicked`.
B.Switch {
    id: root

    checkable: false
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.name: text

    indicator: Rectangle {
        x: root.width - width - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 48
        implicitHeight: 28
        radius: 14
        color: root.checked ? Theme.price : "#c9cbc5"
        opacity: root.enabled ? 1 : 0.5

        Rectangle {
            x: root.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: root.down ? "#e8e8e8" : "#ffffff"

            Behavior on x  {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }

    contentItem: AppText {
        rightPadding: root.indicator.width + root.spacing
        text: root.text
        font: root.font
        opacity: root.enabled ? 1 : 0.5
    }
}
