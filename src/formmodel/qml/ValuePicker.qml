import QtQuick
import Hoofnote.UI
import Hoofnote.FormModel

// The value picker beside the table: a wheel of the factor's values and Done. It has no cancel;
// Done on the shown value changes nothing.
Rectangle {
    id: root

    required property ComputePresenter presenter

    objectName: "PickerControl"
    width: 176
    color: Theme.surface
    radius: Theme.radiusCard
    border.color: Theme.divider
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Value picker")

    Column {
        anchors.fill: parent
        anchors.margins: Theme.grid
        spacing: Theme.grid

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Pick a value")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSmall
        }

        WheelPicker {
            objectName: "PickerScroll"
            width: parent.width
            height: parent.height - 2 * Theme.grid - 52 - Theme.fontSmall - 4
            model: root.presenter.pickerItems
            currentIndex: root.presenter.pickerIndex
            onPicked: index => root.presenter.OnPickerMoved(index)
        }

        AppButton {
            objectName: "PickerDoneBtn"
            width: parent.width
            text: qsTr("Done")
            onClicked: root.presenter.OnPickerDoneBtnClicked()
        }
    }
}
