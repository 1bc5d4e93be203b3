import QtQuick
import Hoofnote.UI
import Hoofnote.Paddock

// One runner's page: the main card with photo, chips, name, chance, price, stars and factor bars;
// then vibes, summary, past performances and technical notes. In landscape the main card stands
// beside the rest. Until the page is filled its marker covers it, with a spinner while it fills.
Item {
    id: page

    required property PaddockPresenter presenter
    required property int index
    required property int pageState
    required property string name
    required property var chips
    required property string chance
    required property color chanceColour
    required property string price
    required property real stars
    required property var factors
    required property var vibes
    required property var summary
    required property var performances
    required property var technical
    required property string photo
    required property bool photoLoading
    required property var look
    property bool landscape: false
    // The page the presenter shows, on the root that is up: it keeps the scroll place for a turn.
    property bool current: false
    // Laying out again for a new size, or just shown: the place kept for this page holds.
    property bool settling: false
    property int stableFrames: 0
    // The past run the user has just opened, until it stands in view.
    property int openingRun: -1

    readonly property real columnWidth: landscape ? (width - 3 * Theme.margin) / 2 : width - 2 * Theme.margin
    readonly property real photoHeight: Math.round(columnWidth * 0.62)
    // Where the middle of the photo stands on the page as it scrolls, for the arrows beside it.
    readonly property real photoMiddle: body.y + photoHeight / 2 - sections.contentY

    Flickable {
        id: sections
        objectName: "PaddockCntScroll"
        anchors.fill: parent
        contentHeight: body.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        visible: page.pageState !== 0

        readonly property real range: Math.max(contentHeight - height, 0)
        // Where the page stands is kept for the other orientation, by the root that is up. While
        // the page settles, the lengths in between say nothing of that place.
        onContentYChanged: page.keepScroll()
        onRangeChanged: {
            if (page.settling)
                page.settle();
            else
                page.keepScroll();
        }
        onMovementStarted: page.settling = false

        // In portrait the sections follow the main card. In landscape they stand beside it, and the
        // card stays in view as they scroll: it scrolls until its end shows, then holds there.
        Item {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: page.width - 2 * Theme.margin
            height: page.landscape ? Math.max(card.height, rest.height) : card.height + Theme.grid + rest.height

            MainCard {
                id: card
                readonly property real beyondView: Math.max(0, height + 2 * Theme.margin - sections.height)
                width: page.columnWidth
                y: page.landscape ? Math.max(0, Math.min(sections.contentY - beyondView, body.height - height)) : 0
            }

            Column {
                id: rest
                x: page.landscape ? page.columnWidth + Theme.margin : 0
                y: page.landscape ? 0 : card.height + Theme.grid
                width: page.columnWidth
                spacing: Theme.grid

                Repeater {
                    model: page.vibes
                    Card {
                        id: vibe
                        required property var modelData
                        width: parent.width
                        height: vibeText.y + vibeText.height + Theme.margin
                        AppText {
                            objectName: "VibesNameTxt"
                            x: Theme.margin
                            y: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            text: vibe.modelData.name
                            color: Contrast.tint(vibe.modelData.colour, Theme.surface)
                            font.pixelSize: Theme.fontLarge
                            font.weight: Font.DemiBold
                        }
                        AppText {
                            id: vibeText
                            objectName: "VibesDesTxt"
                            x: Theme.margin
                            y: Theme.margin + 24
                            width: parent.width - 2 * Theme.margin
                            text: vibe.modelData.text
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                        }
                    }
                }

                Card {
                    width: parent.width
                    height: summaryColumn.height + 2 * Theme.margin
                    Column {
                        id: summaryColumn
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: 6
                        AppText {
                            objectName: page.landscape ? "SumTxt" : "PadPortSumTxt"
                            width: parent.width
                            text: page.summary.text
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                            visible: text !== ""
                        }
                        Fact {
                            caption: qsTr("Trainer")
                            valueName: "TrainerTxt"
                            value: page.summary.trainer
                        }
                        Fact {
                            caption: qsTr("Trainer form")
                            valueName: "TraFormIndexVal"
                            value: page.summary.trainerForm
                            valueColour: page.summary.trainerFormColour
                        }
                        Fact {
                            caption: qsTr("Jockey")
                            valueName: "JokyTxt"
                            value: page.summary.jockey
                        }
                        Fact {
                            caption: qsTr("Jockey rating")
                            valueName: "RatingVal"
                            value: page.summary.jockeyRating
                            valueColour: page.summary.jockeyRatingColour
                        }
                    }
                }

                // The runs lie inside the card's straight edges: its rounded corners stay clear.
                Card {
                    width: parent.width
                    height: runs.height + (page.performances.length > 0 ? Theme.radiusCard : 0)
                    Column {
                        id: runs
                        width: parent.width
                        // A run just opened is brought whole into view once the rows have moved.
                        onHeightChanged: page.revealOpenedRun()
                        CardHeading {
                            objectName: "PerformanceHeading"
                            x: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            height: Theme.touch
                            text: page.performances.length > 0 ? qsTr("PAST PERFORMANCES") : qsTr("NO PAST PERFORMANCES")
                        }
                        AppText {
                            objectName: "NoPerformanceTxt"
                            visible: page.performances.length === 0
                            x: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            height: Theme.touch
                            text: qsTr("This runner has no past runs to show.")
                            color: Theme.textSecondary
                        }
                        Repeater {
                            id: runRows
                            model: page.performances
                            PerformanceRow {
                                required property var modelData
                                required property int index
                                width: runs.width
                                run: modelData
                                landscape: page.landscape
                                onClicked: {
                                    page.openingRun = modelData.expanded ? -1 : index;
                                    page.presenter.OnPaddockPeforBtnClicked(page.index, index);
                                }
                            }
                        }
                    }
                }

                Card {
                    width: parent.width
                    height: notes.height + 2 * Theme.margin
                    Column {
                        id: notes
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.grid
                        CardHeading {
                            text: qsTr("TECHNICAL STUFF")
                        }
                        Repeater {
                            model: page.technical
                            AppText {
                                required property var modelData
                                objectName: "TechDesTxt"
                                width: notes.width
                                textFormat: Text.StyledText
                                text: modelData.styled
                                Accessible.name: modelData.text
                                wrapMode: Text.Wrap
                                elide: Text.ElideNone
                            }
                        }
                    }
                }
                // Room at the end of the page.
                Item {
                    width: 1
                    height: Theme.margin
                }
            }
        }
    }

    // The page marker: in front while the page is empty or filling.
    Rectangle {
        objectName: "TraBck"
        anchors.fill: parent
        visible: page.pageState !== 2
        color: Theme.page
        Spinner {
            objectName: "PaddLoadAni"
            anchors.centerIn: parent
            running: page.pageState === 1
        }
    }

    onCurrentChanged: settle()
    onWidthChanged: settle()
    onHeightChanged: settle()
    Component.onCompleted: settle()

    // The page settles once two frames have been drawn since its length last changed; until then
    // every change of length puts it back at the kept place.
    Connections {
        target: page.Window.window
        enabled: page.settling
        function onFrameSwapped() {
            if (++page.stableFrames < 2) {
                page.Window.window.update();
                return;
            }
            page.settling = false;
            page.restoreScroll();
        }
    }
    function settle() {
        if (!current)
            return;
        settling = true;
        stableFrames = 0;
        restoreScroll();
        if (Window.window)
            Window.window.update();
    }
    function revealOpenedRun() {
        const row = openingRun >= 0 ? runRows.itemAt(openingRun) : null;
        if (!row || !row.run.expanded)
            return;
        openingRun = -1;
        const top = row.mapToItem(sections.contentItem, 0, 0).y;
        const bottom = top + row.height + Theme.margin;
        const end = sections.contentY + sections.height;
        if (bottom > end)
            sections.contentY = Math.min(sections.range, sections.contentY + bottom - end, top - Theme.margin);
    }
    function keepScroll() {
        if (current && !settling && sections.range > 0)
            presenter.scrollFraction = sections.contentY / sections.range;
    }
    function restoreScroll() {
        if (current)
            sections.contentY = presenter.scrollFraction * sections.range;
    }

    component CardHeading: AppText {
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
        font.letterSpacing: 0.5
        color: Theme.textSecondary
    }

    component Fact: Row {
        id: fact
        property string caption
        property string valueName
        property string value
        property color valueColour: Theme.textPrimary
        width: parent.width
        spacing: Theme.grid
        AppText {
            id: factCaption
            width: 110
            text: fact.caption
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall + 1
        }
        AppText {
            objectName: fact.valueName
            width: parent.width - factCaption.width - Theme.grid
            text: fact.value
            color: Contrast.tint(fact.valueColour, Theme.surface)
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    component MainCard: Card {
        id: card
        height: cardColumn.height + Theme.margin
        clip: true

        Column {
            id: cardColumn
            width: parent.width
            spacing: Theme.grid

            Picture {
                objectName: "PaddockImg"
                width: parent.width
                height: page.photoHeight
                source: page.photo
                radius: Theme.radiusCard
                placeholderIcon: portrait.visible ? "" : "picture"
                Accessible.name: qsTr("Photo of %1").arg(page.name)

                RunnerPortrait {
                    id: portrait
                    anchors.fill: parent
                    visible: page.pageState === 2 && page.photo === ""
                    look: page.look
                }
                Spinner {
                    anchors.centerIn: parent
                    running: page.photoLoading
                }
                // Long descriptions wrap onto a second line rather than run off the photo.
                Flow {
                    x: Theme.grid + 2
                    y: Theme.grid + 2
                    width: parent.width - 2 * x
                    spacing: Theme.grid
                    Repeater {
                        model: page.chips
                        Rectangle {
                            required property string modelData
                            width: chipText.implicitWidth + 10 + 6
                            height: 24
                            radius: 12
                            color: "#e61a1a1a"
                            AppText {
                                id: chipText
                                objectName: "CharTxt"
                                anchors.centerIn: parent
                                text: parent.modelData
                                color: Theme.textOnDark
                                font.pixelSize: Theme.fontSmall - 1
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }

            Row {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.grid
                Column {
                    width: parent.width - priceBtn.width - Theme.grid
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "HorseNameTxt"
                        width: parent.width
                        text: page.name
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                    AppText {
                        objectName: "ChanceTxt"
                        width: parent.width
                        visible: text !== ""
                        text: page.chance
                        color: Contrast.tint(page.chanceColour, Theme.surface)
                        font.pixelSize: Theme.fontSmall + 1
                        font.weight: Font.Bold
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                }
                PriceButton {
                    id: priceBtn
                    objectName: "PriceBtn"
                    anchors.verticalCenter: parent.verticalCenter
                    odds: page.price
                    enabled: page.presenter.betting && page.price !== "-"
                    onClicked: page.presenter.OnPaddockPriceBtnClicked(page.index)
                }
            }

            Item {
                objectName: "RatPro"
                x: Theme.margin
                width: 5 * 19
                height: 18
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("%1 of 5 stars").arg(Math.round(page.stars * 50) / 10)
                StarBar {
                    value: 0
                    size: 18
                }
                Item {
                    width: parent.width * page.stars
                    height: parent.height
                    clip: true
                    StarBar {
                        value: 5
                        size: 18
                    }
                }
            }

            Column {
                objectName: "WhiteBG_R"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.grid
                Repeater {
                    model: page.factors
                    FactorRow {
                        required property var modelData
                        width: parent.width
                        presenter: page.presenter
                        landscape: page.landscape
                        factor: modelData
                    }
                }
            }
        }
    }
}
