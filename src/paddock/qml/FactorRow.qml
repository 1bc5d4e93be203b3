import QtQuick
import Hoofnote.UI

// A positive or negative factor: its name in its colour, its text, and a bar that fills to the
// left for a minus and to the right for a plus.
Column {
    id: row

    required property var factor

    spacing: 4

    Row {
        width: parent.width
        spacing: Theme.grid
        AppText {
            id: factorName
            objectName: "FacTxt"
            text: row.factor.name
            color: row.factor.colour
            font.weight: Font.DemiBold
            width: Math.min(implicitWidth, parent.width / 2)
        }
        AppText {
            objectName: "FacDisTxt"
            width: parent.width - factorName.width - Theme.grid
            text: row.factor.text
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    Item {
        objectName: "padFacDiv"
        width: parent.width
        height: 6
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.control
        }
        Rectangle {
            objectName: "FacPro-"
            anchors.right: parent.horizontalCenter
            width: parent.width / 2 * row.factor.minus
            height: parent.height
            radius: 3
            color: Theme.error
        }
        Rectangle {
            objectName: "FacPro+"
            anchors.left: parent.horizontalCenter
            width: parent.width / 2 * row.factor.plus
            height: parent.height
            radius: 3
            color: Theme.accent
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: parent.height + 4
            y: -2
            color: Theme.chevron
        }
    }
}
