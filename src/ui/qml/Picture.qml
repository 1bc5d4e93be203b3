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
        // thumbnail keeps a thumbnail's memory. Each side is rounded up to a step of 64 pixels, so that
        // small changes of size find the decoded copy in the cache; a power of two would decode up to
        // four times the pixels shown, held once as the picture and once as its texture.
        // The download waits for the size, so that it is fetched once.
        readonly property real pixels: Theme.scale * Screen.devicePixelRatio
        readonly property int step: 64
        // Qt multiplies the size asked of an image provider (the app's own pictures) by the screen's
        // pixels a point, and the size of any other picture not.
        readonly property real asked: root.source.toString().startsWith("image:") ? Screen.devicePixelRatio : 1
        readonly property bool sized: width > 0 && height > 0
        function side(points: real): int {
            return Math.ceil(Math.ceil(points * pixels / step) * step / asked);
        }
        sourceSize: sized ? Qt.size(side(width), side(height)) : undefined
        source: sized ? root.source : ""
        clip: true
    }
}
