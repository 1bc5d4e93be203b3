import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The app-wide loading cover with its one-word caption.
Item {
    id: root

    required property UIController controller

    visible: root.controller.loadingShown

    Cover {
        objectName: "LoadingCover"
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
                text: root.controller.loadingCaption
                font.pixelSize: Theme.fontLarge
            }
        }
    }
}
