import QtQuick
import Hoofnote.UI

// A downloaded picture that shows a placeholder while it is empty, loading or failed.
Item {
    id: root

    property url source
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
        // Decoded near the pixels it covers on screen, not at the download's size: a photo shown as a
        // thumbnail keeps a thumbnail's memory. Each side is rounded up to a power of two, so that small
        // changes of size (a wide picture turned with the device) find the decoded copy in the cache.
        // The download waits for the size, so that it is fetched once.
        readonly property real pixels: Theme.scale * Screen.devicePixelRatio
        readonly property bool sized: width > 0 && height > 0
        sourceSize: sized ? Qt.size(Math.pow(2, Math.ceil(Math.log2(width * pixels))), Math.pow(2, Math.ceil(Math.log2(height * pixels)))) : undefined
        source: sized ? root.source : ""
        clip: true
    }
}
