import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The BEST BETS section: its header, and while expanded one kind caption and runner row per kind.
Column {
    id: root

    required property TipsPresenter presenter
    property bool landscape: false
    // The list the rows come from: "bestBets" on the Races tab, "feed" in the tips feed.
    property string list: "bestBets"

    visible: landscape ? presenter.bestBetsLandscape : presenter.bestBetsPortrait
    topPadding: Theme.grid

    Repeater {
        model: root.presenter.bestBets

        Loader {
            id: entry

            required property int index
            required property string kind
            required property string title
            required property string subtitle
            required property string price
            required property color colour
            required property bool expanded
            required property bool pressed

            width: root.width
            sourceComponent: kind === "header" ? header : kind === "bestKind" ? caption : kind === "bestBet" ? bet : gap

            Component {
                id: header
                SectionHeader {
                    objectName: "SecTraBck"
                    title: entry.title
                    expanded: entry.expanded
                    color: pressed || entry.pressed ? Theme.controlPressed : Theme.sectionBackground
                    onToggled: root.presenter.OnBestBetHeadClicked(root.list)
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
                    pressed: entry.pressed
                    onTapped: root.presenter.OnBestBetBtnClicked(root.list, entry.index)
                    onPriceTapped: root.presenter.OnPriceClicked(root.list, entry.index)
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
}
