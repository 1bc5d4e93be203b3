import QtQuick
import Hoofnote.App
import Hoofnote.RaceList

// The portrait UI root.
Item {
    id: root

    required property AppShell shell

    RaceListView {
        anchors.fill: parent
        presenter: root.shell.raceList
        settings: root.shell.raceListSettings
        landscape: false
    }
}
