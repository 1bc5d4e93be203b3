import QtQuick
import Hoofnote.UI
import Hoofnote.Workbench

// The developer test components: a button for each thing they do, and the log they write.
ScreenFrame {
    id: root

    required property DeveloperComponents components

    bar: TopBar {
        title: qsTr("DEVELOPER TESTS")
        showRefresh: false
        showAccount: false
    }

    Column {
        id: buttons
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.grid

        Repeater {
            model: [{
                    "name": "TestBtn",
                    "text": qsTr("Test: measure a text")
                }, {
                    "name": "TestingScriptBtn",
                    "text": qsTr("Testing script")
                }, {
                    "name": "RestApiLoginBtn",
                    "text": qsTr("User-edit request")
                }, {
                    "name": "NearbySearchBtn",
                    "text": qsTr("Nearby search")
                }, {
                    "name": "REqBtn",
                    "text": qsTr("Nearby search, fixed query")
                }, {
                    "name": "AnalyticsExampleBtn",
                    "text": qsTr("Analytics example")
                }]

            AppButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: buttons.width
                kind: "secondary"
                text: modelData.text
                onClicked: [root.components.StartTest, root.components.StartTestingScript, root.components.RunRestApiLogin, root.components.RunNearbySearch, root.components.RunREq, root.components.StartAnalyticsExample][index]()
            }
        }
    }

    RecycledList {
        objectName: "DeveloperLog"
        anchors.top: buttons.bottom
        anchors.topMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        model: root.components.lines

        delegate: AppText {
            required property string modelData
            x: Theme.margin
            width: ListView.view.width - 2 * Theme.margin
            text: modelData
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
    }
}
