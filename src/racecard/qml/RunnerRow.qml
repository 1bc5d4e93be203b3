import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard

// One runner: number and draw, silk, horse with its chance badge, jockey, trainer, weight, the
// chosen figure and the price; expanded it adds the summary, three performances and form signs.
Rectangle {
    id: row

    required property RaceCardPresenter presenter
    required property int index
    required property bool expanded
    required property string number
    required property string draw
    required property string horse
    required property string jockey
    required property string trainer
    required property string weight
    required property string badge
    required property color badgeColour
    required property real stars
    required property bool figureShown
    required property string figureCaption
    required property string figure
    required property string price
    required property int silkCell
    required property string summary
    required property var performances
    required property string rating
    required property real jockeyStars
    required property real trainerStars
    required property string distanceSign
    required property string goingSign
    required property color distanceColour
    required property color goingColour
    property bool landscape: false
    // A row waiting in the reuse pool is only culled; hide it so that it is not read out or found.
    property bool pooled: false

    objectName: "RaceRunnerItem"
    visible: !pooled
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
    Accessible.role: Accessible.Button
    Accessible.name: horse
    implicitHeight: body.height + 2 * Theme.grid + 1
    color: tap.pressed ? Theme.controlPressed : Theme.surface

    TapHandler {
        id: tap
        onTapped: row.presenter.OnRunCondShrinkOrExpand(row.index)
    }

    Column {
        id: body
        x: Theme.margin
        y: Theme.grid
        width: row.width - 2 * Theme.margin
        spacing: Theme.grid

        Row {
            width: parent.width
            spacing: Theme.grid
            Column {
                width: 28
                AppText {
                    objectName: "HorseNoTxt"
                    text: row.number
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontLarge
                }
                AppText {
                    objectName: "DrawNoTxt"
                    text: row.draw === "" ? "" : "(" + row.draw + ")"
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                }
            }
            Item {
                objectName: "JockyImg"
                Accessible.role: Accessible.Button
                Accessible.name: "Paddock " + row.horse
                width: Theme.touch
                height: Theme.touch
                SilkImage {
                    width: Theme.touch
                    height: Theme.touch
                    visible: !row.presenter.silksMissing
                    strip: row.presenter.silks
                    cell: row.silkCell
                }
                // Made only for a race whose strip is blank.
                Loader {
                    width: Theme.touch
                    height: Theme.touch
                    active: row.presenter.silksMissing
                    sourceComponent: Image {
                        source: "missing-silk-default.svg"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                TapHandler {
                    onTapped: row.presenter.OnRunCondItemBtnClicked(row.index)
                }
            }
            Column {
                width: parent.width - 28 - Theme.touch - price.width - 3 * Theme.grid
                spacing: 2
                Row {
                    spacing: Theme.grid
                    width: parent.width
                    AppText {
                        objectName: "HorseNameTxt"
                        text: row.horse
                        font.weight: Font.DemiBold
                        font.pixelSize: Theme.fontLarge
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, parent.width - 40)
                    }
                    // Most runners carry no tip: only those that do make a token.
                    Loader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: row.badge !== ""
                        visible: active
                        sourceComponent: TipToken {
                            objectName: "ChanceBack"
                            text: row.badge
                            colour: row.badgeColour
                        }
                    }
                }
                AppText {
                    objectName: "JokyTxt"
                    width: parent.width
                    text: "J: " + row.jockey
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "TrainerTxt"
                    width: parent.width
                    text: "T: " + row.trainer
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }
                Row {
                    spacing: Theme.grid
                    AppText {
                        objectName: "WeightTxt"
                        text: row.weight
                        font.pixelSize: Theme.fontSmall
                    }
                    StarBar {
                        objectName: "RatPro"
                        visible: !row.figureShown
                        value: Math.round(row.stars * 5)
                        size: 12
                    }
                    // The stars are the default figure; a chosen true odds or win chance makes its texts.
                    Loader {
                        active: row.figureShown
                        visible: active
                        sourceComponent: Row {
                            spacing: Theme.grid
                            AppText {
                                objectName: "CoeffOrTissueLabel"
                                text: row.figureCaption
                                color: Theme.textSecondary
                                font.pixelSize: Theme.fontSmall
                            }
                            AppText {
                                objectName: "CoeffOrTissue"
                                text: row.figure
                                font.pixelSize: Theme.fontSmall
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
            PriceButton {
                id: price
                objectName: "PriceBck"
                odds: row.price
                suspended: row.price === "-"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: row.presenter.OnRunnerPriceBtnClicked(row.index)
            }
        }

        // Built only while the row is expanded: a collapsed card makes none of it.
        Loader {
            width: parent.width
            active: row.expanded
            visible: active
            sourceComponent: Column {
                objectName: "ExpandPerformance"
                width: parent.width
                spacing: Theme.grid
                AppText {
                    objectName: "DescriptionTxt"
                    width: parent.width
                    text: row.summary
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSmall
                }
                Row {
                    spacing: Theme.grid
                    Repeater {
                        id: runs
                        model: row.performances
                        delegate: Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "PeNormalBtn" + (index + 1)
                            width: 32
                            height: 32
                            radius: 6
                            color: modelData.colour
                            border.color: Contrast.outline(modelData.colour, Theme.surface)
                            AppText {
                                objectName: "PePlaceValTxt"
                                anchors.centerIn: parent
                                text: parent.modelData.text
                                color: Contrast.textOn(parent.modelData.colour)
                                font.weight: Font.Bold
                            }
                        }
                    }
                    // The rating, and what the runs' colours say about it.
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        AppText {
                            objectName: "RatingVal"
                            text: "Rating " + row.rating
                            font.pixelSize: Theme.fontSmall
                        }
                        AppText {
                            objectName: "RatingKey"
                            visible: runs.count > 0
                            text: qsTr("runs rated at or above it in green")
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontSmall - 1
                        }
                    }
                }
                Row {
                    spacing: Theme.margin
                    AppText {
                        text: "Jockey"
                        font.pixelSize: Theme.fontSmall
                    }
                    StarBar {
                        objectName: "JockeyVal"
                        value: Math.round(row.jockeyStars * 5)
                        size: 12
                    }
                    AppText {
                        text: "Trainer"
                        font.pixelSize: Theme.fontSmall
                    }
                    StarBar {
                        objectName: "TrainerVal"
                        value: Math.round(row.trainerStars * 5)
                        size: 12
                    }
                }
                Row {
                    spacing: Theme.grid
                    AppText {
                        text: "Distance"
                        font.pixelSize: Theme.fontSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        objectName: "DistanceVal"
                        width: 18
                        height: 18
                        name: row.distanceSign
                        color: row.distanceColour
                    }
                    Item {
                        width: Theme.grid
                        height: 1
                    }
                    AppText {
                        text: "Going"
                        font.pixelSize: Theme.fontSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Icon {
                        objectName: "GoingVal"
                        width: 18
                        height: 18
                        name: row.goingSign
                        color: row.goingColour
                    }
                }
                AppButton {
                    objectName: "RunnerDetailsBtn"
                    text: "Details"
                    kind: "secondary"
                    onClicked: row.presenter.OnRunCondItemBtnClicked(row.index)
                }
            }
        }
    }
    Rectangle {
        y: row.height - 1
        width: row.width
        height: 1
        color: Theme.divider
    }
}
