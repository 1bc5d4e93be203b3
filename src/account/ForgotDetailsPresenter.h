#pragma once
// Forgotten details: the bookmaker's helpline, dialled from the app, and its forgotten-password page.
#include "account/PanelGate.h"
#include "core/PropertyNotifier.h"

#include "core/BusyFlag.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;

class ForgotDetailsPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString phoneCaption READ phoneCaption NOTIFY phoneCaptionChanged)
    Q_PROPERTY(QString webSiteCaption READ webSiteCaption NOTIFY webSiteCaptionChanged)

  public:
    explicit ForgotDetailsPresenter(AccountController& account, QObject* parent = nullptr);

    bool shown() const { return m_panel.shown(); }
    QString phoneCaption() const { return m_phoneCaption; }
    QString webSiteCaption() const { return m_webSiteCaption; }

    void BringInZelkoForgotPanel();
    void DismissZelkoForgotPanel();

    // The landscape screen dials the number as shown, the portrait one its digits only. The phone
    // button works whatever the busy flag says.
    Q_INVOKABLE void OnZelkoPhoneBtnClicked(bool landscape);
    Q_INVOKABLE void OnZelkoWebSiteLinkClicked();

  signals:
    void shownChanged();
    void phoneCaptionChanged();
    void webSiteCaptionChanged();

  private:
    Task<void> phoneTask(bool landscape);
    Task<void> webSiteTask();

    AccountController& m_account;
    PanelGate m_panel;
    bool m_built = false;
    QString m_phoneCaption, m_webSiteCaption;
    // A button tap's hold on the busy flag; the screen or page it opens ends the flag.
    BusyFlag::Hold m_busy;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this, {"shown", "phoneCaption", "webSiteCaption"}};
};

} // namespace hn
