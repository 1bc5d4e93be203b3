import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens over everything else: the registration form with its own header, the
// bookmaker message panels, the launch and upgrade messages and the loading overlay. Each is built
// the first time it is shown; the form by its address, so that its fields' types load only then.
Item {
    id: root

    required property AccountController account

    ShownLoader {
        anchors.fill: parent
        shown: root.account.registration.shown
        screen: Qt.resolvedUrl("RegistrationForm.qml")
        screenProperties: ({
                "form": root.account.registration
            })
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.account.messages.errorShown
        sourceComponent: DialogPanel {
            objectName: "ZelkoErrorMsgPanel"
            shown: root.account.messages.errorShown
            title: root.account.messages.errorHeading
            message: root.account.messages.errorMessage
            buttons: [qsTr("OK")]
            buttonObjectPrefix: "ZelkoErrorOKBtn"
            onButtonClicked: root.account.messages.OnZelkoErrorOkBtnClicked()
        }
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.account.messages.twoBtnShown
        sourceComponent: DialogPanel {
            objectName: "ZelkoTwoBtnMsgPanel"
            shown: root.account.messages.twoBtnShown
            title: root.account.messages.twoBtnHeading
            message: root.account.messages.twoBtnMessage
            buttons: [qsTr("Cancel"), root.account.messages.actionCaption]
            buttonObjectPrefix: "ZelkoTwoBtn"
            onButtonClicked: index => index === 0 ? root.account.messages.OnZelkoTwoBtnMsgCancelBtnClicked() : root.account.messages.OnZelkoTwoBtnMsgActiveBtnClicked()
        }
    }

    ShownLoader {
        id: launchLoader
        anchors.fill: parent
        shown: root.account.launch.launchShown || root.account.launch.upgradeShown || root.account.launch.offerShown
        sourceComponent: LaunchMessagePanel {
            anchors.fill: parent
            launch: root.account.launch
            made: launchLoader.bringIn
        }
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.account.overlay.shown
        sourceComponent: LoadingOverlayView {
            overlay: root.account.overlay
        }
    }
}
