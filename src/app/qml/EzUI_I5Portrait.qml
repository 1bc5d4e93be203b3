import QtQuick
import Hoofnote.App
import Hoofnote.RaceList
import Hoofnote.Tips

// The portrait UI root.
Item {
    id: root

    required property AppShell shell

    RaceListView {
        anchors.fill: parent
        presenter: root.shell.raceList
        settings: root.shell.raceListSettings
        landscape: false
        topSection: TopSection {
            presenter: root.shell.tips
            landscape: false
        }
        bestBets: BestBetsSection {
            presenter: root.shell.tips
            landscape: false
        }
        tipsPage: TipsPage {
            presenter: root.shell.tips
            landscape: false
        }
    }

    VideoOverlay {
        anchors.fill: parent
        presenter: root.shell.tips
    }
}
