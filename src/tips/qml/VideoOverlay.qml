import QtQuick
import Hoofnote.Core
import Hoofnote.Tips

// A big-race preview or news video on the app's full-screen player.
FullScreenVideo {
    required property TipsPresenter presenter

    source: presenter.videoUrl
    onCloseClicked: presenter.CloseVideo()
}
