import QtQuick
import Hoofnote.UI
import Hoofnote.Paddock

// A positive or negative factor: its name in its colour, its text, and a bar that fills to the
// left for a minus and to the right for a plus.
Column {
    id: row

    required property PaddockPresenter presenter
    required property var factor
    property bool landscape: false

    spacing: 4

    Row {
        id: line
        width: parent.width
        spacing: row.presenter.factorTextGap(row.landscape)
        AppText {
            id: factorName
            objectName: "FacTxt"
            text: row.factor.name
            color: Contrast.tint(row.factor.colour, Theme.surface)
            font.weight: Font.DemiBold
            width: Math.min(implicitWidth, parent.width / 2)
        }
        AppText {
            objectName: "FacDisTxt"
            width: parent.width - factorName.width - line.spacing
            text: row.factor.text
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    Item {
        id: bars
        objectName: "padFacDiv"
        // The middle mark, then the minus and plus bars laid beside it by their widths.
        readonly property var centres: row.presenter.factorRow([mark.width, width / 2, width / 2])
        width: parent.width
        height: 6
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.control
        }
        Item {
            objectName: "FacPro-"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: bars.centres[1]
            width: parent.width / 2
            height: parent.height
            Rectangle {
                anchors.right: parent.right
                width: parent.width * row.factor.minus
                height: parent.height
                radius: 3
                color: Theme.error
            }
        }
        Item {
            objectName: "FacPro+"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: bars.centres[2]
            width: parent.width / 2
            height: parent.height
            Rectangle {
                width: parent.width * row.factor.plus
                height: parent.height
                radius: 3
                color: Theme.accent
            }
        }
        Rectangle {
            id: mark
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: parent.height + 4
            y: -2
            color: Theme.chevron
        }
    }
}
