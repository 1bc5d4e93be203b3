import QtQuick
import Hoofnote.UI

// A message card that rises from the foot of the screen over a cover: the bookmaker's logo or a
// heading, the text, and the buttons stacked with the first as the main action and the last, of
// several, the quiet way out. A short screen (a phone on its side) puts the buttons in one row and,
// should the text still not fit, lets the card scroll.
Item {
    id: root

    property bool shown: false
    property string heading
    property string message
    property bool logo: false
    // The buttons only close the card: none is drawn as the main action.
    property bool wayOutOnly: false
    property var buttons: []
    property var buttonNames: []
    property string buttonObjectPrefix

    signal buttonClicked(int index)

    visible: shown || panel.progress > 0

    Cover {
        anchors.fill: parent
        active: root.shown
    }

    Panel {
        id: panel
        anchors.fill: parent
        edge: "bottom"
        shown: root.shown

        Card {
            id: card
            readonly property bool compact: panel.height < 480

            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.margin, compact ? 560 : 380)
            height: Math.min(column.implicitHeight + 2 * (Theme.margin + 4), parent.height - 2 * Theme.margin)

            Flickable {
                id: body
                anchors.fill: parent
                anchors.margins: Theme.margin + 4
                contentHeight: column.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: column
                    width: body.width
                    spacing: card.compact ? Theme.grid + 4 : Theme.margin

                    Column {
                        objectName: "MVPTop"
                        width: parent.width

                        Rectangle {
                            objectName: "ZelkoLogo"
                            visible: root.logo
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 120
                            height: 36
                            radius: Theme.radiusControl
                            color: Theme.bar

                            AppText {
                                anchors.centerIn: parent
                                text: qsTr("ZELKO")
                                color: Theme.accent
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                                font.letterSpacing: 2
                            }
                        }

                        AppText {
                            objectName: "MsgHeadTxt"
                            visible: !root.logo
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: root.heading
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.Bold
                        }
                    }

                    AppText {
                        objectName: "MsgDesTxt"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.message
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontBody + 1
                    }

                    Grid {
                        id: grid
                        readonly property real cell: (width - (columns - 1) * spacing) / columns

                        width: parent.width
                        columns: card.compact ? Math.max(1, root.buttons.length) : 1
                        spacing: Theme.grid + (card.compact ? 0 : Theme.grid)

                        Repeater {
                            model: root.buttons

                            AppButton {
                                required property int index
                                required property string modelData
                                readonly property bool quiet: index > 0 && index === root.buttons.length - 1

                                objectName: index < root.buttonNames.length ? root.buttonNames[index] : root.buttonObjectPrefix + index
                                Accessible.name: modelData
                                width: grid.cell
                                height: card.compact ? 52 : implicitHeight
                                kind: index === 0 && !root.wayOutOnly ? "primary" : (quiet && !card.compact ? "quiet" : "secondary")
                                text: modelData
                                onClicked: root.buttonClicked(index)
                            }
                        }
                    }
                }
            }
        }
    }
}
