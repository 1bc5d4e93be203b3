import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The tips feed by course: the top items, the next race, BEST BETS, one section per course with
// its tipped races, and the app version (in portrait with the privacy statement).
RecycledList {
    id: list

    required property TipsPresenter presenter
    property bool landscape: false

    objectName: "TipsFeedScroll"
    model: presenter.feed

    // The cards stand on the page colour that their rounded corners are cut in.
    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: Theme.page
    }

    delegate: Loader {
        id: entry

        required property int index
        required property string kind
        required property string title
        required property string subtitle
        required property string detail
        required property string extra
        required property string image
        required property string price
        required property color colour
        required property var lines
        required property bool expanded
        required property bool pressed

        // Without a chosen best bet the landscape feed leaves BEST BETS out. Its own choice rather
        // than `visible`, which also reads false while the panel holding the feed is hidden: the rows
        // keep their size, and their places, until it shows again.
        readonly property bool inFeed: !(extra === "portrait" && list.landscape)

        width: list.width
        visible: inFeed
        height: inFeed ? implicitHeight : 0
        sourceComponent: {
            switch (kind) {
            case "header":
            case "course":
                return section;
            case "race":
                return race;
            case "bestKind":
                return caption;
            case "bestBet":
                return bet;
            case "promotion":
            case "preview":
            case "news":
                return top;
            case "nextRace":
                return nextRace;
            case "noTips":
                return noTips;
            case "footer":
                return footer;
            default:
                return gap;
            }
        }

        Component {
            id: top
            TopItem {
                presenter: list.presenter
                index: entry.index
                kind: entry.kind
                title: entry.title
                image: entry.image
                pressed: entry.pressed
            }
        }
        Component {
            id: nextRace
            NextRaceOff {
                onTapped: list.presenter.OnNextRaceButtonClicked()
            }
        }
        Component {
            id: section
            SectionHeader {
                objectName: "SecTraBck"
                title: entry.title
                expanded: entry.expanded
                color: pressed || entry.pressed ? Theme.controlPressed : Theme.sectionBackground
                onToggled: entry.kind === "header" ? list.presenter.OnBestBetHeadClicked("feed") : list.presenter.OnTipSectionClicked(entry.index)
            }
        }
        Component {
            id: caption
            BestBetKind {
                title: entry.title
                tint: entry.colour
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
            id: noTips
            Item {
                implicitHeight: 120
                AppText {
                    anchors.centerIn: parent
                    width: parent.width - 4 * Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: entry.title
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLarge
                }
            }
        }
        Component {
            id: footer
            Column {
                topPadding: Theme.margin
                bottomPadding: Theme.margin
                spacing: Theme.grid
                AppText {
                    objectName: "AppVersionTxt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: entry.title
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                }
                AppButton {
                    objectName: "PrivacyStatementBtn"
                    visible: !list.landscape
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: "quiet"
                    text: qsTr("Privacy Statement")
                    onClicked: list.presenter.OnPrivacyStatementBtnClick()
                }
            }
        }
        Component {
            id: race
            Rectangle {
                objectName: "RaceItemBtn"
                implicitHeight: raceBody.implicitHeight + 24
                color: raceArea.pressed || entry.pressed ? Theme.controlPressed : Theme.surface
                Accessible.role: Accessible.Button
                Accessible.name: entry.title + " " + entry.subtitle
                Accessible.onPressAction: list.presenter.OnFeedRaceClicked(entry.index)
                MouseArea {
                    id: raceArea
                    anchors.fill: parent
                    onClicked: list.presenter.OnFeedRaceClicked(entry.index)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }
                Column {
                    id: raceBody
                    x: Theme.margin
                    y: 12
                    width: parent.width - 2 * Theme.margin
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 12
                        AppText {
                            id: time
                            objectName: "TimeTxt"
                            text: entry.title
                            font.pixelSize: Theme.fontLarge
                            font.weight: Font.Bold
                        }
                        Column {
                            width: parent.width - time.width - 12
                            AppText {
                                objectName: "RaceNameTxt"
                                width: parent.width
                                text: entry.detail
                                wrapMode: Text.WordWrap
                                font.pixelSize: Theme.fontBody + 1
                            }
                            Row {
                                spacing: Theme.grid
                                AppText {
                                    objectName: "CourseTxt"
                                    text: entry.subtitle
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontSmall + 1
                                }
                                AppText {
                                    objectName: "ChannelTxt"
                                    visible: text !== ""
                                    text: entry.extra
                                    color: Contrast.tint(entry.colour, Theme.surface)
                                    font.pixelSize: Theme.fontSmall + 1
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                    Repeater {
                        model: entry.lines
                        Item {
                            id: line
                            required property var modelData
                            required property int index
                            width: raceBody.width
                            height: Theme.touch + 12
                            Column {
                                anchors.left: parent.left
                                anchors.right: linePrice.left
                                anchors.rightMargin: Theme.grid
                                anchors.verticalCenter: parent.verticalCenter
                                AppText {
                                    objectName: "1stHorseName"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: line.modelData.horse
                                    font.pixelSize: Theme.fontLarge
                                    font.weight: Font.DemiBold
                                }
                                AppText {
                                    objectName: "1stSelAlterTxt"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: line.modelData.tip
                                    color: Contrast.tint(line.modelData.colour, Theme.surface)
                                    font.pixelSize: Theme.fontSmall + 1
                                    font.weight: Font.DemiBold
                                }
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
