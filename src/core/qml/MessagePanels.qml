import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The message panel, the no-internet panel and the two- or three-button dialog, in that order
// from bottom to top. Each is built the first time it is shown.
Item {
    id: root

    required property MessagePopUp service

    ShownLoader {
        anchors.fill: parent
        shown: root.service.messageShown
        sourceComponent: DialogPanel {
            objectName: "MessagePanel"
            shown: root.service.messageShown
            title: root.service.messageHeading
            message: root.service.messageBody
            buttons: [qsTr("OK")]
            buttonObjectPrefix: "MessagePanelOkBtn"
            onButtonClicked: root.service.MessagePanelOKClicked()
        }
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.service.noInternetShown
        sourceComponent: DialogPanel {
            objectName: "NoInternetPanel"
            shown: root.service.noInternetShown
            title: qsTr("No connection")
            message: qsTr("We couldn't reach the racing data. Check your connection and try again.")
            buttons: [qsTr("Try again")]
            buttonObjectPrefix: "TryAgainBtn"
            onButtonClicked: root.service.OnTryAgainBtnClicked()
        }
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.service.dialogShown
        sourceComponent: DialogPanel {
            objectName: "NativeDialog"
            shown: root.service.dialogShown
            title: root.service.dialogTitle
            message: root.service.dialogMessage
            buttons: root.service.dialogButtons.length > 0 ? root.service.dialogButtons : [""]
            buttonObjectPrefix: "DialogBtn"
            onButtonClicked: index => root.service.OnDialogButtonClicked(index)
        }
    }
}
