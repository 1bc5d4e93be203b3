import QtQuick
import Hoofnote.UI
import Hoofnote.BetSlip

// The receipt of an accepted bet in the slip's cards: the runner and race over the bet's rows, then
// the money with the close button.
Rectangle {
    id: root

    required property BetReceiptPresenter presenter
    property bool landscape: false
    // The regulators' and information links under the receipt; the account screens own them.
    property Component compliance: null

    component ReceiptRowItem: Item {
        id: line

        required property string name
        required property string label
        required property string value
        required property string labelName
        property bool total: false

        width: parent.width
        height: Math.max(caption.implicitHeight, amount.implicitHeight, total ? Theme.touch - 16 : 0)

        AppText {
            id: caption
            objectName: line.labelName
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: line.label
            color: line.total ? Theme.textPrimary : Theme.textSecondary
        }
        AppText {
            id: amount
            objectName: line.name
            anchors.left: caption.right
            anchors.leftMargin: Theme.grid
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: line.value
            font.pixelSize: line.total ? Theme.fontTitle : Theme.fontBody
            font.weight: line.total ? Font.DemiBold : Font.Medium
            elide: Text.ElideNone
            wrapMode: Text.Wrap
        }
    }

    objectName: "BetReceiptPanel"
    color: Theme.page
    visible: presenter.shown

    Flickable {
        id: page
        objectName: "BetReceptScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Landscape sets the money and the close button beside the bet, so both are in sight.
        Grid {
            id: column

            readonly property real cellWidth: root.landscape ? (width - columnSpacing) / 2 : width

            x: Theme.margin
            y: Theme.margin
            width: page.width - 2 * Theme.margin
            columns: root.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.grid + 4

            Card {
                width: column.cellWidth
                height: bet.implicitHeight + 2 * Theme.margin

                Column {
                    id: bet
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.grid + 4

                    Column {
                        width: parent.width
                        spacing: 2

                        AppText {
                            objectName: "BetHorseNameTxt"
                            width: parent.width
                            text: root.presenter.horse
                            font.pixelSize: Theme.fontHeadline - 1
                            font.weight: Font.DemiBold
                        }
                        AppText {
                            objectName: "BetRaceTimeNCourseTxt"
                            width: parent.width
                            text: root.presenter.race
                            color: Theme.textSecondary
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.grid + 2

                        Repeater {
                            model: root.presenter.rows

                            ReceiptRowItem {
                            }
                        }
                    }
                }
            }

            Column {
                width: column.cellWidth
                spacing: Theme.grid + 4

                Card {
                    width: parent.width
                    height: totals.implicitHeight + 2 * Theme.margin

                    Column {
                        id: totals
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.grid + 4

                        Repeater {
                            model: root.presenter.totals

                            ReceiptRowItem {
                                total: true
                            }
                        }
                        AppButton {
                            objectName: "BetReceiptClose"
                            visible: root.presenter.closeShown
                            width: parent.width
                            text: qsTr("Close")
                            onClicked: root.presenter.closeClicked()
                        }
                    }
                }
                Loader {
                    width: parent.width
                    sourceComponent: root.compliance
                }
            }
        }
    }
}
