import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// Every message panel of the app, whichever presenter raised it, a later one over an earlier one.
// A panel is a message over a cover, a card rising from the foot over a cover, or, at the foot of the
// screen, a bar that leaves the page above it in sight. Return answers with the top panel's main
// button, Escape with its way out.
Item {
    id: root

    required property MessageLayer messageLayer
    // No screen is drawn under the panels yet (a first start): a full-screen message stands on the
    // app's page and bar rather than dimming a blank window.
    property bool bare: false
    // The height the foot panel takes, for a page to leave free.
    readonly property real footHeight: root.messageLayer.footShown && footPanel() ? footPanel().barHeight : 0

    // The foot panel that is up, if any.
    function footPanel() {
        for (let i = 0; i < panels.count; ++i) {
            const item = panels.itemAt(i);
            if (item && item.foot && item.up)
                return item;
        }
        return null;
    }

    // The page's back over a foot panel answers as the panel's first button.
    function footBack() {
        const panel = footPanel();
        if (panel)
            root.messageLayer.press(panel.name, 0);
    }

    // The panel that answers the keys: the last raised of those up.
    function topPanel() {
        let best = null;
        for (let i = 0; i < panels.count; ++i) {
            const item = panels.itemAt(i);
            if (item && item.up && (best === null || item.order > best.order))
                best = item;
        }
        return best;
    }

    Shortcut {
        enabled: root.visible && root.topPanel() !== null
        sequences: ["Return", "Enter"]
        onActivated: {
            const panel = root.topPanel();
            if (panel)
                root.messageLayer.press(panel.name, panel.main);
        }
    }
    Shortcut {
        enabled: root.visible && root.topPanel() !== null
        sequence: "Escape"
        onActivated: {
            const panel = root.topPanel();
            if (panel)
                root.messageLayer.press(panel.name, panel.away);
        }
    }

    Repeater {
        id: panels

        model: root.messageLayer

        Item {
            id: slot

            required property string name
            required property string heading
            required property string message
            required property var buttons
            required property string prefix
            required property bool shown
            required property bool foot
            required property int order
            required property var buttonNames
            required property bool card
            required property bool logo
            required property bool wayOutOnly
            // The buttons that Return and Escape answer.
            readonly property int main: card ? 0 : buttons.length - 1
            readonly property int away: card ? buttons.length - 1 : 0
            readonly property bool up: shown
            readonly property real barHeight: footBar.height

            anchors.fill: parent
            z: order

            DialogPanel {
                objectName: slot.foot || slot.card ? "" : slot.name
                anchors.fill: parent
                shown: slot.shown && !slot.foot && !slot.card
                title: slot.heading
                message: slot.message
                buttons: slot.card ? [] : slot.buttons
                buttonObjectPrefix: slot.prefix
                backdropTitle: root.bare ? qsTr("The Hoofnote") : ""
                onButtonClicked: index => root.messageLayer.press(slot.name, index)
            }

            MessageCard {
                objectName: slot.card ? slot.name : ""
                anchors.fill: parent
                shown: slot.shown && slot.card
                heading: slot.heading
                message: slot.message
                logo: slot.logo
                wayOutOnly: slot.wayOutOnly
                buttons: slot.card ? slot.buttons : []
                buttonNames: slot.buttonNames
                buttonObjectPrefix: slot.prefix
                onButtonClicked: index => root.messageLayer.press(slot.name, index)
            }

            Panel {
                objectName: slot.foot ? slot.name : ""
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: footBar.height
                edge: "bottom"
                shown: slot.shown && slot.foot

                Rectangle {
                    id: footBar
                    width: parent.width
                    height: footColumn.implicitHeight + 2 * Theme.margin
                    color: Theme.surface

                    // The bar swallows taps that miss its buttons.
                    MouseArea {
                        anchors.fill: parent
                    }

                    Rectangle {
                        anchors.top: parent.top
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }

                    Column {
                        id: footColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.margin
                        spacing: Theme.grid

                        AppText {
                            width: parent.width
                            visible: text.length > 0
                            text: slot.heading
                            font.pixelSize: Theme.fontLarge
                            font.weight: Font.Bold
                            wrapMode: Text.Wrap
                        }
                        AppText {
                            width: parent.width
                            visible: text.length > 0
                            text: slot.message
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody
                            wrapMode: Text.Wrap
                        }
                        Row {
                            width: parent.width
                            spacing: Theme.grid

                            Repeater {
                                model: slot.foot ? slot.buttons : []

                                AppButton {
                                    required property int index
                                    required property string modelData
                                    objectName: slot.prefix + index
                                    Accessible.name: modelData
                                    width: (parent.width - (slot.buttons.length - 1) * parent.spacing) / slot.buttons.length
                                    height: Theme.touch + 4
                                    kind: index === slot.buttons.length - 1 ? "primary" : "secondary"
                                    text: modelData
                                    fontSize: Theme.fontLarge
                                    onClicked: root.messageLayer.press(slot.name, index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
