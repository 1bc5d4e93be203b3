import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard

// The full result: header, Result and Report tabs, the facts and finishing order, or the report.
// The report splits by line in landscape and by paragraph in portrait.
Rectangle {
    id: root

    required property FullResultPresenter presenter
    property bool landscape: false

    // The place column, wide enough for "10th" at the row's size, and the rating box.
    readonly property real placeWidth: 48
    readonly property real ratingWidth: 6 * Theme.grid

    objectName: "FullResultPanel"
    color: Theme.page
    visible: presenter.shown

    Rectangle {
        id: top
        objectName: "FullResultTop"
        width: parent.width
        height: Theme.topBarHeight + Theme.tabHeight
        color: Theme.bar
        IconButton {
            id: menuBtn
            objectName: "HfnMenuBtn"
            icon: "menu"
            Accessible.name: "Race list"
            onClicked: root.presenter.OnFullResultTopMenuBtnClicked()
        }
        Column {
            anchors.left: menuBtn.right
            anchors.right: account.left
            height: Theme.topBarHeight
            topPadding: Theme.grid
            AppText {
                objectName: "TimeTxt"
                width: parent.width
                text: root.presenter.timeText
                color: Theme.textOnDark
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            AppText {
                objectName: "LocationTxt"
                width: parent.width
                text: root.presenter.titleText
                color: Theme.textOnDarkSecondary
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
        }
        Row {
            id: account
            anchors.right: parent.right
            IconButton {
                objectName: "ZelkoAccBtn"
                icon: "account"
                Accessible.name: "Sign in"
                visible: root.presenter.signInButton
                held: root.presenter.accountButtonState === 2
                onClicked: root.presenter.OnFullResultZelkoAccBtnClicked()
            }
            IconButton {
                objectName: "MyAccBtn"
                icon: "account"
                Accessible.name: "My account"
                visible: root.presenter.myAccountButton
                held: root.presenter.accountButtonState === 2
                onClicked: root.presenter.OnFullResultMyAccBtnClicked()
            }
        }
        // The arrows flank the Result and Report tabs, so neither tab's content sits under them.
        Rectangle {
            id: tabRow
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tabHeight
            color: Theme.barRaised
        }
        IconButton {
            objectName: "ScrollLeftBtn"
            icon: "chevron-left"
            Accessible.name: "Previous result"
            visible: root.presenter.leftArrow
            anchors.left: parent.left
            anchors.verticalCenter: tabRow.verticalCenter
            onClicked: root.presenter.OnResultLeftBtnClicked()
        }
        IconButton {
            objectName: "ScrollRightBtn"
            icon: "chevron-right"
            Accessible.name: "Next result"
            visible: root.presenter.rightArrow
            anchors.right: parent.right
            anchors.verticalCenter: tabRow.verticalCenter
            onClicked: root.presenter.OnResultRightBtnClicked()
        }
        TabStrip {
            objectName: "ResultReport"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.touch
            anchors.rightMargin: Theme.touch
            model: ["Result", "Report"]
            tabObjectPrefix: "ResultReportTab"
            currentIndex: root.presenter.resultTab ? 0 : 1
            onTabClicked: index => index === 0 ? root.presenter.OnFullResultTopResultBtnClicked() : root.presenter.OnFullResultTopReportBtnClicked()
        }
    }

    ListView {
        id: results
        objectName: "FullResultScroll"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: root.presenter.resultTab
        model: root.presenter.finishers
        header: Column {
            width: results.width
            Rectangle {
                width: parent.width
                height: 64
                color: Theme.surface
                // The facts side by side, each a gap after the end of the one before.
                Item {
                    id: facts
                    readonly property var xs: root.presenter.rowPositions(0, [distanceFact.width, goingFact.width, classFact.width, paceFact.width], Theme.margin * 2)
                    anchors.centerIn: parent
                    width: xs[3] + paceFact.width
                    height: distanceFact.height
                    Fact {
                        id: distanceFact
                        x: facts.xs[0]
                        caption: "Distance"
                        value: root.presenter.distance
                        valueName: "DisVal"
                    }
                    Fact {
                        id: goingFact
                        x: facts.xs[1]
                        caption: "Going"
                        value: root.presenter.going
                        valueName: "GoingVal"
                    }
                    Fact {
                        id: classFact
                        x: facts.xs[2]
                        caption: "Class"
                        value: root.presenter.raceClass
                        valueName: "ClassVal"
                    }
                    Fact {
                        id: paceFact
                        x: facts.xs[3]
                        caption: "Race pace"
                        value: root.presenter.pace
                        valueName: "DrawVal"
                    }
                }
            }
            SectionHeader {
                width: parent.width
                collapsible: false
                // Each heading stands over its column: the place, the horse, and the price and the
                // rating that end each row.
                Heading {
                    x: Theme.margin
                    text: qsTr("Pos")
                }
                Heading {
                    x: Theme.margin + root.placeWidth
                    text: qsTr("Horse")
                }
                Heading {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin + root.ratingWidth + Theme.grid
                    text: qsTr("SP")
                }
                Heading {
                    anchors.horizontalCenter: parent.right
                    anchors.horizontalCenterOffset: -(Theme.margin + root.ratingWidth / 2)
                    text: qsTr("Rating")
                }
            }
        }
        // What the rating's colour says, under the last runner.
        footer: Item {
            width: results.width
            height: results.count > 0 ? key.implicitHeight + 2 * Theme.margin : 0
            AppText {
                id: key
                objectName: "RatingKey"
                visible: results.count > 0
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
                text: qsTr("Rating: the figure each runner ran to, green where it reached the race's standard (the field's average rating) and red where it fell short.")
            }
        }
        delegate: Rectangle {
            required property string position
            required property string horse
            required property string distance
            required property string price
            required property string trainer
            required property string jockey
            required property color ratingColour
            required property string rating
            width: results.width
            implicitHeight: Math.max(8 * Theme.grid, body.height + 2 * Theme.grid + 1)
            color: Theme.surface
            // The type and spacing of the card's runner rows, with the place where the card has its
            // number, and the beaten distance under it on the jockey's line, so the row keeps to two
            // lines and the distances read down as a column.
            Row {
                id: body
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.margin
                Column {
                    width: root.placeWidth
                    spacing: 2
                    AppText {
                        objectName: "HorseNoTxt"
                        width: parent.width
                        text: position
                        font.weight: Font.Bold
                        font.pixelSize: Theme.fontLarge
                        elide: Text.ElideRight
                    }
                    AppText {
                        objectName: "DistTxt"
                        width: parent.width
                        height: people.height
                        verticalAlignment: Text.AlignVCenter
                        text: distance
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSmall
                        elide: Text.ElideRight
                    }
                }
                Column {
                    width: body.width - root.placeWidth - priceTxt.width - root.ratingWidth
                    spacing: 2
                    AppText {
                        objectName: "HorseNameTxt"
                        width: parent.width
                        text: horse
                        font.weight: Font.DemiBold
                        font.pixelSize: Theme.fontLarge
                        elide: Text.ElideRight
                    }
                    // Jockey and trainer on one line, the trainer a gap after the end of the jockey.
                    Item {
                        id: people
                        readonly property var xs: root.presenter.rowPositions(0, [jockeyTxt.width, trainerTxt.implicitWidth], Theme.grid)
                        width: parent.width
                        height: jockeyTxt.height
                        AppText {
                            id: jockeyTxt
                            objectName: "JokyTxt"
                            x: people.xs[0]
                            width: Math.min(implicitWidth, people.width)
                            text: "J: " + jockey
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                        }
                        AppText {
                            id: trainerTxt
                            objectName: "TrainerTxt"
                            x: people.xs[1]
                            width: Math.max(people.width - x, 0)
                            visible: width > 0
                            text: "T: " + trainer
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                        }
                    }
                }
                AppText {
                    id: priceTxt
                    objectName: "PriceTxt"
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Theme.grid
                    rightPadding: Theme.grid
                    text: price
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    objectName: "PeforRatBox"
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.ratingWidth
                    height: 28
                    radius: 6
                    color: ratingColour
                    // The feed's colour stays the box's; its figure takes whichever text reads on it,
                    // and a box as pale as the row is outlined.
                    border.color: Contrast.outline(ratingColour, Theme.surface)
                    border.width: 1
                    AppText {
                        objectName: "PerforRatTxt"
                        anchors.centerIn: parent
                        text: rating
                        color: Contrast.textOn(ratingColour)
                        font.weight: Font.Bold
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
    }

    ListView {
        id: report
        objectName: "ReportScroll"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: !root.presenter.resultTab
        model: root.landscape ? root.presenter.reportLandscape : root.presenter.reportPortrait
        spacing: Theme.grid
        delegate: Rectangle {
            required property string modelData
            objectName: "WhiteBck"
            width: report.width
            height: text.height + 2 * Theme.margin
            color: Theme.surface
            AppText {
                id: text
                objectName: "ReportTxt"
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                text: parent.modelData
                wrapMode: Text.Wrap
            }
        }
    }

    // A column heading of the finishing order.
    component Heading: AppText {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textSecondary
        font.capitalization: Font.AllUppercase
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
    }

    // One fact of the race: its caption over its value.
    component Fact: Column {
        property string caption
        property string value
        property string valueName
        AppText {
            text: parent.caption
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
        }
        AppText {
            objectName: parent.valueName
            text: parent.value
            font.weight: Font.DemiBold
        }
    }
}
