import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard
import Hoofnote.RaceList
import Hoofnote.Paddock
import Hoofnote.App

// The portrait UI root: the screens of every feature, over the same presenters as its twin.
Item {
    id: root

    required property AppShell shell

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Loader {
        anchors.fill: parent
        active: root.shell.raceList !== null
        sourceComponent: RaceListView {
            presenter: root.shell.raceList
            settings: root.shell.settingsPage
            landscape: false
        }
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

    PaddockView {
        anchors.fill: parent
        presenter: root.shell.paddock
        landscape: false
    }
}
