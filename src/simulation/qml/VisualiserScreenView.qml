import QtQuick
import Hoofnote.UI
import Hoofnote.Simulation

// The live visualiser: the race in 3D with the runner bar, the race markers and the elapsed time,
// the race-over panel naming the horse in front, under the top menu; the waiting cover until the race
// starts.
Item {
    id: root

    required property VisualiserScreen presenter
    property bool landscape: presenter.landscape

    VisualiserView {
        scene: root.presenter.scene
        coverLeft: bar.visible ? bar.x + bar.width : 0
        plate: overPanel.visible ? Qt.rect(overPanel.x, overPanel.y, overPanel.width, overPanel.height) : Qt.rect(0, 0, 0, 0)
    }

    FontMetrics {
        id: nameMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    // Runner bar, in feed order. It holds as many whole rows as fit under the top menu and
    // scrolls the rest; it is as wide as the longest name, up to a third of the screen.
    Rectangle {
        id: bar
        objectName: "VisualiserPanel"

        readonly property int rowHeight: 30
        readonly property int padding: 6
        readonly property real room: root.height - top.height - 2 * Theme.grid - list.y - padding
        readonly property int rowsShown: Math.max(1, Math.min(root.presenter.barRows.length, Math.floor(room / rowHeight)))
        readonly property real longestName: {
            let widest = 0;
            for (const row of root.presenter.barRows)
                widest = Math.max(widest, nameMetrics.advanceWidth(row.name));
            return Math.ceil(widest);
        }

        visible: root.presenter.panelShown && root.landscape
        width: Math.max(190, Math.min(Math.round(root.width / 3), longestName + nameX + markerRoom))
        height: list.y + rowsShown * rowHeight + padding
        x: Theme.grid
        y: top.height + Theme.grid
        radius: Theme.radiusCard
        // Solid, so that nothing behind (a board, the rail, the sky) shows through the names.
        color: Theme.panelDark
        border.color: "#3d3d3d"
        readonly property int nameX: 40
        readonly property int markerRoom: 34

        Row {
            id: markers
            x: Theme.grid
            y: 6
            spacing: Theme.grid
            Rectangle {
                objectName: root.presenter.raceRunning ? "RaceLiveStateBtn" : "RaceOverStateBtn"
                width: 64
                height: 22
                radius: 11
                // Dark enough red for the white caption to read at 4.5:1.
                color: root.presenter.raceRunning ? "#d32f2f" : "#555555"
                AppText {
                    anchors.centerIn: parent
                    text: root.presenter.raceRunning ? "LIVE" : "OVER"
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                }
            }
            AppText {
                objectName: "TimeElapsedTxt"
                text: root.presenter.elapsedText
                color: Theme.textOnDark
                font.pixelSize: Theme.fontBody
            }
        }
        ListView {
            id: list
            objectName: "VisLBScroll"
            y: markers.y + markers.height + bar.padding
            height: bar.rowsShown * bar.rowHeight
            width: parent.width
            clip: true
            model: root.presenter.barRows
            delegate: Item {
                required property var modelData
                width: ListView.view.width
                height: bar.rowHeight
                SilkBadge {
                    x: Theme.grid
                    y: 2
                    body: modelData.body
                    sleeves: modelData.sleeves
                    cap: modelData.cap
                }
                AppText {
                    objectName: "HorseNameTxt"
                    x: bar.nameX
                    width: parent.width - bar.nameX - bar.markerRoom
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    color: Theme.textOnDark
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "MarketAni"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.grid
                    anchors.verticalCenter: parent.verticalCenter
                    // Down in red: lost ground on the field since the last step; up in green: gained.
                    text: modelData.marker === 1 ? "▼" : modelData.marker === 0 ? "▲" : "•"
                    font.pixelSize: Theme.fontLarge
                    color: modelData.marker === 1 ? "#ff6b5b" : modelData.marker === 0 ? "#7cd34b" : "#bbbbbb"
                }
            }
        }
    }

    // The result as a caption along the foot of the picture beside the runner bar, clear of the
    // runners the finish shot frames at the line.
    Rectangle {
        id: overPanel
        objectName: "VisualiserOverPanel"
        readonly property real leftEdge: bar.visible ? bar.x + bar.width : 0

        visible: root.presenter.overPanelShown
        x: leftEdge + (root.width - leftEdge - width) / 2
        y: root.height - height - Theme.margin
        width: Math.min(Math.max(260, winner.implicitWidth + 2 * Theme.margin), root.width - leftEdge - 2 * Theme.margin)
        height: 72
        radius: Theme.radiusCard
        color: Theme.panelDark
        border.color: "#3d3d3d"
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 2
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Race over"
                color: "#cfcfcf"
            }
            AppText {
                id: winner
                objectName: "HorseName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.presenter.winnerName
                color: Theme.textOnDark
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }
    }

    SceneTopMenu {
        id: top
        width: parent.width
        presenter: root.presenter
        landscape: root.landscape
    }

    SceneCover {
        objectName: "VisLoadingCover"
        anchors.fill: parent
        anchors.topMargin: top.height
        // Upright nothing loads: the plate below says why instead of a wheel turning for ever.
        active: root.presenter.waitingCoverShown && !root.presenter.turnShown
        still: true
        caption: "Waiting for race to start..."
    }
    TurnPhonePlate {
        anchors.fill: parent
        anchors.topMargin: top.height
        shown: root.presenter.turnShown
    }
    SceneCover {
        objectName: "LoadingCover"
        anchors.fill: parent
        active: root.presenter.coverShown
        caption: root.presenter.coverCaption
    }
}
