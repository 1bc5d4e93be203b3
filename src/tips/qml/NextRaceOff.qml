import QtQuick
import Hoofnote.UI

// The way to the next race to go off, on whatever day it runs: a card with a stopwatch.
Item {
    id: root

    signal tapped

    implicitHeight: card.height + Theme.grid
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.tapped()

    Rectangle {
        id: card
        objectName: "NextRaceBtn"
        x: Theme.margin
        y: Theme.grid
        width: parent.width - 2 * Theme.margin
        height: 56
        radius: Theme.radiusCard
        color: area.pressed ? Theme.controlPressed : Theme.surface

        // A stopwatch drawn in the accent colour.
        Rectangle {
            id: watch
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: Theme.badgeBackground
            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 20
                radius: 10
                color: "transparent"
                border.width: 2
                border.color: Theme.price
                Rectangle {
                    x: parent.width / 2 - 1
                    y: 4
                    width: 2
                    height: 7
                    radius: 1
                    color: Theme.price
                }
                Rectangle {
                    x: parent.width / 2 - 1
                    y: parent.height / 2 - 1
                    width: 5
                    height: 2
                    radius: 1
                    color: Theme.price
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: 6
                height: 3
                radius: 1
                color: Theme.price
            }
        }

        AppText {
            id: label
            anchors.left: watch.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Next Race Off")
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLarge
            font.weight: Font.DemiBold
        }

        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "chevron-right"
            color: Theme.accent
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: root.tapped()
        }
    }
}
