import QtQuick
import Hoofnote.UI
import Hoofnote.Core

// The in-app web page under the app's own bar. The page itself is loaded on first use; where no
// web engine is available a drawn stand-in shows the address instead.
Item {
    id: root

    required property WebPageViewer viewer
    // The consent panel's buttons stand under the page.
    property real bottomInset: 0
    // Under the bookmaker top bar the page leaves that bar in sight, and its back closes the page.
    property real topInset: 0
    property bool backShown: true

    signal backClicked

    visible: root.viewer.shown

    Cover {
        anchors.fill: parent
        anchors.topMargin: root.topInset
        active: root.visible
        color: Theme.page
    }

    ScreenFrame {
        anchors.fill: parent
        anchors.topMargin: root.topInset
        anchors.bottomMargin: root.bottomInset

        bar: TopBar {
            objectName: "WebPageBar"
            // Folded to no height as well as hidden: the bar column lays out again on a change of
            // height, also while the page is hidden, which it does not on a change of visibility.
            readonly property bool shown: root.topInset === 0
            width: parent.width
            height: shown ? Theme.topBarHeight : 0
            visible: shown
            title: root.viewer.title
            showBack: root.backShown
            showRefresh: false
            showAccount: false
            onBackClicked: root.backClicked()
        }

        Loader {
            id: engine
            // The web view sizes its page by its size on the window, and the screens are drawn
            // scaled: it stands unscaled, so that the page is laid out at the device's width and
            // drawn once, not scaled a second time.
            width: parent.width * Theme.scale
            height: parent.height * Theme.scale
            scale: 1 / Theme.scale
            transformOrigin: Item.TopLeft
            // The engine draws with the GL context that the window's shares, which is in place once
            // the window is up: a page asked for by the start's first answers waits for that.
            active: root.visible && root.Window.window !== null && root.Window.window.visible && WebEngineHost.available
            // A paused app hides the page.
            visible: !root.viewer.paused
            source: "qrc:/qt/qml/Hoofnote/Core/qml/WebEngineView.qml"
            onLoaded: item.url = Qt.binding(() => root.viewer.url)
        }

        Connections {
            target: engine.item
            ignoreUnknownSignals: true

            function onLoadFinished(ok) {
                root.viewer.OnPageLoaded(ok);
            }
        }

        Rectangle {
            objectName: "WebPageStandIn"
            anchors.fill: parent
            // Only where there is no engine: a page waiting for the window to come up is still to
            // load, and must not be answered as loaded.
            visible: !WebEngineHost.available
            // The drawn stand-in has nothing to load. The page is made when first opened, already
            // shown, so the stand-in also answers once it is complete.
            function finishLoading() {
                if (visible && root.viewer.loading)
                    Qt.callLater(root.viewer.OnPageLoaded, true);
            }
            onVisibleChanged: finishLoading()
            Component.onCompleted: finishLoading()
            color: Theme.surface

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.grid

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.viewer.url.toString()
                    wrapMode: Text.WrapAnywhere
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            running: root.viewer.loading
            visible: root.viewer.loading
        }
    }
}
