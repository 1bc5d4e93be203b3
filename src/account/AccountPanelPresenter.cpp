/*
 * Runs the signed-in account panel and opens the bookmaker's web pages from it, from the
 * compliance links and from the sign-in form's links. A tap is dropped while the shared busy flag
 * is up; otherwise the flag is held in `m_busy`, and the section, sign-out and sign-in link taps
 * go on in a task that waits two frames before acting. Web pages follow one order: the top bar is
 * set with back number 10, then the host opens the page so that closing it restores the bar. The
 * bet history differs, as the bet slip port takes over the hold.
 */
#include "account/AccountPanelPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BetSlipPort.h"

namespace hn {

namespace {
// The analytics category of this panel. The constant of the same name in AccountEntry.cpp is the
// bar's heading, in capitals; unnamed namespaces keep the two apart.
const QString kMyAccount = QStringLiteral("My Account");

// One row per position: the key of the live page, the paths on the two test sites and the
// analytics label. The row of nulls keeps later positions in step, and sectionTask deals with
// position 1 before it reads the table.
struct Section {
    const char* key;
    const char* testPathA;
    const char* testPathB;
    const char* label;
};
// By position in the section list; position 1 is the bet history.
const Section kSections[] = {
    {"DepositUrl", "payment/deposit", "payment/deposit", "Deposit"},
    {nullptr, nullptr, nullptr, "Bet History"},
    {"WithdrawUrl", "sportsbook/withdraw", "payment/withdraw", "Withdraw"},
    {"TermsAndConditionsUrl", "sportsbook/terms", "sportsbook/terms", "Terms and Conditions"},
    {"ResponsibleGamblingUrl", "sportsbook/responsible_gambling", "sportsbook/responsible_gambling",
     "Responsible Gambling"},
};
} // namespace

AccountPanelPresenter::AccountPanelPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account),
      m_panel(account.context().services().clock, account.context().services().activity,
              QStringLiteral("ZelkoAccountPanel"), [this] { m_notify.announce(); }) {
    // Passing `this` as the context ends the connection when the presenter is destroyed, so the
    // lambda cannot run on a dead object.
    connect(&account.data().sessionStore(), &SessionStore::balanceChanged, this,
            [this] { m_notify.announce(); });
    m_notify.start();
}

QString AccountPanelPresenter::balance() const {
    return m_balance.show(m_account.data().amount);
}

void AccountPanelPresenter::BringInZelkoAccountPanel() {
    SingletonDataClass& d = m_account.data();
    if (m_panel.shown()) {
        // The screen is already there: nothing else will end the tap that asked for it.
        d.EventTriggered.endAny();
        return;
    }
    // The section list is copied on the first showing only, so later changes to it in the session
    // data do not reach this panel. The user name below is read at each showing, since another
    // user may have signed in.
    if (!m_built) {
        m_built = true;
        m_sections = d.ZelkoAccountSectList;
    }
    m_userName = d.Username;
    // The tap is ended by the callback given to the panel and not here, so further taps stay
    // blocked until the panel calls it.
    m_panel.bringIn([this] { m_account.data().EventTriggered.endAny(); });
    m_account.host().CustomEvent(kMyAccount, QString());
}

void AccountPanelPresenter::DismissZelkoAccountPanel() {
    m_panel.dismiss();
}

void AccountPanelPresenter::OnZelkoAccSecBtnClicked(int position) {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    // The callback ends the hold once the task is done, whichever branch it left by.
    m_tasks.start(QStringLiteral("OnZelkoAccSecBtnClicked"), sectionTask(position), [this] { m_busy.end(); });
}

Task<void> AccountPanelPresenter::sectionTask(int position) {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    AccountHost& host = m_account.host();
    if (position == 1) {
        // The history's own bar comes with the history: a read that fails leaves the account's bar,
        // and its way back, as they were.
        host.CustomEvent(kMyAccount, QStringLiteral("Bet History"));
        host.BringInLoadingCovPanel('L');
        // The hold moves into the call, because the history is still loading when this task ends
        // and the tap must last beyond it.
        if (BetSlipPort* slip = m_account.ports().betSlip)
            slip->CallMVPMessageToGetCurrentTime(false, std::move(m_busy));
        co_return;
    }
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    // Guards the table read: with five rows, 4 is the last position that opens a page, and -1 or 5
    // stops here.
    if (position < 0 || position >= int(std::size(kSections))) co_return;
    const Section& s = kSections[position];
    // Withdraw is the row where the test site matters: position 2 opens "sportsbook/withdraw"
    // under API version 4 and "payment/withdraw" otherwise.
    host.Call_WebView(m_account.bookmakerPage(QString::fromLatin1(s.key), QString::fromLatin1(s.testPathA),
                                              QString::fromLatin1(s.testPathB)),
                      true);
    host.CustomEvent(kMyAccount, QString::fromLatin1(s.label));
}

void AccountPanelPresenter::OnZelkoSignOutBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("Log Out "), signOutTask(), [this] { m_busy.end(); });
}

// Only asks for the log-out. The call returns nothing to wait on, so the hold ends without regard
// to the server's answer.
Task<void> AccountPanelPresenter::signOutTask() {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    m_account.host().CustomEvent(kMyAccount, QStringLiteral("Sign Out Button"));
    m_account.host().CallZelkoRESTAPI_LogOut();
}

ComplianceLinks::ComplianceLinks(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account) {}

// Two buttons have whole addresses in the session data; the others map to a key, so
// "GibraltarGamComBtn" gives the page under "RemoteGambling". Names must match exactly, and an
// unknown one gives an empty string. The keys go straight to zelkoUrl, without bookmakerPage's
// choice of test site.
QString ComplianceLinks::linkUrl(const QString& button) const {
    SingletonDataClass& d = m_account.data();
    static const std::pair<const char*, const char*> kLinks[] = {
        {"TnCLinkBtn", "TermsAndConditionsUrl"},  {"GamResLinkBtn", "ComplianceResponsibleGamblingUrl"},
        {"GibraltarGamComBtn", "RemoteGambling"}, {"GamComBtn", "GamblingCommissionUrl"},
        {"privacyBtn", "PrivacyPolicyUrl"},       {"shopRulesBtn", "ShopRulesUrl"},
        {"onlineRulesBtn", "OnlineRulesUrl"},     {"BetResponBtn", "GambleAwareUrl"},
    };
    if (button == QLatin1String("WhenTheFunBtn")) return d.zelkoComplianceWhenTheFunStopBtnLink;
    if (button == QLatin1String("GameStopBtn")) return d.zelkoComplianceGameStopBtnLink;
    for (const auto& [name, key] : kLinks)
        if (button == QLatin1String(name)) return d.zelkoUrl(QString::fromLatin1(key));
    return QString();
}

// Acts within the tap itself, without the two-frame wait of the sign-in links.
void ComplianceLinks::OnComplianceLinkClicked(const QString& button) {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    m_account.host().Call_WebView(linkUrl(button), true);
}

void ComplianceLinks::OnZelkoTnCBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnZelkoTnCBtnClicked"),
                  signInLinkTask(QStringLiteral("Terms and Conditions"),
                                 QStringLiteral("TermsAndConditionsUrl"), QStringLiteral("sportsbook/terms")),
                  [this] { m_busy.end(); });
}

void ComplianceLinks::OnZelkoResGambBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnZelkoResGambBtnClicked"),
                  signInLinkTask(QStringLiteral("Responsible Gambling"),
                                 QStringLiteral("ResponsibleGamblingUrl"),
                                 QStringLiteral("sportsbook/responsible_gambling")),
                  [this] { m_busy.end(); });
}

// The strings are taken by value because the coroutine outlives the callers' temporaries;
// references would dangle after the first wait. The single test path is passed for both test
// sites.
Task<void> ComplianceLinks::signInLinkTask(QString label, QString key, QString testPath) {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    m_account.host().CustomEvent(QStringLiteral("Sign In"), label);
    m_account.host().Call_WebView(m_account.bookmakerPage(key, testPath, testPath), true);
}

} // namespace hn
