import QtQuick
import Hoofnote.UI
import Hoofnote.BetSlip

// The bet history: a heading, one card per bet that opens into its details, and the More button;
// or the no-bets line with the full-history button under it.
Rectangle {
    id: root

    required property BetHistoryPresenter presenter
    property bool landscape: false

    objectName: "BetHistoryPanel"
    color: Theme.page
    visible: presenter.shown

    component RefreshButton: IconButton {
        objectName: "RefreshBtn"
        Accessible.name: qsTr("Refresh bet history")
        visible: root.presenter.refreshShown
        icon: "refresh"
        color: Theme.textPrimary
        onClicked: root.presenter.refreshClicked()
    }

    component MoreButton: AppButton {
        objectName: "BetHistoryMoreBtn"
        Accessible.name: text
        kind: text === "Show More" ? "primary" : "plain"
        text: root.presenter.moreLabel
        onClicked: root.presenter.moreClicked()
    }

    ListView {
        id: list

        objectName: "BetHistoryScroll"
        anchors.fill: parent
        anchors.bottomMargin: fixedMore.visible ? fixedMore.height + 2 * Theme.margin : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.grid
        topMargin: Theme.grid
        bottomMargin: Theme.margin
        model: root.presenter.rows
        contentY: -topMargin
        // The place the presenter keeps: taken again when the height changes, and when a turn shows
        // the list again.
        function takePlace() {
            if (contentHeight > height)
                contentY = root.presenter.scrollFraction * (contentHeight - height) - topMargin;
        }

        onMovementEnded: root.presenter.scrollFraction = contentHeight > height ? (contentY + topMargin) / (contentHeight - height) : 0
        onHeightChanged: takePlace()
        onVisibleChanged: if (visible)
            takePlace()

        delegate: Loader {
            id: slot

            required property int index
            required property string kind
            required property string text
            required property bool single
            required property string horseName
            required property string amountAndKind
            required property string status
            required property color statusColor
            required property bool expanded
            required property var details

            width: ListView.view.width
            sourceComponent: kind === "bet" ? betRow : kind === "more" ? moreItem : kind === "noBets" ? emptyItem : headingItem
        }
    }

    Component {
        id: headingItem

        Item {
            readonly property Item slot: parent
            objectName: "BetHistoryHeadSec"
            width: slot.width
            height: Math.max(Theme.touch + Theme.grid, caption.implicitHeight + 2 * Theme.grid)

            AppText {
                id: caption
                objectName: "BetHistorySubHead"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: refresh.left
                anchors.rightMargin: Theme.grid
                anchors.verticalCenter: parent.verticalCenter
                text: slot.text
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }
            RefreshButton {
                id: refresh
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin - Theme.grid
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // No bets: the line stands in the middle of the page with the refresh under it.
    Component {
        id: emptyItem

        Item {
            readonly property Item slot: parent
            width: slot.width
            height: Math.max(empty.implicitHeight + 2 * Theme.margin, list.height - list.topMargin - list.bottomMargin)

            Column {
                id: empty
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: Theme.grid

                AppText {
                    objectName: "BetHistoryTxt"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: slot.text
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLarge
                    wrapMode: Text.Wrap
                }
                RefreshButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }
    }

    Component {
        id: moreItem

        Item {
            readonly property Item slot: parent
            width: slot.width
            height: more.implicitHeight + Theme.grid

            MoreButton {
                id: more
                x: Theme.margin
                y: Theme.grid
                width: parent.width - 2 * Theme.margin
            }
        }
    }

    Component {
        id: betRow

        Item {
            readonly property Item slot: parent
            width: slot.width
            height: card.height

            Card {
                id: card
                objectName: "WhiteBck"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: body.implicitHeight + 2 * Theme.margin
                color: button.pressed ? Theme.controlPressed : Theme.surface

                MouseArea {
                    id: button
                    objectName: "BetItemBtn"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: (slot.single ? slot.horseName + " " : "") + slot.amountAndKind + " " + slot.status
                    Accessible.onPressAction: root.presenter.rowClicked(slot.index)
                    onClicked: root.presenter.rowClicked(slot.index)
                }

                Column {
                    id: body
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.grid / 2

                    Item {
                        width: parent.width
                        height: Math.max(left.implicitHeight, statusText.implicitHeight)

                        Column {
                            id: left
                            anchors.left: parent.left
                            anchors.right: statusText.left
                            anchors.rightMargin: Theme.grid
                            spacing: 2

                            AppText {
                                objectName: "HorseNameTxt"
                                visible: slot.single
                                width: parent.width
                                text: slot.horseName
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                objectName: "BetAmntNTypeTxt"
                                width: parent.width
                                text: slot.amountAndKind
                                color: slot.single ? Theme.textSecondary : Theme.textPrimary
                                font.pixelSize: slot.single ? Theme.fontBody : Theme.fontLarge
                                font.weight: slot.single ? Font.Normal : Font.DemiBold
                            }
                        }
                        AppText {
                            id: statusText
                            objectName: "BetStatusTxt"
                            anchors.right: chevron.left
                            anchors.rightMargin: Theme.grid / 2
                            anchors.verticalCenter: parent.verticalCenter
                            text: slot.status
                            color: slot.statusColor
                            font.pixelSize: Theme.fontLarge
                            font.weight: Font.DemiBold
                            elide: Text.ElideNone
                        }
                        Icon {
                            id: chevron
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            name: slot.expanded ? "chevron-up" : "chevron-down"
                            color: Theme.chevron
                        }
                    }

                    Item {
                        visible: slot.expanded
                        width: 1
                        height: Theme.grid / 2
                    }
                    Rectangle {
                        visible: slot.expanded
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                    Item {
                        visible: slot.expanded
                        width: 1
                        height: Theme.grid / 2
                    }
                    Repeater {
                        model: slot.expanded ? slot.details : []

                        AppText {
                            required property var modelData
                            objectName: "BetDesTxt"
                            width: body.width
                            text: modelData.text
                            color: modelData.horse ? Theme.textPrimary : Theme.textSecondary
                            font.weight: modelData.horse ? Font.DemiBold : Font.Normal
                            font.pixelSize: modelData.horse ? Theme.fontLarge : Theme.fontBody
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            lineHeight: root.landscape ? 1.1 : 1.25
                        }
                    }
                }
            }
        }
    }

    MoreButton {
        id: fixedMore
        objectName: "BetHistoryFixedMoreBtn"
        visible: root.presenter.fixedMoreShown
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
    }
}
