import QtQuick
import Hoofnote.UI

// The caption of one best-bet kind ("BANKER", "VALUE", "EACH-WAY"): a pill in the kind's colour.
Rectangle {
    id: root

    property string title
    property color tint: Theme.accent

    objectName: "BestBetSec"
    implicitHeight: 28
    color: Theme.surface

    Rectangle {
        x: Theme.margin
        anchors.bottom: parent.bottom
        width: caption.implicitWidth + 16
        height: 20
        radius: 10
        color: root.tint

        AppText {
            id: caption
            objectName: "BestBetTxt"
            anchors.centerIn: parent
            text: root.title
            color: Theme.textOnPrice
            font.pixelSize: Theme.fontSmall - 1
            font.weight: Font.Bold
            font.letterSpacing: 1
        }
    }
}
