import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// The way to the next race to go off, on whatever day it runs.
Rectangle {
    id: root

    required property RaceListPresenter presenter

    objectName: "NextRaceBtn"
    implicitHeight: Theme.touch + 12
    color: tap.pressed ? Theme.controlPressed : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.presenter.OnNextRaceButtonClicked()

    AppText {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Next Race Off")
        font.pixelSize: Theme.fontLarge
        font.weight: Font.DemiBold
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        name: "chevron-right"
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
        onClicked: root.presenter.OnNextRaceButtonClicked()
    }
}
