#pragma once
// The bookmaker message panels: one button (heading, message, OK) and two buttons (Cancel and an
// action: 1 deposit, 2 place the bet again, 3 sign in again, 4 the bet history), raised on the app's
// message layer. A panel already up keeps its message.
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;
class MessageLayer;

class MessagePanelsPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")

  public:
    explicit MessagePanelsPresenter(AccountController& account, QObject* parent = nullptr);

    static const QString kErrorPanel, kTwoBtnPanel;

    bool errorShown() const;
    QString errorHeading() const { return m_errorHeading; }
    QString errorMessage() const { return m_errorMessage; }
    bool twoBtnShown() const;
    QString twoBtnHeading() const { return m_twoBtnHeading; }
    QString twoBtnMessage() const { return m_twoBtnMessage; }
    QString actionCaption() const { return m_actionCaption; }

    void BringInZelkoErrorMsgPanel(const QString& errorHeadTxt, const QString& errorMsgTxt);
    void BringInZelkoTwoBtnMsgPanel(const QString& errorHeadTxt, const QString& errorMsgTxt, int btnData,
                                    const QString& btnTxt, const QString& stake, const QString& odds);
    void DismissZelkoErrorMsgPanel();
    void DismissZelkoTwoBtnMsgPanel();

    // The buttons act after the pressed look has shown for two frames; they ignore the busy flag.
    void OnZelkoErrorOkBtnClicked();
    void OnZelkoTwoBtnMsgCancelBtnClicked();
    void OnZelkoTwoBtnMsgActiveBtnClicked();

  private:
    Task<void> okTask();
    Task<void> cancelTask();
    Task<void> actionTask();

    AccountController& m_account;
    MessageLayer& m_layer;
    QString m_errorHeading, m_errorMessage;
    QString m_twoBtnHeading, m_twoBtnMessage, m_actionCaption;
    int m_actionNumber = 0;
    TaskScope m_tasks;
};

} // namespace hn
