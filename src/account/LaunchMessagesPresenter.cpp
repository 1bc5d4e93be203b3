#include "account/LaunchMessagesPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "data/MessagesJSON.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

#include <QUrl>

namespace hn {

namespace {
const QString kMessaging = QStringLiteral("Messaging");

// Only web addresses are opened; anything else in the feed counts as no link.
QString webLink(const std::optional<QString>& link) {
    if (!link || link->isEmpty()) return QString();
    const QString scheme = QUrl(*link).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? *link : QString();
}
} // namespace

QString withPound(const QString& text) {
    return QString(text).replace(QStringLiteral("&pound;"), QStringLiteral("£"));
}

LaunchMessagesPresenter::LaunchMessagesPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account),
      m_launch(account.context().services().clock, account.context().services().activity,
               QStringLiteral("LaunchMVPPanel"), [this] { m_notify.announce(); }),
      m_upgrade(account.context().services().clock, account.context().services().activity,
                QStringLiteral("MVPAndroidBetPanel"), [this] { m_notify.announce(); }),
      m_offer(account.context().services().clock, account.context().services().activity,
              QStringLiteral("MVPOfferPanel"), [this] { m_notify.announce(); }) {
    m_notify.start();
}

Task<void> LaunchMessagesPresenter::GetMVPMessages() {
    AppContext& ctx = m_account.context();
    SingletonDataClass& d = m_account.data();
    const QString url = ctx.services().settings->text(QStringLiteral("dataRoot")) +
                        (d.IsAndroidNonBetting ? QStringLiteral("version/4-nb/quorvel/messages/lists/")
                                               : QStringLiteral("version/4/quorvel/messages/lists/")) +
                        QString::number(d.m_RaceDayCode);
    Log::info(QStringLiteral("Message URL : ") + url);
    HttpRequest request = HttpRequest::get(url.toUtf8());
    request.header("Accept", "application/json");
    const HttpResult result = co_await ctx.services().http->send(request);
    if (result.state != RequestState::Done) {
        Log::info(QStringLiteral("Message URL 1 : ") + result.error);
        co_return;
    }
    if (result.failed()) {
        Log::info(QStringLiteral("Message URL : 2 ") + QString::number(result.status()));
        co_return;
    }
    MessagesJSON& messages = ctx.messages();
    const QString text = result.text();
    if (!messages.SetMessagesJasonFile(text)) co_return;
    const json::Parsed parsed = json::parse(result.body());
    if (!parsed.ok() || !parsed.value.isObject()) co_return;
    const json::Value root = parsed.value;

    RaceListPort* raceList = m_account.ports().raceList;
    auto parseTime = [raceList](const std::optional<QString>& timeText) -> std::optional<QDateTime> {
        if (!raceList || !timeText) return std::nullopt;
        try {
            const QDateTime time =
                raceList->GetExpiryTime(timeText->split(QLatin1Char(' '), Qt::SkipEmptyParts));
            return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const std::optional<QDateTime> now = parseTime(root["currentTimestamp"].qstring());
    if (!now) co_return;
    if (*now > d.PreviousTime) {
        d.RaceOffPopUpShownRaceIds.clear();
        d.PreviousTime = *now;
    }
    const QString accountUrl = webLink(root["zelko_url"].qstring());
    if (!accountUrl.isEmpty()) {
        d.ProductionZelkoOpenAccountURL = accountUrl;
        Log::warning(QStringLiteral("zelko_url : ") + accountUrl);
    }

    QString status, type;
    int* counter = nullptr;
    if (d.signedIn()) {
        status = QStringLiteral("Signed In");
        type = QStringLiteral("Android: betting");
        counter = &d.MVPSignInOfferMsgCount;
    } else if (d.IsAndroidNonBetting) {
        status = QStringLiteral("Signed Out");
        type = QStringLiteral("Android: Non-betting");
        counter = &d.MVPAndroidNonBetMsgCount;
    } else {
        status = QStringLiteral("Signed Out");
        type = QStringLiteral("Android: betting");
        counter = &d.MVPSignOutNormalMsgCount;
    }
    m_MsgIndex = messages.GetMessageIndex(status, type, d.AppVersion);
    if (m_MsgIndex == -1) co_return;
    messages.SetIndex(m_MsgIndex);
    const std::optional<QDateTime> expiry = parseTime(messages.GetExpiry());
    if (!expiry || !(*now < *expiry)) co_return;
    bool frequencyOk = false;
    const int frequency = messages.GetFrequency().value_or(QString()).trimmed().toInt(&frequencyOk);
    if (!frequencyOk || *counter < frequency) co_return;
    *counter = 0;
    if (messages.GetMessageType() == QLatin1String("3"))
        BringInLaunchMVPPanel();
    else
        BringInMVPAndroidBetPanel();
}

void LaunchMessagesPresenter::readTexts() {
    MessagesJSON& messages = m_account.context().messages();
    const QString title = messages.GetTitle().value_or(QString());
    m_logoShown = title.trimmed().isEmpty();
    m_heading = m_logoShown ? QString() : withPound(title);
    m_message = withPound(messages.GetDescription().value_or(QString()));
    m_linkCaption = messages.GetURLDescription().value_or(QString());
    m_link = webLink(messages.GetURL());
}

void LaunchMessagesPresenter::BringInLaunchMVPPanel() {
    if (m_launch.shown()) return;
    readTexts();
    m_launch.bringIn();
}

void LaunchMessagesPresenter::DismissLaunchMVPPanel() {
    m_launch.dismiss();
}

void LaunchMessagesPresenter::BringInMVPAndroidBetPanel() {
    if (m_upgrade.shown()) return;
    readTexts();
    m_logoShown = false;
    m_heading = withPound(m_account.context().messages().GetTitle().value_or(QString()));
    m_upgrade.bringIn();
}

void LaunchMessagesPresenter::DismissMVPAndroidBetPanel() {
    m_upgrade.dismiss();
}

void LaunchMessagesPresenter::BringInMVPOfferPanel() {
    if (m_offer.shown()) return;
    readTexts();
    m_logoShown = false;
    m_heading = withPound(m_account.context().messages().GetTitle().value_or(QString()));
    if (!m_account.data().IsAndroidNonBetting) {
        m_linkCaption = QStringLiteral("OK");
        m_link = QString();
    }
    m_offer.bringIn();
}

void LaunchMessagesPresenter::DismissMVPOfferPanel() {
    m_offer.dismiss();
}

void LaunchMessagesPresenter::OnMVPSignUpBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    d.EventTriggered = true;
    m_tasks.start(QStringLiteral("OnMVPSignUpBtnClicked"), buttonTask(Button::SignUp),
                  [this] { m_account.data().EventTriggered = false; });
}

void LaunchMessagesPresenter::OnMVPSignInBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    d.EventTriggered = true;
    m_tasks.start(QStringLiteral("OnMVPSignInBtnClicked"), buttonTask(Button::SignIn),
                  [this] { m_account.data().EventTriggered = false; });
}

void LaunchMessagesPresenter::OnMVPLaterBtnClicked() {
    m_account.host().CustomEvent(kMessaging, QStringLiteral("Later Button"));
    DismissLaunchMVPPanel();
}

void LaunchMessagesPresenter::OnMVPAndroidBetOKBtnClicked() {
    m_tasks.start(QStringLiteral("OnMVPAndroidBetOKBtnClicked"), buttonTask(Button::Upgrade));
}

void LaunchMessagesPresenter::OnMVPAndroidBetLaterBtnClicked() {
    DismissMVPAndroidBetPanel();
}

void LaunchMessagesPresenter::OnMVPOfferOKBtnClicked() {
    m_tasks.start(QStringLiteral("OnMVPOfferOKBtnClicked"), buttonTask(Button::Offer));
}

void LaunchMessagesPresenter::openLink() {
    if (m_link.isEmpty()) return;
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("white"));
    m_account.data().NonBettingUpgradeClicked = true;
    m_account.host().Call_WebView(m_link, true);
}

Task<void> LaunchMessagesPresenter::buttonTask(Button which) {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    SingletonDataClass& d = m_account.data();
    AccountHost& host = m_account.host();
    switch (which) {
    case Button::SignUp:
        if (!m_account.passLocationGate()) co_return;
        DismissLaunchMVPPanel();
        m_account.SetZelkoTopObject(10, QString(), QStringLiteral("white"));
        d.LaunchSignUpClicked = true;
        host.CustomEvent(kMessaging, QStringLiteral("Sign Up Button"));
        host.Call_WebView(m_account.openAccountUrl(), true);
        break;
    case Button::SignIn: {
        if (!m_account.passLocationGate()) co_return;
        DismissLaunchMVPPanel();
        Ports& p = m_account.ports();
        if (p.raceList) p.raceList->DissmissRacePanel();
        if (p.raceCard) p.raceCard->DismissRaceCondPanel();
        if (p.paddock) p.paddock->DismissPaddockPanel();
        d.IsBetSlipCalledFromRaces = true;
        host.CustomEvent(kMessaging, QStringLiteral("Sign In Button"));
        const bool signedIn = d.signedIn();
        m_account.SetZelkoTopObject(12, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        if (signedIn)
            m_account.BringInZelkoAccountPanel();
        else
            m_account.BringInZelkoSignInPanel();
        break;
    }
    case Button::Upgrade:
        openLink();
        DismissMVPAndroidBetPanel();
        break;
    case Button::Offer:
        if (d.IsAndroidNonBetting) openLink();
        DismissMVPOfferPanel();
        break;
    }
}

} // namespace hn
