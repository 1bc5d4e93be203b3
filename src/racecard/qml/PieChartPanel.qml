import QtQuick
import QtQuick.Shapes
import Hoofnote.UI
import Hoofnote.RaceCard

// The tips pie chart: one wedge per tipped runner, clockwise in list order, with its legend of six
// runners a page and the page dots.
Rectangle {
    id: panel

    required property BettingPanels panels

    objectName: "PieChartPanel"
    color: Theme.panelDark

    Item {
        id: chart
        objectName: "PieChart"
        width: Math.min(parent.height - 2 * Theme.margin, parent.width * 0.4)
        height: width
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        // A pale ring under the wedges, so that a dark runner colour still shows its wedge.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: width / 2
            color: Theme.textOnDarkMuted
        }
        Repeater {
            model: panel.panels.wedges
            delegate: Shape {
                required property real turn
                required property real fill
                required property color colour
                anchors.fill: parent
                ShapePath {
                    fillColor: colour
                    strokeColor: Theme.panelDark
                    strokeWidth: 1
                    startX: chart.width / 2
                    startY: chart.height / 2
                    PathAngleArc {
                        centerX: chart.width / 2
                        centerY: chart.height / 2
                        radiusX: chart.width / 2
                        radiusY: chart.height / 2
                        startAngle: -90 - turn
                        sweepAngle: fill * 360
                        moveToStart: false
                    }
                    PathLine {
                        x: chart.width / 2
                        y: chart.height / 2
                    }
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.45
            height: width
            radius: width / 2
            color: Theme.panelDark
            AppText {
                anchors.centerIn: parent
                text: "TIPS"
                color: Theme.textOnDark
                font.weight: Font.Bold
            }
        }
    }
    Column {
        id: legend
        anchors.left: chart.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        // Clear of the card's arrow over the strip's top right corner: below it where the panel is
        // tall enough, so the names take the width up to the edge; beside it where it is not.
        anchors.rightMargin: y >= Theme.touch ? Theme.grid : Theme.touch
        y: Math.max((parent.height - height) / 2, Math.min(Theme.touch, parent.height - height))
        spacing: 4
        Repeater {
            model: panel.panels.legend
            delegate: Row {
                id: entry

                required property string name
                required property color colour
                required property string tips
                required property bool topTip
                required property bool blank
                required property bool dark
                required property bool open
                spacing: Theme.grid
                height: 22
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
                    width: 22
                    height: 22
                    radius: 11
                    visible: !blank
                    color: topTip ? "#ffffff" : "transparent"
                    border.color: "#ffffff"
                    border.width: 2
                    AppText {
                        anchors.centerIn: parent
                        text: tips
                        color: topTip ? "#000000" : "#ffffff"
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.Bold
                    }
                }
                RunnerName {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, legend.width - 22 - Theme.grid)
                    text: entry.name
                    textColour: entry.colour
                    dark: entry.dark
                    weight: Font.DemiBold
                }
            }
        }
        Row {
            objectName: "PageDots"
            spacing: 6
            visible: panel.panels.pageCount > 1
            Repeater {
                model: panel.panels.pageCount
                delegate: Rectangle {
                    required property int index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === panel.panels.currentPage ? "#000000" : "#9e9e9e"
                    border.color: "#ffffff"
                }
            }
        }
    }
}
