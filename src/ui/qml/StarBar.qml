import QtQuick
import Hoofnote.UI

// A rating of 0 to 5 as filled and empty stars.
Row {
    id: root

    property int value: 0
    property int size: 16

    spacing: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1 of 5 stars").arg(value)

    Repeater {
        model: 5

        Icon {
            required property int index
            width: root.size
            height: root.size
            name: "star"
            color: index < root.value ? Theme.accent : Theme.starEmpty
        }
    }
}
