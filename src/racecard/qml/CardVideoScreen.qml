import QtQuick
import QtMultimedia
import Hoofnote.RaceCard

// The card's player and its picture, made by CardVideo when a strip first shows a video: the media
// backend and its QML types load with it, and a card without a video loads neither.
Item {
    MediaPlayer {
        id: player

        // The presenter decides; the player follows its source and its pause.
        readonly property bool wanted: source.toString() !== "" && !CardVideo.presenter.videoPaused
        // Where an earlier player had got to, taken once when this one is made.
        property int resumeAt: 0

        onPositionChanged: at => {
            if (resumeAt === 0 && source.toString() === CardVideo.presenter.videoSource)
                CardVideo.presenter.videoPosition = at;
        }
        onSeekableChanged: can => {
            if (can && resumeAt > 0) {
                position = resumeAt;
                resumeAt = 0;
            }
        }
        source: CardVideo.presenter.videoSource
        loops: CardVideo.presenter.videoLoop ? MediaPlayer.Infinite : 1
        audioOutput: AudioOutput {
            muted: CardVideo.presenter.videoMuted || CardVideo.place === null
        }
        videoOutput: output
        onWantedChanged: wanted ? play() : pause()
        onSourceChanged: {
            CardVideo.framed = false;
            if (wanted)
                play();
        }
        onPlaybackStateChanged: if (playbackState === MediaPlayer.PlayingState)
            Qt.callLater(CardVideo.presenter.videoStarted) // not from inside the player's own change
        Component.onCompleted: {
            resumeAt = CardVideo.presenter.videoPosition;
            if (wanted)
                play();
        }
    }
    VideoOutput {
        id: output
        objectName: "Quad"
        anchors.fill: parent
        // The clip fills the strip: the turned card's column is squarer than a clip, and a
        // picture shown whole in it would stand between black bands.
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Connections {
        target: output.videoSink
        function onVideoFrameChanged() {
            CardVideo.framed = true;
        }
    }
}
