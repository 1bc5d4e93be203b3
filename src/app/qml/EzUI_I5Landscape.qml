import QtQuick
import Hoofnote.App
import Hoofnote.RaceList

// The landscape UI root.
Item {
    id: root

    required property AppShell shell

    RaceListView {
        anchors.fill: parent
        presenter: root.shell.raceList
        settings: root.shell.raceListSettings
        landscape: true
    }
}
