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

    // A panel taller than wide (the landscape column of a squarer screen) stands the graph under
    // the runners, so that it grows into the height rather than squeeze beside them.
    readonly property bool stacked: height > width
    // The narrowest the graph gets beside the runners, a third of the panel and more, so that the
    // turned card's narrow column still draws the lines apart: names longer than the room left elide.
    readonly property real graphMinimum: Math.round(width * 0.35)
    readonly property int boxWidth: 40
    // The scale's figures, right of the runners and left of the axis.
    readonly property int scaleRoom: Theme.grid + 24
    readonly property real nameRoom: width - runners.x - boxWidth - Theme.grid - (stacked ? Theme.margin : scaleRoom + Theme.margin + graphMinimum)

    Column {
        id: runners
        // Clear of the card's arrow over the strip's top left corner: below it where the panel is
        // tall enough, so the legend starts at the margin; beside it where it is not. The column is
        // as wide as its longest name, and the graph takes the rest.
        x: y >= Theme.touch ? Theme.margin : Theme.touch
        y: panel.stacked ? Theme.touch : Math.max((parent.height - height) / 2, Math.min(Theme.touch, parent.height - height))
        spacing: 4
        Repeater {
            model: panel.panels.trading
            delegate: Row {
                id: entry

                required property string name
                required property color colour
                required property string percent
                required property bool leader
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
                    width: panel.boxWidth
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
                    width: Math.min(implicitWidth, panel.nameRoom)
                    text: entry.name
                    swatch: entry.colour
                }
            }
        }
    }
    Item {
        id: graph
        objectName: "GraphLines"
        // Beside the runners and below the card's arrow over the strip's top right corner; stacked,
        // under the runners across the panel. The scale's figures stand in the left margin, the
        // readings' span under the graph.
        x: panel.stacked ? panel.scaleRoom : runners.x + runners.width + panel.scaleRoom
        y: panel.stacked ? runners.y + runners.height + 2 * Theme.margin : Theme.touch
        width: panel.width - x - Theme.margin
        height: panel.height - y - Theme.margin - axisRoom
        readonly property int axisRoom: 16
        readonly property color gridColour: Qt.rgba(1, 1, 1, 0.14)
        readonly property color axisColour: Qt.rgba(1, 1, 1, 0.45)
        readonly property color figureColour: Theme.textOnDarkSecondary
        Repeater {
            model: panel.panels.gridLines
            delegate: Item {
                required property var modelData
                width: graph.width
                height: 1
                y: graph.height * (1 - modelData.at)
                Rectangle {
                    anchors.fill: parent
                    color: graph.gridColour
                }
                // A figure too close to the top or bottom one would run into it.
                AppText {
                    anchors.right: parent.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: parent.y > implicitHeight && parent.y < graph.height - implicitHeight
                    text: modelData.label
                    color: graph.figureColour
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
        Rectangle {
            objectName: "GraphAxis"
            width: 1
            height: graph.height
            color: graph.axisColour
        }
        Rectangle {
            width: graph.width
            height: 1
            y: graph.height
            color: graph.axisColour
        }
        AppText {
            objectName: "LegendTop"
            anchors.right: parent.left
            anchors.rightMargin: 4
            y: -height / 2
            text: panel.panels.legendTop
            color: graph.figureColour
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            objectName: "LegendBottom"
            anchors.right: parent.left
            anchors.rightMargin: 4
            y: graph.height - height / 2
            text: panel.panels.legendBottom
            color: graph.figureColour
            font.pixelSize: Theme.fontSmall
        }
        // The scale's title over its top, between the card's arrows.
        AppText {
            objectName: "GraphUnit"
            y: -height - Theme.grid
            text: qsTr("Win chance %")
            color: graph.figureColour
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            y: graph.height + 2
            text: qsTr("Earlier")
            color: graph.figureColour
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            anchors.right: parent.right
            y: graph.height + 2
            text: qsTr("Now")
            color: graph.figureColour
            font.pixelSize: Theme.fontSmall
        }
        Repeater {
            model: panel.panels.graphLines
            delegate: Shape {
                id: line
                required property string name
                required property color colour
                required property var points
                readonly property var path: points.map(p => Qt.point(p.x * graph.width, (1 - p.y) * graph.height))
                readonly property color outline: Contrast.outline(colour, panel.color)
                objectName: name
                anchors.fill: parent
                // A line the panel would swallow runs on a pale edge of its own.
                ShapePath {
                    strokeColor: line.outline
                    strokeWidth: line.outline.a > 0 ? 5 : -1
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    capStyle: ShapePath.RoundCap
                    PathPolyline {
                        path: line.path
                    }
                }
                ShapePath {
                    strokeColor: line.colour
                    strokeWidth: 3
                    fillColor: "transparent"
                    joinStyle: ShapePath.RoundJoin
                    capStyle: ShapePath.RoundCap
                    PathPolyline {
                        path: line.path
                    }
                }
                Repeater {
                    model: line.path
                    delegate: Rectangle {
                        required property point modelData
                        x: modelData.x - width / 2
                        y: modelData.y - height / 2
                        width: 6
                        height: 6
                        radius: 3
                        color: line.colour
                        border.color: line.outline
                        border.width: 1
                    }
                }
            }
        }
    }
}
