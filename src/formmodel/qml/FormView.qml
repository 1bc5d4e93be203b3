import QtQuick
import Hoofnote.UI
import Hoofnote.FormModel

// The Form view: the race's facts, every runner best first with its past performances, and the
// explanatory footer.
ListView {
    id: root

    required property ComputePresenter presenter
    // Cell widths of a performance row, shared by the sort tabs above it.
    readonly property var widths: [78, 40, 28, 38, 36, 36, 36, 44, 26, 38, 26, 26, 76, 46, 30, 38]
    readonly property var cellNames: ["date", "crs", "dist", "going", "cls", "type", "pace", "tactics", "drw", "SP", "pos", "mrs", "Jockey", "wgt", "OR", "Rating"]
    // Captions of the sixteen tabs, and whether each one sorts.
    readonly property var tabCaptions: [[qsTr("Date"), true], [qsTr("Crs"), false], [qsTr("Dist"), true], [qsTr("Going"), true], [qsTr("Class"), true], [qsTr("Type"), false], [qsTr("Pace"), true], [qsTr("Tactics"), true], [qsTr("Drw"), false], [qsTr("SP"), false], [qsTr("Pos"), false], [qsTr("Rns"), false], [qsTr("Jockey"), false], [qsTr("Wgt"), false], [qsTr("OR"), false], [qsTr("Rating"), true]]
    property real pickerStartY: 0

    objectName: "SuperformScroll"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.presenter.formRows
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Form")

    Connections {
        target: root.presenter
        function onPickerRowChanged() {
            if (root.presenter.pickerRow >= 0) {
                root.pickerStartY = root.contentY;
                root.positionViewAtIndex(root.presenter.pickerRow, ListView.Beginning);
            } else {
                root.contentY = root.pickerStartY;
            }
        }
        function onScrollToEndRequested() {
            root.positionViewAtEnd();
            // Rows made on the way are laid out only after this first pass, with heights that the
            // view had estimated: once they stand, the end is found again.
            Qt.callLater(root.positionViewAtEnd);
        }
    }

    header: Rectangle {
        objectName: "SuperformHeadSec"
        width: root.width
        height: 96
        color: Theme.panelDark

        Column {
            x: Theme.margin
            y: Theme.grid
            width: parent.width - 2 * Theme.margin
            spacing: 2

            AppText {
                objectName: "RaceTimeNPlace"
                width: parent.width
                text: root.presenter.raceFacts["RaceTimeNPlace"]
                color: Theme.textOnDark
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "RaceName"
                width: parent.width
                text: root.presenter.raceFacts["RaceName"]
                color: Theme.textOnDarkSecondary
                font.pixelSize: Theme.fontSmall
            }

            Row {
                topPadding: 6
                spacing: Theme.margin

                Repeater {
                    model: [qsTr("Topography"), qsTr("Direction"), qsTr("Distance"), qsTr("Going"), qsTr("Quality"), qsTr("Category"), qsTr("Pace"), qsTr("Draw")]

                    Column {
                        id: fact

                        required property string modelData
                        required property int index

                        AppText {
                            text: fact.modelData
                            color: Theme.textOnDarkSecondary
                            font.pixelSize: 10
                        }
                        AppText {
                            objectName: "Fac Value (" + (fact.index + 1) + ")"
                            text: root.presenter.raceFacts["Fac Value (" + (fact.index + 1) + ")"]
                            color: Theme.textOnDark
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }

    delegate: FormRunnerRow {
        width: root.width
        presenter: root.presenter
        widths: root.widths
        cellNames: root.cellNames
        tabCaptions: root.tabCaptions
    }

    footer: Rectangle {
        objectName: "FormFooter"
        width: root.width
        height: info.implicitHeight + 2 * Theme.margin
        color: Theme.page

        AppText {
            id: info
            objectName: "FormInfo"
            anchors.fill: parent
            anchors.margins: Theme.margin
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignTop
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
            lineHeight: 1.25
            text: qsTr("How to read Form. The runners stand best first by coefficient. Each shows its trainer's recent form (RTF%), its jockey's uplift, its sire and dam, the rating of the dam's best runner and any sale price, then the nine factor values, which you can change as on the Compute table: the list keeps its order until the view is built again, and a change clears the last forecast. Below stand the runner's past performances. Tap Date, Dist, Going, Class, Pace, Tactics or Rating to sort every runner's list by it, and tap a performance to grey it out while you weigh the others; tap it again to bring it back. In a past performance, a distance or going in green matches today's race and an SP in green won; a rating is green where the run reached the runner's rating today and red where it fell short.")
        }
    }
}
