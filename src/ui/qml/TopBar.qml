import QtQuick
import Hoofnote.UI

// The dark bar at the top of a screen: title with optional subtitle, back arrow, refresh and account.
Rectangle {
    id: root

    property string title
    property string subtitle
    property bool showBack: false
    property bool showRefresh: true
    property bool showAccount: true
    // A chevron beside the title marks it as a menu (the day picker).
    property bool titleMenu: false
    property bool centreTitle: false
    // Names of the bar's controls, for screens whose design names them.
    property string backName: "TopBarBackBtn"
    property string titleName: "TopBarTitleBtn"
    property string titleTextName: "TopBarTitleText"
    property string refreshName: "TopBarRefreshBtn"
    property string accountName: "TopBarAccountBtn"

    signal backClicked
    signal refreshClicked
    signal accountClicked
    signal titleClicked

    implicitWidth: 390
    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.topBarHeight
    color: Theme.bar
    Accessible.role: Accessible.TitleBar
    Accessible.name: title

    IconButton {
        id: back
        objectName: root.backName
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showBack
        icon: "chevron-left"
        color: Theme.accent
        Accessible.name: qsTr("Back")
        onClicked: root.backClicked()
    }

    Item {
        id: titleArea
        anchors.left: root.showBack ? back.right : parent.left
        anchors.leftMargin: root.showBack ? 0 : Theme.margin
        anchors.right: actions.left
        anchors.rightMargin: Theme.grid
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Column {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            opacity: titleTap.pressed ? 0.6 : 1

            Row {
                spacing: 6
                anchors.horizontalCenter: root.centreTitle ? parent.horizontalCenter : undefined

                AppText {
                    objectName: root.titleTextName
                    text: root.title
                    color: Theme.textOnDark
                    font.pixelSize: root.subtitle.length > 0 ? Theme.fontTitle : Theme.fontHeadline
                    font.weight: root.subtitle.length > 0 ? Font.DemiBold : Font.Bold
                    width: Math.min(implicitWidth, titleArea.width - (root.titleMenu ? 26 : 0))
                }

                Icon {
                    visible: root.titleMenu
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    name: "chevron-down"
                    color: Theme.accent
                }
            }

            AppText {
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle
                color: Theme.textOnDarkSecondary
                font.pixelSize: Theme.fontSmall
            }
        }

        MouseArea {
            id: titleTap
            objectName: root.titleName
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: root.title
            enabled: root.titleMenu
            onClicked: root.titleClicked()
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            objectName: root.refreshName
            visible: root.showRefresh
            icon: "refresh"
            Accessible.name: qsTr("Refresh")
            onClicked: root.refreshClicked()
        }
        IconButton {
            objectName: root.accountName
            visible: root.showAccount
            icon: "account"
            Accessible.name: qsTr("Account")
            onClicked: root.accountClicked()
        }
    }
}
