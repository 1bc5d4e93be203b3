import QtQuick
import Hoofnote.UI
import Hoofnote.BetSlip

// The receipt of an accepted bet in the slip's cards: the runner and race over the bet's rows and
// the close button, then the compliance links.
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
        required property bool money

        height: Math.max(caption.implicitHeight, amount.implicitHeight, money ? Theme.touch - 16 : 0)

        AppText {
            id: caption
            objectName: line.labelName
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: line.label
            color: line.money ? Theme.textPrimary : Theme.textSecondary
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
            font.pixelSize: line.money ? Theme.fontTitle : Theme.fontBody
            font.weight: line.money ? Font.DemiBold : Font.Medium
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

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: page.width - 2 * Theme.margin
            spacing: Theme.grid + 4

            Card {
                width: parent.width
                height: bet.implicitHeight + 2 * Theme.margin

                // The rows in the receipt's own order, down one column; landscape reads them down
                // the left column and on down the right, so the close button is in sight too.
                Grid {
                    id: bet

                    readonly property real cellWidth: root.landscape ? (width - columnSpacing) / 2 : width

                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    flow: Grid.TopToBottom
                    rows: root.landscape ? Math.ceil((rowRepeater.count + 2) / 2) : rowRepeater.count + 2
                    columnSpacing: 2 * Theme.margin
                    rowSpacing: Theme.grid + 2

                    Column {
                        width: bet.cellWidth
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
                    Repeater {
                        id: rowRepeater
                        model: root.presenter.rows

                        ReceiptRowItem {
                            width: bet.cellWidth
                        }
                    }
                    AppButton {
                        objectName: "BetReceiptClose"
                        visible: root.presenter.closeShown
                        width: bet.cellWidth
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
