import QtQuick
import Hoofnote.UI

// Upright, the race stands still: a plate over the scene asks for the phone to be turned, with a
// phone drawn on its side. Nothing on it moves.
Rectangle {
    id: root

    property bool shown: false

    objectName: "TurnPhonePlate"
    visible: shown
    color: "#d90f140f"

    // Swallows taps meant for the still scene beneath; the top menu stays above it.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(300, parent.width - 2 * Theme.margin)
        spacing: Theme.margin

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 56
            Rectangle {
                anchors.centerIn: parent
                width: 80
                height: 44
                radius: 8
                color: "transparent"
                border.color: Theme.textOnDark
                border.width: 3
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 6
                    width: 4
                    height: 14
                    radius: 2
                    color: Theme.textOnDark
                }
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 7
                    anchors.leftMargin: 15
                    radius: 3
                    color: "#2c3a2c"
                    // A race on the turned screen: grass under a strip of sky.
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height * 0.55
                        radius: 3
                        color: Theme.accent
                    }
                }
            }
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Turn your phone sideways to watch the race"
            color: Theme.textOnDark
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "The race stands still while the phone is upright."
            color: "#c8d2c8"
            wrapMode: Text.WordWrap
        }
    }
}
