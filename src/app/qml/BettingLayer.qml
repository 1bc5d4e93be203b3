import QtQuick
import Hoofnote.UI
import Hoofnote.App
import Hoofnote.BetSlip
import Hoofnote.Bookmaker
import Hoofnote.Account

// The betting screens over the race screens: the sign-in form, and the bet slip, receipt and bet
// history under the bookmaker top bar, which the account screens draw over them.
Item {
    id: root

    required property AppShell shell
    property bool landscape: false

    SignInView {
        anchors.fill: parent
        presenter: root.shell.signIn
        landscape: root.landscape
    }

    Component {
        id: compliance

        ComplianceBlock {
            links: root.shell.account.compliance
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight

        BetSlipView {
            anchors.fill: parent
            presenter: root.shell.betSlip
            landscape: root.landscape
            compliance: compliance
        }
        BetReceiptView {
            anchors.fill: parent
            presenter: root.shell.betReceipt
            landscape: root.landscape
            compliance: compliance
        }
        BetHistoryView {
            anchors.fill: parent
            presenter: root.shell.betHistory
            landscape: root.landscape
        }
    }
}
