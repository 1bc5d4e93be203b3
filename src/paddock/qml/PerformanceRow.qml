import QtQuick
import Hoofnote.UI

// One past run: a place badge in the run's colour and its line of facts; open, it adds the race
// details and the analysis. A tap opens or closes it.
Rectangle {
    id: row

    required property var run
    property bool landscape: false

    signal clicked

    objectName: "PadPerforItemBtn"
    implicitHeight: content.height + 2 * Theme.grid
    color: area.pressed ? Theme.controlPressed : Theme.surface
    Accessible.role: Accessible.Button
    Accessible.name: row.run.date + " " + row.run.course

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.clicked()
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.divider
    }

    Column {
        id: content
        x: Theme.margin
        y: Theme.grid
        width: parent.width - 2 * Theme.margin
        spacing: Theme.grid

        Row {
            width: parent.width
            spacing: Theme.grid
            height: Theme.touch - Theme.grid

            Rectangle {
                objectName: "PeNormalBtn"
                width: 32
                height: 28
                radius: 6
                anchors.verticalCenter: parent.verticalCenter
                color: row.run.expanded ? row.run.colour : Qt.lighter(row.run.colour, 1.9)
                AppText {
                    objectName: row.run.placeNumeric ? "PePlaceValTxt" : "PeNorTxt"
                    anchors.centerIn: parent
                    text: row.run.place
                    color: row.run.expanded ? Theme.textOnDark : row.run.colour
                    font.weight: Font.Bold
                }
            }
            Fact {
                name: "DateTxt"
                value: row.run.date
                width: 80
            }
            Fact {
                name: "CourseTxt"
                value: row.run.course
                width: 38
            }
            Fact {
                name: "RaceCodeTxt"
                value: row.run.raceCode
                width: 44
                // Only where the line has room for it beside the rest.
                visible: row.landscape && content.width >= 350
            }
            Fact {
                name: "ClassTxt"
                value: row.run.raceClass
                width: 28
            }
            Fact {
                name: "DisFurlongTxt"
                value: row.run.distance
                width: 22
            }
            Fact {
                name: "AbbreGoingTxt"
                value: row.run.going
                width: 26
            }
            Fact {
                name: "RatingTxt"
                value: row.run.rating
                width: Math.max(parent.width - x, 24)
                horizontalAlignment: Text.AlignRight
                font.weight: Font.DemiBold
            }
        }

        Column {
            objectName: "WhiteBG_T"
            visible: row.run.expanded
            width: parent.width
            spacing: 4
            AppText {
                objectName: row.landscape ? "RaceDetTxt" : "PadPortRaceDetTxt"
                width: parent.width
                text: row.run.raceDetails
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                font.pixelSize: Theme.fontSmall + 1
            }
            AppText {
                objectName: "AnalysisLabelTxt"
                text: row.run.analysisLabel
                font.weight: Font.DemiBold
                font.pixelSize: Theme.fontSmall + 1
            }
            AppText {
                objectName: row.landscape ? "AnalysisDetTxt" : "PadPortAnalysisDetTxt"
                width: parent.width
                text: row.run.analysis
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall + 1
            }
        }
    }

    component Fact: AppText {
        property string name
        property string value
        objectName: name
        anchors.verticalCenter: parent.verticalCenter
        text: value
        color: row.run.colour
        font.pixelSize: Theme.fontSmall + 1
    }
}
