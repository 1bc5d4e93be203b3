import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens that stand under the bookmaker top bar: "MY ACCOUNT" and forgotten details.
// One view for both orientations.
Item {
    id: root

    required property AccountController account
    required property bool landscape

    // Keeps taps away from the race screens behind a form.
    MouseArea {
        objectName: "ClickBlocker"
        anchors.fill: parent
        enabled: root.account.clickBlocked
        visible: enabled
    }

    AccountPanel {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        panel: root.account.accountPanel
        links: root.account.compliance
    }

    ForgotDetailsPanel {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        forgot: root.account.forgot
        landscape: root.landscape
    }

    // The sign-in screen's ways to the forgotten details and to the app's own registration form.
    Rectangle {
        objectName: "SignInRegisterStrip"
        visible: root.account.signInShown && !root.account.registration.shown
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch + 2 * Theme.margin
        color: Theme.surface

        Row {
            anchors.centerIn: parent
            spacing: Theme.grid

            AppButton {
                objectName: "ZelkoForgotBtn"
                kind: "quiet"
                fontSize: Theme.fontBody
                text: qsTr("Forgotten details?")
                onClicked: root.account.OnZelkoForgotBtnClicked()
            }

            AppButton {
                objectName: "RegisterInAppBtn"
                kind: "secondary"
                fontSize: Theme.fontBody
                text: qsTr("Register in the app")
                onClicked: root.account.OnRegisterInAppClicked()
            }
        }
    }
}
