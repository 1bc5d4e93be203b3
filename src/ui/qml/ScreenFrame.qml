import QtQuick
import Hoofnote.UI

// One screen: a bar area on top (top bar, tab strip) and the content below it.
Rectangle {
    id: root

    property alias bar: barArea.data
    default property alias content: body.data

    color: Theme.background
    clip: true

    Column {
        id: barArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        z: 1
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: barArea.bottom
        anchors.bottom: parent.bottom
    }
}
