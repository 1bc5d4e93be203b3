import QtQuick
import Hoofnote.UI

// Two or more options side by side, the chosen one dark ("To Win" / "Each-Way"). The owner keeps
// `currentIndex` and moves it in answer to segmentClicked.
Rectangle {
    id: root

    property var model: []
    property int currentIndex: 0
    property string segmentObjectPrefix: "Segment"

    signal segmentClicked(int index)

    implicitWidth: 320
    implicitHeight: Theme.touch + 6
    radius: Theme.radiusControl
    color: Theme.control

    Row {
        anchors.fill: parent
        anchors.margins: 3

        Repeater {
            model: root.model

            AppButton {
                required property int index
                required property var modelData
                objectName: root.segmentObjectPrefix + index
                width: parent.width / Math.max(1, root.model.length)
                height: parent.height
                radius: Theme.radiusControl - 2
                kind: index === root.currentIndex ? "selected" : "secondary"
                color: kind === "selected" ? Theme.controlSelected : (pressed ? Theme.controlPressed : "transparent")
                text: String(modelData)
                fontSize: Theme.fontLarge
                Accessible.selected: index === root.currentIndex
                onClicked: root.segmentClicked(index)
            }
        }
    }
}
