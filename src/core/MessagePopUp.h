#pragma once
// The app's message service: the message panel, the no-internet panel with its retry modes, and the
// two- and three-button dialogs. It lives for the whole run; both orientations show its one state.
#include "core/PropertyNotifier.h"
#include "core/Transition.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace hn {

class SceneFlow;
class SingletonDataClass;
class DeviceService;

class MessagePopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool messageShown READ messageShown NOTIFY messageShownChanged)
    Q_PROPERTY(QString messageHeading READ messageHeading NOTIFY messageHeadingChanged)
    Q_PROPERTY(QString messageBody READ messageBody NOTIFY messageBodyChanged)
    Q_PROPERTY(bool noInternetShown READ noInternetShown NOTIFY noInternetShownChanged)
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogShownChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogTitleChanged)
    Q_PROPERTY(QString dialogMessage READ dialogMessage NOTIFY dialogMessageChanged)
    Q_PROPERTY(QStringList dialogButtons READ dialogButtons NOTIFY dialogButtonsChanged)

  public:
    MessagePopUp(SingletonDataClass* data, SceneFlow* scenes, DeviceService* device, Clock* clock,
                 Activity* activity, QObject* parent = nullptr);
    ~MessagePopUp() override;

    static MessagePopUp* GetInstance();

    // Texts of the location-permission dialog, for the betting actions that raise it.
    static QString locationTitle();
    static QString locationMessage();
    static QString locationDontAllow();
    static QString locationAllow();
    // The location-permission dialog of a betting action: "Don’t Allow" does nothing, "Allow" opens
    // the app's page in the system settings.
    void ShowLocationDialog();

    void BringInMessagePanel(const QString& msgHeading, const QString& msgBody, int okBtnVal);
    void DismissMessagePanel();
    Q_INVOKABLE void MessagePanelOKClicked();
    // Ignored while the panel is up: the first retry mode stays in force.
    void BringInNoInterntPanel(int no);
    void DismissNoInternetPanel();
    Q_INVOKABLE void OnTryAgainBtnClicked();
    // First button only closes; the second opens the app's page in the system settings.
    void ShowDialogAppPopUp(const QString& head, const QString& body, const QString& yes, const QString& no);
    void ShowRateTheAppPopUp();
    Q_INVOKABLE void OnDialogButtonClicked(int index);
    // A scene change removes the panels; their flags go with them.
    void SceneChanged();

    bool messageShown() const { return m_IsMsgPanelPresent; }
    QString messageHeading() const { return m_heading; }
    QString messageBody() const { return m_body; }
    bool noInternetShown() const { return m_IsNoInternetPanelPresent; }
    int noInternetMode() const { return m_NoInternetNo; }
    int okValue() const { return m_OKBtnVal; }
    bool dialogShown() const { return !m_dialogButtons.isEmpty(); }
    QString dialogTitle() const { return m_dialogTitle; }
    QString dialogMessage() const { return m_dialogMessage; }
    QStringList dialogButtons() const { return m_dialogButtons; }

  signals:
    void messageShownChanged();
    void messageHeadingChanged();
    void messageBodyChanged();
    void noInternetShownChanged();
    void dialogShownChanged();
    void dialogTitleChanged();
    void dialogMessageChanged();
    void dialogButtonsChanged();

  private:
    void showDialog(const QString& title, const QString& message, const QStringList& buttons,
                    std::vector<std::function<void()>> actions);

    SingletonDataClass* m_data;
    SceneFlow* m_scenes;
    DeviceService* m_device;
    Transition m_transition;
    bool m_IsMsgPanelPresent = false;
    QString m_heading, m_body;
    int m_OKBtnVal = -1;
    bool m_IsNoInternetPanelPresent = false;
    int m_NoInternetNo = 0;
    QString m_dialogTitle, m_dialogMessage;
    QStringList m_dialogButtons;
    std::vector<std::function<void()>> m_dialogActions;

  private:
    PropertyNotifier m_notify{this,
                              {"messageShown", "messageHeading", "messageBody", "noInternetShown",
                               "dialogShown", "dialogTitle", "dialogMessage", "dialogButtons"}};
};

} // namespace hn
