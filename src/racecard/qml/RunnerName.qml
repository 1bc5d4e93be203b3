import QtQuick
import Hoofnote.UI

// A runner's name in its feed colour on the dark panel. A colour too dark to read there stands on a
// pale plate; every name keeps the same inset, so names line up either way.
Rectangle {
    id: plate

    property alias text: label.text
    property alias textColour: label.color
    property alias weight: label.font.weight
    property bool dark: false
    readonly property int inset: 6

    implicitWidth: label.implicitWidth + 2 * inset
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: dark ? Theme.page : "transparent"

    AppText {
        id: label
        x: plate.inset
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, plate.width - 2 * plate.inset)
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
