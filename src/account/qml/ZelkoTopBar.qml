import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The bookmaker top bar: the back control with its caption and the heading.
Rectangle {
    id: root

    required property ZelkoTopBarPresenter bar

    objectName: "ZelkoTopBar"
    visible: bar.shown
    height: Theme.topBarHeight
    color: Theme.bar
    Accessible.role: Accessible.TitleBar
    Accessible.name: bar.heading

    // Swallows taps so nothing under the bar reacts.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: back
        objectName: "HfnBckBtn"
        visible: root.bar.backShown
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Theme.touch, arrow.width + caption.implicitWidth + Theme.grid)
        height: Theme.touch
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: root.bar.OnZelkoBckBtnClicked()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusControl
            color: Theme.textOnDark
            opacity: backArea.pressed ? 0.16 : 0
        }

        Icon {
            id: arrow
            objectName: "BckBtn"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: "chevron-left"
            color: root.bar.arrowWhite ? Theme.textOnDark : Theme.accent
        }

        AppText {
            id: caption
            anchors.left: arrow.right
            anchors.leftMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            text: root.bar.backCaption
            color: root.bar.arrowWhite ? Theme.textOnDark : Theme.accent
            font.pixelSize: Theme.fontLarge
            font.weight: Font.DemiBold
        }

        MouseArea {
            id: backArea
            anchors.fill: parent
            onClicked: root.bar.OnZelkoBckBtnClicked()
        }
    }

    // Over the paddock: the account buttons of the race card's top menu, which this bar replaces.
    Row {
        id: account
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "ZelkoAccBtn"
            icon: "account"
            Accessible.name: qsTr("Sign in")
            visible: root.bar.accountButton
            onClicked: root.bar.OnAccountBtnClicked(false)
        }
        IconButton {
            objectName: "MyAccBtn"
            icon: "account"
            Accessible.name: qsTr("My account")
            visible: root.bar.myAccountButton
            onClicked: root.bar.OnAccountBtnClicked(true)
        }
    }

    AppText {
        objectName: "ZelkoHeadTxt"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * (Math.max(back.width, account.width) + Theme.margin))
        horizontalAlignment: Text.AlignHCenter
        text: root.bar.heading
        color: Theme.textOnDark
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
        font.letterSpacing: 0.5
    }
}
