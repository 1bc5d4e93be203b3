import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// Covers the screens while a web page is being opened.
Cover {
    id: root

    required property WebPageViewer viewer

    objectName: "WebLoadingCover"
    active: root.viewer.webLoadingShown
    color: Theme.page

    Spinner {
        anchors.centerIn: parent
        running: root.active
    }
}
