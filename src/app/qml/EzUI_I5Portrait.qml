import QtQuick
import Hoofnote.App
import Hoofnote.RaceCard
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

    RaceCardView {
        anchors.fill: parent
        presenter: root.shell.raceCard
        landscape: false
    }

    FullResultView {
        anchors.fill: parent
        presenter: root.shell.fullResult
        landscape: false
    }
}
