import QtQuick
import QtQuick.Controls.Basic as B
import Hoofnote.UI

// A scroll wheel of values (days, numbers). `picked` reports where the user left it: where a flick
// came to rest, or the value tapped, which its owner then brings to the middle through currentIndex.
B.Tumbler {
    id: root

    signal picked(int index)

    implicitWidth: 160
    implicitHeight: 5 * Theme.touch
    visibleItemCount: 5
    wrap: false
    Accessible.role: Accessible.List
    Accessible.name: objectName
    onMovingChanged: if (!moving)
        picked(currentIndex)
    // Given a value from outside (opened on another column, say), the wheel stands at it at once
    // rather than spin there through the values between.
    onCurrentIndexChanged: if (!moving)
        positionViewAtIndex(currentIndex, B.Tumbler.Center)

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radiusControl

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.touch
            radius: Theme.radiusControl
            color: Theme.control
        }
    }

    delegate: AppText {
        required property var modelData
        required property int index
        text: String(modelData)
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.weight: index === root.currentIndex ? Font.DemiBold : Font.Normal
        opacity: 1.0 - Math.abs(B.Tumbler.displacement) / (root.visibleItemCount / 2)

        TapHandler {
            onTapped: root.picked(index)
        }
    }
}
