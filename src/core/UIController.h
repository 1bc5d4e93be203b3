#pragma once
// The app-wide loading cover with its one-word caption, raised while work waits for the network or a
// screen is rebuilt. One cover for both orientations; the first dismissal takes it down.
#include "core/Transition.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class UIController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY changed)
    Q_PROPERTY(QString loadingCaption READ loadingCaption NOTIFY changed)

  public:
    UIController(Clock* clock, Activity* activity, QObject* parent = nullptr);
    ~UIController() override;
    static UIController* GetInstace();

    static QString captionFor(char code);
    // A cover that is up keeps its caption.
    void BringInLoadingCovPanel(char code);
    void DismissLoadingCovPanel();

    bool loadingShown() const { return m_IsLoadingCovPanelPresent; }
    QString loadingCaption() const { return m_caption; }

  signals:
    void changed();

  private:
    Transition m_transition;
    bool m_IsLoadingCovPanelPresent = false;
    QString m_caption;
};

} // namespace hn
