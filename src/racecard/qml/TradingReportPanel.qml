import QtQuick
import QtQuick.Shapes
import Hoofnote.UI
import Hoofnote.RaceCard

// The trading report: runners with their win chance, the leader boxed, and a line per runner over
// the last seven readings on a scale with grid lines every ten percent.
Rectangle {
    id: panel

    required property BettingPanels panels

    objectName: "TradingReportPanel"
    color: Theme.panelDark

    Column {
        id: runners
        width: parent.width * 0.42
        anchors.left: parent.left
        // Clear of the card's arrow over the strip's top left corner.
        anchors.leftMargin: Theme.touch
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: panel.panels.trading
            delegate: Row {
                id: entry

                required property string name
                required property color colour
                required property string percent
                required property bool leader
                required property bool dark
                required property bool open
                spacing: Theme.grid
                // Opens and closes by its height, as the presenter says.
                transform: Scale {
                    origin.y: entry.height / 2
                    yScale: entry.open ? 1 : 0
                    Behavior on yScale  {
                        NumberAnimation {
                            duration: panel.panels.itemMs
                        }
                    }
                }
                Rectangle {
                    width: 40
                    height: 20
                    radius: 4
                    color: leader ? "#ffffff" : "transparent"
                    border.color: "#ffffff"
                    AppText {
                        anchors.centerIn: parent
                        text: percent
                        color: leader ? "#000000" : "#ffffff"
                        font.pixelSize: Theme.fontSmall
                    }
                }
                RunnerName {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, runners.width - 48)
                    text: entry.name
                    textColour: entry.colour
                    dark: entry.dark
                }
            }
        }
    }
    Item {
        id: graph
        objectName: "GraphLines"
        anchors.left: runners.right
        anchors.leftMargin: Theme.margin + 24
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        // Below the card's arrow over the strip's top right corner.
        anchors.topMargin: Theme.touch
        Repeater {
            model: panel.panels.gridLines
            delegate: Rectangle {
                required property real modelData
                width: graph.width
                height: 1
                y: graph.height * (1 - modelData)
                color: "#555555"
            }
        }
        AppText {
            objectName: "LegendTop"
            anchors.right: parent.left
            anchors.rightMargin: 4
            y: -height / 2
            text: panel.panels.legendTop
            color: Theme.textOnDarkMuted
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            objectName: "LegendBottom"
            anchors.right: parent.left
            anchors.rightMargin: 4
            y: graph.height - height / 2
            text: panel.panels.legendBottom
            color: Theme.textOnDarkMuted
            font.pixelSize: Theme.fontSmall
        }
        Repeater {
            model: panel.panels.graphLines
            delegate: Shape {
                required property string name
                required property color colour
                required property var points
                objectName: name
                anchors.fill: parent
                ShapePath {
                    strokeColor: colour
                    strokeWidth: 2
                    fillColor: "transparent"
                    PathPolyline {
                        path: points.map(p => Qt.point(p.x * graph.width, (1 - p.y) * graph.height))
                    }
                }
            }
        }
    }
}
