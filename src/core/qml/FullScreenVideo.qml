import QtQuick
import QtMultimedia
import Hoofnote.UI

// A video full screen over everything, with play, pause, seek and close. Shown while it has an
// address; Close only asks the owner to take the address away.
Rectangle {
    id: root

    property url source

    signal closeClicked

    objectName: "VideoPanel"
    visible: root.source.toString() !== ""
    color: "black"

    MouseArea {
        anchors.fill: parent
    }

    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: Item {
            MediaPlayer {
                id: player
                source: root.source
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
        onClicked: root.closeClicked()
    }
}
