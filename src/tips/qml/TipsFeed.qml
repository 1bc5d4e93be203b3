import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The tips feed by course: the top items, BEST BETS, one section per course with its tipped races,
// and the app version.
RecycledList {
    id: list

    required property TipsPresenter presenter
    property bool landscape: false

    objectName: "TipsFeedScroll"
    model: presenter.feed

    delegate: Loader {
        id: entry

        required property int index
        required property string kind
        required property string title
        required property string subtitle
        required property string detail
        required property string extra
        required property string price
        required property var lines
        required property bool expanded
        required property bool pressed

        width: list.width
        visible: !(kind === "header" && extra === "portrait" && list.landscape)
        height: visible ? implicitHeight : 0
        sourceComponent: {
            switch (kind) {
            case "header":
            case "course":
                return section;
            case "race":
                return race;
            case "bestBet":
                return bet;
            case "promotion":
            case "preview":
            case "news":
            case "nextRace":
            case "bestKind":
            case "noTips":
            case "footer":
                return caption;
            default:
                return gap;
            }
        }

        Component {
            id: section
            SectionHeader {
                objectName: "SecTraBck"
                title: entry.title
                expanded: entry.expanded
                onToggled: entry.kind === "header" ? list.presenter.OnBestBetHeadClicked("feed") : list.presenter.OnTipSectionClicked(entry.index)
            }
        }
        Component {
            id: bet
            TipRow {
                buttonName: "BestBetBtn"
                priceName: "BestBetPriceBtn"
                title: entry.title
                subtitle: entry.subtitle
                price: entry.price
                priceShown: true
                onTapped: list.presenter.OnBestBetBtnClicked("feed", entry.index)
                onPriceTapped: list.presenter.OnPriceClicked("feed", entry.index)
            }
        }
        Component {
            id: caption
            Rectangle {
                implicitHeight: Theme.touch
                color: Theme.surface
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: entry.title
                    color: entry.kind === "footer" || entry.kind === "noTips" ? Theme.textSecondary : Theme.textPrimary
                }
            }
        }
        Component {
            id: race
            Rectangle {
                objectName: "RaceItemBtn"
                implicitHeight: raceBody.implicitHeight + 24
                color: raceArea.pressed ? Theme.controlPressed : Theme.surface
                Accessible.role: Accessible.Button
                Accessible.name: entry.title + " " + entry.detail
                MouseArea {
                    id: raceArea
                    anchors.fill: parent
                    onClicked: list.presenter.OnFeedRaceClicked(entry.index)
                }
                Column {
                    id: raceBody
                    x: Theme.margin
                    y: 12
                    width: parent.width - 2 * Theme.margin
                    AppText {
                        objectName: "RaceNameTxt"
                        width: parent.width
                        text: entry.title + "  " + entry.detail
                        wrapMode: Text.WordWrap
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        model: entry.lines
                        Item {
                            id: line
                            required property var modelData
                            required property int index
                            width: raceBody.width
                            height: Theme.touch + 4
                            AppText {
                                objectName: "1stHorseName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - linePrice.width - Theme.grid
                                elide: Text.ElideRight
                                text: line.modelData.horse + "  " + line.modelData.tip
                            }
                            PriceButton {
                                id: linePrice
                                objectName: "1stPriceBtn"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                odds: line.modelData.odds
                                onClicked: list.presenter.OnPriceClicked("feed", entry.index, line.index)
                            }
                        }
                    }
                }
            }
        }
        Component {
            id: gap
            Item {
                implicitHeight: Theme.grid
            }
        }
    }
}
