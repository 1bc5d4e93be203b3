import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The launch message (Sign Up, Sign In, Later) and the upgrade and offer messages (link, Later).
Item {
    id: root

    required property LaunchMessagesPresenter launch

    readonly property bool anyShown: launch.launchShown || launch.upgradeShown || launch.offerShown
    // A view made while the message is up (a turn) shows it at once.
    property bool made: false

    visible: anyShown || panel.progress > 0
    Component.onCompleted: made = true

    Cover {
        anchors.fill: parent
        active: root.anyShown
    }

    Panel {
        id: panel
        objectName: root.launch.launchShown ? "LaunchMVPPanel" : "MVPAndroidBetPanel"
        anchors.fill: parent
        edge: "bottom"
        duration: root.made ? Theme.transitionMs : 0
        shown: root.anyShown

        Card {
            id: card
            // A short screen (a phone on its side) puts the buttons in one row and, should the
            // text still not fit, lets the card scroll.
            readonly property bool compact: panel.height < 480

            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.margin, compact ? 560 : 380)
            height: Math.min(column.implicitHeight + 2 * (Theme.margin + 4), parent.height - 2 * Theme.margin)

            Flickable {
                id: body
                anchors.fill: parent
                anchors.margins: Theme.margin + 4
                contentHeight: column.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: column
                    width: body.width
                    spacing: card.compact ? Theme.grid + 4 : Theme.margin

                    Column {
                        objectName: "MVPTop"
                        width: parent.width

                        Rectangle {
                            id: logo
                            objectName: "ZelkoLogo"
                            visible: root.launch.logoShown
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 120
                            height: 36
                            radius: Theme.radiusControl
                            color: Theme.bar

                            AppText {
                                anchors.centerIn: parent
                                text: qsTr("ZELKO")
                                color: Theme.accent
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                                font.letterSpacing: 2
                            }
                        }

                        AppText {
                            id: heading
                            objectName: "MsgHeadTxt"
                            visible: !root.launch.logoShown
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: root.launch.heading
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.Bold
                        }
                    }

                    AppText {
                        objectName: "MsgDesTxt"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.launch.message
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontBody + 1
                    }

                    Grid {
                        id: buttons
                        readonly property int count: (signUp.visible ? 1 : 0) + (signIn.visible ? 1 : 0) + (link.visible ? 1 : 0) + (later.visible ? 1 : 0)
                        readonly property real cell: (width - (columns - 1) * spacing) / columns

                        width: parent.width
                        columns: card.compact ? Math.max(1, count) : 1
                        spacing: Theme.grid + (card.compact ? 0 : Theme.grid)

                        AppButton {
                            id: signUp
                            objectName: "SignUpBtn"
                            visible: root.launch.launchShown
                            width: buttons.cell
                            height: card.compact ? 52 : implicitHeight
                            text: qsTr("Sign Up")
                            onClicked: root.launch.OnMVPSignUpBtnClicked()
                        }

                        AppButton {
                            id: signIn
                            objectName: "SignInBtn"
                            visible: root.launch.launchShown
                            width: buttons.cell
                            height: card.compact ? 52 : implicitHeight
                            kind: "secondary"
                            text: qsTr("Sign In")
                            onClicked: root.launch.OnMVPSignInBtnClicked()
                        }

                        AppButton {
                            id: link
                            objectName: root.launch.offerShown ? "OKbtn" : "UpgradeBtn"
                            visible: !root.launch.launchShown && root.launch.linkCaption.length > 0
                            width: buttons.cell
                            height: card.compact ? 52 : implicitHeight
                            text: root.launch.linkCaption
                            onClicked: root.launch.offerShown ? root.launch.OnMVPOfferOKBtnClicked() : root.launch.OnMVPAndroidBetOKBtnClicked()
                        }

                        AppButton {
                            id: later
                            objectName: root.launch.launchShown ? "LaunchMessageCloseBtn" : "LaterBtn"
                            visible: !root.launch.offerShown
                            width: buttons.cell
                            height: card.compact ? 52 : implicitHeight
                            kind: card.compact ? "secondary" : "quiet"
                            text: qsTr("Later")
                            onClicked: root.launch.launchShown ? root.launch.OnMVPLaterBtnClicked() : root.launch.OnMVPAndroidBetLaterBtnClicked()
                        }
                    }
                }
            }
        }
    }
}
