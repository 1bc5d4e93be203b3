import QtQuick
import QtQuick.Controls.Basic as B
import Hoofnote.UI

// A horizontal slider with the green fill. `moved` reports the user's value; the owner sets `value`.
B.Slider {
    id: root

    implicitWidth: 300
    implicitHeight: Theme.touch
    Accessible.name: objectName

    background: Rectangle {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 4
        radius: 2
        color: Theme.starEmpty

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: 13
        color: root.pressed ? Theme.controlPressed : Theme.surface
        border.width: 2
        border.color: Theme.price
    }
}
