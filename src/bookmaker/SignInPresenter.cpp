/*
 * Turns typing and taps on the sign-in form into calls on the bookmaker client, the host and the
 * account port. The saved credentials and both save switches live in the shared data, while the
 * typed text and the visibility live here and are announced after a change. Handlers that must not
 * overlap take the shared busy flag through latch(), then either end the hold themselves or leave
 * it on for the step that follows. BringInSignInPanel fills the form and ends the flag, so each
 * showing starts with taps allowed.
 */
#include "bookmaker/SignInPresenter.h"

#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "data/MessagesJSON.h"
#include "platform/Settings.h"

namespace hn::bookmaker {

namespace {
const QString kCategory = QStringLiteral("Sign In");
// A saved name or password with this text counts as nothing saved, and its field comes up empty.
const QString kNull = QStringLiteral("null");
// The message layer raises, lowers and looks up the terms panel by this key, so those calls must
// share it.
const QString kTermsPanel = QStringLiteral("TermsAndConditionsPanel");
} // namespace

SignInPresenter::SignInPresenter(AppContext& context, BookmakerClient& client, SignInHost& host,
                                 QObject* parent)
    : QObject(parent), m_context(context), m_client(client), m_host(host) {
    m_notify.start();
}

SingletonDataClass& SignInPresenter::data() const {
    return m_context.data();
}

bool SignInPresenter::saveUserName() const {
    return data().IsZelkoUserNameSavedSelected;
}
bool SignInPresenter::savePassword() const {
    return data().IsZelkoPassSavedSelected;
}

// Claims the shared busy flag for one tap. On false the caller must return at once, because the
// flag is already held, as when sign-in is tapped twice in a row. On true m_busy keeps the hold
// after this method returns, so the caller decides when it ends.
bool SignInPresenter::latch() {
    SingletonDataClass& d = data();
    if (d.EventTriggered) return false;
    m_busy = d.EventTriggered.hold();
    return true;
}

void SignInPresenter::BringInSignInPanel(int backNo) {
    SingletonDataClass& d = data();
    m_backNo = backNo;
    MessagesJSON& messages = m_context.messages();
    const int offer = messages.GetMessageIndex(QStringLiteral("Signed Out"),
                                               QStringLiteral("Android: Open Account Button"), d.AppVersion);
    // A negative index means no such message was found; m_offerText then keeps its earlier value,
    // which is empty at first.
    if (offer >= 0) {
        messages.SetIndex(offer);
        m_offerText = messages.GetDescription().value_or(QString()).replace(QStringLiteral("&pound;"),
                                                                            QStringLiteral("£"));
    }
    // Both switches are on whenever the form comes up, whatever was chosen before.
    d.IsZelkoUserNameSavedSelected = true;
    d.IsZelkoPassSavedSelected = true;
    m_userName = d.ZelkoSavedUserName != kNull ? d.ZelkoSavedUserName : QString();
    m_password = d.ZelkoSavedPassword != kNull ? d.ZelkoSavedPassword : QString();
    m_passwordSaved = !m_password.isEmpty();
    // Announced while the form is still hidden, so the filled fields go out ahead of the change to
    // shown.
    m_notify.announce();
    // Ends the flag whoever holds it, including the hold that forgotClicked leaves on when it
    // closes the form.
    d.EventTriggered.endAny();
    m_shown = true;
    m_notify.announce();
}

void SignInPresenter::DismissSignInPanel() {
    if (!m_shown) return;
    m_shown = false;
    m_notify.announce();
}

// At the foot of the screen, under the terms page, which leaves room for it.
void SignInPresenter::BringInTermsAndConditions() {
    // The callback gets the index of the pressed button. Index 0 is Cancel and any other counts as
    // acceptance, so the order of the button texts must not change.
    m_context.messageLayer().raise({kTermsPanel,
                                    QStringLiteral("New Terms and Conditions"),
                                    QStringLiteral("Please accept the new terms and conditions to continue."),
                                    {QStringLiteral("Cancel"), QStringLiteral("Accept")},
                                    QStringLiteral("TnC"),
                                    true},
                                   [this](int index) { index == 0 ? termsCancelled() : termsAccepted(); });
}

void SignInPresenter::DismissTermsAndConditions() {
    m_context.messageLayer().lower(kTermsPanel);
}

bool SignInPresenter::IsTermsAndConditionPresent() const {
    return m_context.messageLayer().isShown(kTermsPanel);
}

// Typed text is kept and shown by both orientations' forms; nothing is committed until sign-in.
void SignInPresenter::userNameEdited(const QString& text) {
    // A field filled from here can report the same text back as an edit; equal text ends here
    // without another announcement.
    if (m_userName == text) return;
    m_userName = text;
    m_notify.announce();
}

void SignInPresenter::passwordEdited(const QString& text) {
    if (m_password == text) return;
    m_password = text;
    // One changed character is enough, and typing the saved password in again does not turn this
    // back on.
    m_passwordSaved = false;
    m_notify.announce();
}

void SignInPresenter::signInClicked() {
    if (!latch()) return;
    if (m_host.locationRefused()) {
        // No sign-in follows, so the hold is given back for another try; otherwise it outlives
        // this handler.
        m_busy.end();
        return;
    }
    // The client raises the "Signing In" overlay for a manual sign-in.
    m_client.signIn(SignInKind::Manual, m_userName, m_password);
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QStringLiteral("Zelko Sign in button"));
}

void SignInPresenter::saveUserNameClicked() {
    bool& on = data().IsZelkoUserNameSavedSelected;
    on = !on;
    m_host.analytics(kCategory, on ? QStringLiteral("Save Username Switch On")
                                   : QStringLiteral("Save Username Switch Off"));
    m_notify.announce();
}

void SignInPresenter::savePasswordClicked() {
    bool& on = data().IsZelkoPassSavedSelected;
    on = !on;
    m_notify.announce();
}

QString SignInPresenter::testPage(const QString& page) const {
    const Settings* settings = m_context.services().settings;
    // APIVERSION 4 selects the test pages and any other value the stage pages, so "TermsUrl" is
    // looked up as "bookmakerTestTermsUrl" or "bookmakerStageTermsUrl".
    const QString environment = data().APIVERSION == 4 ? QStringLiteral("Test") : QStringLiteral("Stage");
    return settings ? settings->text(QStringLiteral("bookmaker") + environment + page) : QString();
}

void SignInPresenter::openPage(const QString& url) {
    // A page over a bookmaker screen: back closes it and brings this screen's bar again.
    if (AccountPort* account = m_context.ports().account)
        account->SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    m_host.openWebPage(url, true);
}

void SignInPresenter::openAccountClicked() {
    m_host.analytics(kCategory, QStringLiteral("Open An Account Button"));
    const SingletonDataClass& d = data();
    openPage(d.UseTestZelkoData ? testPage(QStringLiteral("OpenAccountUrl"))
                                : d.ProductionZelkoOpenAccountURL);
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QStringLiteral("Tap Open Account button"));
}

void SignInPresenter::registerInAppClicked() {
    m_host.analytics(kCategory, QStringLiteral("Register In App"));
    if (AccountPort* account = m_context.ports().account) account->ShowZelkoRegistrationForm();
}

void SignInPresenter::forgotClicked() {
    if (!latch()) return;
    m_host.analytics(kCategory, QStringLiteral("Forgotten Sign-in Details"));
    if (AccountPort* account = m_context.ports().account)
        account->SetZelkoTopObject(1, QStringLiteral("FORGOTTEN DETAILS"), QStringLiteral("green"));
    DismissSignInPanel();
    if (AccountPort* account = m_context.ports().account) account->BringInZelkoForgotPanel();
}

void SignInPresenter::backClicked() {
    SingletonDataClass& d = data();
    // Backing out ends any sign-in the slip asked for.
    d.IsCalledSignInFromBetSlip = false;
    d.IsCalledSignInFromBetSlipStakeCommit = false;
    if (AccountPort* account = m_context.ports().account) {
        account->BringInLoadingAnimation(QStringLiteral("Loading"));
        account->OnZelkoBackButtonPressed(m_backNo);
    } else {
        // Without an account port nothing can act on the back number, so the form just closes.
        DismissSignInPanel();
    }
}

void SignInPresenter::termsLinkClicked() {
    if (!latch()) return;
    m_host.analytics(kCategory, QStringLiteral("Terms and Conditions"));
    const SingletonDataClass& d = data();
    openPage(d.UseTestZelkoData ? testPage(QStringLiteral("TermsUrl"))
                                : d.zelkoUrl(QStringLiteral("TermsAndConditionsUrl")));
    // Nothing is awaited after the page is opened, so the hold need not outlast this handler.
    m_busy.end();
}

void SignInPresenter::complianceClicked(const QString& link) {
    if (!latch()) return;
    const SingletonDataClass& d = data();
    QString url;
    if (link == QLatin1String("WhenTheFunStops"))
        url = d.zelkoComplianceWhenTheFunStopBtnLink;
    else if (link == QLatin1String("GameStop"))
        url = d.zelkoComplianceGameStopBtnLink;
    else
        url = d.zelkoUrl(link);
    // A link the configuration lacks opens nothing.
    if (!url.isEmpty()) openPage(url);
    m_busy.end();
}

void SignInPresenter::termsAccepted() {
    m_client.acceptTerms();
    DismissTermsAndConditions();
}

void SignInPresenter::termsCancelled() {
    m_client.cancelTerms();
    // The panel lies under the terms page, so cancelling takes both away; termsAccepted leaves the
    // page alone.
    m_host.closeWebPage();
    DismissTermsAndConditions();
}

} // namespace hn::bookmaker
