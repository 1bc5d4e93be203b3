import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The data-privacy settings: whether usage data is shared, the analytics service's own page to
// change it, and the app's privacy statement.
Item {
    id: root

    required property UIController controller

    visible: root.controller.privacyShown || panel.progress > 0

    Cover {
        anchors.fill: parent
        active: root.controller.privacyShown
        opacity: panel.progress
    }

    Panel {
        id: panel
        objectName: "SettingsAnalyticsPanel"
        anchors.fill: parent
        edge: "right"
        shown: root.controller.privacyShown

        ScreenFrame {
            anchors.fill: parent

            bar: TopBar {
                title: qsTr("Data Privacy")
                showBack: true
                showRefresh: false
                showAccount: false
                backName: "SettingsAnalyticsBackBtn"
                onBackClicked: root.controller.OnSettingsAnalyticsBackBtnClick()
            }

            Column {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.margin

                AppText {
                    width: parent.width
                    text: qsTr("We collect anonymous usage data to learn how the app is used and to make it better. You can choose whether yours is included.")
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontBody + 1
                }

                Row {
                    width: parent.width
                    spacing: Theme.grid

                    // The current choice is drawn as chosen and cannot be tapped.
                    AppButton {
                        objectName: "OptInBtn"
                        width: (parent.width - parent.spacing) / 2
                        kind: root.controller.privacyOptedOut ? "secondary" : "selected"
                        enabled: root.controller.privacyOptedOut
                        opacity: 1
                        text: qsTr("Opted In")
                        onClicked: root.controller.OnSettingsAnalyticsOptInBtnClick()
                    }
                    AppButton {
                        objectName: "OptOutBtn"
                        width: (parent.width - parent.spacing) / 2
                        kind: root.controller.privacyOptedOut ? "selected" : "secondary"
                        enabled: !root.controller.privacyOptedOut
                        text: qsTr("Opted Out")
                        onClicked: root.controller.OnSettingsAnalyticsOptOutBtnClick()
                    }
                }

                AppButton {
                    objectName: "SettingsPrivacyStatementBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: "quiet"
                    text: qsTr("Privacy Statement")
                    onClicked: root.controller.OnSettingsAnalyticsPrivasyStaBtnClick()
                }
            }
        }
    }
}
