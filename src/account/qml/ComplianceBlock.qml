import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The regulatory and information links, with the two regulators' badges.
Column {
    id: root

    required property ComplianceLinks links

    objectName: "GambComSignInBtn"
    spacing: Theme.grid
    padding: Theme.margin

    LinkLines {
        width: root.width - 2 * root.padding
        links: [{
                "name": "TnCLinkBtn",
                "text": qsTr("Terms and Conditions")
            }, {
                "name": "privacyBtn",
                "text": qsTr("Privacy Policy")
            }, {
                "name": "GamResLinkBtn",
                "text": qsTr("Responsible Gambling")
            }, {
                "name": "onlineRulesBtn",
                "text": qsTr("Online Rules")
            }, {
                "name": "shopRulesBtn",
                "text": qsTr("Shop Rules")
            }, {
                "name": "BetResponBtn",
                "text": qsTr("Bet Responsibly")
            }, {
                "name": "WhenTheFunBtn",
                "text": qsTr("When the fun stops, stop")
            }, {
                "name": "GameStopBtn",
                "text": qsTr("Self-exclusion")
            }]
        onLinkClicked: name => root.links.OnComplianceLinkClicked(name)
    }

    Row {
        spacing: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: [{
                    "name": "GamComBtn",
                    "badge": "gambling-commission",
                    "label": qsTr("Gambling Commission")
                }, {
                    "name": "GibraltarGamComBtn",
                    "badge": "remote-gambling",
                    "label": qsTr("Remote gambling regulator")
                }]

            Rectangle {
                required property var modelData
                objectName: modelData.name
                width: 120
                height: Theme.touch + 12
                radius: Theme.radiusControl
                color: badgeArea.pressed ? Theme.controlPressed : Theme.control
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: root.links.OnComplianceLinkClicked(modelData.name)

                Image {
                    anchors.centerIn: parent
                    width: parent.width - Theme.margin
                    height: parent.height - Theme.grid
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/hoofnote/account/" + parent.modelData.badge + ".svg"
                    sourceSize.width: width * 2
                }

                MouseArea {
                    id: badgeArea
                    anchors.fill: parent
                    onClicked: root.links.OnComplianceLinkClicked(parent.modelData.name)
                }
            }
        }
    }

    AppText {
        width: root.width - 2 * root.padding
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("18+ only. Please gamble responsibly.")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSmall
    }
}
