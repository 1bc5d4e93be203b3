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

        // A criterion's options share one width, the third, half or whole row its widest caption
        // needs, so that they stand in even columns and no row is ragged.
        readonly property real widest: {
            let w = 0;
            for (let i = 0; i < root.options.length; ++i)
                if (!root.options[i].wide)
                    w = Math.max(w, captions.advanceWidth(root.options[i].caption));
            return w + 2 * Theme.margin;
        }
        readonly property real cell: {
            const third = (width - 2 * spacing) / 3;
            const half = (width - spacing) / 2;
            return widest <= third ? third : (widest <= half ? half : width);
        }

        FontMetrics {
            id: captions
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
        }

        Repeater {
            model: root.options

            OptionButton {
                required property var modelData
                objectName: modelData.name
                width: modelData.wide ? flow.width : flow.cell
                text: modelData.caption
                selected: modelData.selected
                fillColour: modelData.fillColour !== undefined ? modelData.fillColour : (selected ? Theme.controlSelected : Theme.control)
                textColour: modelData.textColour !== undefined ? modelData.textColour : (selected ? Theme.textOnDark : Theme.textPrimary)
                onClicked: root.optionClicked(modelData.name)
            }
        }
    }
}
