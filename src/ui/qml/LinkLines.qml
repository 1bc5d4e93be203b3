import QtQuick
import Hoofnote.UI

// Small print links, `perLine` to a line, centred and set apart by dots; a line too wide for the
// width stacks. `links` holds {name, text}: the name is the link's objectName and what a tap reports.
Column {
    id: root

    property var links: []
    property int perLine: 2

    signal linkClicked(string name, int index)

    Repeater {
        model: Math.ceil(root.links.length / Math.max(1, root.perLine))

        Grid {
            id: line

            required property int index
            readonly property int first: index * root.perLine
            readonly property int count: Math.min(root.perLine, root.links.length - first)
            // The links' own widths and the dots between them, whether or not the dots show now.
            readonly property real needed: {
                let width = (count - 1) * Theme.grid;
                for (let i = 0; i < children.length; ++i)
                    width += children[i].linkWidth || 0;
                return width;
            }
            readonly property bool fits: needed <= root.width

            anchors.horizontalCenter: parent.horizontalCenter
            columns: fits ? count : 1
            horizontalItemAlignment: Grid.AlignHCenter

            Repeater {
                model: line.count

                Row {
                    id: entry

                    required property int index
                    readonly property int linkIndex: line.first + index
                    readonly property var link: root.links[linkIndex]
                    readonly property real linkWidth: button.implicitWidth

                    Item {
                        visible: entry.index > 0 && line.fits
                        width: Theme.grid
                        height: Theme.touch

                        Rectangle {
                            anchors.centerIn: parent
                            width: 3
                            height: 3
                            radius: 1.5
                            color: Theme.textSecondary
                        }
                    }
                    AppButton {
                        id: button
                        objectName: entry.link.name
                        kind: "link"
                        fontSize: Theme.fontSmall
                        height: Theme.touch
                        text: entry.link.text
                        onClicked: root.linkClicked(entry.link.name, entry.linkIndex)
                    }
                }
            }
        }
    }
}
