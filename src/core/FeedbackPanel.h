#pragma once
// The feedback panel: two options, a submit button and a done button. Nothing in the app opens it
// and nothing reads the options; the workbench shows it.
#include "core/PropertyNotifier.h"
#include "core/Transition.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class FeedbackPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int option READ option NOTIFY optionChanged)

  public:
    FeedbackPanel(Clock* clock, Activity* activity, QObject* parent = nullptr)
        : QObject(parent), m_transition(clock, activity) {
        m_notify.start();
    }

    Q_INVOKABLE void BringInFeedBackPanel();
    Q_INVOKABLE void DismissFeedBackPanel();
    Q_INVOKABLE void OnFeedBackDonBtnClicked() { DismissFeedBackPanel(); }
    // Sends nothing: there is no feedback service.
    Q_INVOKABLE void OnFeedBckSubmitBtnClicked() {}
    // The two option buttons, 1 or 2; 0 while neither is chosen.
    Q_INVOKABLE void ChooseOption(int option);

    bool shown() const { return m_IsFeedbackPanelPresent; }
    int option() const { return m_option; }

  signals:
    void shownChanged();
    void optionChanged();

  private:
    Transition m_transition;
    bool m_IsFeedbackPanelPresent = false;
    int m_option = 0;

  private:
    PropertyNotifier m_notify{this, {"shown", "option"}};
};

} // namespace hn
