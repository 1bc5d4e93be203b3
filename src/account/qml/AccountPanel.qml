import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// "MY ACCOUNT": user name and balance, sign-out, the sections, and the compliance links.
Panel {
    id: root

    required property AccountPanelPresenter panel
    required property ComplianceLinks links

    objectName: "ZelkoAccountPanel"
    // A view made while the panel is up (a turn) shows it at once; only a bring-in slides.
    property bool made: false

    edge: "right"
    duration: made ? Theme.transitionMs : 0
    shown: panel.shown
    Component.onCompleted: made = true

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Flickable {
        id: scroll
        objectName: "ZelkoAccScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        Column {
            id: column
            width: scroll.width

            Rectangle {
                objectName: "HeadSec"
                width: parent.width
                height: 64
                color: Theme.barRaised

                AppText {
                    objectName: "UserNameTxt"
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2 - Theme.margin
                    text: root.panel.userName
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Medium
                }

                AppText {
                    objectName: "AccBalanceTxt"
                    anchors.right: signOut.left
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.panel.balance
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Bold
                }

                AppButton {
                    id: signOut
                    objectName: "SignOutBtn"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.grid
                    anchors.verticalCenter: parent.verticalCenter
                    kind: "quiet"
                    onDark: true
                    text: qsTr("Sign Out")
                    onClicked: root.panel.OnZelkoSignOutBtnClicked()
                }
            }

            Item {
                width: 1
                height: Theme.margin
            }

            Card {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: sections.implicitHeight

                Column {
                    id: sections
                    width: parent.width

                    Repeater {
                        model: root.panel.sections

                        Rectangle {
                            id: row
                            required property int index
                            required property string modelData
                            objectName: "ZelkoAccSecBtn" + index
                            width: sections.width
                            height: 56
                            color: rowArea.pressed ? Theme.controlPressed : "transparent"
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Accessible.onPressAction: root.panel.OnZelkoAccSecBtnClicked(index)

                            AppText {
                                objectName: "AccTxt"
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.margin
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData
                                font.pixelSize: Theme.fontLarge
                                font.weight: Font.Medium
                            }

                            Icon {
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.margin
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                name: "chevron-right"
                                color: Theme.chevron
                            }

                            Rectangle {
                                visible: row.index > 0
                                width: parent.width
                                height: 1
                                color: Theme.divider
                            }

                            MouseArea {
                                id: rowArea
                                anchors.fill: parent
                                onClicked: root.panel.OnZelkoAccSecBtnClicked(row.index)
                            }
                        }
                    }
                }
            }

            Item {
                width: 1
                height: 2 * Theme.margin
            }

            ComplianceBlock {
                width: parent.width
                links: root.links
            }
        }
    }
}
