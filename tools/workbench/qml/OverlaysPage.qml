import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The core's app-wide overlays over an empty screen, in the app's own order.
Item {
    id: root

    required property WebPageViewer viewer
    required property UIController controller
    required property MessagePopUp service

    ScreenFrame {
        anchors.fill: parent

        bar: TopBar {
            title: qsTr("WORKBENCH")
            showRefresh: false
            showAccount: false
        }
    }

    RaceOffPopUp {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }

    DataPrivacyPanel {
        anchors.fill: parent
        controller: root.controller
    }

    WebPage {
        anchors.fill: parent
        viewer: root.viewer
        onBackClicked: root.controller.privacyShown ? root.controller.OnSettingsAnalyticsBackBtnClick() : root.viewer.CloseWebView()
    }

    WebLoadingCover {
        anchors.fill: parent
        viewer: root.viewer
    }

    LoadingCover {
        anchors.fill: parent
        controller: root.controller
    }

    MessagePanels {
        anchors.fill: parent
        messageLayer: root.service.layer
    }
}
