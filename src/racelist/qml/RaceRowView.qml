import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// One row of the race list: a course header, or a finished, live, tipped or plain race.
Item {
    id: root

    required property RaceListPresenter presenter
    required property string itemType
    required property string course
    required property bool expanded
    required property int raceIndex
    required property string rowKind
    required property string time
    required property string raceCourse
    required property string title
    required property string caption
    required property var tips
    required property var results
    required property bool pressed

    readonly property bool isSection: itemType === "section"
    // A finger is down on the race or on the course's heading.
    readonly property bool held: area.pressed || (sectionHeader.item ? sectionHeader.item.pressed : false)
    // The result and tip lines this race shows. A Repeater given another list makes all its lines
    // again, which a reused row would do at each step of a fling; so a row keeps as many lines as it
    // has needed, fills them in place and hides those this race does not use.
    readonly property int resultCount: rowKind === "finished" ? results.length : 0
    readonly property int tipCount: rowKind === "tipped" ? tips.length : 0
    readonly property var blankLine: ({
            "position": "",
            "horse": "",
            "odds": "",
            "badge": "",
            "badgeColour": "transparent"
        })
    property int resultSlots: 0
    property int tipSlots: 0
    function keepLines() {
        resultSlots = Math.max(resultSlots, resultCount);
        tipSlots = Math.max(tipSlots, tipCount);
    }
    onResultCountChanged: keepLines()
    onTipCountChanged: keepLines()
    Component.onCompleted: keepLines()
    // A row waiting in the reuse pool is only culled; hide it so that it is not read out or found.
    property bool pooled: false

    visible: !pooled
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false

    implicitHeight: isSection ? sectionHeader.implicitHeight : race.implicitHeight

    // Made only for a course row; a race row has none.
    Loader {
        id: sectionHeader
        active: root.isSection
        width: root.width
        sourceComponent: SectionHeader {
            id: header
            objectName: "SecTraBck"
            title: root.course
            expanded: root.expanded
            color: header.pressed || root.pressed ? Theme.controlPressed : Theme.sectionBackground
            onToggled: root.expanded ? root.presenter.OnRaceSectionHideButtonClicked(root.course) : root.presenter.OnRaceSectionShowButtonClicked(root.course)
        }
    }

    Rectangle {
        id: race
        objectName: "RaceItemBtn"
        visible: !root.isSection
        width: root.width
        implicitHeight: Math.max(Theme.touch + 20, body.implicitHeight + 2 * 14)
        color: area.pressed || root.pressed ? Theme.controlPressed : Theme.surface
        Accessible.role: Accessible.Button
        Accessible.name: root.time + " " + (root.rowKind === "live" ? root.raceCourse : root.title)
        Accessible.onPressAction: race.open()

        function open() {
            if (root.rowKind === "finished")
                root.presenter.OnFinishedRaceBtnClicked(root.raceIndex);
            else if (root.rowKind === "live")
                root.presenter.OnLiveRaceItemBtnClicked(root.raceIndex);
            else
                root.presenter.OnDefaultRaceItemBtnClicked(root.raceIndex);
        }

        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: race.open()
        }

        Column {
            id: body
            x: Theme.margin
            y: 14
            width: parent.width - 2 * Theme.margin
            spacing: 6

            Item {
                width: parent.width
                height: Math.max(heading.implicitHeight, 24)

                AppText {
                    id: timeText
                    objectName: "TimeTxt"
                    width: 56
                    anchors.top: heading.top
                    anchors.topMargin: root.rowKind === "live" ? 0 : -1
                    text: root.time
                    font.pixelSize: Theme.fontLarge + 1
                    font.weight: Font.DemiBold
                }

                Column {
                    id: heading
                    anchors.left: timeText.right
                    anchors.right: badge.left
                    anchors.rightMargin: Theme.grid
                    anchors.top: parent.top

                    AppText {
                        objectName: "RaceNameTxt"
                        width: parent.width
                        visible: root.rowKind !== "live"
                        text: root.title
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        font.pixelSize: Theme.fontLarge - 1
                    }
                    AppText {
                        objectName: "CourseTxt"
                        width: parent.width
                        text: root.raceCourse
                        color: root.rowKind === "live" ? Theme.textPrimary : Theme.textSecondary
                        font.pixelSize: root.rowKind === "live" ? Theme.fontLarge - 1 : Theme.fontSmall + 1
                    }
                }

                // Only a finished or live race shows a badge.
                Loader {
                    id: badge
                    anchors.right: parent.right
                    anchors.top: parent.top
                    active: root.rowKind === "finished" || root.rowKind === "live"
                    sourceComponent: Chip {
                        objectName: "ResultTxt"
                        kind: root.rowKind === "live" ? "live" : "badge"
                        text: root.rowKind === "live" ? qsTr("LIVE") : root.caption
                    }
                }
            }

            Repeater {
                model: root.resultSlots

                // Placed by hand rather than by a Row: a line is made for each result a row shows.
                Item {
                    id: resultLine

                    required property int index
                    readonly property var modelData: index < root.resultCount ? root.results[index] : root.blankLine

                    visible: index < root.resultCount
                    x: 56
                    width: body.width - 56
                    height: 22

                    AppText {
                        id: position
                        objectName: "1st"
                        width: 34
                        height: parent.height
                        text: resultLine.modelData.position
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSmall + 1
                    }
                    AppText {
                        id: resultHorse
                        objectName: "1stHorseName"
                        x: position.width + Theme.grid
                        height: parent.height
                        width: Math.min(implicitWidth, body.width - 56 - 34 - 60)
                        text: resultLine.modelData.horse
                    }
                    TipToken {
                        x: resultHorse.x + resultHorse.width + Theme.grid
                        anchors.verticalCenter: parent.verticalCenter
                        text: resultLine.modelData.badge
                        colour: resultLine.modelData.badgeColour
                    }
                }
            }

            Repeater {
                model: root.tipSlots

                Item {
                    id: tipLine

                    required property int index
                    readonly property var modelData: index < root.tipCount ? root.tips[index] : root.blankLine

                    visible: index < root.tipCount
                    width: body.width
                    height: Theme.touch + 4

                    TipToken {
                        id: token
                        objectName: "ChanceBack"
                        x: 56
                        anchors.verticalCenter: parent.verticalCenter
                        text: tipLine.modelData.badge
                        colour: tipLine.modelData.badgeColour
                    }
                    AppText {
                        objectName: "1stHorseName"
                        // Beside the token, the two centred together as one line.
                        x: token.visible ? token.x + token.width + Theme.grid : token.x
                        y: Math.round((parent.height - Math.max(token.visible ? token.height : 0, implicitHeight)) / 2)
                        width: Math.min(implicitWidth, tipLine.width - 56 - 28 - price.width - Theme.grid)
                        text: tipLine.modelData.horse
                        font.pixelSize: Theme.fontLarge
                        font.weight: Font.DemiBold
                    }

                    PriceButton {
                        id: price
                        objectName: "1stPriceBtn"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        odds: tipLine.modelData.odds
                        onClicked: root.presenter.OnTipsDataPriceBtnClicked(root.raceIndex, tipLine.index)
                    }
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
