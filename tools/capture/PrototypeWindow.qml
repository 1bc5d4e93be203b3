import QtQuick
import QtQuick.Window
import Hoofnote.UI
import Hoofnote.Capture

// The app's early prototype menu. Every control stands in a rectangle given as fractions of the
// screen: (width / dx, height / dy, width / dw, height / dh). Only "Get Started", "Races" and " < "
// do anything.
Window {
    id: root

    required property PrototypeMenu menu
    readonly property int view: root.menu.view

    width: 390
    height: 844
    visible: true
    title: "Prototype"
    color: "white"

    component Cell: Item {
        property real dx: 1
        property real dy: 1
        property real dw: 1
        property real dh: 1
        x: root.width / dx
        y: root.height / dy
        width: root.width / dw
        height: root.height / dh
    }
    component Label: Cell {
        id: label
        property alias text: caption.text
        property real factor: 0.07
        AppText {
            id: caption
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: root.menu.fontSize(root.width, label.factor)
            font.weight: Font.Bold
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
    }
    component Button: Cell {
        id: button
        property alias text: caption.text
        property real factor: 0.05
        property color fill: "white"
        property color ink: Theme.textPrimary
        property bool leftAligned: false
        signal clicked
        objectName: caption.text.trim() + "Btn"
        Accessible.role: Accessible.Button
        Accessible.name: caption.text.trim()
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusControl
            color: area.pressed ? Qt.darker(button.fill === Qt.color("transparent") ? "white" : button.fill, 1.15) : button.fill
        }
        AppText {
            id: caption
            anchors.fill: parent
            horizontalAlignment: button.leftAligned ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: root.menu.fontSize(root.width, button.factor)
            font.weight: Font.DemiBold
            color: button.ink
            elide: Text.ElideRight
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }
    component Glyph: Cell {
        id: glyph
        property alias name: icon.name
        Icon {
            id: icon
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            color: Theme.textSecondary
        }
    }

    // Intro: the logo, the way in, and the page dots.
    Item {
        anchors.fill: parent
        visible: root.view === PrototypeMenu.Intro
        Cell {
            dx: 12
            dy: 15
            dw: 1.2
            dh: 10.55
            Image {
                anchors.fill: parent
                source: "qrc:/hoofnote/desktop/hoofnote.svg"
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
            }
        }
        Button {
            dx: 4
            dy: 1.3
            dw: 2
            dh: 13
            text: "Get Started"
            factor: 0.055
            fill: Theme.price
            ink: Theme.textOnDark
            onClicked: root.menu.getStartedClicked()
        }
        Cell {
            dx: 2.75
            dy: 1.15
            dw: 3.6
            dh: 20.89
            Row {
                anchors.centerIn: parent
                spacing: Theme.grid
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        required property int index
                        width: 8
                        height: 8
                        radius: 4
                        color: index === 0 ? Theme.accent : "#cccccc"
                    }
                }
            }
        }
    }

    // Menu: five rows with their icons and arrows; only "Races" leads on.
    Item {
        anchors.fill: parent
        visible: root.view === PrototypeMenu.Menu
        Label {
            dx: 2.52
            dy: 64.3
            dw: 2
            dh: 10
            text: "Menu"
        }
        Repeater {
            model: [{
                    "dy": 9.56,
                    "icon": 7.4,
                    "text": "           Races",
                    "glyph": "star"
                }, {
                    "dy": 4.98,
                    "icon": 4.29,
                    "text": "           Share",
                    "glyph": "chevron-up"
                }, {
                    "dy": 3.36,
                    "icon": 3.04,
                    "text": "           Settings",
                    "glyph": "menu"
                }, {
                    "dy": 2.53,
                    "icon": 2.36,
                    "text": "           About",
                    "glyph": "info"
                }, {
                    "dy": 2.03,
                    "icon": 1.91,
                    "text": "           Feedback",
                    "glyph": "check"
                }]
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                anchors.fill: parent
                Button {
                    dx: root.width
                    dy: row.modelData.dy
                    dw: 1
                    dh: 10
                    text: row.modelData.text
                    leftAligned: true
                    onClicked: if (row.index === 0)
                        root.menu.racesClicked()
                }
                Glyph {
                    dx: 33.05
                    dy: row.modelData.icon
                    dw: 16.2
                    dh: 27.2
                    name: row.modelData.glyph
                }
                Glyph {
                    dx: 1.06
                    dy: row.modelData.icon
                    dw: 35.8
                    dh: 27.1
                    name: "chevron-right"
                }
            }
        }
    }

    // Races: the day buttons (which do nothing yet) and the way back.
    Item {
        anchors.fill: parent
        visible: root.view === PrototypeMenu.Races
        Label {
            dx: 2.68
            dy: 64.3
            dw: 2
            dh: 10
            text: "Races"
        }
        Button {
            dx: root.width
            dy: 100
            dw: 2
            dh: 10
            text: " < "
            factor: 0.07
            leftAligned: true
            fill: "transparent" // drawn in the label's style, without a box
            onClicked: root.menu.backClicked()
        }
        Repeater {
            model: [{
                    "dx": 2.81,
                    "text": "Mon 12"
                }, {
                    "dx": 13.54,
                    "text": "Tue 13"
                }, {
                    "dx": 1.565,
                    "text": "Wed 14"
                }]
            delegate: Button {
                required property var modelData
                dx: modelData.dx
                dy: 9.32
                dw: 3.51
                dh: 19.5
                text: modelData.text
                factor: 0.04
                fill: "#1a1a1a"
                ink: Theme.textOnDark
            }
        }
    }
}
