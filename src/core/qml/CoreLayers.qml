import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The app-wide layers above the screens, bottom to top: race-loading cover and splash, web page,
// consent, loading cover, and every message panel, the no-internet panel and dialogs among them. Only the race-loading cover
// is up at launch; every other layer is built the first time it is shown and kept from then on.
Item {
    id: root

    required property MainScreenPresenter presenter
    required property WebPageViewer viewer
    required property UIController controller
    required property MessagePopUp service
    // The bookmaker top bar is up: a web page opens under it.
    property bool bookmakerBarShown: false
    // A 3D scene has taken the place of the main screens.
    property bool sceneOpen: false
    // No screen has been drawn yet under these layers.
    property bool bare: false
    // The screens under these layers are not made yet: only the launch artwork is.
    property bool overLaunch: false

    // The race-off notice belongs to the main screens: a 3D scene's own panels stay on top of the
    // scene, so the notice waits, still raised, until the main screens are back.
    ShownLoader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shown: root.controller.raceOffShown
        visible: !root.sceneOpen
        screen: Qt.resolvedUrl("RaceOffPopUp.qml")
        screenProperties: ({
                "controller": root.controller
            })
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.controller.privacyShown
        screen: Qt.resolvedUrl("DataPrivacyPanel.qml")
        screenProperties: ({
                "controller": root.controller
            })
    }

    RaceLoadingCover {
        anchors.fill: parent
        presenter: root.presenter
        overLaunch: root.overLaunch
    }

    // While consent is asked, the page stands over its buttons, which answer in place of back
    // (unless the question may be put off); the splash page has its close bar.
    ShownLoader {
        id: web

        anchors.fill: parent
        shown: root.viewer.shown
        screen: Qt.resolvedUrl("WebPage.qml")
        screenProperties: ({
                "viewer": root.viewer,
                "bottomInset": Qt.binding(() => root.presenter.consentShown && consent.item ? consent.item.panelHeight : messages.footHeight),
                "topInset": Qt.binding(() => root.bookmakerBarShown && !root.presenter.consentShown ? Theme.topBarHeight : 0),
                "backShown": Qt.binding(() => !root.presenter.consentShown || root.presenter.consentBackShown)
            })

        Connections {
            target: web.item

            function onBackClicked() {
                root.presenter.consentShown ? root.presenter.OnPushBackBtnClick() : root.service.layer.footShown ? messages.footBack() : root.presenter.splashWebBarShown ? root.presenter.OnSplashWebViewClose() : root.controller.privacyShown ? root.controller.OnSettingsAnalyticsBackBtnClick() : root.viewer.CloseWebView();
            }
        }
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.viewer.webLoadingShown
        screen: Qt.resolvedUrl("WebLoadingCover.qml")
        screenProperties: ({
                "viewer": root.viewer
            })
    }

    ShownLoader {
        id: consent

        anchors.fill: parent
        shown: root.presenter.consentShown
        screen: Qt.resolvedUrl("ConsentPanel.qml")
        screenProperties: ({
                "presenter": root.presenter
            })
    }

    // Every card opened from the list comes up under it: it is made ahead once the first screen is up
    // and the launch cover has gone, rather than in a tap's way.
    ShownLoader {
        anchors.fill: parent
        shown: root.controller.loadingShown
        ahead: !root.bare && !root.presenter.raceLoadingShown
        screen: Qt.resolvedUrl("LoadingCover.qml")
        screenProperties: ({
                "controller": root.controller
            })
    }

    MessagePanels {
        id: messages

        anchors.fill: parent
        messageLayer: root.service.layer
        bare: root.bare
    }
}
