import QtQuick
import Hoofnote.UI
import Hoofnote.Search

// One match: name with its tip tag, day, time and course, the summary, stars and the price. The
// show-more item stands in the list after every full page that is not the last.
Item {
    id: root

    required property SearchPresenter presenter
    required property string kind
    required property int resultIndex
    required property string horse
    required property string tag
    required property color tagColour
    required property string day
    required property string summary
    required property int stars
    required property string odds

    implicitHeight: kind === "more" ? more.height + 2 * Theme.grid : body.implicitHeight + 2 * Theme.margin - 4

    AppButton {
        id: more
        objectName: "ShowMore"
        visible: root.kind === "more"
        anchors.centerIn: parent
        kind: "quiet"
        text: qsTr("Show more")
        enabled: root.presenter.tapsEnabled
        onClicked: root.presenter.ShowMoreBtnClicked(root.resultIndex)
    }

    Rectangle {
        visible: root.kind === "row"
        anchors.fill: parent
        color: Theme.surface
        objectName: "Section_Result"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }

        Column {
            id: body
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: price.left
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Row {
                spacing: Theme.grid
                width: parent.width

                AppText {
                    id: name
                    objectName: "Nameofhorse"
                    width: Math.min(implicitWidth, parent.width - (tagChip.visible ? tagChip.width + Theme.grid : 0))
                    text: root.horse
                    font.pixelSize: Theme.fontLarge + 1
                    font.weight: Font.DemiBold
                }
                TipToken {
                    id: tagChip
                    objectName: "ChanceBack"
                    anchors.verticalCenter: name.verticalCenter
                    text: root.tag
                    colour: root.tagColour
                }
            }
            AppText {
                objectName: "Day"
                width: parent.width
                text: root.day
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody - 1
            }
            StarBar {
                objectName: "Stars"
                visible: root.stars > 0
                value: root.stars
                size: 14
            }
            AppText {
                objectName: "Des"
                width: parent.width
                visible: root.summary.length > 0
                text: root.summary
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall + 1
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
        }

        PriceButton {
            id: price
            objectName: "Button"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            odds: root.odds
            suspended: root.odds === "-"
            enabled: root.presenter.tapsEnabled
            onClicked: root.presenter.OddsBtnClick(root.resultIndex)
        }
    }
}
