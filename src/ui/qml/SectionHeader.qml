import QtQuick
import Hoofnote.UI

// A grey band with a title in capitals and a chevron that shows whether the section is open.
Rectangle {
    id: root

    property string title
    property bool expanded: true
    property bool collapsible: true
    readonly property alias pressed: area.pressed

    signal toggled

    implicitWidth: 390
    implicitHeight: Theme.touch + 2
    color: area.pressed ? Theme.controlPressed : Theme.sectionBackground
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (root.collapsible)
        root.toggled()

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.divider
    }

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.title.toUpperCase()
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        font.letterSpacing: 1
    }

    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin + 2
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: root.collapsible
        name: root.expanded ? "chevron-up" : "chevron-down"
        color: Theme.chevron
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.collapsible
        onClicked: root.toggled()
    }
}
