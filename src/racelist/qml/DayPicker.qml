import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// The race-day picker: slides down from under the header over a dark overlay.
Item {
    id: root

    required property RaceListPresenter presenter

    clip: true
    visible: picker.progress > 0

    Rectangle {
        objectName: "DarkOverLay"
        anchors.fill: parent
        color: Theme.scrim
        opacity: picker.progress
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close the day picker")

        MouseArea {
            anchors.fill: parent
            onClicked: root.presenter.OnDarkOverLayBtnClicked()
        }
    }

    Panel {
        id: picker
        objectName: "DateSelectLand"
        width: parent.width
        height: list.implicitHeight
        edge: "top"
        shown: root.presenter.pickerOpen

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
        }

        Column {
            id: list
            objectName: "DateScroll"
            width: parent.width

            Repeater {
                model: root.presenter.days

                Rectangle {
                    id: day

                    required property string description
                    required property bool selected
                    required property int menuIndex

                    objectName: "DateBtn"
                    width: list.width
                    height: Theme.touch + 8
                    color: tap.pressed ? Theme.controlPressed : Theme.surface
                    Accessible.role: Accessible.Button
                    Accessible.name: description
                    Accessible.selected: selected
                    Accessible.onPressAction: root.presenter.OnDateSelectBtnClicked(day.menuIndex)

                    AppText {
                        objectName: "DateTxt"
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.margin
                        anchors.right: tick.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: day.description
                        color: day.selected ? Theme.textPrimary : Theme.accent
                        font.pixelSize: Theme.fontLarge
                        font.weight: day.selected ? Font.DemiBold : Font.Medium
                    }

                    Icon {
                        id: tick
                        objectName: "RiteBtn"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        visible: day.selected
                        name: "check"
                        color: Theme.accent
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }

                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        onClicked: root.presenter.OnDateSelectBtnClicked(day.menuIndex)
                    }
                }
            }
        }
    }
}
