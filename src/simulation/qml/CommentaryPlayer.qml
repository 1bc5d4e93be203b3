import QtQuick
import QtMultimedia
import Hoofnote.Simulation

// The replay's commentary: each clip loops while the scene says it plays, and the scene's pause
// freezes it where it is.
Item {
    id: root

    required property ReplayScene scene
    property bool paused: false

    Repeater {
        model: root.scene.clipSources
        delegate: Item {
            id: clip

            required property string modelData
            required property int index
            readonly property bool wanted: root.scene.clipsPlaying[index] === true
            readonly property int want: !wanted || modelData === "" ? MediaPlayer.StoppedState : root.paused ? MediaPlayer.PausedState : MediaPlayer.PlayingState

            function follow() {
                if (want === MediaPlayer.PlayingState)
                    player.play();
                else if (want === MediaPlayer.PausedState)
                    player.pause();
                else
                    player.stop();
            }

            onWantChanged: follow()
            Component.onCompleted: follow()

            MediaPlayer {
                id: player
                source: clip.modelData
                loops: MediaPlayer.Infinite
                audioOutput: AudioOutput {
                }
            }
        }
    }
}
