import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The privacy and push-notification question: YES and NO under the privacy page, and a back
// button unless the user must answer.
Item {
    id: root

    required property MainScreenPresenter presenter
    readonly property real panelHeight: bar.height

    visible: root.presenter.consentShown

    Rectangle {
        id: bar
        objectName: "PushAcceptance"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: column.implicitHeight + 2 * Theme.margin
        color: Theme.surface

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: Theme.divider
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.grid

            AppText {
                width: parent.width
                text: qsTr("Can we send you race alerts and tips? You can change this at any time in Settings.")
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
            }
            Row {
                width: parent.width
                spacing: Theme.grid

                AppButton {
                    objectName: "PushAcceptanceNOBtn"
                    Accessible.name: text
                    width: (parent.width - parent.spacing) / 2
                    // As tall as the primary button beside it.
                    height: yes.height
                    kind: "secondary"
                    text: qsTr("NO")
                    onClicked: root.presenter.OnPushAcceptanceNOBtnClick()
                }
                AppButton {
                    id: yes
                    objectName: "PushAcceptanceYESBtn"
                    Accessible.name: text
                    width: (parent.width - parent.spacing) / 2
                    text: qsTr("YES")
                    onClicked: root.presenter.OnPushAcceptanceYESBtnClick()
                }
            }
        }
    }
}
