import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard
import Hoofnote.FormModel
import Hoofnote.RaceList
import Hoofnote.Paddock
import Hoofnote.Search
import Hoofnote.Tips
import Hoofnote.Account
import Hoofnote.App

// The portrait UI root: the screens of every feature, over the same presenters as its twin.
Item {
    id: root

    required property AppShell shell

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The main screens; hidden while a 3D scene is open, so that only the scene is drawn.
    Item {
        anchors.fill: parent
        visible: root.shell.sceneKind === 0

        Loader {
            anchors.fill: parent
            active: root.shell.raceList !== null
            sourceComponent: RaceListView {
                presenter: root.shell.raceList
                settings: root.shell.settingsPage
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
        }

        SearchPanel {
            anchors.fill: parent
            presenter: root.shell.search
            landscape: false
        }

        RaceCardView {
            anchors.fill: parent
            presenter: root.shell.raceCard
            landscape: false
        }

        // The rating model's panel replaces the card while its Form or Compute tab is open.
        ComputePanel {
            anchors.fill: parent
            presenter: root.shell.compute
        }

        FullResultView {
            anchors.fill: parent
            presenter: root.shell.fullResult
            landscape: false
        }
    }

    PaddockView {
        anchors.fill: parent
        presenter: root.shell.paddock
        landscape: false
    }

    // A 3D scene covers the main screens while it is open; its module loads only then.
    Loader {
        id: scene

        function show() {
            if (root.shell.sceneKind === 0)
                scene.source = "";
            else
                scene.setSource(root.shell.sceneKind === 1 ? "qrc:/qt/qml/Hoofnote/Simulation/qml/SimulationScreenView.qml" : "qrc:/qt/qml/Hoofnote/Simulation/qml/VisualiserScreenView.qml", {
                        "presenter": root.shell.scene
                    });
        }

        anchors.fill: parent
        Component.onCompleted: show()

        Connections {
            target: root.shell
            function onSceneChanged() {
                scene.show();
            }
        }
    }

    VideoOverlay {
        anchors.fill: parent
        presenter: root.shell.tips
    }
    Loader {
        anchors.fill: parent
        active: root.shell.betting
        sourceComponent: BettingLayer {
            shell: root.shell
            landscape: false
        }
    }

    AccountScreens {
        anchors.fill: parent
        account: root.shell.account
        landscape: false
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
