import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The app-wide layers above the screens, bottom to top: race-loading cover and splash, web page,
// consent, loading cover, message panels, no-internet panel and dialogs.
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

    // The race-off notice belongs to the main screens: a 3D scene's own panels stay on top of the
    // scene, so the notice waits, still raised, until the main screens are back.
    RaceOffPopUp {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
        visible: root.controller.raceOffShown && !root.sceneOpen
    }

    DataPrivacyPanel {
        anchors.fill: parent
        controller: root.controller
    }

    RaceLoadingCover {
        anchors.fill: parent
        presenter: root.presenter
    }

    WebPage {
        anchors.fill: parent
        viewer: root.viewer
        bottomInset: root.presenter.consentShown ? consent.panelHeight : 0
        topInset: root.bookmakerBarShown && !root.presenter.consentShown ? Theme.topBarHeight : 0
        // The consent panel's own buttons answer; the splash page has its close bar.
        backShown: !root.presenter.consentShown || root.presenter.consentBackShown
        onBackClicked: root.presenter.consentShown ? root.presenter.OnPushBackBtnClick() : root.presenter.splashWebBarShown ? root.presenter.OnSplashWebViewClose() : root.controller.privacyShown ? root.controller.OnSettingsAnalyticsBackBtnClick() : root.viewer.CloseWebView()
    }

    WebLoadingCover {
        anchors.fill: parent
        viewer: root.viewer
    }

    ConsentPanel {
        id: consent

        anchors.fill: parent
        presenter: root.presenter
    }

    LoadingCover {
        anchors.fill: parent
        controller: root.controller
    }

    MessagePanels {
        anchors.fill: parent
        service: root.service
    }
}
