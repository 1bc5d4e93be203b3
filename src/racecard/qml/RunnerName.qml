import QtQuick
import Hoofnote.UI

// A runner's name on the dark panel beside a swatch of its feed colour. The name itself is drawn in
// the panel's readable text colour, so that no feed colour can make it vanish; a swatch that would
// merge with the panel gets an outline.
Item {
    id: name

    property alias text: label.text
    property color swatch: Theme.textOnDark
    property alias weight: label.font.weight
    readonly property color ground: Theme.panelDark
    readonly property int gap: 6

    implicitWidth: dot.width + gap + label.implicitWidth
    implicitHeight: Math.max(dot.height, label.implicitHeight)

    Rectangle {
        id: dot
        objectName: "RunnerSwatch"
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
        color: name.swatch
        border.color: Contrast.outline(name.swatch, name.ground)
        border.width: 1
    }
    AppText {
        id: label
        x: dot.width + name.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, name.width - x)
        color: Contrast.textOn(name.ground)
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
