import QtQuick
import Hoofnote.UI
import Hoofnote.Bench

// The bookmaker bench's test scene: one button for each of its operations.
Rectangle {
    id: root

    required property PreLoading bench

    objectName: "BookmakerBenchPanel"
    color: Theme.page

    Column {
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.grid

        AppText {
            width: parent.width
            text: qsTr("Bookmaker test environment")
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
        }
        AppButton {
            objectName: "BenchSessionBtn"
            Accessible.name: text
            width: parent.width
            text: qsTr("Bet-placement session")
            onClicked: root.bench.CallBetPlatformAPI_Session()
        }
        AppButton {
            objectName: "BenchRegisterBtn"
            Accessible.name: text
            width: parent.width
            kind: "secondary"
            text: qsTr("Register test customer")
            onClicked: root.bench.CallZelkoRESTAPI_RegisterUser()
        }
    }
}
