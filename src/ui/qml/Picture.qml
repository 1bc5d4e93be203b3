import QtQuick
import Hoofnote.UI

// A downloaded picture that shows a placeholder while it is empty, loading or failed.
Item {
    id: root

    property alias source: image.source
    property alias fillMode: image.fillMode
    property string placeholderIcon: "picture"
    property color placeholderColor: Theme.control
    property real radius: 0
    readonly property bool showingPlaceholder: image.status !== Image.Ready

    implicitWidth: 96
    implicitHeight: 72
    Accessible.role: Accessible.Graphic
    Accessible.name: objectName

    Rectangle {
        anchors.fill: parent
        visible: root.showingPlaceholder
        radius: root.radius
        color: root.placeholderColor

        Icon {
            anchors.centerIn: parent
            width: Math.min(32, parent.width / 2)
            height: width
            name: root.placeholderIcon
            color: "#b5b7b1"
        }
    }

    Image {
        id: image
        anchors.fill: parent
        visible: !root.showingPlaceholder
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        clip: true
    }
}
