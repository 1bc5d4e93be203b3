import QtQuick
import Hoofnote.UI

// A runner's silks in small: body, sleeves and cap in its colours. A part that would merge with the
// plate behind it (a black or dark green jacket on a dark plate) takes a light edge.
Item {
    id: root

    property color body: "white"
    property color sleeves: "white"
    property color cap: "white"
    // The plate the silks sit on.
    property color ground: Theme.panelDark

    function edge(fill) {
        const outline = Contrast.outline(fill, root.ground);
        return outline.a > 0 ? outline : "#55000000";
    }

    implicitWidth: 26
    implicitHeight: 26

    Rectangle {
        x: 1
        y: 11
        width: 24
        height: 6
        radius: 2
        color: root.sleeves
        border.color: root.edge(root.sleeves)
    }
    Rectangle {
        x: 7
        y: 9
        width: 12
        height: 16
        radius: 3
        color: root.body
        border.color: root.edge(root.body)
    }
    Rectangle {
        x: 8
        y: 0
        width: 10
        height: 8
        radius: 4
        color: root.cap
        border.color: root.edge(root.cap)
    }
}
