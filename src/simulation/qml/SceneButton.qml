import QtQuick
import Hoofnote.UI

// A text button of the 3D screens: a raised dark pill on the top menu and over the race.
Rectangle {
    id: root

    property string text
    property bool selected: false
    property int fontSize: Theme.fontBody
    readonly property alias pressed: area.pressed

    signal clicked

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.grid + 4)
    implicitHeight: Theme.touch
    radius: Theme.radiusControl
    color: area.pressed ? "#555555" : selected ? Theme.price : Theme.barRaised
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    AppText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 8)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.text
        font.pixelSize: root.fontSize
        font.weight: Font.DemiBold
        color: Theme.textOnDark
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
