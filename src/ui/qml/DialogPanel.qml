import QtQuick
import Hoofnote.UI

// A message over a cover with one to three buttons; the last one is the primary action.
Item {
    id: root

    property bool shown: false
    property string title
    property string message
    property var buttons: [qsTr("OK")]
    property string buttonObjectPrefix: "DialogBtn"
    // With nothing drawn under the panel yet, it stands on the app's own page under a bar with this
    // title instead of dimming a blank window; empty: over the screen it came from, dimmed.
    property string backdropTitle

    signal buttonClicked(int index)
    signal broughtIn
    signal dismissed

    // Up from the moment it is shown until its dismissal has faded out.
    visible: shown || panel.progress > 0

    Rectangle {
        objectName: "DialogBackdrop"
        anchors.fill: parent
        visible: root.backdropTitle.length > 0
        opacity: panel.progress
        color: Theme.page

        TopBar {
            title: root.backdropTitle
            showRefresh: false
            showAccount: false
        }
    }

    Cover {
        id: cover
        anchors.fill: parent
        active: root.visible
        opacity: panel.progress
        color: root.backdropTitle.length > 0 ? "transparent" : Theme.scrim
    }

    Panel {
        id: panel
        anchors.fill: parent
        // On the bare page the card stands in the middle of the page, under its bar.
        anchors.topMargin: root.backdropTitle.length > 0 ? Theme.topBarHeight : 0
        edge: "fade"
        shown: root.shown
        onBroughtIn: root.broughtIn()
        onDismissed: root.dismissed()

        Card {
            anchors.centerIn: parent
            // On the bare page the card keeps an edge of its own.
            border.width: root.backdropTitle.length > 0 ? 1 : 0
            border.color: Theme.divider
            width: Math.min(parent.width - 4 * Theme.margin, 360)
            height: column.implicitHeight + 2 * Theme.margin + 8

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.margin + 4
                spacing: Theme.margin

                AppText {
                    width: parent.width
                    visible: root.title.length > 0
                    text: root.title
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                AppText {
                    width: parent.width
                    visible: root.message.length > 0
                    text: root.message
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }

                // Three buttons stack on an upright screen; otherwise they share a row.
                Grid {
                    id: buttonGrid
                    width: parent.width
                    // A message with no buttons (one that goes by itself) has no row for them.
                    visible: root.buttons.length > 0
                    columns: root.buttons.length > 2 && root.height > root.width ? 1 : Math.max(1, root.buttons.length)
                    spacing: Theme.grid

                    Repeater {
                        model: root.buttons

                        AppButton {
                            required property int index
                            required property string modelData
                            objectName: root.buttonObjectPrefix + index
                            width: (buttonGrid.width - (buttonGrid.columns - 1) * buttonGrid.spacing) / buttonGrid.columns
                            kind: index === root.buttons.length - 1 ? "primary" : "secondary"
                            text: modelData
                            fontSize: Theme.fontLarge
                            height: Theme.touch + 4
                            onClicked: root.buttonClicked(index)
                        }
                    }
                }
            }
        }
    }
}
