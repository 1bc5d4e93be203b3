import QtQuick
import Hoofnote.UI
import Hoofnote.App
import Hoofnote.BetSlip
import Hoofnote.Bookmaker

// The betting screens over the race screens: sign-in form, bet slip and receipt under their bar,
// then the loading cover and the message panel on top.
Item {
    id: root

    required property AppShell shell
    property bool landscape: false

    readonly property BettingCovers covers: shell.bettingCovers

    SignInView {
        anchors.fill: parent
        presenter: root.shell.signIn
        landscape: root.landscape
    }

    Item {
        anchors.fill: parent
        visible: root.shell.betSlip.shown || root.shell.betReceipt.shown

        TopBar {
            id: bar
            width: parent.width
            title: root.shell.betReceipt.shown ? qsTr("BET RECEIPT") : qsTr("BET SLIP")
            centreTitle: true
            showBack: !root.shell.betReceipt.shown
            showRefresh: false
            showAccount: false
            backName: "ZelkoBackBtn"
            onBackClicked: root.covers.backClicked()
        }
        BetSlipView {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            presenter: root.shell.betSlip
            landscape: root.landscape
        }
        BetReceiptView {
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            presenter: root.shell.betReceipt
        }
    }

    Cover {
        objectName: "LoadingCover"
        anchors.fill: parent
        active: root.covers.coverShown

        Card {
            anchors.centerIn: parent
            width: caption.implicitWidth + 2 * Theme.margin + spinner.width + Theme.grid
            height: Theme.touch + Theme.margin

            Row {
                anchors.centerIn: parent
                spacing: Theme.grid

                Spinner {
                    id: spinner
                    anchors.verticalCenter: parent.verticalCenter
                    running: root.covers.coverShown
                }
                AppText {
                    id: caption
                    objectName: "LoadingCoverTxt"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.covers.coverCaption
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Cover {
        objectName: "MessagePanel"
        anchors.fill: parent
        active: root.covers.messageShown

        Card {
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.margin, 360)
            height: column.implicitHeight + 2 * Theme.margin + 8

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.margin + 4
                spacing: Theme.margin

                AppText {
                    objectName: "MessagePanelHeadTxt"
                    width: parent.width
                    text: root.covers.heading
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                AppText {
                    objectName: "MessagePanelTxt"
                    width: parent.width
                    visible: text.length > 0
                    text: root.covers.message
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody + 1
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    width: parent.width
                    spacing: Theme.grid

                    AppButton {
                        objectName: root.covers.actionCaption.length > 0 ? "MessagePanelCancelBtn" : "MessagePanelOkBtn"
                        width: root.covers.actionCaption.length > 0 ? (parent.width - Theme.grid) / 2 : parent.width
                        kind: root.covers.actionCaption.length > 0 ? "secondary" : "primary"
                        fontSize: Theme.fontLarge
                        text: root.covers.okCaption
                        onClicked: root.covers.okClicked()
                    }
                    AppButton {
                        objectName: "MessagePanelActionBtn"
                        visible: root.covers.actionCaption.length > 0
                        width: (parent.width - Theme.grid) / 2
                        fontSize: Theme.fontLarge
                        text: root.covers.actionCaption
                        onClicked: root.covers.actionClicked()
                    }
                }
            }
        }
    }
}
