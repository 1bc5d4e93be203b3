import QtQuick
import Hoofnote.UI
import Hoofnote.Core
import Hoofnote.App

// Window, Screen and GraphicsInfo come with QtQuick: importing QtQuick.Window as well would load a
// plugin of its own while the main view is read, which then waits for the GL driver's load.
// The app's window: the two thin UI roots, one per orientation, over the same presenters, with the
// app-wide layers above them. Everything is laid out in design points and scaled to the window.
Window {
    id: window

    required property AppShell shell

    // Hidden until the app has built it and the GL driver it draws with has loaded; the app shows it.
    title: qsTr("The Hoofnote")
    // A notched phone keeps a band free of the screens, at the top when upright and at the sides
    // when turned; it stays dark, as the phone's own edge.
    color: Theme.bar

    // The race list's types are read in the background from the start, while the window's first
    // frame is drawn, so that its view, made after that frame, finds them ready.
    property Component raceListType: null
    Component.onCompleted: raceListType = Qt.createComponent(Qt.resolvedUrl("RaceListScreen.qml"), Component.Asynchronous)

    // The type and pictures size themselves by the factor the screens are drawn at.
    Binding {
        target: Theme
        property: "scale"
        value: fitted.scale
    }

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: window.shell.turnRequested()
    }

    // The whole scene is drawn inside one clip to the window, which hides nothing. The renderer
    // makes a pipeline for each kind of node drawn clipped and another for it drawn unclipped; the
    // lists clip already, so with everything clipped the bars and panels share the lists' pipelines,
    // and under a software GL driver each pipeline not made is compiled shader code not kept.
    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: fitted

            // On whole pixels and a whole width, so that no screen's page shows as a hairline at the
            // edge of a bar.
            x: Math.round(window.shell.frameLeft)
            y: Math.round(window.shell.frameTop)
            width: window.shell.layoutWidth
            height: window.shell.layoutHeight
            scale: Math.round(window.shell.layoutWidth * window.shell.fitScale) / window.shell.layoutWidth
            transformOrigin: Item.TopLeft
            // The software renderer fills a rounded rectangle as corner images and bands, which a
            // fractional scale leaves a hairline apart; it draws a turned item whole and smoothed, so
            // there the screens are turned by a millionth of a degree.
            rotation: GraphicsInfo.api === GraphicsInfo.Software ? 0.000001 : 0

            // Each root is built when its orientation is first shown and kept, so that later turns show
            // it at once; the presenters hold the place, text and open rows that it takes up. The first
            // frame shows only the launch cover over everything: the screens are made after it, while
            // the start's requests travel, or at once should the list be shown first.
            ShownLoader {
                objectName: "LGui"
                anchors.fill: parent
                shown: window.shell.landscape && window.shell.screensDue
                visible: shown
                enabled: visible
                sourceComponent: EzUI_I5Landscape {
                    shell: window.shell
                }
            }

            ShownLoader {
                objectName: "PGui"
                anchors.fill: parent
                shown: !window.shell.landscape && window.shell.screensDue
                visible: shown
                enabled: visible
                sourceComponent: EzUI_I5Portrait {
                    shell: window.shell
                }
            }

            Loader {
                anchors.fill: parent
                active: window.shell.mainScreen !== null
                sourceComponent: CoreLayers {
                    presenter: window.shell.mainScreen
                    viewer: window.shell.web
                    controller: window.shell.covers
                    service: window.shell.messages
                    bookmakerBarShown: window.shell.account.topBar.shown
                    sceneOpen: window.shell.sceneKind !== 0
                    bare: window.shell.raceList === null || !window.shell.raceList.drawn
                    overLaunch: !window.shell.screensDue
                }
            }

            // Before the main screens: the loading artwork, and the message service that a failed
            // start can raise.
            Rectangle {
                anchors.fill: parent
                visible: window.shell.mainScreen === null
                color: Theme.bar

                AppText {
                    anchors.centerIn: parent
                    text: qsTr("The Hoofnote")
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                }
                MessagePanels {
                    anchors.fill: parent
                    messageLayer: window.shell.messages.layer
                    bare: true
                }
            }

            // The full-screen player, over everything: a turn keeps it playing. It shows the tips and
            // news videos and the one a splash's play button opens; each is built when it first plays.
            ShownLoader {
                id: tipsVideo

                anchors.fill: parent
                shown: window.shell.tips.videoUrl !== ""
                screen: "qrc:/qt/qml/Hoofnote/Tips/qml/VideoOverlay.qml"
                screenProperties: ({
                        "presenter": window.shell.tips
                    })
            }
            ShownLoader {
                id: splashVideo

                anchors.fill: parent
                shown: window.shell.mainScreen !== null && window.shell.mainScreen.splashVideo !== ""
                screen: "qrc:/qt/qml/Hoofnote/Core/qml/FullScreenVideo.qml"
                screenProperties: ({
                        "objectName": "SplashVideoPanel",
                        "source": Qt.binding(() => window.shell.mainScreen ? window.shell.mainScreen.splashVideo : "")
                    })

                Connections {
                    target: splashVideo.item

                    function onCloseClicked() {
                        window.shell.mainScreen.CloseSplashVideo();
                    }
                }
            }
        }
    }
}
