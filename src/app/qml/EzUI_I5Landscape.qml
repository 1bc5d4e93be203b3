import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard
import Hoofnote.RaceList
import Hoofnote.Paddock
import Hoofnote.App

// The landscape UI root: the screens of every feature, over the same presenters as its twin.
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
            landscape: true
        }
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

    PaddockView {
        anchors.fill: parent
        presenter: root.shell.paddock
        landscape: true
    }
}
