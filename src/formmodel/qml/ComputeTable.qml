import QtQuick
import Hoofnote.UI
import Hoofnote.FormModel

// The factor table: slanted column headings that switch a factor off and on, one row per runner
// best first, and the explanatory footer.
ListView {
    id: root

    required property ComputePresenter presenter
    readonly property int nameWidth: 128
    readonly property int cellWidth: 44
    readonly property int figureWidth: 64
    property real pickerStartY: 0

    objectName: "ComputeScroll"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.presenter.table
    Accessible.role: Accessible.Table
    Accessible.name: qsTr("Compute table")

    Connections {
        target: root.presenter
        function onPickerRowChanged() {
            if (root.presenter.pickerRow >= 0) {
                root.pickerStartY = root.contentY;
                root.positionViewAtIndex(root.presenter.pickerRow, ListView.Center);
            } else {
                root.contentY = root.pickerStartY;
            }
        }
        function onScrollToEndRequested() {
            root.positionViewAtEnd();
            // Rows made on the way are laid out only after this first pass: the end is found again.
            Qt.callLater(root.positionViewAtEnd);
        }
    }

    header: Rectangle {
        objectName: "ComputeHeadSec"
        width: root.width
        height: 92
        color: Theme.surface

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6

            AppText {
                width: root.nameWidth
                text: qsTr("RUNNER")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
            }

            Repeater {
                model: root.presenter.columns

                Item {
                    id: heading

                    required property var modelData

                    objectName: "Col_" + heading.modelData.column
                    width: root.cellWidth
                    height: Theme.touch
                    Accessible.role: Accessible.Button
                    Accessible.name: heading.modelData.name
                    Accessible.onPressAction: root.presenter.OnColoumnSelected(heading.modelData.column)

                    AppText {
                        objectName: "Text"
                        x: parent.width / 2 - 4
                        y: parent.height - height - 2
                        transformOrigin: Item.BottomLeft
                        rotation: root.presenter.slantDegrees
                        text: heading.modelData.name
                        color: heading.modelData.textColor
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.DemiBold
                        elide: Text.ElideNone
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusControl
                        color: Theme.controlPressed
                        opacity: headingArea.pressed ? 0.6 : 0
                    }

                    MouseArea {
                        id: headingArea
                        anchors.fill: parent
                        anchors.topMargin: -40
                        onClicked: root.presenter.OnColoumnSelected(heading.modelData.column)
                    }
                }
            }

            Repeater {
                model: [qsTr("COEFFICIENT"), qsTr("TISSUE")]

                Item {
                    id: figureHeading

                    required property string modelData
                    required property int index

                    objectName: "Col_" + (10 + figureHeading.index)
                    width: root.figureWidth
                    height: Theme.touch

                    AppText {
                        x: parent.width / 2 - 4
                        y: parent.height - height - 2
                        transformOrigin: Item.BottomLeft
                        rotation: root.presenter.slantDegrees
                        text: figureHeading.modelData
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.Bold
                        elide: Text.ElideNone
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

    delegate: Rectangle {
        id: row

        required property int index
        required property int computeIndex
        required property string runnerName
        required property var cells
        required property string coefficient
        required property string tissue

        objectName: "RunnerRow" + row.index
        width: root.width
        height: 48
        color: row.index % 2 === 0 ? Theme.surface : "#fafaf8"

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter

            AppText {
                objectName: "RunnerNameTxt"
                width: root.nameWidth
                height: 40
                text: row.runnerName
                font.weight: Font.Medium
            }

            Repeater {
                model: row.cells

                Item {
                    id: slot

                    required property var modelData

                    width: root.cellWidth
                    height: 40

                    FactorCell {
                        objectName: "ColBtn (" + slot.modelData.column + ")"
                        anchors.centerIn: parent
                        width: root.cellWidth - 4
                        height: 34
                        cell: slot.modelData
                        computeIndex: row.computeIndex
                        onTapped: (index, column, fromForm, runIndex) => root.presenter.OnRowBtnClicked(index, column, fromForm, runIndex)
                    }
                }
            }

            AppText {
                objectName: "ColTxt_10"
                width: root.figureWidth
                height: 40
                horizontalAlignment: Text.AlignHCenter
                text: row.coefficient
                font.pixelSize: Theme.fontLarge
                font.weight: Font.Bold
            }

            AppText {
                objectName: "ColTxt_11"
                width: root.figureWidth
                height: 40
                horizontalAlignment: Text.AlignHCenter
                text: row.tissue
                color: row.tissue === "-" ? Theme.textSecondary : Theme.price
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    footer: Rectangle {
        objectName: "ComputeFooter"
        width: root.width
        height: info.implicitHeight + 2 * Theme.margin
        color: Theme.page

        AppText {
            id: info
            objectName: "ComputeInfo"
            anchors.fill: parent
            anchors.margins: Theme.margin
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignTop
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
            lineHeight: 1.25
            text: qsTr("How Compute works. Each runner's coefficient is the sum of its nine factor values, each rounded to a whole point, and the runners are ranked by it, best first. A green box marks a factor worth two points or more to the runner, a red box one that costs it two or more. Tap a column's heading to leave that factor out of every coefficient, and tap it again to count it once more. Tap a value to change it with the picker; a changed value is outlined in amber. TISSUE runs the race 2000 times from the coefficients and shows the odds that each runner's share of the wins is worth; after a change it shows \"-\" until you run it again. Reset puts back the values of the runner list.")
        }
    }
}
