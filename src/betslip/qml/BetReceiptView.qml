import QtQuick
import Hoofnote.UI
import Hoofnote.BetSlip

// The receipt of an accepted bet, row by row, with its close button.
Rectangle {
    id: root

    required property BetReceiptPresenter presenter

    objectName: "BetReceiptPanel"
    color: Theme.page
    visible: presenter.shown

    Flickable {
        objectName: "BetReceptScroll"
        anchors.fill: parent
        contentHeight: card.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Card {
            id: card
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: rows.implicitHeight + 2 * Theme.margin

            Column {
                id: rows
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.grid

                AppText {
                    objectName: "BetHorseNameTxt"
                    width: parent.width
                    text: root.presenter.horse
                    font.pixelSize: Theme.fontHeadline - 1
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: [["BetRaceTimeNCourseTxt", root.presenter.race], ["BetRacePriceTxt", root.presenter.price], ["BetWinEachWayTxt", root.presenter.betType], ["BetStakeValTxt", qsTr("Unit stake: ") + root.presenter.unitStake], ["BetStakeTxt", root.presenter.totalStake], ["EstimateReturnTxt", root.presenter.estimatedReturn], ["FreeBetTxt", root.presenter.freeBet], ["BetIDTxt", root.presenter.betId], ["BetDateTxt", root.presenter.date], ["BetTimeTxt", root.presenter.time]]

                    AppText {
                        required property var modelData
                        objectName: modelData[0]
                        visible: text.length > 0
                        width: rows.width
                        text: modelData[1]
                        wrapMode: Text.Wrap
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
    }
}
