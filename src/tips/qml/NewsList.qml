import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The news list: stories with their pictures, pinned ones at the top, and a way to show more.
RecycledList {
    id: list

    required property TipsPresenter presenter

    objectName: "NewsScroll"
    model: presenter.news

    delegate: Rectangle {
        id: entry

        required property int index
        required property string kind
        required property string title
        required property string image
        required property bool video
        required property bool first
        required property bool pressed

        objectName: kind === "showMore" ? "ShowMoreBtn" : "NewsBtn"
        width: list.width
        implicitHeight: kind === "showMore" ? Theme.touch + 8 : Math.max(first ? 220 : 96, content.implicitHeight + 2 * Theme.grid)
        color: area.pressed || pressed ? Theme.controlPressed : Theme.surface
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.onPressAction: entry.tap()

        function tap() {
            if (kind === "showMore")
                list.presenter.OnNewsShowMoreBtnClicked(index);
            else
                list.presenter.OnNewsDetailBtnClicked(index);
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: entry.tap()
        }

        AppText {
            visible: entry.kind === "showMore"
            anchors.centerIn: parent
            text: entry.title
            color: Theme.tabText
            font.weight: Font.DemiBold
        }

        Flow {
            id: content
            visible: entry.kind !== "showMore"
            x: Theme.margin
            y: Theme.grid
            width: parent.width - 2 * Theme.margin
            spacing: Theme.grid

            Picture {
                objectName: "NewsImg"
                width: entry.first ? content.width : 96
                height: entry.first ? 150 : 72
                radius: Theme.radiusControl
                source: entry.image
                Icon {
                    objectName: "PreviewPlay"
                    visible: entry.video
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    name: "play"
                    color: Theme.textOnDark
                }
            }
            AppText {
                objectName: "DescriptionTxt"
                width: entry.first ? content.width : content.width - 96 - Theme.grid
                text: entry.title
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLarge
                font.weight: Font.Medium
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
}
