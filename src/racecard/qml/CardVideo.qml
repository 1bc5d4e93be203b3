pragma Singleton
import QtQuick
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

    // The player comes from its own file, read at the first video: the media types load with it,
    // not with every card.
    property Component maker: Component {
        Loader {
            anchors.fill: parent
            source: "CardVideoScreen.qml"
        }
    }
}
