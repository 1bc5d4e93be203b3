import QtQuick
import Hoofnote.UI

// Rounds the corners of a picture that fills a card: a band in the page colour over the corners,
// reaching a little past the card's edge.
Rectangle {
    property real cornerRadius: Theme.radiusCard
    property color pageColour: Theme.page
    readonly property int band: 6

    anchors.fill: parent
    anchors.margins: -band
    radius: cornerRadius + band
    color: "transparent"
    border.width: band
    border.color: pageColour
}
