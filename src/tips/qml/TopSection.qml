import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The top of the Races tab: a promotion, the big-race previews and the tipping news.
Column {
    id: root

    required property TipsPresenter presenter
    property bool landscape: false

    Repeater {
        model: root.presenter.top

        Item {
            id: entry

            required property int index
            required property string kind
            required property string title
            required property string image
            required property bool pressed

            width: root.width
            height: kind === "spacer" ? Theme.grid : card.height + Theme.margin

            Rectangle {
                id: card
                objectName: entry.kind === "promotion" ? "PromotionBtn" : "BigRacePreviewBtn"
                visible: entry.kind !== "spacer"
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: entry.kind === "news" ? Math.max(88, headline.implicitHeight + 2 * Theme.margin) : (entry.kind === "promotion" ? width * 0.32 : Math.max(root.landscape ? 112 : 122, description.implicitHeight + 3 * Theme.margin + 24))
                radius: Theme.radiusCard
                clip: true
                color: entry.kind === "news" ? Theme.surface : "#2f5a0c"
                opacity: area.pressed || entry.pressed ? 0.8 : 1
                Accessible.role: Accessible.Button
                Accessible.name: entry.kind === "promotion" ? qsTr("Promotion") : entry.title
                Accessible.onPressAction: card.tap()

                function tap() {
                    if (entry.kind === "promotion")
                        root.presenter.OnPromotionBtnClicked(entry.index);
                    else if (entry.kind === "preview")
                        root.presenter.OnBigRacePreviewBtnClicked(entry.index);
                    else
                        root.presenter.OnTippingNewsBtnClicked(entry.index);
                }

                Picture {
                    objectName: entry.kind === "news" ? "NewsImg" : (entry.kind === "promotion" ? "PromotionImage" : "PreviewImage")
                    visible: entry.kind !== "preview" || entry.image !== ""
                    x: entry.kind === "news" ? Theme.grid : 0
                    y: entry.kind === "news" ? Theme.grid : 0
                    width: entry.kind === "news" ? 96 : parent.width
                    height: entry.kind === "news" ? parent.height - 2 * Theme.grid : parent.height
                    radius: entry.kind === "news" ? Theme.radiusControl : 0
                    source: entry.image
                }

                Rectangle {
                    visible: entry.kind === "preview"
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: entry.image === "" ? "#5c9d1e" : "#00000000"
                        }
                        GradientStop {
                            position: 1
                            color: entry.image === "" ? "#24420a" : "#cc1a1a1a"
                        }
                    }
                }

                Icon {
                    visible: entry.kind === "preview"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.margin - 4
                    width: 28
                    height: 28
                    name: "play"
                    color: Theme.textOnDark
                }

                AppText {
                    id: description
                    objectName: "DescriptionTxt"
                    visible: entry.kind === "preview"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.margin
                    text: entry.title
                    wrapMode: Text.WordWrap
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                }

                AppText {
                    id: headline
                    objectName: "DescriptionTxt"
                    visible: entry.kind === "news"
                    anchors.left: parent.left
                    anchors.leftMargin: 96 + 2 * Theme.grid
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.title
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.Medium
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: card.tap()
                }
            }
        }
    }
}
