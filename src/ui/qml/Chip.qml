import QtQuick
import Hoofnote.UI

// A small badge beside a name: "badge" (green on pale green, as "Banker"), "live" (white on red),
// or "neutral". One character is drawn as a round token ("S").
Rectangle {
    id: root

    property string text
    property string kind: "badge"
    readonly property bool round: text.length === 1

    implicitWidth: round ? 20 : label.implicitWidth + 14
    implicitHeight: 20
    radius: height / 2
    color: kind === "live" ? Theme.live : (kind === "neutral" ? Theme.control : Theme.badgeBackground)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.kind === "live" ? Theme.textOnPrice : (root.kind === "neutral" ? Theme.textSecondary : Theme.badgeText)
        font.pixelSize: Theme.fontSmall
        font.weight: root.kind === "live" ? Font.Bold : Font.DemiBold
    }
}
