/*
 * Fetches the messages feed, picks the message for the current audience and raises it as a card on
 * the message layer. GetMVPMessages passes a chain of checks, any of which ends it quietly, then
 * sets the feed's cursor; the bring-in methods read their texts from that cursor through readTexts
 * and hand their buttons to raise. A tap comes back as an index, runs the matching handler and,
 * for all but the Later buttons, continues in buttonTask. The texts and link are shared by all
 * three cards, so the latest bring-in decides what openLink opens.
 */
#include "account/LaunchMessagesPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "data/MessagesJSON.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

#include <QUrl>
#include <algorithm>

namespace hn {

namespace {
const QString kMessaging = QStringLiteral("Messaging");
const QString kLaunchPanel = QStringLiteral("LaunchMVPPanel");
const QString kUpgradePanel = QStringLiteral("MVPAndroidBetPanel");
const QString kOfferPanel = QStringLiteral("MVPOfferPanel");

// Only web addresses are opened; anything else in the feed counts as no link.
QString webLink(const std::optional<QString>& link) {
    if (!link || link->isEmpty()) return QString();
    const QString scheme = QUrl(*link).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? *link : QString();
}
} // namespace

QString withPound(const QString& text) {
    // The text is copied first because replace changes the string it is called on.
    return QString(text).replace(QStringLiteral("&pound;"), QStringLiteral("£"));
}

LaunchMessagesPresenter::LaunchMessagesPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account) {}

bool LaunchMessagesPresenter::launchShown() const {
    return m_account.context().messageLayer().isShown(kLaunchPanel);
}

bool LaunchMessagesPresenter::upgradeShown() const {
    return m_account.context().messageLayer().isShown(kUpgradePanel);
}

bool LaunchMessagesPresenter::offerShown() const {
    return m_account.context().messageLayer().isShown(kOfferPanel);
}

// A card rising from the foot of the screen, its buttons stacked, the first being the main action.
void LaunchMessagesPresenter::raise(const QString& name, const std::vector<Choice>& choices) {
    MessagePanel panel;
    panel.name = name;
    panel.heading = m_heading;
    panel.message = m_message;
    panel.card = true;
    panel.logo = m_logoShown;
    // all_of is true for an empty list, so the emptiness test keeps a card without buttons from
    // counting as one with nothing but ways out.
    panel.wayOutOnly = !choices.empty() && std::all_of(choices.begin(), choices.end(),
                                                       [](const Choice& choice) { return choice.wayOut; });
    for (const Choice& choice : choices) {
        panel.buttons << choice.caption;
        panel.buttonNames << choice.objectName;
    }
    // The choices are captured by copy, since the caller's list is gone by the time a button is
    // tapped. An index outside the list is ignored.
    m_account.context().messageLayer().raise(panel, [this, choices](int index) {
        if (index >= 0 && index < int(choices.size())) (this->*choices[std::size_t(index)].handler)();
    });
}

// Runs from download to card in a fixed order: fetch, server time, account address, audience,
// expiry, frequency. The server time and account address take effect even when no message is shown
// afterwards.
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
    // Two separate failures end the task: a request that never completed, logged with its error,
    // and one that completed with a failing result, logged with its status.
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
    // The same body is parsed a second time here, for the top-level currentTimestamp and
    // zelko_url; the message fields are read through MessagesJSON.
    const json::Parsed parsed = json::parse(result.body());
    if (!parsed.ok() || !parsed.value.isObject()) co_return;
    const json::Value root = parsed.value;

    RaceListPort* raceList = m_account.ports().raceList;
    // Folds each way a time can be unusable into nullopt: no race list port, no text, an exception
    // from the port or an invalid date. The port receives the text split at spaces, with empty
    // parts dropped.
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
    // Expiry is judged against the feed's own time and not the device clock, so without it nothing
    // can be shown.
    if (!now) co_return;
    // PreviousTime only moves forward here; a feed with the same or an earlier time leaves the
    // list of shown race-off ids alone.
    if (*now > d.PreviousTime) {
        d.RaceOffPopUpShownRaceIds.clear();
        d.PreviousTime = *now;
    }
    const QString accountUrl = webLink(root["zelko_url"].qstring());
    // A missing or non-web address keeps the one already stored.
    if (!accountUrl.isEmpty()) {
        d.ProductionZelkoOpenAccountURL = accountUrl;
        Log::warning(QStringLiteral("zelko_url : ") + accountUrl);
    }

    QString status, type;
    // Points at the audience's own counter, so the check and the reset below work on the same one.
    // Being signed in is tested first and therefore wins over IsAndroidNonBetting.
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
    // The cursor must be set before GetExpiry and the other getters, which read the message it
    // points to.
    messages.SetIndex(m_MsgIndex);
    const std::optional<QDateTime> expiry = parseTime(messages.GetExpiry());
    // The expiry must lie strictly ahead: a message expiring at exactly the server time is no
    // longer shown.
    if (!expiry || !(*now < *expiry)) co_return;
    bool frequencyOk = false;
    const int frequency = messages.GetFrequency().value_or(QString()).trimmed().toInt(&frequencyOk);
    // With a frequency of 3, a counter of 2 stops here, while 3 goes on, resets the counter to 0
    // and shows the card. A frequency that is not a whole number shows nothing. This task never
    // raises the counter.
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
    // A title of nothing but spaces counts as blank, so the logo takes its place and the heading
    // is emptied.
    m_logoShown = title.trimmed().isEmpty();
    m_heading = m_logoShown ? QString() : withPound(title);
    m_message = withPound(messages.GetDescription().value_or(QString()));
    m_linkCaption = messages.GetURLDescription().value_or(QString());
    m_link = webLink(messages.GetURL());
}

void LaunchMessagesPresenter::BringInLaunchMVPPanel() {
    // Returning before readTexts keeps the texts and link of the card on screen from being
    // replaced.
    if (launchShown()) return;
    readTexts();
    raise(kLaunchPanel, {{QStringLiteral("Sign Up"), QStringLiteral("SignUpBtn"),
                          &LaunchMessagesPresenter::OnMVPSignUpBtnClicked},
                         {QStringLiteral("Sign In"), QStringLiteral("SignInBtn"),
                          &LaunchMessagesPresenter::OnMVPSignInBtnClicked},
                         {QStringLiteral("Later"), QStringLiteral("LaunchMessageCloseBtn"),
                          &LaunchMessagesPresenter::OnMVPLaterBtnClicked, true}});
}

void LaunchMessagesPresenter::DismissLaunchMVPPanel() {
    m_account.context().messageLayer().lower(kLaunchPanel);
}

void LaunchMessagesPresenter::BringInMVPAndroidBetPanel() {
    if (upgradeShown()) return;
    readTexts();
    // Undoes readTexts' choice for a blank title: this card never has the logo, and its heading is
    // the title as it stands.
    m_logoShown = false;
    m_heading = withPound(m_account.context().messages().GetTitle().value_or(QString()));
    std::vector<Choice> choices;
    // Without a link caption "Later" is the sole button, which makes raise mark the card as
    // wayOutOnly.
    if (!m_linkCaption.isEmpty())
        choices.push_back({m_linkCaption, QStringLiteral("UpgradeBtn"),
                           &LaunchMessagesPresenter::OnMVPAndroidBetOKBtnClicked});
    choices.push_back({QStringLiteral("Later"), QStringLiteral("LaterBtn"),
                       &LaunchMessagesPresenter::OnMVPAndroidBetLaterBtnClicked, true});
    raise(kUpgradePanel, choices);
}

void LaunchMessagesPresenter::DismissMVPAndroidBetPanel() {
    m_account.context().messageLayer().lower(kUpgradePanel);
}

void LaunchMessagesPresenter::BringInMVPOfferPanel() {
    if (offerShown()) return;
    readTexts();
    m_logoShown = false;
    m_heading = withPound(m_account.context().messages().GetTitle().value_or(QString()));
    // Unless IsAndroidNonBetting is set, the feed's caption and link are replaced by a plain "OK"
    // with no link, so the button just closes the card.
    if (!m_account.data().IsAndroidNonBetting) {
        m_linkCaption = QStringLiteral("OK");
        m_link = QString();
    }
    std::vector<Choice> choices;
    if (!m_linkCaption.isEmpty())
        choices.push_back(
            {m_linkCaption, QStringLiteral("OKbtn"), &LaunchMessagesPresenter::OnMVPOfferOKBtnClicked});
    raise(kOfferPanel, choices);
}

void LaunchMessagesPresenter::DismissMVPOfferPanel() {
    m_account.context().messageLayer().lower(kOfferPanel);
}

void LaunchMessagesPresenter::OnMVPSignUpBtnClicked() {
    SingletonDataClass& d = m_account.data();
    if (d.EventTriggered) return;
    // Set before the task starts, so a second tap during its two-frame wait is dropped; the
    // callback given to start clears it.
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
    // Acts at once, with no task and no look at the busy flag, so the card can be closed while
    // something else is running.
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
    // Returning first keeps NonBettingUpgradeClicked and the top bar untouched when there is no
    // page to open.
    if (m_link.isEmpty()) return;
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("white"));
    m_account.data().NonBettingUpgradeClicked = true;
    m_account.host().Call_WebView(m_link, true);
}

// Carries out the main buttons two frames after the tap. Sign Up and Sign In must pass the
// location gate before anything changes, so a refusal leaves the launch card standing.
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
        // Each port may be null, so each race screen is closed only if its port is there.
        if (p.raceList) p.raceList->DissmissRacePanel();
        if (p.raceCard) p.raceCard->DismissRaceCondPanel();
        if (p.paddock) p.paddock->DismissPaddockPanel();
        d.IsBetSlipCalledFromRaces = true;
        host.CustomEvent(kMessaging, QStringLiteral("Sign In Button"));
        const bool signedIn = d.signedIn();
        m_account.SetZelkoTopObject(12, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        // A user who is already signed in goes to the account panel instead of the sign-in form.
        if (signedIn)
            m_account.BringInZelkoAccountPanel();
        else
            m_account.BringInZelkoSignInPanel();
        break;
    }
    case Button::Upgrade:
        // An empty link makes openLink do nothing, and the card is still lowered.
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
