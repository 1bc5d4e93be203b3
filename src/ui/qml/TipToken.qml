import QtQuick
import Hoofnote.UI

// A tip's letter ("S", "A", "EW") or kind ("BANKER") in its colour, the same on every screen: ringed
// in the colour itself over a pale wash of it, the text in that colour taken only as dark as it must
// be to read. Nothing is drawn for an empty text.
Rectangle {
    id: root

    property string text
    property color colour: Theme.accent
    // What the token stands on.
    property color ground: Theme.surface
    property string labelName: "ChanceTxt"
    readonly property color wash: Qt.tint(ground, Qt.rgba(colour.r, colour.g, colour.b, 0.16))

    visible: text.length > 0
    // A word ("BANKER") sits in a pill with room either side; a letter in a round token.
    readonly property bool word: text.length > 2
    implicitWidth: visible ? Math.max(implicitHeight, label.implicitWidth + (word ? 18 : 12)) : 0
    implicitHeight: 22
    radius: height / 2
    color: wash
    border.width: 1.5
    // A colour as pale as the ground keeps an edge of readable grey instead.
    border.color: Contrast.ratio(colour, ground) >= 1.5 ? colour : Theme.textSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppText {
        id: label
        objectName: root.labelName
        anchors.centerIn: parent
        text: root.text
        color: Contrast.tint(root.colour, root.wash)
        font.pixelSize: root.text.length === 2 ? Theme.fontSmall - 2 : Theme.fontSmall - 1
        font.weight: Font.Bold
        font.letterSpacing: root.word ? 0.5 : 0
    }
}
