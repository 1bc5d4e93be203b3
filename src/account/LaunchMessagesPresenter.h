#pragma once
// The in-app launch and upgrade messages: on every race-list load the messages feed is read, the
// server time renews the race-off marker, and at most one message for the current audience is shown
// when it has not expired and its counter has reached its frequency.
#include "account/PanelGate.h"
#include "core/PropertyNotifier.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;

class LaunchMessagesPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool launchShown READ launchShown NOTIFY launchShownChanged)
    Q_PROPERTY(bool upgradeShown READ upgradeShown NOTIFY upgradeShownChanged)
    Q_PROPERTY(bool offerShown READ offerShown NOTIFY offerShownChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool logoShown READ logoShown NOTIFY logoShownChanged)
    Q_PROPERTY(QString linkCaption READ linkCaption NOTIFY linkCaptionChanged)

  public:
    explicit LaunchMessagesPresenter(AccountController& account, QObject* parent = nullptr);

    bool launchShown() const { return m_launch.shown(); }
    bool upgradeShown() const { return m_upgrade.shown(); }
    bool offerShown() const { return m_offer.shown(); }
    QString heading() const { return m_heading; }
    QString message() const { return m_message; }
    // A blank title shows the bookmaker's logo in place of a heading.
    bool logoShown() const { return m_logoShown; }
    QString linkCaption() const { return m_linkCaption; }
    QString link() const { return m_link; }

    // The fetch-and-show task started beside every race-list download.
    Task<void> GetMVPMessages();

    // Each reads the message under the feed's cursor.
    void BringInLaunchMVPPanel();
    void DismissLaunchMVPPanel();
    void BringInMVPAndroidBetPanel();
    void DismissMVPAndroidBetPanel();
    void BringInMVPOfferPanel();
    void DismissMVPOfferPanel();

    Q_INVOKABLE void OnMVPSignUpBtnClicked();
    Q_INVOKABLE void OnMVPSignInBtnClicked();
    Q_INVOKABLE void OnMVPLaterBtnClicked();
    Q_INVOKABLE void OnMVPAndroidBetOKBtnClicked();
    Q_INVOKABLE void OnMVPAndroidBetLaterBtnClicked();
    Q_INVOKABLE void OnMVPOfferOKBtnClicked();

    int m_MsgIndex = -1;

  signals:
    void launchShownChanged();
    void upgradeShownChanged();
    void offerShownChanged();
    void headingChanged();
    void messageChanged();
    void logoShownChanged();
    void linkCaptionChanged();

  private:
    enum class Button { SignUp, SignIn, Upgrade, Offer };
    Task<void> buttonTask(Button which);
    void readTexts();
    void openLink();

    AccountController& m_account;
    PanelGate m_launch, m_upgrade, m_offer;
    QString m_heading, m_message, m_linkCaption, m_link;
    bool m_logoShown = false;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{
        this,
        {"launchShown", "upgradeShown", "offerShown", "heading", "message", "logoShown", "linkCaption"}};
};

// "&pound;" as the pound sign.
QString withPound(const QString& text);

} // namespace hn
