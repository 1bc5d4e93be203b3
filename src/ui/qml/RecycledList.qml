import QtQuick
import Hoofnote.UI

// A vertical list that reuses its rows. `scrollFraction` is the position as a share of the scrollable
// height, so that the other orientation's list can be put at the same place with scrollToFraction.
ListView {
    id: root

    readonly property real scrollFraction: {
        const range = contentHeight - height;
        return range > 0 ? Math.max(0, Math.min(1, (contentY - originY) / range)) : 0;
    }

    // The place its owner keeps for it, or -1 for none. The list takes it when it is made and each
    // time it is shown again (by a turn, or its page coming back), so that it shows what the user
    // last saw in either orientation.
    property real keptFraction: -1

    // Emitted when a flick or drag comes to rest, with the position the owner should keep.
    signal scrollSettled(real fraction)

    function scrollToFraction(fraction: real) {
        const range = contentHeight - height;
        contentY = originY + (range > 0 ? Math.max(0, Math.min(1, fraction)) * range : 0);
    }

    reuseItems: true
    cacheBuffer: 600
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 3000
    maximumFlickVelocity: 5000
    pressDelay: 60
    Accessible.role: Accessible.List

    onMovementEnded: scrollSettled(scrollFraction)
    // Once the first rows are laid out. A timer of the list's own goes with the list, so a list that is
    // dropped at once is never scrolled after it is gone.
    Timer {
        id: keep
        interval: 0
        onTriggered: root.scrollToFraction(root.keptFraction)
    }
    Component.onCompleted: if (keptFraction >= 0)
        keep.start()
    // Hidden by a turn while a fling still runs, the list keeps the place as it stands, for the other
    // orientation's list to take up.
    onVisibleChanged: {
        if (visible && keptFraction >= 0)
            scrollToFraction(keptFraction);
        else if (!visible && moving)
            scrollSettled(scrollFraction);
    }
}
