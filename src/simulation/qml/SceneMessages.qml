import QtQuick
import Hoofnote.UI
import Hoofnote.Simulation

// The message panel of the 3D screens; the app's own no-internet panel stands over them.
Item {
    id: root

    required property SceneScreen presenter

    component Box: Rectangle {
        property alias heading: headingText.text
        property alias body: bodyText.text
        property alias button: okButton.text
        property alias buttonName: okButton.objectName
        signal ok
        anchors.centerIn: parent
        width: Math.min(340, root.width - 2 * Theme.margin)
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radiusCard
        color: Theme.surface
        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.grid
            AppText {
                id: headingText
                width: parent.width
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
            }
            AppText {
                id: bodyText
                width: parent.width
                wrapMode: Text.WordWrap
            }
            AppButton {
                id: okButton
                width: parent.width
                onClicked: parent.parent.ok()
            }
        }
    }

    Cover {
        anchors.fill: parent
        active: root.presenter.messageShown
    }
    Box {
        objectName: "MessagePanel"
        visible: root.presenter.messageShown
        heading: root.presenter.messageHeading
        body: root.presenter.messageBody
        button: "OK"
        buttonName: "MessagePanelOkBtn"
        onOk: root.presenter.messageOkClicked()
    }
}
