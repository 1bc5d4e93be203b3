import QtQuick
import Hoofnote.UI
import Hoofnote.App
import Hoofnote.BetSlip
import Hoofnote.Bookmaker
import Hoofnote.Account

// The betting screens over the race screens: the sign-in form, and the bet slip, receipt and bet
// history under the bookmaker top bar, which the account screens draw over them. Each is built
// when first shown.
Item {
    id: root

    required property AppShell shell
    property bool landscape: false

    ShownLoader {
        anchors.fill: parent
        shown: root.shell.signIn.shown
        sourceComponent: SignInView {
            anchors.fill: parent
            presenter: root.shell.signIn
            landscape: root.landscape
        }
    }

    Component {
        id: complianceBlock

        ComplianceBlock {
            links: root.shell.account.compliance
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight

        ShownLoader {
            anchors.fill: parent
            shown: root.shell.betSlip.shown
            sourceComponent: BetSlipView {
                anchors.fill: parent
                presenter: root.shell.betSlip
                landscape: root.landscape
                compliance: complianceBlock
            }
        }
        ShownLoader {
            anchors.fill: parent
            shown: root.shell.betReceipt.shown
            sourceComponent: BetReceiptView {
                anchors.fill: parent
                presenter: root.shell.betReceipt
                landscape: root.landscape
                compliance: complianceBlock
            }
        }
        ShownLoader {
            anchors.fill: parent
            shown: root.shell.betHistory.shown
            sourceComponent: BetHistoryView {
                anchors.fill: parent
                presenter: root.shell.betHistory
                landscape: root.landscape
            }
        }
    }
}
