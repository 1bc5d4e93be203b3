import QtQuick
import Hoofnote.UI

// A rating of 0 to 5 as filled and empty stars. A card makes one bar a row, so the five stars are
// one item drawing one picture.
StarStrip {
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1 of 5 stars").arg(value)
    filledColor: Theme.accent
    emptyColor: Theme.starEmpty
}
