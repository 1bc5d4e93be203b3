/*
 * Runs the overlay of a 3D scene from open() to leave(): top menu, freeze while the device is
 * upright, loading cover and ways out. Getters serve the view from members or shared app data;
 * changes go out through m_notify or, for orientation, sound and the turn prompt, as direct
 * signals. Network work runs as coroutines in m_tasks: a racecard or paddock tap reaches its
 * destination at the end of priceRefresh(), and an account tap goes through accountTask() and
 * sessionCheck(). The menu, price-refresh and account paths call quitRace() before the host is
 * asked to change scene.
 */
#include "simulation/SceneScreen.h"

#include "bookmaker/BookmakerReplies.h"
#include "bookmaker/BookmakerRequests.h"
#include "core/AppContext.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"
#include "racecard/PriceFeed.h"

namespace hn::sim {

SceneScreen::SceneScreen(AppContext& context, SceneHost& host, SceneKind kind, QObject* parent)
    : QObject(parent), m_context(context), m_host(host), m_kind(kind) {
    // A turn can be reported while the scene is closed. applyOrientation() then returns at once,
    // but landscapeChanged still goes out, because landscape() reads the device and not a member.
    connect(m_context.services().device, &DeviceService::orientationChanged, this, [this] {
        applyOrientation();
        emit landscapeChanged();
    });
    m_notify.start();
}

SceneScreen::~SceneScreen() {
    // During destruction a virtual call resolves to this class, so this runs SceneScreen::leave()
    // even if a derived class overrides it.
    if (m_open) leave();
}

bool SceneScreen::landscape() const {
    return m_context.services().device->isLandscape();
}

bool SceneScreen::betting() const {
    return !m_context.data().IsAndroidNonBetting;
}

QString SceneScreen::category() const {
    return m_kind == SceneKind::Simulation ? QStringLiteral("Simulation") : QStringLiteral("Visualiser");
}

QString SceneScreen::dataRoot() const {
    return m_context.services().settings->text(QStringLiteral("dataRoot"));
}

void SceneScreen::report(const QString& label) {
    AnalyticsService* analytics = m_context.services().analytics;
    if (!analytics) return;
    analytics->sendEvent(label.isEmpty() ? category() : category() + QStringLiteral(" - ") + label);
}

void SceneScreen::open() {
    // This comes first because applyOrientation() does nothing while m_open is false; a scene
    // opened upright would otherwise run unfrozen until the device was next turned.
    m_open = true;
    m_tabIndex = 1;
    m_coverShown = false;
    m_signingIn = false;
    m_wasSuccess = false;
    lowerMessage();
    m_tasks.start(QStringLiteral("CheckInternet"), probe());
    setUpTopMenu();
    applyOrientation();
    report(QString());
}

void SceneScreen::leave() {
    // The scene's freeze and the user's pause end with the scene: the clock and the sound go on.
    m_open = false;
    lowerMessage();
    if (m_turnShown) {
        m_turnShown = false;
        emit turnShownChanged();
    }
    m_tasks.stopAll();
    Clock& clock = *m_context.services().clock;
    if (m_lineTimer) clock.cancel(m_lineTimer);
    if (m_blinkTimer) clock.cancel(m_blinkTimer);
    // The zeros matter on reopening: setUpTopMenu() starts the blink timer only when m_blinkTimer
    // is 0, so a stale id would leave the caption still.
    m_lineTimer = m_blinkTimer = 0;
    clock.setTimeScale(1);
    if (m_audioPaused) {
        m_audioPaused = false;
        emit audioChanged();
    }
}

namespace {
const QString kMessagePanel = QStringLiteral("MessagePanel");
} // namespace

bool SceneScreen::messageShown() const {
    // Both tests are needed: the layer knows the panel by a name the app may use too, and the flag
    // alone would not notice that the panel is no longer up.
    return m_messageRaised && m_context.messageLayer().isShown(kMessagePanel);
}

QString SceneScreen::messageHeading() const {
    return messageShown() ? m_context.messageLayer().panel(kMessagePanel).heading : QString();
}

QString SceneScreen::messageBody() const {
    return messageShown() ? m_context.messageLayer().panel(kMessagePanel).message : QString();
}

void SceneScreen::showMessage(const QString& heading, const QString& body) {
    m_messageRaised = true;
    m_context.messageLayer().raise(
        {kMessagePanel, heading, body, {QStringLiteral("OK")}, QStringLiteral("MessagePanelOkBtn")},
        [this](int) { messageOkClicked(); });
}

void SceneScreen::messageOkClicked() {
    // lowerMessage() clears m_messageRaised, so a second OK for the same message stops here and
    // loadMainScene() runs once.
    if (!messageShown()) return;
    lowerMessage();
    m_host.loadMainScene();
}

// Only the scene's own message goes with the scene; a panel the app raised under that name stays.
void SceneScreen::lowerMessage() {
    if (m_messageRaised) m_context.messageLayer().lower(kMessagePanel);
    m_messageRaised = false;
}

// Brings the clock, the sound and the turn prompt in line with the device. Turned upright, a
// running scene goes from scale 1 to 0, m_audioPaused becomes true and the prompt appears; turned
// back, the scale returns to 1 and both flags clear. If userPaused() holds in landscape, the clock
// keeps the scale it has and the sound stays off, so turning the device does not end the user's
// pause.
void SceneScreen::applyOrientation() {
    if (!m_open) return;
    Clock& clock = *m_context.services().clock;
    const bool wasPaused = m_audioPaused;
    if (landscape()) {
        if (userPaused()) {
            m_audioPaused = true; // the play panel's pause stops the sound with the clock
        } else if (clock.timeScale() != 1) {
            clock.setTimeScale(1);
            m_audioPaused = false;
        }
    } else if (clock.timeScale() != 0) {
        clock.setTimeScale(0);
        m_audioPaused = true;
    }
    if (wasPaused != m_audioPaused) emit audioChanged();
    // The prompt is the opposite of landscape(), so equal values mean it is out of date.
    if (m_turnShown == landscape()) {
        m_turnShown = !landscape();
        emit turnShownChanged();
    }
}

QString SceneScreen::detailsLine(const QString& distance, const QString& going, const QString& quality) {
    return distance + QStringLiteral(", ") + going + QStringLiteral(", Cl") + quality;
}

void SceneScreen::setUpTopMenu() {
    RacesJS& races = m_context.races();
    // The getters below take no row, so the shared list must first point at the open race.
    // GetBmRaceId() in priceRefresh() depends on the same position.
    races.SetIndex(m_context.data().m_RaceCondJsIndex());
    // A missing text becomes empty but keeps its separators: distance "1m 2f", no going and
    // quality "4" give "1m 2f, , Cl4".
    auto text = [](const std::optional<QString>& t) { return t.value_or(QString()); };
    m_title = text(races.GetTitle());
    m_details = detailsLine(text(races.GetDistance()), text(races.GetGoing()), text(races.GetQuality()));
    const QString time = text(races.GetRaceTime());
    m_timeText = time + QLatin1Char(' ') + text(races.GetCourseShort()).toUpper();
    // The portrait replay names the course in full; the other screens use its short name.
    m_timeTextPortrait = m_kind == SceneKind::Simulation
                             ? time + QLatin1Char(' ') + text(races.GetCourse()).toUpper()
                             : m_timeText;
    m_locationText = m_details;
    m_selectorCaption =
        m_kind == SceneKind::Simulation ? QStringLiteral("Simulation") : QStringLiteral("Live");
    Clock& clock = *m_context.services().clock;
    // On a repeated call the line timer is replaced and a running blink timer is kept, so neither
    // runs twice.
    if (m_lineTimer) clock.cancel(m_lineTimer);
    m_lineTimer = clock.every(
        kLineInterval, [this] { alternateLine(); }, kLineInterval);
    if (m_kind == SceneKind::Simulation && !m_blinkTimer) {
        m_blinkTimer = clock.every(2.0, [this] {
            m_visuCaption = m_visuCaption == QLatin1String("Live Now") ? QStringLiteral("Live")
                                                                       : QStringLiteral("Live Now");
            m_notify.announce();
        });
    }
    m_notify.announce();
}

// The line shows the title and the details in turn; a tap flips it at once.
void SceneScreen::alternateLine() {
    m_locationText = m_locationText == m_title ? m_details : m_title;
    m_notify.announce();
}

void SceneScreen::timeClicked() {
    // The timer is not restarted, so the next timed flip can follow a tap by less than
    // kLineInterval seconds.
    alternateLine();
}

// With betting off, neither account button shows. With it on, the simulation shows this one
// whatever the sign-in state, and the visualiser shows exactly one of the two: myAccShown() when
// signed in or with saved credentials, this one otherwise. The two conditions have to stay
// opposites there.
bool SceneScreen::zelkoAccShown() const {
    if (!betting()) return false;
    if (m_kind == SceneKind::Simulation) return true;
    const SingletonDataClass& d = m_context.data();
    return !(d.signedIn() || d.hasSavedCredentials());
}

bool SceneScreen::myAccShown() const {
    if (!betting() || m_kind == SceneKind::Simulation) return false;
    const SingletonDataClass& d = m_context.data();
    return d.signedIn() || d.hasSavedCredentials();
}

bool SceneScreen::refreshShownLandscape() const {
    return !(betting() && m_kind == SceneKind::Visualiser);
}

void SceneScreen::bringInLoadingCover(char code) {
    // The first caption stands until the cover is dismissed. accountTask() relies on
    // sessionCheck() having dismissed its 'L' cover, or the 'C' caption would be dropped here.
    if (m_coverShown) return;
    m_coverShown = true;
    m_coverCaption = UIController::captionFor(code);
    m_notify.announce();
}

void SceneScreen::dismissLoadingCover() {
    if (!m_coverShown) return;
    m_coverShown = false;
    m_coverCaption.clear();
    m_notify.announce();
}

// Signed in, the main screens start again with the new session and balance; nothing that an earlier
// tap kept is opened. A failure has told the user over the scene, which stays without its cover.
bool SceneScreen::signInEnded(bool signedIn) {
    // accountTask() sets this flag just before its login call, so a sign-in started elsewhere is
    // not taken for this scene's. Clearing it at once makes a second report of the same sign-in
    // return false.
    if (!m_signingIn) return false;
    m_signingIn = false;
    if (signedIn) {
        m_context.data().sceneComingFrom = QStringLiteral("Zelko");
        m_host.loadMainScene();
    } else {
        dismissLoadingCover();
    }
    return true;
}

void SceneScreen::menuClicked() {
    SingletonDataClass& d = m_context.data();
    if (d.signedIn()) {
        ++d.MVPSignInOfferMsgCount;
    } else {
        ++d.MVPSignOutNormalMsgCount;
        if (d.IsAndroidNonBetting) ++d.MVPAndroidNonBetMsgCount;
    }
    // Here 100 means that no day code is waiting. With 2 stored, m_RaceDayCode becomes 2 and the
    // store goes back to 100, so the next menu tap leaves the day alone.
    if (d.m_RaceDayCodeBeforeNextRaceOff != 100) d.m_RaceDayCode = d.m_RaceDayCodeBeforeNextRaceOff;
    d.m_RaceDayCodeBeforeNextRaceOff = 100;
    quitRace();
    d.sceneComingFrom = QStringLiteral("Simulation");
    m_host.loadMainScene();
}

// The tab, caption and cover change at once, but the scene is left later, by priceRefresh(),
// whether or not prices arrive.
void SceneScreen::leaveForTab(int index, const QString& caption, const QString& from, const QString& label,
                              char code, Leave to) {
    m_tabIndex = index;
    m_selectorCaption = caption;
    m_notify.announce();
    m_context.data().sceneComingFrom = from;
    report(label);
    bringInLoadingCover(code);
    m_tasks.start(QStringLiteral("GetOddsFromZelko"), priceRefresh(to));
}

void SceneScreen::runTabClicked() {
    leaveForTab(0, QStringLiteral("Racecard"), QStringLiteral("Runners"), QStringLiteral("Racecard Tab"), 'U',
                Leave::MainScreens);
}

void SceneScreen::shoTabClicked() {
    leaveForTab(2, QStringLiteral("Paddock"), QStringLiteral("Paddock"), QStringLiteral("Paddock Tab"), 'P',
                Leave::Paddock);
}

// The paddock tab ends where it says: the open race's paddock on its first runner, built over the
// screens the scene was opened from, under the app's "Building Paddock" cover until it is ready.
void SceneScreen::openPaddock() {
    PaddockPort* paddock = m_context.ports().paddock;
    if (!paddock) {
        m_host.loadMainScene();
        return;
    }
    SingletonDataClass& d = m_context.data();
    if (UIController* ui = UIController::GetInstace()) ui->BringInLoadingCovPanel('P');
    // The hold is taken before the scene closes and is then moved into the paddock call, so this
    // function does not drop it in between. After loadScene() only locals are used and no members,
    // since the scene this object belongs to has been closed.
    BusyFlag::Hold busy = d.EventTriggered.hold();
    d.m_ProRunnerIndex = 0;
    m_host.loadScene(SceneKind::None);
    paddock->BringInPaddockPanel(0, std::move(busy));
}

void SceneScreen::visuTabClicked() {
    if (m_kind == SceneKind::Simulation) m_host.loadScene(SceneKind::Visualiser);
}

Task<> SceneScreen::probe() {
    HttpRequest request =
        HttpRequest::get(m_context.services().settings->text(QStringLiteral("probeUrl")).toUtf8());
    const HttpResult result = co_await m_context.services().http->send(std::move(request));
    if (result.failed()) bringInNoInternetPanel(3);
}

// The race's prices into the open race's price list, then on whatever came.
Task<> SceneScreen::priceRefresh(Leave to) {
    // A request that does not finish, a failed reply and an unreadable feed all keep the earlier
    // luxlist and best-price flag; the two are replaced together, from one feed. quitRace() runs
    // on each branch, ahead of the scene change below.
    SingletonDataClass& d = m_context.data();
    const QString raceId = m_context.races().GetBmRaceId().value_or(QString());
    Log::info(QStringLiteral("zelko raceid - : ") + raceId);
    const QByteArray url = PriceFeedUrl(d.zelkoUrl(QStringLiteral("xmlFeedUrl")), dataRoot(), raceId);
    Log::info(QStringLiteral("zelko Url ") + QString::fromUtf8(url));
    HttpRequest request = HttpRequest::get(url);
    request.header("Accept", d.Content_Type.toUtf8());
    const HttpResult result = co_await m_context.services().http->send(std::move(request));
    if (result.state != RequestState::Done) {
        Log::info(QStringLiteral("ERROR from zelko url 1: "));
        quitRace();
    } else if (std::optional<PriceFeed> feed =
                   result.failed() ? std::nullopt : ReadPriceFeed(result.body())) {
        Log::info(QStringLiteral("Runners URL - zelko : ") + QString::fromUtf8(url));
        d.IsBestPriceAvailable = feed->terms.IsBestPriceAvailable;
        m_context.runners().luxlist = std::move(feed->prices);
        quitRace();
    } else {
        quitRace();
        Log::info(QStringLiteral("ERROR from zelko url 1: respon"));
    }
    if (to == Leave::Paddock)
        openPaddock();
    else
        m_host.loadMainScene();
}

Task<> SceneScreen::sessionCheck() {
    SingletonDataClass& d = m_context.data();
    // The result has three values: true for a session that holds, false for one that is over, and
    // nullopt when the request did not finish. The last says nothing about the session, so the
    // user stays signed in and accountTask() stops.
    m_wasSuccess = false;
    bringInLoadingCover('L');
    const bookmaker::Frame frame{d.APIKey, d.Content_Type, ++d.Message_ID};
    HttpRequest request =
        bookmaker::balanceRequest(d.WalletBalance, frame, {d.Token(), d.Token_Signature, d.Username});
    const HttpResult result = co_await m_context.services().http->send(std::move(request));
    if (result.state != RequestState::Done) {
        dismissLoadingCover();
        m_wasSuccess = std::nullopt;
        bringInNoInternetPanel(1);
        co_return;
    }
    // A reply that carries no balance (a refusal, an error page, a body that is not XML) says no
    // more than a failed one: the session is ended as for status 500.
    // The bookmaker client reads the reply and keeps its balance.
    BookmakerPort* bookmaker = m_context.ports().bookmaker;
    const bool kept = bookmaker && bookmaker->KeepBalanceReply(result);
    dismissLoadingCover();
    if (!kept) {
        m_wasSuccess = false;
        d.ZelkoLogOutClearing();
        co_return;
    }
    const QDateTime now = d.now();
    // A login at 12:00:00 checked at 12:09:30 gives 570000 ms, or 9.5 minutes, and is ended;
    // exactly 9.0 still passes. A session that passes keeps its LoginTime here, so the check does
    // not extend it.
    const double minutes = static_cast<double>(d.LoginTime.msecsTo(now)) / 60000.0;
    if (minutes > kSessionMinutes) {
        m_wasSuccess = false;
        d.ZelkoLogOutClearing();
        d.LoginTime = now;
    } else {
        m_wasSuccess = true;
    }
    // This runs after both branches, so a null token overrides a success set just above.
    if (d.Token().isNull()) {
        m_wasSuccess = false;
        d.LoginTime = now;
    }
}

void SceneScreen::accountClicked() {
    m_accountState = 2;
    m_notify.announce();
    m_tasks.start(QStringLiteral("TopMenuZelkoAccLogBtnStateChange"), accountTask());
}

Task<> SceneScreen::accountTask() {
    Clock& clock = *m_context.services().clock;
    // State 2 lasts to the end of this frame and state 1 is set before the next one, so the button
    // has changed before the location check and any request begin.
    co_await clock.endOfFrame();
    m_accountState = 1;
    m_notify.announce();
    co_await clock.nextFrame();
    if (m_context.services().location->status() == LocationService::Status::Failed) {
        m_host.showLocationDialog();
        co_return;
    }
    SingletonDataClass& d = m_context.data();
    // Without this reset a signed-out user, who skips sessionCheck(), would be judged by the
    // result of an earlier tap.
    m_wasSuccess = false;
    if (d.signedIn()) co_await sessionCheck();
    if (!m_wasSuccess.has_value()) co_return;
    if (!*m_wasSuccess) {
        // A session found over has been signed out by the check.
        if (m_kind == SceneKind::Visualiser && d.hasSavedCredentials()) {
            BookmakerPort* bookmaker = m_context.ports().bookmaker;
            if (!bookmaker) co_return;
            bringInLoadingCover('C');
            quitRace();
            // Set before the login call, so that signInEnded() accepts the outcome even if it is
            // reported before the call returns.
            m_signingIn = true;
            bookmaker->CallZelkoRESTAPI_Login(d.ZelkoSavedUserName, d.ZelkoSavedPassword);
            co_return;
        }
    }
    quitRace();
    d.sceneComingFrom = QStringLiteral("Zelko");
    m_host.loadMainScene();
}

} // namespace hn::sim
