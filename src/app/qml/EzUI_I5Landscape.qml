import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList
import Hoofnote.Account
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

    AccountScreens {
        anchors.fill: parent
        account: root.shell.account
        landscape: true
    }

    ZelkoTopBar {
        width: parent.width
        bar: root.shell.account.topBar
    }

    AccountOverlays {
        anchors.fill: parent
        account: root.shell.account
    }
}
