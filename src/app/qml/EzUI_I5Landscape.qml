import QtQuick
import Hoofnote.App
import Hoofnote.RaceCard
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

    RaceCardView {
        anchors.fill: parent
        presenter: root.shell.raceCard
        landscape: true
    }

    FullResultView {
        anchors.fill: parent
        presenter: root.shell.fullResult
        landscape: true
    }
}
