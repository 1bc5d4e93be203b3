import QtQuick
import QtMultimedia
import Hoofnote.UI
import Hoofnote.Tips

// A big-race preview or news video, full screen over everything, with play, pause, seek and close.
Rectangle {
    id: root

    required property TipsPresenter presenter

    objectName: "VideoPanel"
    visible: presenter.videoShown
    color: "black"

    MouseArea {
        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: root.presenter.videoShown
        sourceComponent: Item {
            MediaPlayer {
                id: player
                source: root.presenter.videoUrl
                videoOutput: output
                audioOutput: AudioOutput {
                }
                Component.onCompleted: play()
            }
            VideoOutput {
                id: output
                anchors.fill: parent
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.margin
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                IconButton {
                    objectName: "VideoPlayBtn"
                    icon: player.playbackState === MediaPlayer.PlayingState ? "pause" : "play"
                    Accessible.name: player.playbackState === MediaPlayer.PlayingState ? qsTr("Pause") : qsTr("Play")
                    onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                }
                Slider {
                    objectName: "VideoSeekBar"
                    width: Math.min(root.width - 3 * Theme.touch, 420)
                    anchors.verticalCenter: parent.verticalCenter
                    from: 0
                    to: Math.max(1, player.duration)
                    value: player.position
                    onMoved: player.setPosition(value)
                }
            }
        }
    }

    IconButton {
        objectName: "VideoCloseBtn"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.grid
        icon: "close"
        Accessible.name: qsTr("Close")
        onClicked: root.presenter.CloseVideo()
    }
}
