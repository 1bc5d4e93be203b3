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
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.margin, 380)
            height: column.implicitHeight + 2 * Theme.margin

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.margin + 4
                spacing: Theme.margin

                Item {
                    objectName: "MVPTop"
                    width: parent.width
                    height: Math.max(logo.visible ? logo.height : 0, heading.visible ? heading.implicitHeight : 0)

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

                AppButton {
                    objectName: "SignUpBtn"
                    visible: root.launch.launchShown
                    width: parent.width
                    text: qsTr("Sign Up")
                    onClicked: root.launch.OnMVPSignUpBtnClicked()
                }

                AppButton {
                    objectName: "SignInBtn"
                    visible: root.launch.launchShown
                    width: parent.width
                    kind: "secondary"
                    text: qsTr("Sign In")
                    onClicked: root.launch.OnMVPSignInBtnClicked()
                }

                AppButton {
                    objectName: root.launch.offerShown ? "OKbtn" : "UpgradeBtn"
                    visible: !root.launch.launchShown && root.launch.linkCaption.length > 0
                    width: parent.width
                    text: root.launch.linkCaption
                    onClicked: root.launch.offerShown ? root.launch.OnMVPOfferOKBtnClicked() : root.launch.OnMVPAndroidBetOKBtnClicked()
                }

                AppButton {
                    objectName: root.launch.launchShown ? "LaunchMessageCloseBtn" : "LaterBtn"
                    visible: !root.launch.offerShown
                    width: parent.width
                    kind: "quiet"
                    text: qsTr("Later")
                    onClicked: root.launch.launchShown ? root.launch.OnMVPLaterBtnClicked() : root.launch.OnMVPAndroidBetLaterBtnClicked()
                }
            }
        }
    }
}
