#pragma once
// The bookmaker sign-in form on both orientations: the two fields with their save switches, the
// sign-in, open-account and in-app registration buttons, the terms panel a login can demand, and
// the links that open in the in-app web page.
#include "core/BusyFlag.h"
#include "core/PropertyNotifier.h"
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {
class AppContext;
class SingletonDataClass;
} // namespace hn

namespace hn::bookmaker {

class BookmakerClient;

// What the form needs of the screens around it that no port offers.
class SignInHost {
  public:
    virtual ~SignInHost() = default;
    // Opens a page in the in-app web view; with `restore` its close brings back the bookmaker top bar.
    virtual void openWebPage(const QString& url, bool restore) = 0;
    // Closes it.
    virtual void closeWebPage() = 0;
    // True when the location service failed; the host has then shown its dialog.
    virtual bool locationRefused() = 0;
    virtual void analytics(const QString& category, const QString& label) = 0;
};

class SignInPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password NOTIFY passwordChanged)
    Q_PROPERTY(bool passwordSaved READ passwordSaved NOTIFY passwordSavedChanged)
    Q_PROPERTY(bool saveUserName READ saveUserName NOTIFY saveUserNameChanged)
    Q_PROPERTY(bool savePassword READ savePassword NOTIFY savePasswordChanged)
    Q_PROPERTY(QString offerText READ offerText NOTIFY offerTextChanged)

  public:
    SignInPresenter(AppContext& context, BookmakerClient& client, SignInHost& host,
                    QObject* parent = nullptr);

    // Shows the form with the back number its own back button hands on.
    void BringInSignInPanel(int backNo);
    void DismissSignInPanel();
    void BringInTermsAndConditions();
    void DismissTermsAndConditions();
    bool IsTermsAndConditionPresent() const;

    Q_INVOKABLE void userNameEdited(const QString& text);
    Q_INVOKABLE void passwordEdited(const QString& text);
    Q_INVOKABLE void signInClicked();
    Q_INVOKABLE void saveUserNameClicked();
    Q_INVOKABLE void savePasswordClicked();
    Q_INVOKABLE void openAccountClicked();
    // The in-app registration form, beside the bookmaker's own open-account page.
    Q_INVOKABLE void registerInAppClicked();
    Q_INVOKABLE void forgotClicked();
    Q_INVOKABLE void backClicked();
    Q_INVOKABLE void termsLinkClicked();
    // A compliance link by its name: "TermsAndConditionsUrl", "PrivacyPolicyUrl", … or "WhenTheFunStops",
    // "GameStop" for the two links kept outside the dictionary.
    Q_INVOKABLE void complianceClicked(const QString& link);
    Q_INVOKABLE void termsAccepted();
    Q_INVOKABLE void termsCancelled();

    bool shown() const { return m_shown; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    // The password field holds the saved password, untouched since the form came up.
    bool passwordSaved() const { return m_passwordSaved; }
    bool saveUserName() const;
    bool savePassword() const;
    QString offerText() const { return m_offerText; }
    int backNumber() const { return m_backNo; }

  signals:
    void shownChanged();
    void saveUserNameChanged();
    void savePasswordChanged();
    void offerTextChanged();
    void userNameChanged();
    void passwordChanged();
    void passwordSavedChanged();

  private:
    SingletonDataClass& data() const;
    bool latch();
    void openPage(const QString& url);
    QString testPage(const QString& page) const;

    AppContext& m_context;
    BookmakerClient& m_client;
    SignInHost& m_host;
    bool m_shown = false;
    bool m_passwordSaved = false;
    int m_backNo = 0;
    QString m_userName, m_password, m_offerText;
    // The hold of the form's own tap (sign in, forgotten details, open account).
    BusyFlag::Hold m_busy;

  private:
    PropertyNotifier m_notify{
        this,
        {"shown", "saveUserName", "savePassword", "offerText", "userName", "password", "passwordSaved"}};
};

} // namespace hn::bookmaker
