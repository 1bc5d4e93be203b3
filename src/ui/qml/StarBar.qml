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

    // Five plain stars rather than a Repeater: a card makes one bar a row, and a Repeater's
    // delegates cost several times as much to build.
    Icon {
        width: root.size
        height: root.size
        name: "star"
        color: root.value > 0 ? Theme.accent : Theme.starEmpty
    }
    Icon {
        width: root.size
        height: root.size
        name: "star"
        color: root.value > 1 ? Theme.accent : Theme.starEmpty
    }
    Icon {
        width: root.size
        height: root.size
        name: "star"
        color: root.value > 2 ? Theme.accent : Theme.starEmpty
    }
    Icon {
        width: root.size
        height: root.size
        name: "star"
        color: root.value > 3 ? Theme.accent : Theme.starEmpty
    }
    Icon {
        width: root.size
        height: root.size
        name: "star"
        color: root.value > 4 ? Theme.accent : Theme.starEmpty
    }
}
