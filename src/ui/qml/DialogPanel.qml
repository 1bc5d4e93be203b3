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

    signal buttonClicked(int index)
    signal broughtIn
    signal dismissed

    // Up from the moment it is shown until its dismissal has faded out.
    visible: shown || panel.progress > 0

    Cover {
        id: cover
        anchors.fill: parent
        active: root.visible
        opacity: panel.progress
    }

    Panel {
        id: panel
        anchors.fill: parent
        edge: "fade"
        shown: root.shown
        onBroughtIn: root.broughtIn()
        onDismissed: root.dismissed()

        Card {
            anchors.centerIn: parent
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
