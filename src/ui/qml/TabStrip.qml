import QtQuick
import Hoofnote.UI

// A row of tabs that scrolls sideways; the active one is raised and underlined. The owner keeps
// `currentIndex` and moves it in answer to tabClicked.
Rectangle {
    id: root

    property var model: []
    property int currentIndex: 0
    // Tabs are named for objectName as prefix + index ("RaceTab0").
    property string tabObjectPrefix: "Tab"
    // The place the owner keeps for its strips, as a share of the scrollable width, so that the other
    // orientation's strip opens where this one was left; negative when none is kept, and the strip
    // then shows its active tab.
    property real keptFraction: -1

    signal tabClicked(int index)
    // The shown strip's new place for the owner to keep; -1 when all its tabs fit.
    signal scrollSettled(real fraction)

    onKeptFractionChanged: if (!list.moving)
        list.place()

    implicitWidth: 390
    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.tabHeight
    color: Theme.barRaised
    Accessible.role: Accessible.PageTabList

    ListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.model
        currentIndex: root.currentIndex
        highlightFollowsCurrentItem: false

        readonly property real range: contentWidth - width
        property bool placing: false

        // A strip shown or resized (a turn), or given a new place by its owner, takes the kept place.
        function place() {
            placing = true;
            if (root.keptFraction >= 0 && range > 0)
                contentX = originX + Math.min(1, root.keptFraction) * range;
            else
                positionViewAtIndex(currentIndex, ListView.Contain);
            placing = false;
        }
        // Only the shown strip's own moves go back to the owner, never one that it was given.
        function report() {
            if (!visible || placing)
                return;
            const fraction = range > 0 ? Math.max(0, Math.min(1, (contentX - originX) / range)) : -1;
            if (Math.abs(fraction - root.keptFraction) > 0.001)
                root.scrollSettled(fraction);
        }

        onCurrentIndexChanged: {
            positionViewAtIndex(currentIndex, ListView.Contain);
            report();
        }
        onMovementEnded: report()
        onWidthChanged: place()
        onContentWidthChanged: if (!moving)
            place()
        onVisibleChanged: if (visible)
            place()

        delegate: Rectangle {
            id: tab

            required property int index
            required property var modelData
            readonly property bool active: index === root.currentIndex

            objectName: root.tabObjectPrefix + index
            width: Math.max(Theme.touch, label.implicitWidth + 2 * Theme.margin)
            height: list.height
            color: active ? Theme.bar : (tapArea.pressed ? "#3d3d3d" : "transparent")
            Accessible.role: Accessible.PageTab
            Accessible.name: label.text
            Accessible.selected: active
            Accessible.onPressAction: root.tabClicked(index)

            AppText {
                id: label
                anchors.centerIn: parent
                text: String(tab.modelData)
                color: tab.active ? Theme.textOnDarkMuted : Theme.tabText
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 3
                color: Theme.accent
                visible: tab.active
            }

            MouseArea {
                id: tapArea
                anchors.fill: parent
                onClicked: root.tabClicked(tab.index)
            }
        }
    }
}
