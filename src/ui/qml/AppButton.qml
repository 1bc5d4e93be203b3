import QtQuick
import Hoofnote.UI

// A text button. `kind` is "primary" (green, white text), "secondary" (grey, dark text),
// "selected" (dark, white text, for the chosen one of a group), "plain" (white, dark text, for a
// grey page, where a secondary one would not show), "quiet" (green text only) or "link" (grey text
// only, tight, for a line of small print links).
Rectangle {
    id: root

    property string text
    property string kind: "primary"
    property int fontSize: kind === "primary" ? Theme.fontTitle : Theme.fontLarge
    // A quiet button on a dark bar takes the bright green, which reads there as the price green
    // does not.
    property bool onDark: false
    readonly property alias pressed: area.pressed

    signal clicked

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + (kind === "link" ? Theme.margin : 2 * Theme.margin))
    implicitHeight: kind === "primary" ? 52 : Theme.touch + 4
    radius: Theme.radiusControl
    color: {
        if (kind === "quiet" || kind === "link")
            return area.pressed ? (onDark ? "#4a4a4a" : Theme.controlPressed) : "transparent";
        if (!enabled)
            return Theme.priceDisabled;
        if (kind === "primary")
            return area.pressed ? Theme.pricePressed : Theme.price;
        if (kind === "selected")
            return area.pressed ? "#4a4a4a" : Theme.controlSelected;
        if (kind === "plain")
            return area.pressed ? Theme.controlPressed : Theme.surface;
        return area.pressed ? Theme.controlPressed : Theme.control;
    }
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (root.enabled)
        root.clicked()

    AppText {
        id: label
        anchors.centerIn: parent
        // Narrow buttons in a row (quick stakes) keep their whole label down to a small inset.
        width: Math.min(implicitWidth, root.width - Theme.grid)
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        font.pixelSize: root.fontSize
        font.weight: root.kind === "link" ? Font.Medium : Font.DemiBold
        color: {
            if (root.kind === "quiet")
                return root.enabled ? (root.onDark ? Theme.accent : Theme.price) : Theme.textSecondary;
            if (root.kind === "link")
                return Theme.textSecondary;
            if (!root.enabled)
                return Theme.textOnPriceDisabled;
            if (root.kind === "secondary" || root.kind === "plain")
                return root.enabled ? Theme.textPrimary : Theme.textSecondary;
            return Theme.textOnPrice;
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
