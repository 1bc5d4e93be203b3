// Quitting stops every media player under the views, wherever the views made it: beside its item, in
// a loader's content, or in a repeater's delegate, which is no QObject child of the window.
#include "app/MediaRelease.h"

#include <QGuiApplication>
#include <QMediaPlayer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>
#include <memory>

namespace hn::test {
namespace {

TEST(MediaRelease, StopsAndEmptiesEveryPlayerUnderTheWindow) {
    int argc = 1;
    char name[] = "media_release";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Window
import QtMultimedia
Window {
    width: 200; height: 200
    Item {
        MediaPlayer { source: "file:///nowhere/strip.mp4" }
    }
    Loader {
        sourceComponent: Item { MediaPlayer { source: "file:///nowhere/full.mp4" } }
    }
    Repeater {
        model: 2
        delegate: Item { MediaPlayer { source: "file:///nowhere/row.mp4" } }
    }
}
)",
                      QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();

    EXPECT_EQ(releaseMediaPlayers({window.get()}), 4);
    auto* contentItem = qobject_cast<QQuickWindow*>(window.get())->contentItem();
    QList<QMediaPlayer*> players = window->findChildren<QMediaPlayer*>();
    for (QQuickItem* child : contentItem->childItems())
        players += child->findChildren<QMediaPlayer*>();
    ASSERT_GE(players.size(), 4);
    for (QMediaPlayer* player : players) {
        EXPECT_TRUE(player->source().isEmpty());
        EXPECT_EQ(player->playbackState(), QMediaPlayer::StoppedState);
    }
}

} // namespace
} // namespace hn::test
