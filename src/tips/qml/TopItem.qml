import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// One item of the top of the race list: the promotion banner, a big-race preview to watch, a
// tipping-news story, or the spacer after the previews.
Item {
    id: root

    required property TipsPresenter presenter
    required property int index
    required property string kind
    required property string title
    required property string image
    required property bool pressed

    implicitHeight: kind === "spacer" ? Theme.grid : card.height + Theme.grid

    Rectangle {
        id: card
        objectName: root.kind === "promotion" ? "PromotionBtn" : "BigRacePreviewBtn"
        visible: root.kind !== "spacer"
        x: Theme.margin
        y: Theme.grid
        width: root.width - 2 * Theme.margin
        height: {
            if (root.kind === "promotion")
                return Math.round(Math.min(width * 0.34, 132));
            if (root.kind === "preview")
                return Math.max(Math.round(Math.min(width * 0.42, 168)), description.implicitHeight + 64);
            return Math.max(88, story.implicitHeight + 2 * 12);
        }
        radius: Theme.radiusCard
        color: root.kind === "news" ? (area.pressed || root.pressed ? Theme.controlPressed : Theme.surface) : "#2f5a0c"
        Accessible.role: Accessible.Button
        Accessible.name: root.kind === "promotion" ? qsTr("Promotion") : root.title
        Accessible.onPressAction: card.tap()

        function tap() {
            if (root.kind === "promotion")
                root.presenter.OnPromotionBtnClicked(root.index);
            else if (root.kind === "preview")
                root.presenter.OnBigRacePreviewBtnClicked(root.index);
            else
                root.presenter.OnTippingNewsBtnClicked(root.index);
        }

        Picture {
            id: picture
            objectName: root.kind === "news" ? "NewsImg" : (root.kind === "promotion" ? "PromotionImage" : "PreviewImage")
            visible: root.kind !== "preview" || root.image !== ""
            x: root.kind === "news" ? 12 : 0
            y: root.kind === "news" ? 12 : 0
            width: root.kind === "news" ? 88 : parent.width
            height: root.kind === "news" ? parent.height - 24 : parent.height
            radius: root.kind === "news" ? Theme.radiusControl : Theme.radiusCard
            source: root.image

            CornerMask {
                visible: root.kind === "news"
                cornerRadius: Theme.radiusControl
                pageColour: card.color
            }
        }

        // A preview reads as a video still: the picture darkens towards its headline.
        Rectangle {
            visible: root.kind === "preview"
            anchors.fill: parent
            radius: Theme.radiusCard
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: root.image === "" ? "#5c9d1e" : "#00000000"
                }
                GradientStop {
                    position: 0.45
                    color: root.image === "" ? "#3f7414" : "#22000000"
                }
                GradientStop {
                    position: 1
                    color: root.image === "" ? "#24420a" : "#e6121212"
                }
            }
        }

        Rectangle {
            id: play
            visible: root.kind === "preview"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            width: 44
            height: 44
            radius: 22
            color: area.pressed || root.pressed ? Theme.pricePressed : Theme.price
            border.width: 2
            border.color: "#66ffffff"
            Icon {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 2
                width: 22
                height: 22
                name: "play"
                color: Theme.textOnDark
            }
        }

        AppText {
            id: description
            objectName: "DescriptionTxt"
            visible: root.kind === "preview"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            // Each kind lays out only its own headline.
            text: root.kind === "preview" ? root.title : ""
            wrapMode: Text.WordWrap
            color: Theme.textOnDark
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }

        Column {
            id: story
            visible: root.kind === "news"
            anchors.left: parent.left
            anchors.leftMargin: 88 + 24
            anchors.right: chevron.left
            anchors.rightMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            AppText {
                text: qsTr("TIPPING")
                color: Theme.badgeText
                font.pixelSize: Theme.fontSmall - 1
                font.weight: Font.Bold
                font.letterSpacing: 1
            }
            AppText {
                objectName: "DescriptionTxt"
                width: parent.width
                text: root.kind === "news" ? root.title : ""
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
        }

        Icon {
            id: chevron
            visible: root.kind === "news"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "chevron-right"
            color: Theme.chevron
        }

        // Pictures fill the card to its rounded edge.
        CornerMask {
            visible: root.kind !== "news"
        }

        Rectangle {
            visible: root.kind !== "news" && (area.pressed || root.pressed)
            anchors.fill: parent
            radius: Theme.radiusCard
            color: "#33000000"
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: card.tap()
        }
    }
}
