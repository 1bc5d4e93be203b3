import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The feedback panel over an empty screen.
Item {
    id: root

    required property FeedbackPanel presenter

    ScreenFrame {
        anchors.fill: parent

        bar: TopBar {
            title: qsTr("WORKBENCH")
            showRefresh: false
            showAccount: false
        }

        AppButton {
            anchors.centerIn: parent
            objectName: "OpenFeedbackBtn"
            text: qsTr("Feedback")
            onClicked: root.presenter.BringInFeedBackPanel()
        }
    }

    FeedbackPanelView {
        anchors.fill: parent
        presenter: root.presenter
    }
}
