import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The page of a tips tab (Naps, Trainers, Eyecatchers, Movers): headers, tipped runners with their
// prices, or the tab's empty message.
RecycledList {
    id: list

    required property TipsPresenter presenter
    property bool landscape: false

    objectName: "TipsScroll"
    model: presenter.page
    keptFraction: presenter.scrollFraction
    onScrollSettled: fraction => list.presenter.rememberScroll(fraction)

    delegate: Loader {
        id: entry

        required property int index
        required property string kind
        required property string title
        required property string subtitle
        required property string detail
        required property string extra
        required property string price
        required property bool priceShown
        required property color colour
        required property bool first
        required property bool pressed
        required property bool won

        width: list.width
        sourceComponent: {
            switch (kind) {
            case "napHeader":
            case "trainer":
                return header;
            case "empty":
                return empty;
            case "opening":
                return opening;
            case "spacer":
                return gap;
            default:
                return row;
            }
        }

        Component {
            id: header
            Rectangle {
                objectName: "Section"
                implicitHeight: Theme.touch
                color: Theme.sectionBackground
                AppText {
                    objectName: entry.kind === "trainer" ? "TrainerNameTxt" : "SecTxt"
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: figure.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.title
                    font.weight: Font.Bold
                    font.letterSpacing: 1
                }
                AppText {
                    id: figure
                    objectName: "TFITxt"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.kind === "trainer" ? entry.subtitle : ""
                    color: Theme.badgeText
                    font.pixelSize: Theme.fontSmall
                    font.weight: Font.Bold
                }
            }
        }
        Component {
            id: empty
            Item {
                implicitHeight: 220
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 4 * Theme.margin
                    spacing: 12
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        radius: 32
                        color: Theme.badgeBackground
                        Icon {
                            anchors.centerIn: parent
                            width: 30
                            height: 30
                            name: "star"
                            color: Theme.accent
                        }
                    }
                    AppText {
                        objectName: "NoVibTxt"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: entry.title
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLarge
                    }
                }
            }
        }
        Component {
            id: opening
            Rectangle {
                implicitHeight: Theme.touch
                color: Theme.sectionBackground
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.title.toUpperCase()
                    font.weight: Font.Bold
                    font.letterSpacing: 1
                }
            }
        }
        Component {
            id: gap
            Item {
                implicitHeight: Theme.margin
            }
        }
        Component {
            id: row
            TipRow {
                title: entry.title
                subtitle: entry.subtitle
                subtitleColour: entry.kind === "mover" && entry.colour !== Qt.rgba(1, 1, 1, 1) ? Contrast.tint(entry.colour, Theme.surface) : Theme.textSecondary
                extra: entry.kind === "nap" ? entry.extra : ""
                won: entry.won
                detail: entry.kind === "mover" ? "" : entry.detail
                raceTime: entry.kind === "mover" ? entry.extra.split(" ")[0] : ""
                raceCourse: entry.kind === "mover" ? entry.extra.substring(entry.extra.indexOf(" ") + 1) : ""
                raceName: entry.kind === "mover" ? entry.detail : ""
                price: entry.price
                priceShown: entry.priceShown
                pressed: entry.pressed
                separatorOnTop: entry.kind === "runner"
                separator: entry.kind !== "runner" || !entry.first
                onTapped: entry.kind === "nap" ? list.presenter.OnNapItemClicked(entry.index) : list.presenter.OnHorsesToFollowItemBtnClicked(entry.index)
                onPriceTapped: list.presenter.OnPriceClicked("page", entry.index)
            }
        }
    }
}
