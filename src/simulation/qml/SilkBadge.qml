import QtQuick

// A runner's silks in small: body, sleeves and cap in its colours.
Item {
    id: root

    property color body: "white"
    property color sleeves: "white"
    property color cap: "white"

    implicitWidth: 26
    implicitHeight: 26

    Rectangle {
        x: 1
        y: 11
        width: 24
        height: 6
        radius: 2
        color: root.sleeves
        border.color: "#55000000"
    }
    Rectangle {
        x: 7
        y: 9
        width: 12
        height: 16
        radius: 3
        color: root.body
        border.color: "#55000000"
    }
    Rectangle {
        x: 8
        y: 0
        width: 10
        height: 8
        radius: 4
        color: root.cap
        border.color: "#55000000"
    }
}
