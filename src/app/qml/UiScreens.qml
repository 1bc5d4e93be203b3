import QtQuick
import Hoofnote.UI
import Hoofnote.Account
import Hoofnote.App

// The screens of every feature in one orientation, over the same presenters as the other's. Each
// screen is built when its presenter first shows it and kept from then on.
Item {
    id: root

    required property AppShell shell
    required property bool landscape

    // A 3D scene draws into the window before every item, so while one is open nothing under it is
    // drawn: neither the page nor the screens behind the scene.
    Rectangle {
        anchors.fill: parent
        visible: root.shell.sceneKind === 0
        color: Theme.page
    }

    // The main screens; hidden while a 3D scene is open, so that only the scene is drawn.
    Item {
        anchors.fill: parent
        visible: root.shell.sceneKind === 0

        // Made with its presenter and gone with it, so that no view outlives the list it shows. Made
        // when the screens are due, as this root is; a presenter made again before the first frame
        // waits with the root for the screens to come due again.
        Loader {
            id: raceList

            // The presenter whose view stands here.
            property QtObject madeFor: null

            function show() {
                const presenter = root.shell.raceList;
                if (presenter === raceList.madeFor && presenter !== null)
                    return;
                if (raceList.madeFor !== null || presenter === null) {
                    raceList.source = "";
                    raceList.madeFor = null;
                }
                if (presenter === null || !root.shell.screensDue)
                    return;
                raceList.madeFor = presenter;
                raceList.setSource(Qt.resolvedUrl("RaceListScreen.qml"), {
                        "shell": root.shell,
                        "landscape": root.landscape
                    });
            }

            anchors.fill: parent
            Component.onCompleted: show()

            Connections {
                target: root.shell
                function onRaceListChanged() {
                    raceList.show();
                }
                function onScreensDueChanged() {
                    raceList.show();
                }
            }
        }

        // Built in the background, so that the spinner below turns while the panel is made.
        ShownLoader {
            id: searchLoader
            anchors.fill: parent
            asynchronous: true
            shown: root.shell.search.shown
            screen: Qt.resolvedUrl("SearchScreen.qml")
            screenProperties: ({
                    "shell": root.shell,
                    "landscape": root.landscape,
                    "made": searchLoader.bringIn
                })
        }

        // Until the panel's view is made, its place shows the panel's bar and a spinner rather than
        // the bare page.
        Rectangle {
            objectName: "VexlorWaiting"
            anchors.fill: parent
            visible: root.shell.search.shown && searchLoader.status !== Loader.Ready
            color: Theme.page

            MouseArea {
                anchors.fill: parent
            }
            TopBar {
                title: root.shell.search.titleText
                showRefresh: false
                showAccount: false
            }
            Spinner {
                anchors.centerIn: parent
                running: parent.visible
            }
        }

        // The card is the screen opened first and most: once the race list is up it is made ahead.
        ShownLoader {
            anchors.fill: parent
            shown: root.shell.raceCard.shown
            ahead: root.shell.raceList !== null && root.shell.raceList.shown
            screen: Qt.resolvedUrl("CardScreen.qml")
            screenProperties: ({
                    "shell": root.shell,
                    "landscape": root.landscape
                })
        }

        // The rating model's panel replaces the card while its Form or Compute tab is open.
        ShownLoader {
            id: computeLoader
            anchors.fill: parent
            shown: root.shell.compute.shown
            screen: Qt.resolvedUrl("ComputeScreen.qml")
            screenProperties: ({
                    "shell": root.shell,
                    "made": computeLoader.bringIn
                })
        }

        ShownLoader {
            anchors.fill: parent
            shown: root.shell.fullResult.shown
            screen: Qt.resolvedUrl("ResultScreen.qml")
            screenProperties: ({
                    "shell": root.shell,
                    "landscape": root.landscape
                })
        }
    }

    ShownLoader {
        id: paddockLoader
        anchors.fill: parent
        visible: root.shell.sceneKind === 0
        shown: root.shell.paddock.shown
        screen: Qt.resolvedUrl("PaddockScreen.qml")
        screenProperties: ({
                "shell": root.shell,
                "landscape": root.landscape,
                "fadeIn": paddockLoader.bringIn
            })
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

    ShownLoader {
        anchors.fill: parent
        shown: root.shell.betting
        screen: Qt.resolvedUrl("BettingLayer.qml")
        screenProperties: ({
                "shell": root.shell,
                "landscape": root.landscape
            })
    }

    ShownLoader {
        id: accountLoader
        anchors.fill: parent
        shown: root.shell.account.accountPanel.shown || root.shell.account.forgot.shown
        screen: Qt.resolvedUrl("AccountScreen.qml")
        screenProperties: ({
                "shell": root.shell,
                "landscape": root.landscape,
                "made": accountLoader.bringIn
            })
    }

    ShownLoader {
        width: parent.width
        shown: root.shell.account.topBar.shown
        screen: Qt.resolvedUrl("TopBarScreen.qml")
        screenProperties: ({
                "shell": root.shell
            })
    }

    AccountOverlays {
        anchors.fill: parent
        account: root.shell.account
    }
}
