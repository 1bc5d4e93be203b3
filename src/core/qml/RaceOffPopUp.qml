import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The notice that the open race has started, with a button to its Live tab.
Item {
    id: root

    required property UIController controller

    visible: root.controller.raceOffShown
    height: card.height + 2 * Theme.margin

    Card {
        id: card
        objectName: "RaceOffPopUp"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: row.implicitHeight + 2 * Theme.margin
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text

        Row {
            id: row
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 6
                color: Theme.live
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 12 - watch.width - 2 * Theme.margin

                AppText {
                    id: title
                    width: parent.width
                    text: qsTr("They're off!")
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                AppText {
                    width: parent.width
                    text: qsTr("The race has started.")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                }
            }
            AppButton {
                id: watch
                objectName: "WatchLiveBtn"
                anchors.verticalCenter: parent.verticalCenter
                kind: "primary"
                fontSize: Theme.fontLarge
                text: qsTr("Watch Live")
                onClicked: root.controller.RaceOffPopUpWatchLiveClicked()
            }
        }
    }
}
