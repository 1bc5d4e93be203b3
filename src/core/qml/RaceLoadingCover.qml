import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The race-loading cover: the load animation while the configuration loads, then the splash picture,
// or the interactive splash with its buttons and the skip button.
Item {
    id: root

    required property MainScreenPresenter presenter
    // Only the launch artwork, in the cover's colours, is drawn under the cover: its ground is up at
    // once, so that the window's first frame already shows the launch colours and no screen made
    // under it shows through, and only what it shows fades in.
    property bool overLaunch: false

    visible: root.presenter.raceLoadingShown || fader.opacity > 0

    states: State {
        name: "up"
        when: root.presenter.raceLoadingShown

        PropertyChanges {
            target: fader
            opacity: 1
        }
    }

    transitions: [
        Transition {
            to: "up"
            enabled: !root.overLaunch

            NumberAnimation {
                target: fader
                property: "opacity"
                duration: Theme.transitionMs
            }
        },
        Transition {
            to: "up"
            enabled: root.overLaunch

            NumberAnimation {
                target: content
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.transitionMs
            }
        },
        Transition {
            from: "up"

            NumberAnimation {
                target: fader
                property: "opacity"
                duration: Theme.transitionMs
            }
        }
    ]

    Rectangle {
        id: fader
        anchors.fill: parent
        color: Theme.bar
        opacity: 0

        Cover {
            objectName: "RaceLoadingCover"
            anchors.fill: parent
            active: root.visible
            color: "transparent"
        }

        // What the cover shows; over the launch artwork it alone fades in.
        Item {
            id: content
            anchors.fill: parent

            Column {
                anchors.centerIn: parent
                spacing: 2 * Theme.grid
                visible: root.presenter.splashKind === ""

                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("The Hoofnote")
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("British racing, card to cash-out")
                    color: Theme.textOnDarkSecondary
                    font.pixelSize: Theme.fontBody
                }
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: root.presenter.loadAnimationShown
                    visible: root.presenter.loadAnimationShown
                }
            }

            Image {
                objectName: root.presenter.splashKind === "interactive" ? "SplashImgInteractive" : "SplashImgDefault"
                anchors.fill: parent
                visible: root.presenter.splashKind !== ""
                source: root.presenter.splashPicture
                fillMode: Image.PreserveAspectCrop
                asynchronous: false
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5 * Theme.margin
                width: Math.min(parent.width - 2 * Theme.margin, 360)
                spacing: Theme.grid
                visible: root.presenter.splashKind === "interactive"

                Repeater {
                    model: root.presenter.splashButtons

                    delegate: Loader {
                        id: slot

                        required property var modelData

                        width: parent.width
                        sourceComponent: slot.modelData.style === "link" ? linkButton : boxButton

                        Component {
                            id: boxButton

                            AppButton {
                                objectName: slot.modelData.name
                                Accessible.name: slot.modelData.text
                                text: slot.modelData.text
                                kind: slot.modelData.style === "solid" ? "primary" : "secondary"
                                onClicked: root.presenter.OnSplashActionBtnPressed(slot.modelData.index)
                            }
                        }

                        Component {
                            id: linkButton

                            // The link's frame hugs its caption, in the caption's colour, on a pale
                            // plate so that the caption reads over any picture.
                            Item {
                                implicitHeight: Theme.touch

                                Rectangle {
                                    objectName: slot.modelData.name
                                    Accessible.role: Accessible.Button
                                    Accessible.name: slot.modelData.text
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.min(parent.width, caption.implicitWidth + 2 * Theme.margin)
                                    height: parent.height
                                    color: linkArea.pressed ? Theme.controlPressed : "#e6ffffff"
                                    border.color: slot.modelData.colour
                                    radius: Theme.radiusControl

                                    AppText {
                                        id: caption
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.margin)
                                        elide: Text.ElideRight
                                        text: slot.modelData.text
                                        color: Contrast.tint(slot.modelData.colour, Theme.surface)
                                        font.pixelSize: Theme.fontLarge
                                    }
                                    MouseArea {
                                        id: linkArea
                                        anchors.fill: parent
                                        onClicked: root.presenter.OnSplashActionBtnPressed(slot.modelData.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            AppButton {
                objectName: root.presenter.splashKind === "interactive" ? "SplashSkipBtn" : "SplashCloseBtn"
                Accessible.name: text
                visible: root.presenter.splashKind !== ""
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.margin
                kind: "secondary"
                text: root.presenter.splashKind === "interactive" ? qsTr("Skip") : qsTr("Close")
                onClicked: root.presenter.OnSplashSkipBtnPressed()
            }
        }
    }
}
