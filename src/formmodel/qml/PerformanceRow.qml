import QtQuick
import Hoofnote.UI

// One past performance: sixteen cells under the sort tabs and the race insight below them. A tap
// greys the row out, or restores it.
Rectangle {
    id: root

    required property var performance
    required property var widths
    required property var names

    signal tapped(int feedIndex)

    implicitHeight: 46
    color: root.performance.background
    Accessible.role: Accessible.Button
    Accessible.name: root.performance.cells.date.text + " " + root.performance.cells.crs.text

    Icon {
        objectName: "Cross"
        x: 2
        y: 6
        width: 14
        height: 14
        name: "close"
        color: root.performance.marked ? "#c7c8ca" : Theme.textSecondary
    }

    Row {
        x: 20
        y: 2
        height: 22

        Repeater {
            model: root.names

            AppText {
                id: cell

                required property string modelData
                required property int index

                objectName: cell.modelData
                width: root.widths[cell.index]
                height: 22
                text: root.performance.cells[cell.modelData].text
                // A feed's colour is taken only as dark as it must be to read; a marked row keeps
                // its grey.
                color: root.performance.marked ? root.performance.cells[cell.modelData].color : Contrast.tint(root.performance.cells[cell.modelData].color, root.color)
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    AppText {
        objectName: "AdditionalTxt"
        x: 20
        y: 24
        width: root.width - 28
        height: 18
        text: root.performance.cells.AdditionalTxt.text
        color: root.performance.cells.AdditionalTxt.color
        font.pixelSize: Theme.fontSmall - 1
        font.italic: true
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped(root.performance.feedIndex)
    }
}
