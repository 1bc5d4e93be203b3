import QtQuick
import Hoofnote.UI
import Hoofnote.FormModel

// The Compute panel that replaces the race card: in landscape the Compute table or the Form view
// under its own bar; in portrait a bar with the view's title and the way back, and a request to turn the device.
Item {
    id: root

    required property ComputePresenter presenter
    property bool landscape: width > height
    // A view made while the panel is up (a turn) shows it at once; only a bring-in slides.
    property bool made: false

    objectName: "ComputePanel"
    Component.onCompleted: {
        root.presenter.screenMeasured(Screen.width, Screen.height);
        made = true;
    }

    Panel {
        id: panel
        anchors.fill: parent
        edge: "right"
        duration: root.made ? Theme.transitionMs : 0
        shown: root.presenter.shown

        Rectangle {
            anchors.fill: parent
            color: Theme.page
        }

        // Swallows taps so that nothing behind the panel takes them.
        MouseArea {
            anchors.fill: parent
        }

        Item {
            id: landscapeItems
            objectName: "LandCompute"
            visible: root.landscape
            anchors.fill: parent

            Rectangle {
                id: bar
                width: parent.width
                height: 52
                color: Theme.bar

                IconButton {
                    id: back
                    objectName: "ComputeBackBtn"
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "chevron-left"
                    color: Theme.accent
                    Accessible.name: qsTr("Back")
                    onClicked: root.presenter.OnComputeBackBtnPress()
                }

                Row {
                    anchors.left: back.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Repeater {
                        model: [["ComputeBtn", qsTr("Compute"), true], ["SuperformBtn", qsTr("Form"), false]]

                        Rectangle {
                            id: viewButton

                            required property var modelData
                            readonly property bool active: viewButton.modelData[2] === root.presenter.computeView

                            objectName: viewButton.modelData[0]
                            width: 96
                            height: Theme.touch - 4
                            radius: Theme.radiusControl
                            color: viewArea.pressed ? "#4a4a4a" : (viewButton.active ? "#333333" : "transparent")
                            Accessible.role: Accessible.Button
                            Accessible.name: viewButton.modelData[1]

                            AppText {
                                anchors.centerIn: parent
                                text: viewButton.modelData[1]
                                color: viewButton.active ? Theme.textOnDark : Theme.tabText
                                font.pixelSize: Theme.fontLarge
                                font.weight: Font.DemiBold
                            }

                            MouseArea {
                                id: viewArea
                                anchors.fill: parent
                                onClicked: viewButton.modelData[2] ? root.presenter.OnComputeBtnClick() : root.presenter.OnSuperFormBtnClick()
                            }
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Rectangle {
                        objectName: "TissueBtn"
                        width: 96
                        height: 36
                        anchors.verticalCenter: parent.verticalCenter
                        radius: Theme.radiusControl
                        color: root.presenter.tissueGreen ? (tissueArea.pressed ? Theme.pricePressed : Theme.price) : "#3d3d3d"
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Tissue")

                        AppText {
                            anchors.centerIn: parent
                            text: qsTr("TISSUE")
                            color: root.presenter.tissueGreen ? "#ffffff" : "#808080"
                            font.weight: Font.Bold
                        }

                        MouseArea {
                            id: tissueArea
                            anchors.fill: parent
                            enabled: root.presenter.tissueUsable
                            onClicked: root.presenter.OnTissueBtnClicked()
                        }
                    }

                    IconButton {
                        objectName: "ResetBtn"
                        icon: "refresh"
                        color: root.presenter.resetGreen ? "#66a518" : "#808080"
                        enabled: root.presenter.resetUsable
                        Accessible.name: qsTr("Reset")
                        onClicked: root.presenter.OnResetBtnClicked()
                    }

                    IconButton {
                        objectName: "InfoBtn"
                        icon: "info"
                        color: Theme.textOnDark
                        Accessible.name: qsTr("How it works")
                        onClicked: root.presenter.OnInfoBtnClicked()
                    }
                }
            }

            ComputeTable {
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                visible: root.presenter.computeView
                presenter: root.presenter
            }

            FormView {
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                visible: !root.presenter.computeView
                presenter: root.presenter
            }

            ValuePicker {
                anchors.right: parent.right
                anchors.rightMargin: Theme.grid
                anchors.top: bar.bottom
                anchors.topMargin: Theme.grid
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.grid
                visible: root.presenter.pickerOpen
                presenter: root.presenter
            }
        }

        Item {
            objectName: "PortCompute"
            visible: !root.landscape
            anchors.fill: parent

            // Upright, the panel keeps the way back that its turned bar offers.
            TopBar {
                id: portraitBar
                title: root.presenter.title
                showBack: true
                backName: "ComputeBackBtn"
                showRefresh: false
                showAccount: false
                onBackClicked: root.presenter.OnUprightBackBtnPress()
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: Theme.margin

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.presenter.title
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    name: "refresh"
                    color: Theme.accent
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.presenter.rotateMessage
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLarge
                }
            }
        }

        Item {
            objectName: "TissueLoading"
            anchors.fill: parent
            visible: root.presenter.spinnerShown

            Cover {
                anchors.fill: parent
                active: parent.visible
            }
            Spinner {
                anchors.centerIn: parent
                width: 48
                height: 48
                running: parent.visible
            }
        }
    }
}
