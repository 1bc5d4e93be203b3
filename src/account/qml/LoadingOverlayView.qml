import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The form screens' busy overlay: a spinner and its caption over a cover.
Item {
    id: root

    required property LoadingOverlay overlay

    objectName: "LoadingAnimationPanel"
    visible: overlay.shown

    Cover {
        anchors.fill: parent
        active: root.visible
    }

    Card {
        anchors.centerIn: parent
        width: 200
        height: 120

        Column {
            anchors.centerIn: parent
            spacing: Theme.grid

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                running: root.visible
            }

            AppText {
                objectName: "LoadingTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.overlay.caption
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
        }
    }
}
