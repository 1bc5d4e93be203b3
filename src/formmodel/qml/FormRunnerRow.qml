import QtQuick
import Hoofnote.UI
import Hoofnote.FormModel

// One runner of the Form view: open, with its facts, factor values, sort tabs and past
// performances, or closed to its number and name.
Item {
    id: root

    required property ComputePresenter presenter
    required property int index
    required property int computeIndex
    required property int runIndex
    required property bool open
    required property string number
    required property string runnerName
    required property var trainer
    required property var trainerRtf
    required property var jockey
    required property var uplift
    required property var sire
    required property var dam
    required property var bestFutureEntry
    required property var salePrice
    required property var damBestRunner
    required property var factors
    required property var performances
    required property var widths
    required property var cellNames
    required property var tabCaptions

    implicitHeight: root.open ? openColumn.implicitHeight : Theme.touch + 8

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    Rectangle {
        objectName: "SuperformDefaultRow"
        visible: !root.open
        anchors.fill: parent
        color: closedArea.pressed ? Theme.controlPressed : Theme.sectionBackground
        Accessible.role: Accessible.Button
        Accessible.name: root.runnerName

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.grid

            AppText {
                objectName: "RunnerIndex"
                text: root.number
                font.weight: Font.Bold
            }
            AppText {
                objectName: "RunnerName"
                text: root.runnerName
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
        }

        Icon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "chevron-down"
            color: Theme.chevron
        }

        MouseArea {
            id: closedArea
            anchors.fill: parent
            onClicked: root.presenter.OnSuperformDefaultBtnClicked(root.computeIndex)
        }
    }

    Column {
        id: openColumn

        visible: root.open
        width: root.width

        Item {
            width: parent.width
            height: 52

            Row {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: collapse.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.margin

                Rectangle {
                    width: 28
                    height: 28
                    radius: 14
                    color: Theme.controlSelected

                    AppText {
                        objectName: "RunnerIndex"
                        anchors.centerIn: parent
                        text: root.number
                        color: Theme.textOnDark
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.Bold
                    }
                }

                AppText {
                    objectName: "RunnerName"
                    width: 170
                    height: 28
                    text: root.runnerName
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                }

                Column {
                    AppText {
                        objectName: "TrainerName"
                        width: 190
                        text: qsTr("T: ") + (root.trainer ?? "") + "  " + (root.trainerRtf ?? "")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSmall
                    }
                    AppText {
                        objectName: "JockyName"
                        width: 190
                        text: qsTr("J: ") + (root.jockey ?? "") + "  " + (root.uplift ?? "")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }

            IconButton {
                id: collapse
                objectName: "SuperfrmBtn"
                anchors.right: parent.right
                anchors.rightMargin: Theme.grid
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron-up"
                color: Theme.chevron
                Accessible.name: qsTr("Collapse ") + root.runnerName
                onClicked: root.presenter.OnSuperformActiveBtnClicked(root.computeIndex)
            }
        }

        Flow {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            Repeater {
                model: [["SValue", qsTr("Sire"), root.sire], ["DValue", qsTr("Dam"), root.dam], ["BestFutureEntryValue", qsTr("Best future entry"), root.bestFutureEntry], ["SalesPriceValue", qsTr("Sold"), root.salePrice], ["DamBestRunnerValue", qsTr("Dam's best"), root.damBestRunner]]

                Row {
                    id: fact

                    required property var modelData

                    spacing: 4

                    AppText {
                        text: fact.modelData[1]
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSmall
                    }
                    AppText {
                        objectName: fact.modelData[0]
                        text: fact.modelData[2] ?? ""
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.Medium
                    }
                }
            }
        }

        Row {
            x: Theme.margin
            topPadding: Theme.grid
            bottomPadding: Theme.grid
            spacing: 6

            Repeater {
                model: root.open ? root.factors : []

                Column {
                    id: factor

                    required property var modelData

                    spacing: 2

                    AppText {
                        objectName: "Factors (" + factor.modelData.column + ")"
                        width: 62
                        horizontalAlignment: Text.AlignHCenter
                        text: factor.modelData.name
                        color: Theme.textSecondary
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                    FactorCell {
                        objectName: "FacBtn (" + factor.modelData.column + ")"
                        width: 62
                        height: 32
                        cell: factor.modelData
                        fromForm: true
                        computeIndex: root.computeIndex
                        runIndex: root.runIndex
                        onTapped: (index, column, fromForm, runIndex) => root.presenter.OnRowBtnClicked(index, column, fromForm, runIndex)
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 30
            color: Theme.sectionBackground

            // Over the cells of the performance rows below, which start past their cross.
            Row {
                x: 20
                height: parent.height

                Repeater {
                    model: root.tabCaptions

                    Item {
                        id: tab

                        required property var modelData
                        required property int index

                        readonly property string tabName: "Tab (" + (tab.index + 1) + ")"

                        objectName: tab.tabName
                        width: root.widths[tab.index]
                        height: parent.height
                        Accessible.role: Accessible.Button
                        Accessible.name: tab.modelData[0]

                        AppText {
                            anchors.fill: parent
                            text: tab.modelData[0]
                            color: tab.tabName === root.presenter.performanceTab ? "#000000" : "#c7c8ca"
                            font.pixelSize: Theme.fontSmall - 1
                            font.weight: Font.DemiBold
                        }

                        MouseArea {
                            anchors.fill: parent
                            anchors.topMargin: -7
                            anchors.bottomMargin: -7
                            enabled: tab.modelData[1]
                            onClicked: root.presenter.OnPerformanceTabBtnClicked(tab.tabName)
                        }
                    }
                }
            }
        }

        Repeater {
            model: root.open ? root.performances : []

            PerformanceRow {
                required property var modelData

                objectName: String(root.runIndex)
                width: openColumn.width
                performance: modelData
                widths: root.widths
                names: root.cellNames
                onTapped: feedIndex => root.presenter.OnSuperformPastPerformanceBtnClicked(root.computeIndex, feedIndex)
            }
        }

        Rectangle {
            objectName: String(root.runIndex)
            width: parent.width
            height: 6
            color: Theme.page
        }
    }
}
