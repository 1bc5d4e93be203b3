import QtQuick
import Hoofnote.App
import Hoofnote.RaceList
import Hoofnote.Search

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

    SearchPanel {
        anchors.fill: parent
        presenter: root.shell.search
        landscape: true
    }
}
