import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard

// The card's media strip: a betting panel, a video with play and pause, or a configured still.
Rectangle {
    id: strip

    required property RaceCardPresenter presenter
    property bool landscape: false

    readonly property real videoHeight: Math.round(width * 9 / 16)
    // Upright, a panel of a few lines of text (the key stat) takes only the height it needs, rather
    // than a video's, so that the runners come up under it.
    readonly property real textPanelHeight: panel.item && panel.item.fittedHeight !== undefined ? Math.min(videoHeight, panel.item.fittedHeight) : 0

    objectName: "RunnerVideo"
    implicitHeight: !landscape && textPanelHeight > 0 ? textPanelHeight : videoHeight
    color: "#000000"
    clip: true

    // The card's one player (CardVideo) loads the media backend: its picture is shown here only while
    // the presenter has a video for the strip and the strip is on screen, so the other orientation's
    // strip neither fetches the clip again nor plays its sound a second time.
    // The place outlasts the strip's hiding: the picture stays in it until the strip now on screen
    // takes it, and so never leaves the window. A picture taken out of the window lets go of the
    // frame it drew, and a paused or finished clip has no other to give it.
    Loader {
        anchors.fill: parent
        active: strip.presenter.videoSource !== ""
        sourceComponent: Item {
            id: place
            readonly property bool shown: strip.visible
            onShownChanged: shown ? CardVideo.show(strip.presenter, place) : CardVideo.hide(place)
            Component.onCompleted: if (shown)
                CardVideo.show(strip.presenter, place)
            Component.onDestruction: CardVideo.hide(place)
        }
    }
    // The clip's poster until its first frame is drawn; for good where the window draws without GL,
    // which draws no video.
    Image {
        objectName: "VideoPoster"
        anchors.fill: parent
        visible: strip.presenter.videoSource !== "" && strip.presenter.videoPoster !== "" && (!CardVideo.framed || GraphicsInfo.api === GraphicsInfo.Software)
        source: visible ? strip.presenter.videoPoster : ""
        // Cut as the clip's picture is, so that the first frame takes the poster's place unmoved.
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        id: still

        // The picture's own shape, once it is in.
        readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 0
        // The landscape column is taller than the picture: it stands whole in the middle rather than
        // cut at its sides. It is sized to the picture here and cut alike in both orientations, as a
        // picture drawn another way is read again, and would be fetched again on a turn.
        readonly property bool whole: strip.landscape && aspect > 0

        objectName: "NoVidImg"
        anchors.centerIn: parent
        width: whole ? Math.min(parent.width, parent.height * aspect) : parent.width
        height: whole ? width / aspect : parent.height
        visible: strip.presenter.stillShown
        source: strip.presenter.stillShown ? strip.presenter.stillSource : ""
        fillMode: Image.PreserveAspectCrop
        onStatusChanged: if (status === Image.Ready || status === Image.Error)
            strip.presenter.stillFinished()
    }
    // The result over the still, at the strip's corner.
    Item {
        anchors.fill: parent
        visible: still.visible

        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            Repeater {
                model: strip.presenter.resultLabels
                delegate: AppText {
                    required property string modelData
                    required property int index
                    objectName: ["UnOfficialResult", "1st", "2nd", "3rd"][index]
                    text: modelData
                    visible: text !== ""
                    color: Theme.textOnDark
                    font.weight: index === 0 ? Font.Bold : Font.Normal
                }
            }
        }
    }
    Spinner {
        objectName: "VideoLoadAni"
        anchors.centerIn: parent
        visible: strip.presenter.videoLoading
    }
    Loader {
        id: panel
        // Slides in from the left and out again at the presenter's pace, gaining speed as it goes.
        property real offset: strip.presenter.panels.inPlace ? 0 : 1

        width: parent.width
        height: parent.height
        x: -offset * width
        // Drawn straight through the strip's clip, never through a layer: the software renderer,
        // drawing the panel's rounded plates into a layer, reads out of bounds and brings the app down.
        active: strip.presenter.panels.panel !== ""
        Behavior on offset  {
            NumberAnimation {
                duration: strip.presenter.panels.slideMs
                easing.type: Easing.InQuad
            }
        }
        sourceComponent: strip.presenter.panels.panel === "PieChart" ? pie : strip.presenter.panels.panel === "TradingReport" ? trading : stats
    }
    Component {
        id: pie
        PieChartPanel {
            panels: strip.presenter.panels
        }
    }
    Component {
        id: trading
        TradingReportPanel {
            panels: strip.presenter.panels
        }
    }
    Component {
        id: stats
        Rectangle {
            objectName: strip.presenter.panels.panel === "KeyStats" ? "KeyStatsPanel" : "MarketMoversPanel"
            readonly property real fittedHeight: Math.max(2 * Theme.touch, lines.implicitHeight + 2 * (Theme.margin + Theme.grid))

            color: Theme.panelDark
            // Centred in the strip, clear of the arrows at its top corners.
            Column {
                id: lines
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.touch + Theme.grid
                anchors.rightMargin: Theme.touch + Theme.grid
                spacing: Theme.grid
                AppText {
                    width: parent.width
                    text: strip.presenter.panels.panel === "KeyStats" ? strip.presenter.panels.keyStatsHeading : ""
                    visible: text !== ""
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    textFormat: strip.presenter.panels.panel === "KeyStats" ? Text.PlainText : Text.StyledText
                    text: strip.presenter.panels.panel === "KeyStats" ? strip.presenter.panels.keyStatsText : strip.presenter.panels.marketMoversText
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontLarge
                    wrapMode: Text.Wrap
                    maximumLineCount: 5
                    elide: Text.ElideRight
                }
            }
        }
    }
    Item {
        objectName: "WhiteBckTra"
        anchors.fill: parent
        visible: strip.presenter.panels.panel === ""
        Accessible.role: Accessible.Button
        Accessible.name: strip.presenter.playSign ? "Play" : "Pause"
        // The player's control on a round plate, as the race list's poster has it: play on the app's
        // green, pause on a dark plate that keeps out of the picture's way.
        Rectangle {
            objectName: "PlayImg"
            anchors.centerIn: parent
            width: Theme.touch + Theme.grid
            height: width
            radius: width / 2
            color: Theme.price
            border.width: 2
            border.color: "#66ffffff"
            visible: strip.presenter.playSign && strip.presenter.videoSource !== ""
            Icon {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 2
                width: 26
                height: 26
                name: "play"
                color: Theme.textOnDark
            }
        }
        Rectangle {
            objectName: "PauseImg"
            anchors.centerIn: parent
            width: Theme.touch + Theme.grid
            height: width
            radius: width / 2
            color: "#73000000"
            border.width: 2
            border.color: "#66ffffff"
            visible: strip.presenter.pauseSign && strip.presenter.videoSource !== "" && !strip.presenter.videoLoading
            Icon {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "pause"
                color: Theme.textOnDark
            }
        }
        TapHandler {
            onTapped: strip.presenter.OnVideoPlayBtnClicked()
        }
    }
    // "Watch in 3D": the replay on the Predictor tab, the live race on the Live tab.
    AppButton {
        objectName: "WatchSimBtn"
        text: "Watch in 3D"
        visible: strip.presenter.watchSimulation
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: strip.presenter.OnWatchSimulationBtnClicked()
    }
    AppButton {
        objectName: "WatchVisuBtn"
        text: "Watch in 3D"
        visible: strip.presenter.watchVisualiser
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: strip.presenter.OnWatchVisualiserBtnClicked()
    }
}
