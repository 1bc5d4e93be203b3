pragma Singleton
import QtQuick
import QtMultimedia
import Hoofnote.RaceCard

// The card's one video player and its picture, which both orientations' media strips show: a turn
// moves the picture into the strip now on screen while the clip plays on, neither fetched nor opened
// again (a player given another output starts its stream over). It is made when a strip first shows a
// video and let go a little after the last strip is gone, so that a card without a video never loads
// the media backend and a covered card plays no sound.
QtObject {
    id: root

    // The presenter whose video plays, and the strip's place for the picture now on screen, if any.
    property RaceCardPresenter presenter: null
    property Item place: null
    property Item screen: null
    // Whether the player has drawn a frame of its clip yet; until then the strip shows the clip's
    // poster, not a black box.
    property bool framed: false

    function show(presenter, place) {
        release.stop();
        root.presenter = presenter;
        root.place = place;
        if (root.screen === null)
            root.screen = maker.createObject(root);
        root.screen.parent = place;
    }

    function hide(place) {
        if (root.place !== place)
            return;
        root.place = null;
        release.restart();
    }

    // A turn takes one strip away before the other orientation's strip comes up, which may first
    // have to be built: the player waits for it, silent. It plays on, since a pause and a resume
    // fetch the stream again.
    property Timer release: Timer {
        interval: 3000
        onTriggered: {
            if (root.place !== null || root.screen === null)
                return;
            root.screen.destroy();
            root.screen = null;
            root.framed = false;
        }
    }

    property Component maker: Component {
        Item {
            anchors.fill: parent

            MediaPlayer {
                id: player

                // The presenter decides; the player follows its source and its pause.
                readonly property bool wanted: source.toString() !== "" && !root.presenter.videoPaused
                // Where an earlier player had got to, taken once when this one is made.
                property int resumeAt: 0

                onPositionChanged: at => {
                    if (resumeAt === 0 && source.toString() === root.presenter.videoSource)
                        root.presenter.videoPosition = at;
                }
                onSeekableChanged: can => {
                    if (can && resumeAt > 0) {
                        position = resumeAt;
                        resumeAt = 0;
                    }
                }
                source: root.presenter.videoSource
                loops: root.presenter.videoLoop ? MediaPlayer.Infinite : 1
                audioOutput: AudioOutput {
                    muted: root.presenter.videoMuted || root.place === null
                }
                videoOutput: output
                onWantedChanged: wanted ? play() : pause()
                onSourceChanged: {
                    root.framed = false;
                    if (wanted)
                        play();
                }
                onPlaybackStateChanged: if (playbackState === MediaPlayer.PlayingState)
                    Qt.callLater(root.presenter.videoStarted) // not from inside the player's own change
                Component.onCompleted: {
                    resumeAt = root.presenter.videoPosition;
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
                    root.framed = true;
                }
            }
        }
    }
}
