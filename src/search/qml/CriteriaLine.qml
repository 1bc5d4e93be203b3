import QtQuick
import Hoofnote.UI
import Hoofnote.Search

// One criterion: its caption and its option buttons, which wrap onto further rows when narrow.
Column {
    id: root

    required property string caption
    required property var options

    signal optionClicked(string name)

    topPadding: Theme.grid + 4
    bottomPadding: Theme.grid
    spacing: Theme.grid

    AppText {
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        text: root.caption.toUpperCase()
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    Flow {
        id: flow
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        spacing: Theme.grid

        // Options keep to a grid of thirds, halves and whole rows, so that no row is ragged.
        function cellWidth(implicit) {
            const third = (width - 2 * spacing) / 3;
            const half = (width - spacing) / 2;
            return implicit <= third ? third : (implicit <= half ? half : width);
        }

        Repeater {
            model: root.options

            OptionButton {
                required property var modelData
                objectName: modelData.name
                width: modelData.wide ? flow.width : flow.cellWidth(implicitWidth)
                text: modelData.caption
                selected: modelData.selected
                fillColour: modelData.fillColour !== undefined ? modelData.fillColour : (selected ? Theme.controlSelected : Theme.control)
                textColour: modelData.textColour !== undefined ? modelData.textColour : (selected ? Theme.textOnDark : Theme.textPrimary)
                onClicked: root.optionClicked(modelData.name)
            }
        }
    }
}
