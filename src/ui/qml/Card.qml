import QtQuick
import Hoofnote.UI

// A white surface with the card radius, for grouped content on a grey page.
Rectangle {
    color: Theme.surface
    radius: Theme.radiusCard
}
