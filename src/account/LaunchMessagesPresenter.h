#pragma once
// The in-app launch and upgrade messages: on every race-list load the messages feed is read, the
// server time renews the race-off marker, and at most one message for the current audience is shown
// when it has not expired and its counter has reached its frequency.
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <vector>

namespace hn {

class AccountController;

class LaunchMessagesPresenter : public QObject {
    Q_OBJECT

  public:
    explicit LaunchMessagesPresenter(AccountController& account, QObject* parent = nullptr);

    // Each message stands on the app's message layer under its own name.
    bool launchShown() const;
    bool upgradeShown() const;
    bool offerShown() const;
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

    void OnMVPSignUpBtnClicked();
    void OnMVPSignInBtnClicked();
    void OnMVPLaterBtnClicked();
    void OnMVPAndroidBetOKBtnClicked();
    void OnMVPAndroidBetLaterBtnClicked();
    void OnMVPOfferOKBtnClicked();

    int m_MsgIndex = -1;

  private:
    enum class Button { SignUp, SignIn, Upgrade, Offer };
    struct Choice {
        QString caption;
        QString objectName;
        void (LaunchMessagesPresenter::*handler)();
        // It only closes the card.
        bool wayOut = false;
    };
    Task<void> buttonTask(Button which);
    void readTexts();
    void openLink();
    void raise(const QString& name, const std::vector<Choice>& choices);

    AccountController& m_account;
    QString m_heading, m_message, m_linkCaption, m_link;
    bool m_logoShown = false;
    TaskScope m_tasks;
};

// "&pound;" as the pound sign.
QString withPound(const QString& text);

} // namespace hn
