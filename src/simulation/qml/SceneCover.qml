import QtQuick
import Hoofnote.UI

// A cover over the 3D screens with a caption and, unless `still`, a turning wheel.
Cover {
    id: root

    property string caption
    property bool still: false

    color: "#e6101010"

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.still
            running: root.active && !root.still
        }
        AppText {
            objectName: "LoadingTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.caption
            color: Theme.textOnDark
            font.pixelSize: Theme.fontTitle
        }
    }
}
