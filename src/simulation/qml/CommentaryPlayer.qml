import QtQuick
import QtMultimedia
import Hoofnote.Simulation

// The replay's commentary: each clip loops while the scene says it plays. The clips are short loops,
// played as sound effects rather than media streams, so that a scene can be taken down at any moment
// without a decoding pipeline still running; the scene's pause silences them until it ends.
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
            readonly property bool wanted: root.scene.clipsPlaying[index] === true && modelData !== "" && !root.paused

            function follow() {
                if (clip.wanted)
                    effect.play();
                else
                    effect.stop();
            }

            onWantedChanged: follow()
            Component.onCompleted: follow()

            SoundEffect {
                id: effect
                source: clip.modelData
                loops: SoundEffect.Infinite
            }
        }
    }
}
