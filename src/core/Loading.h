#pragma once
// The loading step between the start and the main screens: fixes the device class, measures the
// window once, refills the account menu and loads the main screens.
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class SceneFlow;
class SingletonDataClass;

class Loading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

  public:
    Loading(SingletonDataClass* data, SceneFlow* scenes, QObject* parent = nullptr);
    // Measures a window of these pixels (once per loading step) and loads the main screens.
    // `notched`: the window reaches under a notch, whose bands the screens leave free.
    void Start(int widthPx, int heightPx, bool landscape, bool notched);

  private:
    SingletonDataClass* m_data;
    SceneFlow* m_scenes;
    bool m_ExecuteOnce = false;
};

} // namespace hn
