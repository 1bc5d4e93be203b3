import QtQuick
import Hoofnote.App
import Hoofnote.RaceList
import Hoofnote.Tips

// The landscape UI root.
Item {
    id: root

    required property AppShell shell

    RaceListView {
        anchors.fill: parent
        presenter: root.shell.raceList
        settings: root.shell.raceListSettings
        landscape: true
        topSection: TopSection {
            presenter: root.shell.tips
            landscape: true
        }
        bestBets: BestBetsSection {
            presenter: root.shell.tips
            landscape: true
        }
        tipsPage: TipsPage {
            presenter: root.shell.tips
            landscape: true
        }
    }

    VideoOverlay {
        anchors.fill: parent
        presenter: root.shell.tips
    }
}
