import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// The settings tab: privacy statement, analytics and the figure the race card shows per runner.
Flickable {
    id: root

    required property SettingsPagePresenter settings

    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    component SettingsItem: Rectangle {
        id: item

        property alias text: label.text

        signal clicked

        objectName: "Notificaiton"
        width: column.width
        height: Theme.touch + 12
        color: tap.pressed ? Theme.controlPressed : Theme.surface
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: item.clicked()

        AppText {
            id: label
            objectName: "NextRaceOff"
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontLarge
        }
        Icon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: "chevron-right"
            color: Theme.chevron
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: item.clicked()
        }
    }

    Column {
        id: column
        width: root.width

        SettingsItem {
            text: qsTr("Privacy Statement")
            onClicked: root.settings.OnSettingsPrivacyStatementBtnClick()
        }
        SettingsItem {
            text: qsTr("Analytics")
            onClicked: root.settings.OnSettingsAnalyticsBtnClick()
        }

        SectionHeader {
            width: parent.width
            title: qsTr("Race card shows")
            collapsible: false
        }

        Rectangle {
            width: parent.width
            height: choices.implicitHeight + Theme.grid * 2
            color: Theme.surface

            Column {
                id: choices
                objectName: "CardPreferencePrefab"
                x: Theme.margin
                y: Theme.grid
                width: parent.width - 2 * Theme.margin

                Repeater {
                    model: [["StarCheckBox", "StarRatingToggle", qsTr("Star rating")], ["WinChanceCheckBox", "HoofnoteRateToggle", qsTr("Win chance")], ["TrueOddsCheckBox", "TrueOddsToggle", qsTr("True odds")]]

                    RadioButton {
                        required property var modelData

                        objectName: modelData[0]
                        width: choices.width
                        text: modelData[2]
                        checked: root.settings.cardPreference === modelData[1]
                        onClicked: root.settings.CardPreferencesRadioButtonValueChanged(modelData[1])
                    }
                }
            }
        }
    }
}
