import QtQuick

// Builds its screen the first time `shown` holds and keeps it from then on, so that a screen never
// opened costs nothing at launch. `bringIn` tells the screen it was built for its own bring-in,
// which it then animates as if it had stood ready; one found already up when its root was built
// (by a turn) shows at once.
// A screen given by its address (`screen`, with `screenProperties` set on it as it is made) rather
// than by a component also leaves its types unloaded until then.
// A screen that the user's next tap is likely to open is built `ahead`: a moment after that holds, it
// is made hidden, in pieces between frames, so that its first showing only fills it.
Loader {
    id: loader

    required property bool shown
    property bool ahead: false
    property bool bringIn: false
    property url screen
    property var screenProperties: ({})

    function build() {
        if (loader.screen.toString() !== "")
            loader.setSource(loader.screen, loader.screenProperties);
        loader.active = true;
    }

    // The binding that gives `shown` its first value also reports a change, before completion: only
    // a change after it is a bring-in. Taken for one, a screen found up by a turn would slide in, and
    // be built twice.
    property bool completed: false

    active: false
    asynchronous: false
    Component.onCompleted: {
        completed = true;
        if (shown)
            build();
    }
    onShownChanged: if (completed && shown && !active) {
        bringIn = true;
        build();
    } else if (shown) {
        // Shown while still being made ahead: the rest is made now. A loader turned synchronous
        // before its screen is ready can drop the properties it was given (while its file is read,
        // and in the turn between the read and the making), so whatever is unfinished is given up
        // and the screen made from its address again.
        const unfinished = status !== Loader.Ready && screen.toString() !== "";
        if (unfinished)
            source = "";
        asynchronous = false;
        if (unfinished)
            setSource(screen, screenProperties);
    }

    Timer {
        interval: 100
        running: loader.ahead && !loader.active
        onTriggered: {
            loader.asynchronous = true;
            loader.build();
        }
    }
}
