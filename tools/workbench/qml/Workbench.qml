import QtQuick
import QtQuick.Window
import Hoofnote.UI

// The workbench's window: one entry, phone-sized, drawn at one point to the pixel.
Window {
    id: window

    required property url entryUrl
    required property var entryProperties

    visible: true
    color: Theme.page

    Loader {
        id: entry
        objectName: "WorkbenchEntry"
        anchors.fill: parent
        Component.onCompleted: entry.setSource(window.entryUrl, window.entryProperties)
    }
}
