import QtQuick
import Hoofnote.App
import Hoofnote.RaceList
import Hoofnote.Account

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
