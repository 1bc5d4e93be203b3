#pragma once
// Which of the app's three stages is up: the start, the loading step and the main screens. Loading a
// stage replaces the one before; the app builds the new stage's presenters when it hears of it.
#include "platform/Activity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class SceneFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(QString scene READ scene NOTIFY sceneChanged)

  public:
    static inline const QString kStart = QStringLiteral("Start");
    static inline const QString kRaceLoading = QStringLiteral("RaceLoading");
    static inline const QString kMain = QStringLiteral("I5qrvl");

    explicit SceneFlow(Activity* activity = nullptr, QObject* parent = nullptr)
        : QObject(parent), m_activity(activity) {}
    QString scene() const { return m_scene; }
    // Replaces the current stage. Loads go out on the next turn of the event loop, so the caller's
    // own work ends first.
    void LoadScene(const QString& name);
    int loads() const { return m_loads; }

  signals:
    void sceneChanged();

  private:
    QString m_scene = kStart;
    int m_loads = 0;
    Activity* m_activity;
};

} // namespace hn
