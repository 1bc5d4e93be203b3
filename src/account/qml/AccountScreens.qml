import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens that stand under the bookmaker top bar: "MY ACCOUNT" and forgotten details.
// One view for both orientations.
Item {
    id: root

    required property AccountController account
    required property bool landscape
    // Made for a bring-in, the panels slide in as ones that stood ready would.
    property bool made: false

    AccountPanel {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        panel: root.account.accountPanel
        links: root.account.compliance
        made: root.made
    }

    ForgotDetailsPanel {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        forgot: root.account.forgot
        landscape: root.landscape
        made: root.made
    }
}
