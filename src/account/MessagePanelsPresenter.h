#pragma once
// The bookmaker message panels: one button (heading, message, OK) and two buttons (Cancel and an
// action: 1 deposit, 2 place the bet again, 3 sign in again, 4 the bet history). A panel already up keeps its
// message.
#include "account/PanelGate.h"
#include "core/PropertyNotifier.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;

class MessagePanelsPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY errorShownChanged)
    Q_PROPERTY(QString errorHeading READ errorHeading NOTIFY errorHeadingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool twoBtnShown READ twoBtnShown NOTIFY twoBtnShownChanged)
    Q_PROPERTY(QString twoBtnHeading READ twoBtnHeading NOTIFY twoBtnHeadingChanged)
    Q_PROPERTY(QString twoBtnMessage READ twoBtnMessage NOTIFY twoBtnMessageChanged)
    Q_PROPERTY(QString actionCaption READ actionCaption NOTIFY actionCaptionChanged)

  public:
    explicit MessagePanelsPresenter(AccountController& account, QObject* parent = nullptr);

    bool errorShown() const { return m_error.shown(); }
    QString errorHeading() const { return m_errorHeading; }
    QString errorMessage() const { return m_errorMessage; }
    bool twoBtnShown() const { return m_twoBtn.shown(); }
    QString twoBtnHeading() const { return m_twoBtnHeading; }
    QString twoBtnMessage() const { return m_twoBtnMessage; }
    QString actionCaption() const { return m_actionCaption; }

    void BringInZelkoErrorMsgPanel(const QString& errorHeadTxt, const QString& errorMsgTxt);
    void BringInZelkoTwoBtnMsgPanel(const QString& errorHeadTxt, const QString& errorMsgTxt, int btnData,
                                    const QString& btnTxt, const QString& stake, const QString& odds);
    void DismissZelkoErrorMsgPanel();
    void DismissZelkoTwoBtnMsgPanel();

    // The buttons act after the pressed look has shown for two frames; they ignore the busy flag.
    Q_INVOKABLE void OnZelkoErrorOkBtnClicked();
    Q_INVOKABLE void OnZelkoTwoBtnMsgCancelBtnClicked();
    Q_INVOKABLE void OnZelkoTwoBtnMsgActiveBtnClicked();

  signals:
    void errorShownChanged();
    void errorHeadingChanged();
    void errorMessageChanged();
    void twoBtnShownChanged();
    void twoBtnHeadingChanged();
    void twoBtnMessageChanged();
    void actionCaptionChanged();

  private:
    Task<void> okTask();
    Task<void> cancelTask();
    Task<void> actionTask();

    AccountController& m_account;
    PanelGate m_error;
    PanelGate m_twoBtn;
    QString m_errorHeading, m_errorMessage;
    QString m_twoBtnHeading, m_twoBtnMessage, m_actionCaption;
    int m_actionNumber = 0;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this,
                              {"errorShown", "errorHeading", "errorMessage", "twoBtnShown", "twoBtnHeading",
                               "twoBtnMessage", "actionCaption"}};
};

} // namespace hn
