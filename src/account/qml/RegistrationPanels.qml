import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// What slides over the registration pages: the pick-lists (also the found addresses and the
// suggested user names), the manual address, the verifying and completion panels. Its messages and
// its terms panel are raised on the app's message layer.
Item {
    id: root

    required property RegistrationPresenter form

    // After a list or the manual address opened from the keyboard: the first row or field.
    function takeFocus() {
        if (root.form.manualShown)
            line1.focusField();
        else if (rows.count > 0)
            rows.itemAt(0).forceActiveFocus();
    }

    // Return takes a message's main button, Escape its other one; only the root in view listens.
    component DialogKeys: Item {
        id: keys
        property bool on
        signal primary
        signal other
        Shortcut {
            enabled: keys.on && root.visible
            sequences: ["Return", "Enter"]
            onActivated: keys.primary()
        }
        Shortcut {
            enabled: keys.on && root.visible
            sequence: "Escape"
            onActivated: keys.other()
        }
    }

    DialogKeys {
        on: root.form.completeShown
        onPrimary: root.form.DepositNowBtnClicked()
        onOther: root.form.UseTheAppBtnClicked()
    }
    // A list or the manual address: Escape closes it as a tap on the shade does.
    Shortcut {
        enabled: (root.form.openList.length > 0 || root.form.manualShown) && root.visible
        sequence: "Escape"
        onActivated: root.form.closeSelecterBackground()
    }

    // The shade behind an open list or the manual address; a tap closes them.
    Cover {
        objectName: "Dropback"
        anchors.fill: parent
        active: root.form.openList.length > 0 || root.form.manualShown
        onTapped: root.form.closeSelecterBackground()
    }

    Card {
        objectName: "AddressSelecter"
        visible: root.form.openList.length > 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: Math.min(parent.height - 4 * Theme.margin, listColumn.implicitHeight + 2 * Theme.grid)

        Flickable {
            id: listFlick
            anchors.fill: parent
            anchors.margins: Theme.grid
            contentHeight: listColumn.implicitHeight
            clip: true

            Column {
                id: listColumn
                width: parent.width

                // The heading (a post code, or "Username available") beside the selector's close.
                Item {
                    visible: heading.text.length > 0
                    width: parent.width
                    height: Math.max(heading.implicitHeight, Theme.touch)

                    AppText {
                        id: heading
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - close.width
                        padding: Theme.grid
                        text: root.form.listHeading
                        font.pixelSize: Theme.fontLarge
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }

                    IconButton {
                        id: close
                        objectName: "AddressSelecterClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "close"
                        color: Theme.textSecondary
                        Accessible.name: qsTr("Close")
                        onClicked: root.form.closeSelecter()
                    }
                }

                AppText {
                    objectName: "UserNameBtn"
                    visible: root.form.openList === "suggestions"
                    width: parent.width
                    padding: Theme.grid
                    text: qsTr("Re-type or choose from:")
                    color: Theme.textSecondary
                }

                Repeater {
                    id: rows
                    model: root.form.listRows

                    // Tab, or Up and Down, moves between the rows; Space or Return takes one.
                    Rectangle {
                        id: listRow
                        required property int index
                        required property string modelData
                        activeFocusOnTab: true
                        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                                root.form.chooseRow(listRow.index);
                            else if (event.key === Qt.Key_Down && listRow.index + 1 < rows.count)
                                rows.itemAt(listRow.index + 1).forceActiveFocus();
                            else if (event.key === Qt.Key_Up && listRow.index > 0)
                                rows.itemAt(listRow.index - 1).forceActiveFocus();
                            else
                                return;
                            event.accepted = true;
                        }
                        onActiveFocusChanged: if (activeFocus) {
                            const pos = listRow.mapToItem(listFlick.contentItem, 0, 0);
                            if (pos.y < listFlick.contentY)
                                listFlick.contentY = pos.y;
                            else if (pos.y + height > listFlick.contentY + listFlick.height)
                                listFlick.contentY = pos.y + height - listFlick.height;
                        }
                        objectName: (root.form.openList === "suggestions" ? "UserName" : root.form.openList === "address" ? "Address" : root.form.openList) + index + "Btn"
                        width: listColumn.width
                        height: Math.max(Theme.touch, rowText.implicitHeight + Theme.margin)
                        color: rowArea.pressed || activeFocus ? Theme.controlPressed : "transparent"
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        Accessible.onPressAction: root.form.chooseRow(index)

                        AppText {
                            id: rowText
                            x: Theme.grid
                            width: parent.width - 2 * Theme.grid
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.Wrap
                            text: listRow.modelData
                            font.pixelSize: Theme.fontLarge
                        }

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.divider
                        }

                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            onClicked: root.form.chooseRow(listRow.index)
                        }
                    }
                }
            }
        }
    }

    Card {
        objectName: "ManualAddress"
        visible: root.form.manualShown
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: Math.min(parent.height - 2 * Theme.margin, manualColumn.implicitHeight + 2 * Theme.margin)

        Flickable {
            id: manualFlick
            anchors.fill: parent
            anchors.margins: Theme.margin
            contentHeight: manualColumn.implicitHeight
            clip: true

            Column {
                id: manualColumn
                width: parent.width
                spacing: Theme.grid

                ManualField {
                    id: line1
                    name: "address1"
                    label: qsTr("Address line 1")
                    nextField: line2
                }
                ManualField {
                    id: line2
                    name: "address2"
                    label: qsTr("Address line 2")
                    nextField: line3
                }
                ManualField {
                    id: line3
                    name: "address3"
                    label: qsTr("Address line 3")
                    nextField: town
                }
                ManualField {
                    id: town
                    name: "city"
                    label: qsTr("Town")
                    nextField: manualPostCode
                }
                ManualField {
                    id: manualPostCode
                    name: "manualPostCode"
                    label: qsTr("Post code")
                }

                AppButton {
                    objectName: "ManualAddressDoneBtn"
                    width: parent.width
                    text: qsTr("Done")
                    onClicked: root.form.getmanualAddress()
                }
            }
        }
    }

    component ManualField: TextField {
        id: manualField
        required property string name
        property Item nextField
        objectName: "Manual_" + name
        width: manualColumn.width
        text: root.form.values[name === "manualPostCode" ? "postCode" : name] ?? ""
        errorText: root.form.errors[name] ? qsTr("Required") : ""
        onEdited: text => root.form.setField(manualField.name, text)
        onAccepted: nextField ? nextField.focusField() : root.form.getmanualAddress()
        onFieldFocusChanged: if (fieldFocus) {
            const pos = manualField.mapToItem(manualFlick.contentItem, 0, 0);
            manualFlick.contentY = Math.max(0, Math.min(pos.y, manualFlick.contentHeight - manualFlick.height));
        }
    }

    Item {
        objectName: "VerifyPanel"
        anchors.fill: parent
        visible: root.form.verifyShown

        Cover {
            anchors.fill: parent
            active: parent.visible
        }

        Card {
            anchors.centerIn: parent
            width: 240
            height: 120

            Column {
                anchors.centerIn: parent
                spacing: Theme.grid

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: root.form.verifyShown
                }

                AppText {
                    text: qsTr("Verifying your details")
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    DialogPanel {
        objectName: "RegCompletePanel"
        anchors.fill: parent
        shown: root.form.completeShown
        title: qsTr("Welcome aboard!")
        message: qsTr("Your account is open. Make a deposit now or start using the app.")
        buttons: [qsTr("Use the app"), qsTr("Deposit now")]
        buttonObjectPrefix: "RegCompleteBtn"
        onButtonClicked: index => index === 0 ? root.form.UseTheAppBtnClicked() : root.form.DepositNowBtnClicked()
    }
}
