import QtQuick
import Hoofnote.UI
import Hoofnote.Workbench

// The tips price cell beside a tipped horse, with its entry points as buttons: hold a selection,
// hand it a price or nothing, and the best-price flag.
ScreenFrame {
    id: root

    required property PriceCell cell

    bar: TopBar {
        title: qsTr("TIPS PRICE CELL")
        showRefresh: false
        showAccount: false
    }

    Column {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.grid

        Card {
            width: parent.width
            height: 76

            Column {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 3 * Theme.margin - cellBox.width
                spacing: 2
                AppText {
                    text: qsTr("Harrow Gold")
                    font.pixelSize: Theme.fontLarge + 1
                    font.weight: Font.DemiBold
                }
                AppText {
                    objectName: "HeldSelectionTxt"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.cell.held
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall + 1
                }
            }

            // The cell: its price label, and the loading animation it keeps hidden.
            Rectangle {
                id: cellBox
                objectName: "TipsPriceCell"
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(62, price.implicitWidth + 20)
                height: Theme.touch
                radius: Theme.radiusControl
                color: Theme.price
                AppText {
                    id: price
                    objectName: "1stHorsePrice"
                    anchors.centerIn: parent
                    text: root.cell.price
                    color: Theme.textOnPrice
                    font.pixelSize: Theme.fontLarge + 1
                    font.weight: Font.DemiBold
                }
                Spinner {
                    objectName: "LazyLoadingAni"
                    anchors.centerIn: parent
                    visible: false
                }
            }
        }

        AppButton {
            objectName: "StartLazyLoadingBtn"
            width: parent.width
            kind: "secondary"
            text: qsTr("Hold Stanbeck, race 1043, outcome 77")
            onClicked: root.cell.startLazyLoading("Stanbeck", "1043", "77")
        }
        AppButton {
            objectName: "FinalizeOddsBtn"
            width: parent.width
            kind: "secondary"
            text: qsTr("Hand it 7/2")
            onClicked: root.cell.finalizeOddsValue("7/2")
        }
        AppButton {
            objectName: "FinalizeEmptyBtn"
            width: parent.width
            kind: "secondary"
            text: qsTr("Hand it no price")
            onClicked: root.cell.finalizeOddsValue("")
        }
        Switch {
            objectName: "BestPriceSwitch"
            width: parent.width
            text: qsTr("Best price guaranteed")
            checked: root.cell.bestPrice
            onClicked: root.cell.bestPrice = !root.cell.bestPrice
        }
    }
}
