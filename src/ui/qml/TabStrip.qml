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

    signal tabClicked(int index)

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
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        // A strip that was hidden or resized (a turn) shows its active tab again.
        onWidthChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        onVisibleChanged: if (visible)
            positionViewAtIndex(currentIndex, ListView.Contain)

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
