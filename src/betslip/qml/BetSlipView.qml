import QtQuick
import Hoofnote.UI
import Hoofnote.BetSlip

// The bet slip: account line, runner with SP or price, stake with quick stakes, win or each-way,
// the free-bet offer, totals and the place button, then the compliance links.
Rectangle {
    id: root

    required property BetSlipPresenter presenter
    property bool landscape: false
    // The regulators' and information links at the foot of the slip; the account screens own them.
    property Component compliance: null

    color: Theme.page
    visible: presenter.shown
    objectName: "BetSlipPanel"

    Rectangle {
        id: header
        width: parent.width
        height: 44
        color: Theme.barRaised

        AppText {
            objectName: "UserNameTxt"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: root.presenter.signedIn ? root.presenter.userName : qsTr("Not signed in")
            color: Theme.textOnDark
        }
        AppText {
            objectName: "AccBalanceTxt"
            anchors.right: account.left
            anchors.rightMargin: Theme.grid
            anchors.verticalCenter: parent.verticalCenter
            text: root.presenter.signedIn ? root.presenter.balanceText : ""
            color: Theme.textOnDark
            font.weight: Font.DemiBold
        }
        AppButton {
            id: account
            objectName: root.presenter.myAccountShown ? "MyAccBtn" : "ZelkoAccBtn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "quiet"
            onDark: true
            height: Theme.touch
            fontSize: Theme.fontBody
            text: root.presenter.myAccountShown ? qsTr("My Account") : qsTr("Sign In")
            onClicked: root.presenter.accountClicked(root.landscape)
        }
    }

    Flickable {
        id: page
        objectName: "ZelkoBetScroll"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // The totals' place on this root's page, but no further than the stake field being typed
        // into: the field stays at the top with the totals under it, above the keyboard.
        function totalsY() {
            const field = stake.mapToItem(column, 0, 0).y;
            const top = column.y + Math.min(field, side.y + totals.y) - Theme.grid;
            return Math.max(0, Math.min(top, contentHeight - height));
        }
        // Where the presenter says the page stands, for a page just built or shown again by a turn.
        function takePlace() {
            toTotals.stop();
            contentY = root.presenter.totalsInSight ? totalsY() : Math.max(0, contentHeight - height) * root.presenter.scrollFraction;
        }

        onContentYChanged: if (moving)
            root.presenter.scrollFraction = contentHeight > height ? contentY / (contentHeight - height) : 0
        Component.onCompleted: takePlace()
        onVisibleChanged: if (visible)
            takePlace()

        // Over 0.3 s, to the totals, on the root on screen; the other takes the place when shown.
        NumberAnimation {
            id: toTotals
            target: page
            property: "contentY"
            duration: 300
            easing.type: Easing.OutCubic
        }
        Connections {
            target: root.presenter
            function onTotalsInSightChanged() {
                if (!root.presenter.totalsInSight || !page.visible)
                    return;
                toTotals.to = page.totalsY();
                toTotals.restart();
            }
        }

        // Landscape sets the totals and the place button beside the selection, so both are in sight;
        // the selection gets the wider share, so the runner's name and the quick stakes keep whole.
        Grid {
            id: column

            readonly property real cellWidth: root.landscape ? (width - columnSpacing) * 0.58 : width
            readonly property real sideWidth: root.landscape ? width - columnSpacing - cellWidth : width

            x: Theme.margin
            y: Theme.margin
            width: page.width - 2 * Theme.margin
            columns: root.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.grid + 4

            Card {
                width: column.cellWidth
                height: slip.implicitHeight + 2 * Theme.margin

                Column {
                    id: slip
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.margin

                    Item {
                        width: parent.width
                        height: Math.max(runner.implicitHeight, sp.height)

                        Column {
                            id: runner
                            anchors.left: parent.left
                            anchors.right: sp.left
                            anchors.rightMargin: Theme.grid
                            spacing: 2

                            AppText {
                                objectName: "HorseNameTxt"
                                width: parent.width
                                text: root.presenter.horseName
                                font.pixelSize: Theme.fontHeadline - 1
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            AppText {
                                objectName: "TimeCourseTxt"
                                width: parent.width
                                text: root.presenter.raceLine
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontBody
                                elide: Text.ElideRight
                            }
                            AppText {
                                objectName: "BestPriceTxt"
                                visible: text.length > 0
                                text: root.presenter.bestPriceText
                                color: Theme.badgeText
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                        SegmentedControl {
                            id: sp
                            objectName: "HfnSPnPriceSec"
                            anchors.right: parent.right
                            width: 136
                            segmentObjectPrefix: "SPNPrice"
                            model: [qsTr("SP"), root.presenter.priceCaption]
                            currentIndex: root.presenter.startingPrice ? 0 : 1
                            onSegmentClicked: index => index === 0 ? root.presenter.spClicked() : root.presenter.priceClicked()
                        }
                    }

                    TextField {
                        id: stake
                        objectName: "StakeTxtField"
                        width: parent.width
                        label: qsTr("Stake")
                        placeholderText: "£0.00"
                        fontSize: Theme.fontHeadline
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: root.presenter.stakeText
                        onEdited: value => root.presenter.stakeEdited(value)
                        onAccepted: root.presenter.stakeCommitted(stake.text)
                        onFieldFocusChanged: if (fieldFocus)
                            root.presenter.stakeFocused()
                    }

                    Row {
                        objectName: "StakeSec"
                        width: parent.width
                        spacing: Theme.grid

                        Repeater {
                            model: [1, 5, 10, 20, 50]

                            AppButton {
                                required property int modelData
                                required property int index
                                objectName: ["Stake5", "Stake10", "Stake20", "Stake50", "Stake100"][index]
                                width: (parent.width - 4 * Theme.grid) / 5
                                kind: "secondary"
                                fontSize: Theme.fontBody + 1
                                text: "+£" + modelData
                                onClicked: root.presenter.quickStakeClicked(modelData)
                            }
                        }
                    }

                    SegmentedControl {
                        objectName: "ToWinEachWaySec"
                        width: parent.width
                        segmentObjectPrefix: "ToWinEachWay"
                        model: [qsTr("To Win"), qsTr("Each-Way")]
                        currentIndex: root.presenter.eachWay ? 1 : 0
                        onSegmentClicked: index => index === 0 ? root.presenter.toWinClicked() : root.presenter.eachWayClicked()
                    }

                    AppText {
                        objectName: "EachWayTxt"
                        visible: text.length > 0
                        width: parent.width
                        text: root.presenter.eachWayTerms
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontBody - 1
                        wrapMode: Text.Wrap
                    }

                    Column {
                        visible: root.presenter.offerShown
                        width: parent.width
                        spacing: Theme.grid

                        AppText {
                            objectName: "FreeBetTxt"
                            width: parent.width
                            text: root.presenter.offerText
                            wrapMode: Text.Wrap
                        }
                        SegmentedControl {
                            objectName: "HfnOfferYesNo"
                            width: parent.width
                            segmentObjectPrefix: "Offer"
                            model: [qsTr("No"), qsTr("Yes")]
                            currentIndex: root.presenter.useOffer ? 1 : 0
                            onSegmentClicked: index => root.presenter.offerClicked(index === 1)
                        }
                    }
                }
            }

            Column {
                id: side
                width: column.sideWidth
                spacing: Theme.grid + 4

                Card {
                    id: totals
                    objectName: "TotalStakeSec"
                    width: parent.width
                    height: totalColumn.implicitHeight + 2 * Theme.margin
                    // Beside the selection the totals and the place button stay in sight while the
                    // page scrolls; the links beneath pass under them.
                    z: 1
                    transform: Translate {
                        y: root.landscape ? Math.max(0, Math.min(page.contentY - column.y + Theme.grid, side.height - totals.height)) : 0
                    }

                    // The page's colour over the gap above, so no link shows between bar and card.
                    Rectangle {
                        z: -1
                        visible: root.landscape
                        anchors.fill: parent
                        anchors.topMargin: -Theme.margin
                        color: Theme.page
                    }

                    Column {
                        id: totalColumn
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.grid + 4

                        Item {
                            width: parent.width
                            height: Theme.touch - 16
                            AppText {
                                objectName: "TotStakeTxt"
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Total stake")
                            }
                            AppText {
                                objectName: "TotStakeValTxt"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.presenter.totalStakeText
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                            }
                        }
                        Item {
                            width: parent.width
                            height: Theme.touch - 16
                            visible: root.presenter.estimatedReturnShown
                            AppText {
                                objectName: "TotEstTxt"
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Estimated return")
                            }
                            AppText {
                                objectName: "TotEstValTxt"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.presenter.estimatedReturnText
                                color: Theme.price
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                            }
                        }
                        AppButton {
                            objectName: "SignInOpenAccBtn"
                            width: parent.width
                            text: qsTr("Place Bet")
                            enabled: !root.presenter.placing
                            onClicked: root.presenter.placeBetClicked()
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
