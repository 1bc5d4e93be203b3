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

    // A panel taller than wide (the landscape column of a squarer screen) stands the legend under
    // the chart, so that both grow into the height rather than float in it.
    readonly property bool stacked: height > width
    // Kept beside the chart for the legend: the gap, the count, a runner's name in full and the
    // margin; a narrow panel makes the chart smaller rather than cut the names.
    readonly property int legendRoom: Theme.margin + 22 + Theme.grid + 124 + Theme.grid
    readonly property real stackTop: Math.max(Theme.touch, (height - chart.height - Theme.margin - legend.height) / 2)

    Item {
        id: chart
        objectName: "PieChart"
        width: panel.stacked ? Math.min(panel.width - 2 * Theme.touch, panel.height - legend.height - Theme.margin - 2 * Theme.touch) : Math.min(panel.height - 2 * Theme.margin, panel.width * 0.4, panel.width - Theme.margin - legendRoom)
        height: width
        x: panel.stacked ? (panel.width - width) / 2 : Theme.margin
        y: panel.stacked ? panel.stackTop : (panel.height - height) / 2
        // Drawn through a multisampled layer, so that the rim and the wedges' edges are smooth rather
        // than stepped where the window draws with GL; the disc stands a pixel in, so that its rim's
        // outline stays inside the layer.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        Repeater {
            model: panel.panels.wedges
            delegate: Shape {
                required property real turn
                required property real fill
                required property color colour
                anchors.fill: parent
                // A wedge that would merge with the panel is outlined; the others are parted by a
                // hairline of the panel's own colour.
                readonly property color outline: Contrast.outline(colour, Theme.panelDark)
                ShapePath {
                    fillColor: colour
                    strokeColor: outline.a > 0 ? outline : Theme.panelDark
                    strokeWidth: outline.a > 0 ? 1.5 : 1
                    startX: chart.width / 2
                    startY: chart.height / 2
                    PathAngleArc {
                        centerX: chart.width / 2
                        centerY: chart.height / 2
                        radiusX: chart.width / 2 - 1
                        radiusY: chart.height / 2 - 1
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
        // Where a wedge meets one of a colour alike (two runners in the same silks), a gap or an
        // outline along their shared edge, drawn over both.
        Repeater {
            model: panel.panels.wedges
            delegate: Shape {
                required property real turn
                required property real fill
                required property color colour
                required property color before
                readonly property color parting: Contrast.parting(colour, before, Theme.panelDark)
                readonly property real angle: (-90 - turn) * Math.PI / 180
                objectName: "WedgeParting"
                anchors.fill: parent
                visible: fill > 0 && parting.a > 0
                ShapePath {
                    strokeColor: parting
                    strokeWidth: Contrast.partingWidth
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    startX: chart.width / 2
                    startY: chart.height / 2
                    PathLine {
                        x: chart.width / 2 * (1 + Math.cos(angle))
                        y: chart.height / 2 * (1 + Math.sin(angle))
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
        // Beside the chart, clear of the card's arrow over the strip's top right corner: below it
        // where the panel is tall enough, so the names take the width up to the edge; beside it
        // where it is not. Stacked, it stands under the chart, in line with its left edge.
        x: panel.stacked ? chart.x : chart.x + chart.width + Theme.margin
        width: panel.width - x - (panel.stacked ? Theme.margin : y >= Theme.touch ? Theme.grid : Theme.touch)
        y: panel.stacked ? chart.y + chart.height + Theme.margin : Math.max((parent.height - height) / 2, Math.min(Theme.touch, parent.height - height))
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
                    visible: !blank
                    text: entry.name
                    swatch: entry.colour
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
