import QtQuick

// Builds its screen the first time `shown` holds and keeps it from then on, so that a screen never
// opened costs nothing at launch. `bringIn` tells the screen it was built for its own bring-in,
// which it then animates as if it had stood ready; one found already up when its root was built
// (by a turn) shows at once.
Loader {
    id: loader

    required property bool shown
    property bool bringIn: false

    active: false
    Component.onCompleted: if (shown)
        active = true
    onShownChanged: if (shown && !active) {
        bringIn = true;
        active = true;
    }
}
