import QtQuick
import Hoofnote.UI

// The green price button. It taps only while enabled and neither suspended nor busy: a suspended
// price shows its text greyed, a busy one says "Updating" until the owner clears it. A "-" (no price
// to take) is greyed too and keeps its tap from the row under it, but never reports one.
Rectangle {
    id: root

    property string odds
    property bool suspended: false
    property bool busy: false
    readonly property bool priced: odds.trim() !== "-"
    readonly property bool tappable: enabled && priced && !suspended && !busy
    readonly property bool greyed: !enabled || suspended || !priced
    readonly property alias pressed: area.pressed

    signal clicked

    implicitWidth: Math.max(62, label.implicitWidth + 20)
    implicitHeight: Theme.touch
    radius: Theme.radiusControl
    color: {
        if (greyed)
            return Theme.priceDisabled;
        return area.pressed || busy ? Theme.pricePressed : Theme.price;
    }
    Accessible.role: Accessible.Button
    Accessible.name: busy ? qsTr("Updating") : odds
    Accessible.onPressAction: if (root.tappable)
        root.clicked()

    AppText {
        id: label
        anchors.centerIn: parent
        text: root.busy ? qsTr("Updating") : root.odds
        color: root.greyed ? Theme.textOnPriceDisabled : Theme.textOnPrice
        opacity: root.busy ? 0.85 : 1
        font.pixelSize: root.busy ? Theme.fontSmall : Theme.fontTitle
        font.weight: root.busy ? Font.Medium : Font.DemiBold
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled && !root.suspended && !root.busy
        onClicked: if (root.tappable)
            root.clicked()
    }
}
