import QtQuick
import Hoofnote.App
import Hoofnote.RaceList
import Hoofnote.Tips

// The race list of one orientation, with the tips feed's sections in it. It is loaded by its address
// once its presenter is made, so that its types are read while the configuration request travels
// rather than before the window's first frame.
RaceListView {
    id: screen

    required property AppShell shell

    anchors.fill: parent
    presenter: shell.raceList
    settings: shell.settingsPage
    topSection: TopSection {
        presenter: screen.shell.tips
        landscape: screen.landscape
    }
    bestBets: BestBetsSection {
        presenter: screen.shell.tips
        landscape: screen.landscape
    }
    tipsPage: TipsPage {
        presenter: screen.shell.tips
        landscape: screen.landscape
    }
}
