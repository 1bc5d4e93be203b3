import QtQuick
import Hoofnote.UI

// One tipped runner: horse, second line, an optional result or description, and its price button.
Rectangle {
    id: root

    property string buttonName: "RaceItemBtn"
    property string priceName: "1stPriceBtn"
    property string title
    property string subtitle
    property color subtitleColour: Theme.textSecondary
    property string extra
    property bool won: false
    property string detail
    // A race line of time, course and title under the runner (the movers' rows).
    property string raceTime
    property string raceCourse
    property string raceName
    property string price
    property bool priceShown: false
    property bool pressed: false
    property bool separator: true
    // Rows under a header draw their line above them, so that the first one under it has none.
    property bool separatorOnTop: false

    signal tapped
    signal priceTapped

    objectName: buttonName
    implicitHeight: Math.max(Theme.touch + 22, body.implicitHeight + 2 * 12)
    color: area.pressed || pressed ? Theme.controlPressed : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.tapped()
    }

    Column {
        id: body
        x: Theme.margin
        y: 12
        width: parent.width - 2 * Theme.margin - (root.priceShown ? priceButton.width + Theme.grid : 0)
        spacing: 2

        Row {
            width: parent.width
            spacing: Theme.grid
            AppText {
                objectName: "1stHorseName"
                width: Math.min(implicitWidth, body.width - (result.visible ? result.implicitWidth + Theme.grid : 0))
                text: root.title
                font.pixelSize: Theme.fontLarge + 1
                font.weight: Font.DemiBold
            }
            AppText {
                id: result
                objectName: "PositionAndOddsTxt"
                visible: root.extra !== ""
                anchors.baseline: parent.children[0].baseline
                text: root.extra
                // Winner green is for a win; any other place reads as a plain result.
                color: root.won ? Theme.badgeText : Theme.textSecondary
                font.weight: Font.DemiBold
            }
        }
        AppText {
            objectName: "1stSelAlterTxt"
            width: parent.width
            text: root.subtitle
            color: root.subtitleColour
            font.pixelSize: Theme.fontSmall + 1
        }
        Flow {
            objectName: "ObjKeeper"
            visible: root.raceTime !== ""
            width: parent.width
            topPadding: 4
            spacing: 6
            AppText {
                objectName: "TimeTxt"
                text: root.raceTime
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "CourseTxt"
                text: root.raceCourse
                color: Theme.textSecondary
            }
            AppText {
                objectName: "RaceNameTxt"
                width: Math.min(implicitWidth, parent.width)
                text: root.raceName
                wrapMode: Text.WordWrap
                color: Theme.textPrimary
            }
        }
        AppText {
            objectName: "DesTxt"
            visible: root.detail !== ""
            width: parent.width
            topPadding: 4
            text: root.detail
            wrapMode: Text.WordWrap
            color: Theme.textPrimary
        }
    }

    PriceButton {
        id: priceButton
        objectName: root.priceName
        visible: root.priceShown
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        odds: root.price
        onClicked: root.priceTapped()
    }

    Rectangle {
        objectName: "LineSep"
        visible: root.separator
        y: root.separatorOnTop ? 0 : root.height - height
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
