import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The feedback panel: two options, submit and done.
Item {
    id: root

    required property FeedbackPanel presenter

    visible: root.presenter.shown || panel.progress > 0

    Cover {
        anchors.fill: parent
        active: root.presenter.shown
        opacity: panel.progress
    }

    Panel {
        id: panel
        objectName: "FeedbackPanel"
        anchors.fill: parent
        edge: "bottom"
        shown: root.presenter.shown

        Card {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            height: column.implicitHeight + 2 * Theme.margin

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.grid

                AppText {
                    width: parent.width
                    text: qsTr("How are we doing?")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                RadioButton {
                    objectName: "OptRadioBtn1"
                    width: parent.width
                    text: qsTr("I enjoy using The Hoofnote")
                    checked: root.presenter.option === 1
                    onClicked: root.presenter.ChooseOption(1)
                }
                RadioButton {
                    objectName: "OptRadioBtn2"
                    width: parent.width
                    text: qsTr("Something could be better")
                    checked: root.presenter.option === 2
                    onClicked: root.presenter.ChooseOption(2)
                }
                Row {
                    width: parent.width
                    spacing: Theme.grid

                    AppButton {
                        objectName: "HfnFeedBckDoneBtn"
                        width: (parent.width - parent.spacing) / 2
                        kind: "secondary"
                        text: qsTr("Done")
                        onClicked: root.presenter.OnFeedBackDonBtnClicked()
                    }
                    AppButton {
                        objectName: "SubmitBtn"
                        width: (parent.width - parent.spacing) / 2
                        text: qsTr("Submit")
                        onClicked: root.presenter.OnFeedBckSubmitBtnClicked()
                    }
                }
            }
        }
    }
}
