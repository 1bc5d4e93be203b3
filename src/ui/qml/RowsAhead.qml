import QtQuick

// Makes a list's rows beyond the screen after its first frames, between frames: once `due`, the list's
// reach grows from nothing by less than a row a frame, so that no frame makes more than one row. It
// grows only while the list is on screen: a list hidden on the way keeps the rows it made and goes on
// when it is shown again, and a screen opened over it meets no frame that makes a row of the list.
NumberAnimation {
    id: ramp

    required property ListView list
    // The list may start making rows ahead (its bring-in is far enough on).
    property bool due: false
    // The list is drawn: shown, and not in a hidden root, tab or behind a scene.
    property bool onScreen: list.visible

    target: list
    property: "cacheBuffer"
    to: 4000
    duration: 1600
    paused: running && !onScreen

    // Once only: a list shown again keeps the rows it made.
    function begin() {
        if (ramp.due && ramp.list !== null && ramp.list.cacheBuffer === 0 && !ramp.running)
            ramp.start();
    }

    onDueChanged: begin()
    Component.onCompleted: begin()
}
