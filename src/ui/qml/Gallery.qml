import QtQuick
import Hoofnote.UI

// Every shared control on one phone-sized page, for looking at the kit as a whole. The few values
// it keeps exist only so the controls can be tried by hand.
ScreenFrame {
    id: root

    property int tab: 0
    property int segment: 1
    property int choice: 0
    property bool switchOn: true
    property bool firstOpen: true
    property bool secondOpen: false
    property bool panelShown: false
    property bool dialogShown: false
    property int clicks: 0

    implicitWidth: 390
    implicitHeight: 844

    bar: [
        TopBar {
            objectName: "GalleryTopBar"
            title: qsTr("TODAY")
            titleMenu: true
            onRefreshClicked: root.clicks++
        },
        TabStrip {
            objectName: "GalleryTabs"
            model: ["Races", "Naps", "Rod Avezid", "Trainers", "Eyecatchers"]
            currentIndex: root.tab
            onTabClicked: index => root.tab = index
        }
    ]

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: page.width

            SectionHeader {
                width: parent.width
                title: "Best bets"
                expanded: root.firstOpen
                onToggled: root.firstOpen = !root.firstOpen
            }

            Repeater {
                model: root.firstOpen ? [["Harrow Gold", "14:30 Stanbeck", "Banker", "7/2"], ["Quiet Harbour", "15:15 Eastmere", "Value", "9/1"]] : []

                Rectangle {
                    id: bet

                    required property var modelData

                    width: column.width
                    height: 66
                    color: Theme.surface

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        Row {
                            spacing: Theme.grid

                            AppText {
                                text: bet.modelData[0]
                                font.pixelSize: Theme.fontTitle - 1
                                font.weight: Font.DemiBold
                            }
                            Chip {
                                anchors.verticalCenter: parent.verticalCenter
                                text: bet.modelData[2]
                            }
                        }
                        AppText {
                            text: bet.modelData[1]
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody - 1
                        }
                    }

                    PriceButton {
                        objectName: "GalleryPrice"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        odds: bet.modelData[3]
                        onClicked: root.clicks++
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                }
            }

            SectionHeader {
                width: parent.width
                title: "Prices and badges"
                expanded: root.secondOpen
                onToggled: root.secondOpen = !root.secondOpen
            }

            Flow {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: Theme.margin
                bottomPadding: Theme.margin
                spacing: Theme.grid

                PriceButton {
                    odds: "13/2"
                }
                PriceButton {
                    odds: "SUSP"
                    suspended: true
                }
                PriceButton {
                    odds: "4/1"
                    busy: true
                }
                PriceButton {
                    odds: "25/1"
                    enabled: false
                }
                Chip {
                    text: "Result"
                }
                Chip {
                    text: "LIVE"
                    kind: "live"
                }
                Chip {
                    text: "S"
                }
                Chip {
                    text: "Non-runner"
                    kind: "neutral"
                }
                StarBar {
                    value: 4
                }
                StarBar {
                    value: 0
                }
            }

            Rectangle {
                width: parent.width
                height: controls.implicitHeight + 2 * Theme.margin
                color: Theme.page

                Card {
                    id: controls
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    implicitHeight: form.implicitHeight + 2 * Theme.margin

                    Column {
                        id: form
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.margin

                        TextField {
                            objectName: "GalleryStake"
                            width: parent.width
                            label: qsTr("Stake")
                            text: "£5.00"
                            fontSize: Theme.fontHeadline
                        }
                        TextField {
                            width: parent.width
                            label: qsTr("Username")
                            placeholderText: qsTr("Enter your username")
                            errorText: qsTr("Please enter a username")
                        }
                        SegmentedControl {
                            width: parent.width
                            model: ["To Win", "Each-Way"]
                            currentIndex: root.segment
                            onSegmentClicked: index => root.segment = index
                        }
                        Row {
                            spacing: Theme.grid

                            Repeater {
                                model: ["+£1", "+£5", "+£10", "+£20"]

                                AppButton {
                                    required property string modelData
                                    kind: "secondary"
                                    text: modelData
                                    fontSize: Theme.fontBody + 1
                                }
                            }
                        }
                        AppButton {
                            width: parent.width
                            text: qsTr("Place Bet")
                            onClicked: root.dialogShown = true
                        }
                        Row {
                            spacing: Theme.grid

                            AppButton {
                                kind: "quiet"
                                text: qsTr("Show panel")
                                onClicked: root.panelShown = true
                            }
                            AppButton {
                                kind: "secondary"
                                text: qsTr("Disabled")
                                enabled: false
                            }
                            Spinner {
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        Column {
                            width: parent.width

                            Repeater {
                                model: [qsTr("Star rating"), qsTr("Win chance"), qsTr("True odds")]

                                RadioButton {
                                    required property int index
                                    required property string modelData
                                    text: modelData
                                    checked: index === root.choice
                                    onClicked: root.choice = index
                                }
                            }
                        }
                        Switch {
                            width: parent.width
                            text: qsTr("Remember me")
                            checked: root.switchOn
                            onClicked: root.switchOn = !root.switchOn
                        }
                        Slider {
                            width: parent.width
                            from: 0
                            to: 10
                            value: 6
                        }
                        Row {
                            spacing: Theme.margin

                            WheelPicker {
                                model: ["Yesterday", "Today", "Tomorrow", "Sat 14", "Sun 15"]
                                currentIndex: 1
                            }
                            Picture {
                                anchors.verticalCenter: parent.verticalCenter
                                radius: Theme.radiusControl
                            }
                        }
                    }
                }
            }

            SectionHeader {
                width: parent.width
                title: "Recycled list"
                collapsible: false
            }

            RecycledList {
                width: parent.width
                height: 200
                model: 40

                delegate: Rectangle {
                    required property int index
                    width: ListView.view.width
                    height: 44
                    color: Theme.surface

                    AppText {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Row %1").arg(parent.index + 1)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                }
            }
        }
    }

    Panel {
        anchors.fill: parent
        shown: root.panelShown

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 240
            color: Theme.panelDark

            AppText {
                anchors.centerIn: parent
                text: qsTr("A panel")
                color: Theme.textOnDark
                font.pixelSize: Theme.fontTitle
            }
            IconButton {
                anchors.right: parent.right
                anchors.top: parent.top
                icon: "close"
                onClicked: root.panelShown = false
            }
        }
    }

    DialogPanel {
        anchors.fill: parent
        shown: root.dialogShown
        title: qsTr("Place this bet?")
        message: qsTr("£5.00 win on Harrow Gold at 7/2")
        buttons: [qsTr("Cancel"), qsTr("Place Bet")]
        onButtonClicked: root.dialogShown = false
    }
}
