import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens that stand under the bookmaker top bar: "MY ACCOUNT", forgotten details and
// the registration form. One view for both orientations.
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

    RegistrationForm {
        anchors.fill: parent
        form: root.account.registration
    }
}
