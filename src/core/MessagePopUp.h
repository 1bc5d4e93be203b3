#pragma once
// The app's message service: the message panel, the no-internet panel with its retry modes, and the
// two- and three-button dialogs, raised on the app's message layer. It lives for the whole run.
#include "core/MessageLayer.h"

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
    Q_PROPERTY(hn::MessageLayer* layer READ layer CONSTANT)

  public:
    MessagePopUp(SingletonDataClass* data, SceneFlow* scenes, DeviceService* device, MessageLayer* layer,
                 QObject* parent = nullptr);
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
    void MessagePanelOKClicked();
    // Ignored while the panel is up: the first retry mode stays in force. `beforeRetry` runs when
    // "Try again" of mode 3 starts the loading again.
    void BringInNoInterntPanel(int no, std::function<void()> beforeRetry = {});
    void DismissNoInternetPanel();
    void OnTryAgainBtnClicked();
    // First button only closes; the second opens the app's page in the system settings.
    void ShowDialogAppPopUp(const QString& head, const QString& body, const QString& yes, const QString& no);
    void ShowRateTheAppPopUp();
    void OnDialogButtonClicked(int index);
    // A scene change removes the panels; their flags go with them.
    void SceneChanged();

    bool messageShown() const;
    QString messageHeading() const;
    QString messageBody() const;
    bool noInternetShown() const;
    int noInternetMode() const { return m_NoInternetNo; }
    int okValue() const { return m_OKBtnVal; }
    bool dialogShown() const;
    QString dialogTitle() const;
    QString dialogMessage() const;
    QStringList dialogButtons() const;
    MessageLayer* layer() const { return m_layer; }

  signals:
    // The no-internet panel came up or went down.
    void noInternetShownChanged();

  private:
    void showDialog(const QString& title, const QString& message, const QStringList& buttons,
                    std::vector<std::function<void()>> actions);

    SingletonDataClass* m_data;
    SceneFlow* m_scenes;
    DeviceService* m_device;
    MessageLayer* m_layer;
    int m_OKBtnVal = -1;
    int m_NoInternetNo = 0;
    std::function<void()> m_beforeRetry;
    std::vector<std::function<void()>> m_dialogActions;
};

} // namespace hn
