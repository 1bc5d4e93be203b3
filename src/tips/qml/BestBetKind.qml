import QtQuick
import Hoofnote.UI

// The caption of one best-bet kind ("BANKER", "VALUE", "EACH-WAY"): a token in the kind's colour,
// drawn as the tips' letters are.
Rectangle {
    id: root

    property string title
    property color tint: Theme.accent

    objectName: "BestBetSec"
    implicitHeight: 28
    color: Theme.surface

    TipToken {
        x: Theme.margin
        anchors.bottom: parent.bottom
        text: root.title
        colour: root.tint
        labelName: "BestBetTxt"
    }
}
