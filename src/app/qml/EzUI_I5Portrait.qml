import QtQuick
import Hoofnote.UI
import Hoofnote.App

// The portrait UI root: the screens of every feature, over the same presenters as its twin.
Item {
    id: root

    required property AppShell shell

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }
}
