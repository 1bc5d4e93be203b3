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

    Rectangle {
        anchors.fill: parent
        color: "#1b2a1b"
    }

    VisualiserView {
        anchors.fill: parent
        scene: root.presenter.scene
        coverLeft: bar.visible ? bar.x + bar.width : 0
    }

    // Runner bar, in feed order. It holds as many whole rows as fit under the top menu and
    // scrolls the rest.
    Rectangle {
        id: bar
        objectName: "VisualiserPanel"

        readonly property int rowHeight: 30
        readonly property int padding: 6
        readonly property real room: root.height - top.height - 2 * Theme.grid - list.y - padding
        readonly property int rowsShown: Math.max(1, Math.min(root.presenter.barRows.length, Math.floor(room / rowHeight)))

        visible: root.presenter.panelShown && root.landscape
        width: 190
        height: list.y + rowsShown * rowHeight + padding
        x: Theme.grid
        y: top.height + Theme.grid
        radius: Theme.radiusCard
        // Opaque enough that the names read over a board or the grass behind.
        color: "#e6141a14"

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
                color: root.presenter.raceRunning ? "#e53935" : "#555555"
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
                    x: 40
                    width: parent.width - 64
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
                    // A larger value lies further behind: it lost ground; a smaller one gained.
                    text: modelData.marker === 1 ? "▼" : modelData.marker === 0 ? "▲" : "•"
                    color: modelData.marker === 1 ? "#ff6b5b" : modelData.marker === 0 ? "#7cd34b" : "#bbbbbb"
                }
            }
        }
    }

    Rectangle {
        objectName: "VisualiserOverPanel"
        // Centred in the room beside the runner bar when the bar shows.
        readonly property real leftEdge: bar.visible ? bar.x + bar.width : 0

        visible: root.presenter.overPanelShown
        x: leftEdge + (root.width - leftEdge - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(320, root.width - leftEdge - 2 * Theme.margin)
        height: 96
        radius: Theme.radiusCard
        color: "#e61a1a1a"
        Column {
            anchors.centerIn: parent
            spacing: 4
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Race over"
                color: "#cfcfcf"
            }
            AppText {
                objectName: "HorseName"
                anchors.horizontalCenter: parent.horizontalCenter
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
