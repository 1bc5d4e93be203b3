import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens that stand under the bookmaker top bar: "MY ACCOUNT" and forgotten details.
// One view for both orientations.
Item {
    id: root

    required property AccountController account
    required property bool landscape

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
}
