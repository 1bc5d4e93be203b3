import QtQuick
import Hoofnote.UI
import Hoofnote.Simulation

// The replay over its 3D race: holding screen, leaderboard with the insight, the leader's speed and
// the play panel, under the top menu; the loading cover until the race is under way.
Item {
    id: root

    required property SimulationScreen presenter
    property bool landscape: presenter.landscape

    // The race is drawn straight into the window, under everything else, so it neither fades nor
    // stands on a backdrop of its own: it fades in from behind the holding screen's ground instead,
    // which comes to the same picture. A view draws with or without smoothed edges for good, so
    // another is made when the quality level turns smoothing on or off.
    Repeater {
        model: [root.presenter.scene.qualityLevel > 0]
        delegate: ReplayView {
            scene: root.presenter.scene
            visible: root.presenter.raceViewOpacity > 0
            coverLeft: board.visible && !root.presenter.leftHanded ? board.x + board.width : 0
            coverRight: board.visible && root.presenter.leftHanded ? root.width - board.x : 0
            plate: playPanel.visible ? Qt.rect(playPanel.x, playPanel.y, playPanel.width, playPanel.height) : Qt.rect(0, 0, 0, 0)
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "#1b2a1b"
        opacity: 1 - root.presenter.raceViewOpacity
        visible: opacity > 0
    }

    CommentaryPlayer {
        scene: root.presenter.scene
        paused: root.presenter.audioPaused
    }

    // Leaderboard: the first five with their silks, the race label and the insight comment. A row
    // is drawn once it has a runner; when its runner changes only the name fades out and in.
    Column {
        id: board
        objectName: "LeaderBoard"
        visible: root.presenter.boardShown && opacity > 0
        opacity: root.presenter.raceViewOpacity
        spacing: 2
        width: Math.min(210, root.width * (root.landscape ? 0.34 : 0.54))
        x: root.presenter.leftHanded ? root.width - width - Theme.grid : Theme.grid
        y: top.height + Theme.grid

        Rectangle {
            width: parent.width
            height: 26
            radius: 6
            color: "#1a1a1a"
            AppText {
                anchors.fill: parent
                anchors.leftMargin: Theme.grid
                verticalAlignment: Text.AlignVCenter
                text: root.presenter.boardTitle
                color: Theme.textOnDark
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: root.presenter.leaderRows
            // Each row a solid dark plate of its own, so its name reads over grass, sky or a board.
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: parent.width
                height: 30
                radius: 6
                color: "#141a14"
                border.color: "#33ffffff"
                border.width: 1
                opacity: modelData.placed ? 1 : 0
                AppText {
                    id: place
                    x: 6
                    width: 16
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: index + 1
                    color: index === 0 ? "#ffd100" : Theme.textOnDark
                    font.weight: Font.Bold
                }
                SilkBadge {
                    x: 28
                    y: 2
                    ground: parent.color
                    body: modelData.body
                    sleeves: modelData.sleeves
                    cap: modelData.cap
                }
                AppText {
                    objectName: "LeaderName" + index
                    anchors.left: parent.left
                    anchors.leftMargin: 60
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.name
                    color: Theme.textOnDark
                    opacity: root.presenter.rowAlphas[index]
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                }
            }
        }
        Rectangle {
            visible: root.presenter.insight !== ""
            width: parent.width
            height: insight.implicitHeight + Theme.grid
            radius: 6
            color: "#1a1a1a"
            AppText {
                id: insight
                objectName: "InsightTxt"
                x: Theme.grid
                y: 4
                width: parent.width - 2 * Theme.grid
                text: root.presenter.insight
                wrapMode: Text.WordWrap
                color: Theme.textOnDark
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    // Holding screen: the race title and course, then at the end the race's tips.
    Rectangle {
        objectName: "SimHolding"
        anchors.fill: parent
        color: "#f01a2414"
        opacity: root.presenter.holdingOpacity
        visible: opacity > 0

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.presenter.endShown ? parent.height * 0.1 + top.height : parent.height * 0.36
            width: parent.width - 2 * Theme.margin
            spacing: Theme.grid

            AppText {
                objectName: "raceDetails"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.presenter.holdingDetails
                color: Theme.textOnDark
                font.pixelSize: Theme.fontHeadline + 6
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
            }
            AppText {
                objectName: "raceTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.presenter.holdingTitle
                color: "#d8e8c8"
                font.pixelSize: Theme.fontTitle
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: root.presenter.endShown ? root.presenter.tips : []
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(360, parent.width)
                    height: 40
                    radius: Theme.radiusControl
                    color: Theme.price
                    opacity: root.presenter.tipAlphas[index]
                    AppText {
                        x: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: 110
                        text: modelData.caption
                        color: Theme.textOnPrice
                        font.weight: Font.Bold
                    }
                    AppText {
                        x: 130
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 140
                        text: modelData.number + " " + modelData.horse
                        color: Theme.textOnPrice
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    // Play panel: pause or play, the progress bar, the race distance and the leader's speed. Phones
    // put it in the corner the field runs away from; tablets keep it centred.
    Rectangle {
        id: playPanel
        objectName: "SeedBck"
        visible: root.presenter.panelShown && root.landscape
        width: 300
        height: 52
        radius: Theme.radiusCard
        color: "#1a1a1a"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.grid
        x: root.presenter.tablet ? (root.width - width) / 2 : root.presenter.leftHanded ? Theme.margin : root.width - width - Theme.margin

        SceneButton {
            objectName: root.presenter.paused ? "PlayBtn" : "PauseBtn"
            visible: root.presenter.playButtonShown
            x: 4
            y: 4
            width: 56
            text: root.presenter.paused ? "Play" : "Pause"
            onClicked: root.presenter.paused ? root.presenter.playClicked() : root.presenter.pauseClicked()
        }
        Rectangle {
            objectName: "SeedProBar"
            x: 68
            y: 30
            width: parent.width - 80
            height: 6
            radius: 3
            color: "#555555"
            Rectangle {
                width: parent.width * Math.min(1, root.presenter.progress)
                height: parent.height
                radius: 3
                color: Theme.accent
            }
        }
        AppText {
            objectName: "SimTimeTxt"
            x: 68
            y: 6
            text: root.presenter.distanceText
            color: Theme.textOnDark
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            id: speed
            objectName: "SpeedTxt"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 6
            text: root.presenter.speedText
            color: "#cfcfcf"
            font.pixelSize: Theme.fontSmall
        }
        // Tablets only: the speed as a bar under its figure, filled above the cut-off.
        Rectangle {
            objectName: "SpeedProBar"
            visible: root.presenter.speedBarShown
            anchors.right: speed.right
            anchors.bottom: speed.top
            width: 48
            height: 4
            radius: 2
            color: "#555555"
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, 1 - root.presenter.speedCutoff))
                height: parent.height
                radius: 2
                color: "#f0c040"
            }
        }
    }

    // The developer overlay, drawn only when its switches are on: the seek slider along the bottom
    // beside the play panel (above it on tablets), the race-type and quality buttons in the top
    // corner across from the leaderboard.
    Slider {
        objectName: "SeekSlider"
        visible: root.presenter.seekShown && root.presenter.raceViewShown
        x: root.presenter.tablet ? (root.width - width) / 2 : root.presenter.leftHanded ? root.width - width - Theme.margin : Theme.margin
        y: root.presenter.tablet ? playPanel.y - height - Theme.grid : root.height - 55
        width: Math.min(400, root.width - playPanel.width - 3 * Theme.margin)
        height: 40
        from: 0
        to: Math.max(1, root.presenter.seekMaximum)
        value: root.presenter.seekValue
        onMoved: root.presenter.seekTo(value)
    }
    Row {
        objectName: "RaceTypeBtns"
        visible: root.presenter.raceTypesShown
        x: root.presenter.leftHanded ? 20 : root.width - width - 20
        y: top.height + 20
        spacing: 20
        Repeater {
            model: ["FLAT", "HURDLE", "CHASE"]
            delegate: SceneButton {
                required property string modelData
                width: 100
                height: 60
                text: modelData
                onClicked: root.presenter.raceTypeClicked(modelData)
            }
        }
    }
    Column {
        objectName: "QualityBtns"
        visible: root.presenter.qualityShown
        x: root.presenter.leftHanded ? 20 : root.width - width - 20
        y: top.height + 100
        spacing: 10
        Repeater {
            model: root.presenter.qualityLevels
            delegate: SceneButton {
                required property string modelData
                required property int index
                width: 100
                text: modelData
                onClicked: root.presenter.qualityClicked(index)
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
        objectName: "SimLoadingCover"
        anchors.fill: parent
        anchors.topMargin: top.height
        // Upright nothing loads: the plate below says why instead of a wheel turning for ever.
        active: root.presenter.simCoverShown && !root.presenter.turnShown
        caption: "Loading"
        // Below the holding screen's course and title, which show through it.
        contentCentre: 0.78
        color: "#59101010"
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
