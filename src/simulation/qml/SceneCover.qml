import QtQuick
import Hoofnote.UI

// A cover over the 3D screens with a caption and, unless `still`, a turning wheel.
Cover {
    id: root

    property string caption
    property bool still: false
    // Where the wheel and caption sit, as a fraction of the cover's height.
    property real contentCentre: 0.5

    color: "#e6101010"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.height * root.contentCentre - height / 2)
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
