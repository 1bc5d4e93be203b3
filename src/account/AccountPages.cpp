// The bookmaker's own pages (deposit, terms, open account), the app's registration form's entry and
// exit, and the ping sent when the form reaches its second page.
#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"

namespace hn {

// Outside test mode the test paths are ignored; in test mode the key is. The path is joined to the
// site setting with nothing between, so the setting must end in a slash. With API version 4 the
// result is bookmakerTestSite plus testPathA, with 5 it is bookmakerStageSite plus testPathB.
QString AccountController::bookmakerPage(const QString& key, const QString& testPathA,
                                         const QString& testPathB) {
    SingletonDataClass& d = data();
    if (!d.UseTestZelkoData) return d.zelkoUrl(key);
    const Settings& settings = *m_ctx.services().settings;
    return d.APIVERSION == 4 ? settings.text(QStringLiteral("bookmakerTestSite")) + testPathA
                             : settings.text(QStringLiteral("bookmakerStageSite")) + testPathB;
}

QString AccountController::depositUrl() {
    return bookmakerPage(QStringLiteral("DepositUrl"), QStringLiteral("payment/deposit"),
                         QStringLiteral("payment/deposit"));
}

// Not built on bookmakerPage because the live address is a field of its own, not an entry looked
// up by key.
QString AccountController::openAccountUrl() {
    SingletonDataClass& d = data();
    if (!d.UseTestZelkoData) return d.ProductionZelkoOpenAccountURL;
    const Settings& settings = *m_ctx.services().settings;
    // The brackets matter: + binds tighter than ?:, so without them "register" would be added to
    // the stage site alone.
    return (d.APIVERSION == 4 ? settings.text(QStringLiteral("bookmakerTestSite"))
                              : settings.text(QStringLiteral("bookmakerStageSite"))) +
           QStringLiteral("register");
}

void AccountController::BringInZelkoRegistrationPage() {
    SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    m_host.CustomEvent(QStringLiteral("Sign In"), QStringLiteral("Open An Account Button"));
    m_host.Call_WebView(openAccountUrl(), true);
}

void AccountController::BringInZelkoForgotPanel() {
    DismissZelkoSignInPanel();
    m_forgot.BringInZelkoForgotPanel();
}

// The blocker goes up before the form opens; DismissZelkoRegistrationPage is its counterpart.
void AccountController::ShowZelkoRegistrationForm() {
    setClickBlocked(true);
    m_registration.open();
}

void AccountController::DismissZelkoRegistrationPage() {
    data().IsRegistrationUIPresent = false;
    m_registration.close();
    // The sign-in form may still stand behind the registration form.
    setClickBlocked(m_IsZelkoSignInPanelPresent);
}

// Only clears the screens and opens no form itself. Ports that are absent are skipped.
void AccountController::leaveForSignIn() {
    Ports& p = ports();
    DismissZelkoAccountPanel();
    if (p.betSlip) p.betSlip->DismissBetSlipPanel();
    m_launch.DismissLaunchMVPPanel();
    if (p.raceList) p.raceList->DissmissRacePanel();
    if (p.raceCard) p.raceCard->DismissRaceCondPanel();
    if (p.paddock) p.paddock->DismissPaddockPanel();
}

Task<void> AccountController::SendFireAndForgetWhenVisitRegistration(QString page) {
    SingletonDataClass& d = data();
    const AppServices& s = m_ctx.services();
    // Without a device service the id is empty and the ping still goes out.
    const QString udid = s.device ? s.device->deviceId() : QString();
    const QDateTime now = s.clock->wallNow().toLocalTime();
    // The time ends in four digits made from the milliseconds times ten: 7 ms gives 70, padded to
    // "0070", and 999 ms gives "9990", so the length never varies.
    const QString ts = now.toString(QStringLiteral("yyyyMMddHHmmss")) +
                       QStringLiteral("%1").arg(now.time().msec() * 10, 4, 10, QLatin1Char('0'));
    QString url = s.settings->text(QStringLiteral("productRoot")) + QStringLiteral("app/heart-beat.php?v=") +
                  d.AppVersion +
                  (d.IsAndroidNonBetting ? QStringLiteral("&m=Android Non-Betting&&pg=")
                                         : QStringLiteral("&m=Android Betting&udid&pg=")) +
                  page + QStringLiteral("&eid=-1&hid=-1&odds=null&li=N&ts=") + ts + QStringLiteral("&udid=") +
                  udid;
    // The query goes as written; only blanks, which no request line may hold, are escaped.
    url.replace(QLatin1Char(' '), QStringLiteral("%20"));
    // The result is not looked at, so a lost ping changes nothing for the form.
    co_await s.http->send(HttpRequest::get(url.toUtf8()));
}

} // namespace hn
