#include "app/MediaRelease.h"

#include <QMediaPlayer>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QUrl>

namespace hn {

namespace {

// Delegates of views and repeaters are not QObject children of the window: the item tree is walked too.
void collect(QQuickItem* item, QSet<QMediaPlayer*>& players) {
    for (QMediaPlayer* player : item->findChildren<QMediaPlayer*>())
        players.insert(player);
    for (QQuickItem* child : item->childItems())
        collect(child, players);
}

} // namespace

int releaseMediaPlayers(const QList<QObject*>& roots) {
    QSet<QMediaPlayer*> players;
    for (QObject* root : roots) {
        if (!root) continue;
        for (QMediaPlayer* player : root->findChildren<QMediaPlayer*>())
            players.insert(player);
        if (auto* window = qobject_cast<QQuickWindow*>(root)) collect(window->contentItem(), players);
        if (auto* item = qobject_cast<QQuickItem*>(root)) collect(item, players);
    }
    for (QMediaPlayer* player : players) {
        player->stop();
        player->setSource(QUrl());
    }
    return static_cast<int>(players.size());
}

} // namespace hn
