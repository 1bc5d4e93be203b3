import QtQuick
import Hoofnote.UI

// A tipster's verdict as a small token in its colour: "S", "A" or "EW"; nothing when empty.
Rectangle {
    id: root

    property string text
    property color colour: Theme.accent

    visible: text.length > 0
    implicitWidth: visible ? Math.max(20, label.implicitWidth + 10) : 0
    implicitHeight: 20
    radius: 10
    color: colour
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppText {
        id: label
        objectName: "ChanceTxt"
        anchors.centerIn: parent
        text: root.text
        color: Theme.textOnPrice
        font.pixelSize: root.text.length > 1 ? Theme.fontSmall - 2 : Theme.fontSmall - 1
        font.weight: Font.Bold
    }
}
