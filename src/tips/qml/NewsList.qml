import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The news list: story cards with their pictures, a pinned one at the top with a wide picture, a
// play mark on videos, and a way to show more.
RecycledList {
    id: list

    required property TipsPresenter presenter
    // The landscape list draws a pinned story as any other; only portrait gives it the wide picture.
    property bool landscape: width > height

    objectName: "NewsScroll"
    model: presenter.news

    // The cards stand on the page colour that their rounded corners are cut in.
    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: Theme.page
    }

    delegate: Item {
        id: entry

        required property int index
        required property string kind
        required property string title
        required property string image
        required property bool video
        required property bool first
        required property bool pressed
        readonly property bool pinned: first && !list.landscape

        width: list.width
        implicitHeight: card.height + Theme.grid

        function tap() {
            if (kind === "showMore")
                list.presenter.OnNewsShowMoreBtnClicked(index);
            else
                list.presenter.OnNewsDetailBtnClicked(index);
        }

        Rectangle {
            id: card
            objectName: entry.kind === "showMore" ? "ShowMoreBtn" : "NewsBtn"
            x: Theme.margin
            y: Theme.grid
            width: parent.width - 2 * Theme.margin
            height: {
                if (entry.kind === "showMore")
                    return Theme.touch + 4;
                if (entry.pinned)
                    return picture.height + headline.implicitHeight + 2 * 12;
                return Math.max(88, headline.implicitHeight + 2 * 12);
            }
            radius: Theme.radiusCard
            color: area.pressed || entry.pressed ? Theme.controlPressed : Theme.surface
            Accessible.role: Accessible.Button
            Accessible.name: entry.title
            Accessible.onPressAction: entry.tap()

            AppText {
                visible: entry.kind === "showMore"
                anchors.centerIn: parent
                text: entry.title
                color: Theme.tabText
                font.weight: Font.DemiBold
            }

            Picture {
                id: picture
                objectName: "NewsImg"
                visible: entry.kind !== "showMore"
                x: entry.pinned ? 0 : 12
                y: entry.pinned ? 0 : 12
                width: entry.pinned ? parent.width : 88
                height: entry.pinned ? Math.round(parent.width * 0.5) : parent.height - 24
                radius: entry.pinned ? Theme.radiusCard : Theme.radiusControl
                source: entry.image

                CornerMask {
                    visible: !entry.pinned
                    cornerRadius: Theme.radiusControl
                    pageColour: card.color
                }
                Rectangle {
                    objectName: "PreviewPlay"
                    visible: entry.video
                    anchors.centerIn: parent
                    width: entry.pinned ? 44 : 32
                    height: width
                    radius: width / 2
                    color: Theme.price
                    border.width: 2
                    border.color: "#66ffffff"
                    Icon {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: 1
                        width: parent.width / 2
                        height: width
                        name: "play"
                        color: Theme.textOnDark
                    }
                }
            }

            AppText {
                id: headline
                objectName: "DescriptionTxt"
                visible: entry.kind !== "showMore"
                anchors.left: parent.left
                anchors.leftMargin: entry.pinned ? Theme.margin : 88 + 24
                anchors.right: chevron.left
                anchors.rightMargin: Theme.grid
                y: entry.pinned ? picture.height + 12 : (parent.height - height) / 2
                text: entry.title
                wrapMode: Text.WordWrap
                font.pixelSize: entry.pinned ? Theme.fontTitle : Theme.fontLarge
                font.weight: entry.pinned ? Font.Bold : Font.DemiBold
            }

            Icon {
                id: chevron
                visible: entry.kind !== "showMore" && !entry.pinned
                anchors.right: parent.right
                anchors.rightMargin: entry.pinned ? 0 : 12
                anchors.verticalCenter: parent.verticalCenter
                width: entry.pinned ? 0 : 18
                height: 18
                name: "chevron-right"
                color: Theme.chevron
            }

            // A wide picture fills the card to its rounded top edge.
            CornerMask {
                visible: entry.pinned
            }

            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: entry.tap()
            }
        }
    }
}
