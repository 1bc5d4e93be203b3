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

        // The facts share one line where it is wide enough. Where it is not, the course, race
        // code, class, distance and going go to a second line under the date, and the rating stays
        // at the end of the first. Each fact keeps a least width, so that the rows line up.
        Item {
            id: facts

            readonly property real line: Theme.touch - Theme.grid
            readonly property real oneLine: date.x + date.width + Theme.grid + race.implicitWidth + Theme.grid + rating.width
            readonly property bool wide: oneLine <= width

            width: parent.width
            height: wide ? line : line + race.height

            Rectangle {
                id: badge
                objectName: "PeNormalBtn"
                width: 32
                height: 28
                radius: 6
                y: (facts.line - height) / 2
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
                id: date
                name: "DateTxt"
                value: row.run.date
                least: 80
                x: badge.width + Theme.grid
                height: facts.line
            }
            Row {
                id: race
                x: facts.wide ? date.x + date.width + Theme.grid : date.x
                y: facts.wide ? 0 : facts.line
                height: facts.wide ? facts.line : Theme.touch / 2
                spacing: Theme.grid

                Fact {
                    name: "CourseTxt"
                    value: row.run.course
                    least: 38
                }
                Fact {
                    name: "RaceCodeTxt"
                    value: row.run.raceCode
                    least: 44
                }
                Fact {
                    name: "ClassTxt"
                    value: row.run.raceClass
                    least: 28
                }
                Fact {
                    name: "DisFurlongTxt"
                    value: row.run.distance
                    least: 22
                }
                Fact {
                    name: "AbbreGoingTxt"
                    value: row.run.going
                    least: 26
                }
            }
            Fact {
                id: rating
                name: "RatingTxt"
                value: row.run.rating
                least: 24
                anchors.right: parent.right
                height: facts.line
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
        property real least
        objectName: name
        width: Math.max(implicitWidth, least)
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        text: value
        color: Contrast.tint(row.run.colour, Theme.surface)
        font.pixelSize: Theme.fontSmall + 1
    }
}
