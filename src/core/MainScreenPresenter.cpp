/*
 * Runs the load behind the main screens: it raises a cover, fetches the configuration, decides on
 * the consent question, starts the race list, shows a splash and takes the cover down. The load is
 * one coroutine, GetRaceDayCoroutine, which awaits ShowSplash and LoadCardKey in turn. They share
 * m_WaitTime and m_splashKind, which decide whether the cover goes at once, after a time or at a
 * button. The race list reports back through TriggerSplashScreens, which may start another load,
 * and RaceListBuilt. Setters change fields first and then call announce, so QML sees the finished
 * state.
 */
#include "core/MainScreenPresenter.h"

#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/Pictures.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/RaceListPort.h"
#include "data/HexColor.h"
#include "platform/Log.h"

#include <QVariantMap>

namespace hn {
namespace {

// Used for the log only. The return after the switch covers a value outside the enum.
const char* stateName(RequestState state) {
    switch (state) {
    case RequestState::Processing:
        return "InProgress";
    case RequestState::Done:
        return "Finished";
    case RequestState::Error:
        return "Error";
    case RequestState::TimedOut:
        return "TimedOut";
    case RequestState::ConnectionTimedOut:
        return "ConnectionTimedOut";
    }
    return "Unknown";
}

// The position in this list is the tab number stored in RaceTipVibRaceScrollType, so it has to
// keep the order of RaceTopTabsList. The names are in lower case because the button's target is
// lowered before the lookup.
const QStringList kRaceTabs = {QStringLiteral("races"),       QStringLiteral("naps"),
                               QStringLiteral("rod avezid"),  QStringLiteral("trainers"),
                               QStringLiteral("eyecatchers"), QStringLiteral("movers"),
                               QStringLiteral("settings")};

} // namespace

MainScreenPresenter::MainScreenPresenter(AppContext* context, MessagePopUp* messages, UIController* covers,
                                         WebPageViewer* web, Pictures* pictures, QObject* parent)
    : QObject(parent), m_context(context), m_messages(messages), m_covers(covers), m_web(web),
      m_pictures(pictures), m_transition(context->services().clock, context->services().activity) {
    m_notify.start();
}

MainScreenPresenter::~MainScreenPresenter() {
    // The coroutines use this object's members, so they are stopped before anything is torn down.
    m_tasks.stopAll();
    // The privacy page stands with the consent question, which the next main screens ask again: left
    // open, it would stay without its buttons while a reload fails.
    if (m_consentShown) m_web->CloseWebView();
    if (m_pictures) m_pictures->remove(QStringLiteral("splash"));
}

void MainScreenPresenter::Start() {
    if (Clock* clock = m_context->services().clock) clock->setTimeScale(1);
    // Makes the first ShowSplash reset the three splash counts; later loads keep them.
    m_IsFirstConfigAPICall = true;
    BringInRaceLoadingCovPanel();
    m_configTask = m_tasks.start(QStringLiteral("GetRaceDayCoroutine"), GetRaceDayCoroutine());
}

// The guard makes a second call do nothing, so the transition is not run again for a cover that is
// already up.
void MainScreenPresenter::BringInRaceLoadingCovPanel() {
    if (m_IsRaceLoadingCovPanelPresent) return;
    m_IsRaceLoadingCovPanelPresent = true;
    m_transition.run(QStringLiteral("race-loading cover"));
    m_notify.announce();
}

void MainScreenPresenter::DismissRaceLoadingCovPanel() {
    if (!m_IsRaceLoadingCovPanelPresent) return;
    m_IsRaceLoadingCovPanelPresent = false;
    // The cover goes with its splash: the next one starts clean.
    m_transition.run(QStringLiteral("race-loading cover"), [this] {
        // The splash is cleared in the transition's callback and not before, so that the picture
        // is not taken away ahead of the cover.
        ClearSplash();
        m_notify.announce();
    });
    // Announces the cover's own flag; the call in the callback announces the cleared splash
    // fields.
    m_notify.announce();
}

// Resets everything the splash shows, including the stored picture. An empty m_splashKind is also
// how GetRaceDayCoroutine recognises that there is no splash.
void MainScreenPresenter::ClearSplash() {
    m_splashKind.clear();
    m_splashPicture.clear();
    m_buttons.clear();
    m_loadAnimation = false;
    if (m_pictures) m_pictures->remove(QStringLiteral("splash"));
}

// Both kinds of failure, no usable reply and an unreadable one, end here, so the cover does not
// stay up after a failed load.
void MainScreenPresenter::FailLoad() {
    m_messages->BringInNoInterntPanel(3);
    DismissRaceLoadingCovPanel();
}

Task<void> MainScreenPresenter::GetRaceDayCoroutine() {
    SingletonDataClass& data = m_context->data();
    const AppServices& s = m_context->services();
    // -1 stands for "no time set". ShowSplash replaces it only for a picture splash, and the end
    // of this coroutine tests it.
    m_WaitTime = -1;
    m_loadAnimation = true;
    m_notify.announce();

    const HttpRequest request =
        ConfigurationFeed::Request(s.settings->text(QStringLiteral("dataRoot")), data.IsAndroidNonBetting);
    Log::info(QStringLiteral("Config URL : ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await s.http->send(request);

    // Cleared before the reply is looked at, so a failed load leaves no card key or lookup address
    // from an earlier one.
    data.KeyFlagDic.reset();
    data.PostCodeLookUpUrl = QLatin1String("");
    data.KeyFlagHeadTexture = QByteArray();
    data.KeyFlagTextures = QByteArray();

    if (result.failed()) {
        // A failure can still have the state Done; then only the status is logged.
        if (result.state != RequestState::Done)
            Log::info(QStringLiteral("Config URL 1 : ") + QLatin1String(stateName(result.state)));
        if (result.response) Log::info(QStringLiteral("Config URL : 2 ") + QString::number(result.status()));
        FailLoad();
        co_return;
    }
    QString error;
    const std::optional<ConfigDocument> parsed = ConfigurationFeed::Parse(result.body(), &error);
    if (!parsed) {
        Log::error(QStringLiteral("Config feed malformed : ") + error);
        FailLoad();
        co_return;
    }
    const ConfigDocument doc = *parsed;

    // Comes before the splash, because the splash's privacy button opens the statement link that
    // is stored here.
    ConsentDecision(doc.gdpr);
    data.NewTopTabsList = {QStringLiteral("Tips"),      QStringLiteral("Form"), QStringLiteral("Trading"),
                           QStringLiteral("Predictor"), QStringLiteral("Stat"), QStringLiteral("Compute"),
                           QStringLiteral("Paddock"),   QStringLiteral("Live")};
    data.RaceTopTabsList = {QStringLiteral("Races"),       QStringLiteral("Naps"),
                            QStringLiteral("Rod Avezid"),  QStringLiteral("Trainers"),
                            QStringLiteral("Eyecatchers"), QStringLiteral("Movers"),
                            QStringLiteral("Settings")};
    data.m_RaceDayCodeBeforeNextRaceOff = 100;
    // A feed without a default day gives day code 0.
    data.m_RaceDayCode = doc.defaultDay.value_or(0);
    // Applied before the splash, whose buttons can lead to sign-in and registration.
    if (doc.zelkoUrls) ConfigurationFeed::ApplyZelkoUrls(data, *doc.zelkoUrls);
    data.RaceTipVibRaceScrollType = 0;
    if (RaceListPort* raceList = m_context->ports().raceList) {
        // Set ahead of the task, so the first TriggerSplashScreens after this load only counts and
        // does not start another load.
        m_fillFromConfigLoad = true;
        m_tasks.start(QStringLiteral("CheckInternet"), raceList->CheckInternet(QStringLiteral("Loading"), 3));
    }

    // ShowSplash takes `doc` by reference; that holds because the document lives in this
    // coroutine's frame until the awaited call ends.
    co_await ShowSplash(doc);

    if (doc.hfn) ConfigurationFeed::ApplyHfn(data, *doc.hfn);
    // The optional tells a missing address from an empty one: only a missing key falls back to the
    // address built from the settings.
    data.PaddockURL = doc.paddockUrl ? *doc.paddockUrl
                                     : s.settings->text(QStringLiteral("dataWebRoot")) +
                                           QStringLiteral("b2b/img/Paddock/p_");
    data.PostCodeLookUpUrl = doc.postcodeLookupUrl ? *doc.postcodeLookupUrl
                                                   : s.settings->text(QStringLiteral("dataRoot")) +
                                                         QStringLiteral("version/4/hfn/lookup/address/");
    if (doc.cardKey) co_await LoadCardKey(doc);

    // Three endings: a picture with timeToShow 3 leaves m_WaitTime at 3 and goes on to the wait,
    // an interactive splash leaves -1 with a kind set and stays, and no splash leaves -1 with an
    // empty kind, so the cover goes.
    if (m_WaitTime == -1) {
        // An interactive splash waits for its buttons; without a splash the cover goes now.
        if (m_splashKind.isEmpty()) DismissRaceLoadingCovPanel();
        co_return;
    }
    // The wait begins after the card key has been fetched, so a picture stands for that time as
    // well as its own. If the user skipped it meanwhile, the dismissal below does nothing.
    co_await s.clock->wait(m_WaitTime);
    DismissRaceLoadingCovPanel();
}

Task<void> MainScreenPresenter::LoadCardKey(ConfigDocument doc) {
    SingletonDataClass& data = m_context->data();
    HttpClient* http = m_context->services().http;
    // The map and the count are stored before the two downloads, so they are there even if both
    // pictures fail.
    data.KeyFlagDic = doc.cardKey;
    data.KeyBackGroudIndexCount = doc.keyBackgroundIndexCount;
    // A picture that fails to arrive is left out; the rest of the load goes on.
    HttpRequest heading = HttpRequest::get(doc.headingImage.toUtf8());
    // The pictures are fetched one after the other; the second is requested whether or not the
    // first arrived.
    const HttpResult headingResult = co_await http->send(heading);
    if (!headingResult.failed()) data.KeyFlagHeadTexture = headingResult.body();
    HttpRequest background = HttpRequest::get(doc.keyBackgroundImage.toUtf8());
    const HttpResult backgroundResult = co_await http->send(background);
    if (!backgroundResult.failed()) data.KeyFlagTextures = backgroundResult.body();
}

Task<void> MainScreenPresenter::ShowSplash(const ConfigDocument& doc) {
    SingletonDataClass& data = m_context->data();
    // The non-betting edition takes the unsaved list even when credentials are stored.
    const bool saved = data.hasSavedCredentials() && !data.IsAndroidNonBetting;
    const std::optional<QList<SplashEntry>>& list =
        saved ? doc.splashSavedCredentials : doc.splashUnsavedCredentials;
    if (m_IsFirstConfigAPICall) {
        m_IsFirstConfigAPICall = false;
        data.ZelkoSavedSplashCount = 0;
        data.ZelkoUnsavedSplashCount = 0;
        data.ZelkoNonBettingSplashCount = 0;
    }
    // Copied before the early returns below, so the new frequencies count for later triggers even
    // when this load shows no splash.
    data.ZelkoSavedSplashFrequency = doc.splashSavedCredentialsFrequency;
    data.ZelkoUnsavedSplashFrequency = doc.splashUnsavedCredentialsFrequency;
    data.ZelkoNonBettingSplashFrequencey = doc.splashNonBettingFrequency;
    if (!list) co_return;

    const QString model = data.IsAndroidNonBetting ? QStringLiteral("Android: Non-betting")
                                                   : QStringLiteral("Android: betting");
    const SplashEntry* chosen = nullptr;
    for (const SplashEntry& entry : *list) {
        // An entry with an empty picture address ends the search, so entries after it are not
        // considered.
        if (entry.imageUrl.isEmpty()) break;
        // Model and version both have to match exactly, and the first match wins.
        if (entry.appModel == model && entry.appVersion == data.AppVersion) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) co_return;
    const SplashEntry splash = *chosen;
    HttpRequest request = HttpRequest::get(splash.imageUrl.toUtf8());
    const HttpResult result = co_await m_context->services().http->send(request);
    const QImage picture = result.failed() ? QImage() : Pictures::Decode(result.body());
    // A picture that cannot be fetched or decoded leaves m_splashKind empty, and the caller then
    // takes the cover down as if there were no splash.
    if (picture.isNull() || Pictures::Failed(picture)) {
        Log::error(QStringLiteral("Splash picture failed : ") + splash.imageUrl);
        co_return;
    }
    // The cover may have been dismissed during the download. Filling the splash fields then would
    // leave them set with no cover whose dismissal clears them.
    if (!m_IsRaceLoadingCovPanelPresent) co_return;
    m_loadAnimation = false;
    m_splashPicture = m_pictures ? m_pictures->put(QStringLiteral("splash"), picture) : QString();
    if (splash.interactive()) {
        m_splashKind = QStringLiteral("interactive");
        m_buttons = splash.buttons;
    } else {
        m_splashKind = QStringLiteral("picture");
        // Only a picture splash sets a time; the interactive one keeps -1 and waits for a button.
        m_WaitTime = splash.timeToShow;
    }
    m_notify.announce();
}

QVariantList MainScreenPresenter::splashButtons() const {
    QVariantList list;
    // The first pass finds the last entry that is neither "solid" nor "box". For the styles solid,
    // link, box, link this is position 3, and the list becomes SolidBtn1, BoxBtn3 and linkBtn, the
    // last with index 3.
    int linkIndex = -1;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QString style = m_buttons[i].buttonStyle;
        if (style != QLatin1String("solid") && style != QLatin1String("box")) linkIndex = i;
    }
    for (int i = 0; i < m_buttons.size(); ++i) {
        const SplashButton& b = m_buttons[i];
        const bool solid = b.buttonStyle == QLatin1String("solid");
        const bool box = b.buttonStyle == QLatin1String("box");
        // All link-style entries share the one link button: the last one wins.
        if (!solid && !box && i != linkIndex) continue;
        const QString name = solid ? QStringLiteral("SolidBtn%1").arg(i + 1)
                             : box ? QStringLiteral("BoxBtn%1").arg(i + 1)
                                   : QStringLiteral("linkBtn");
        // The index is the position in m_buttons, counted from 0, which OnSplashActionBtnPressed
        // expects back. It can differ from the position in this list, since link entries may be
        // left out.
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("name"), name},
            {QStringLiteral("style"), solid ? "solid"
                                      : box ? "box"
                                            : "link"},
            {QStringLiteral("text"), b.buttonText},
            {QStringLiteral("colour"), HexToColor(b.textColour.isNull() ? Text() : Text(b.textColour))}});
    }
    return list;
}

void MainScreenPresenter::OnSplashSkipBtnPressed() {
    DismissRaceLoadingCovPanel();
}

// The cases are tried in a fixed order: the privacy caption first, whatever the button's
// actionCall, then "link", then "play". For any other action the target is read as the name of a
// tab or page in the app.
void MainScreenPresenter::OnSplashActionBtnPressed(int index) {
    // Clearing the splash empties m_buttons, so a tap that arrives afterwards has no valid index
    // and is dropped.
    if (index < 0 || index >= m_buttons.size()) return;
    SingletonDataClass& data = m_context->data();
    // A copy, which stays valid when the dismissal clears m_buttons.
    const SplashButton button = m_buttons[index];
    if (button.privacy()) {
        // Opened with a back button and not as the first question, so an answer changes the push
        // choice but stores no version.
        BringInPushAcceptance(true, data.PrivacyStatementLink, false);
        DismissRaceLoadingCovPanel();
        return;
    }
    if (button.actionCall == QLatin1String("link")) {
        // A link from the feed opens only as a web address; anything else counts as no link.
        if (WebPageViewer::IsWebAddress(button.targetUrl)) {
            m_splashWebBar = true;
            m_web->Call_WebView(button.targetUrl, true);
        } else {
            Log::error(QStringLiteral("Splash link not opened : ") + button.targetUrl);
        }
        DismissRaceLoadingCovPanel();
        return;
    }
    if (button.actionCall == QLatin1String("play")) {
        // Releases the busy flag whichever hold owns it, so taps are not left blocked by earlier
        // work.
        data.EventTriggered.endAny();
        // The feed's video plays on the full-screen player; an address that is not http(s) counts
        // as no video.
        if (WebPageViewer::IsWebAddress(button.targetUrl)) {
            m_splashVideo = button.targetUrl;
        } else {
            Log::error(QStringLiteral("Splash video not played : ") + button.targetUrl);
        }
        DismissRaceLoadingCovPanel();
        return;
    }
    const QString target = button.targetUrl.toLower();
    // "Naps" is lowered to "naps" and gives tab 1; a name that is not in the list gives -1 and
    // goes on to the page names below.
    const int tab = kRaceTabs.indexOf(target);
    if (tab >= 0) {
        data.RaceTipVibRaceScrollType = tab;
        m_covers->BringInLoadingCovPanel('L');
        if (data.signedIn())
            ++data.MVPSignInOfferMsgCount;
        else
            ++data.MVPSignOutNormalMsgCount;
        // Both counts start again, so the next splash is a full round of triggers away.
        data.ZelkoUnsavedSplashCount = 0;
        data.ZelkoSavedSplashCount = 0;
        // The cover stays up while the race list is rebuilt, and RaceListBuilt reads this flag to
        // take it down. Without a race list no such call would follow, so the cover is dismissed
        // here.
        m_IsSpalshActionCalled = true;
        if (RaceListPort* raceList = m_context->ports().raceList)
            raceList->SetPropertiesBeforeBringingRace(data.m_RaceDayCode);
        else
            DismissRaceLoadingCovPanel();
        return;
    }
    // A target that is neither of these two pages only takes the cover down.
    if (target == QLatin1String("sign in")) {
        if (AccountPort* account = m_context->ports().account)
            m_tasks.start(QStringLiteral("OnZelkoAccBtnOnRaceTopMenuClicked"),
                          account->OnZelkoAccBtnOnRaceTopMenuClicked());
    } else if (target == QLatin1String("registration")) {
        data.IsBetSlipCalledFromRaces = true;
        data.LaunchSignUpClicked = true;
        if (AccountPort* account = m_context->ports().account) account->BringInZelkoRegistrationPage();
    }
    DismissRaceLoadingCovPanel();
}

// An empty address means that no video is playing, so a second close announces nothing.
void MainScreenPresenter::CloseSplashVideo() {
    if (m_splashVideo.isEmpty()) return;
    m_splashVideo.clear();
    m_notify.announce();
}

void MainScreenPresenter::OnSplashWebViewClose() {
    m_web->WebViewCallForSplashImgClose();
    m_splashWebBar = false;
    m_notify.announce();
}

// Counts one trigger for the current kind of user and reloads the configuration, with its splash,
// when the count reaches the frequency. The counter is a pointer, so the code below changes the
// chosen field in the shared state.
void MainScreenPresenter::TriggerSplashScreens() {
    SingletonDataClass& data = m_context->data();
    int* counter = &data.ZelkoUnsavedSplashCount;
    int frequency = data.ZelkoUnsavedSplashFrequency;
    if (data.hasSavedCredentials()) {
        counter = &data.ZelkoSavedSplashCount;
        frequency = data.ZelkoSavedSplashFrequency;
    } else if (data.IsAndroidNonBetting) {
        counter = &data.ZelkoNonBettingSplashCount;
        frequency = data.ZelkoNonBettingSplashFrequencey;
    }
    // Read and cleared before the early return, so the mark covers exactly one trigger, whether or
    // not a splash was due.
    const bool fromLoad = m_fillFromConfigLoad;
    m_fillFromConfigLoad = false;
    ++*counter;
    // With a frequency of 3 the first two calls return here; the third sets the count to 0 and
    // goes on.
    if (*counter < frequency) return;
    *counter = 0;
    // The count has already been reset, so a splash that falls due now is dropped and not made up
    // at the next trigger.
    if (m_IsRaceLoadingCovPanelPresent || fromLoad) return;
    // An earlier load may still be waiting out its picture. If it went on, its dismissal would
    // take down the cover that is raised next.
    if (m_tasks.isRunning(m_configTask)) m_tasks.stop(m_configTask);
    BringInRaceLoadingCovPanel();
    m_configTask = m_tasks.start(QStringLiteral("GetRaceDayCoroutine"), GetRaceDayCoroutine());
}

// Acts only after a splash button has asked for a tab; other rebuilds of the list leave the cover
// to the load.
void MainScreenPresenter::RaceListBuilt() {
    if (!m_IsSpalshActionCalled) return;
    m_IsSpalshActionCalled = false;
    DismissRaceLoadingCovPanel();
}

// Ends in one of three ways: push starts without a question, the panel is shown, or the version is
// stored and nothing is asked.
void MainScreenPresenter::ConsentDecision(const std::optional<ConsentItem>& gdpr) {
    SingletonDataClass& data = m_context->data();
    PushService* push = m_context->services().push;
    if (!gdpr) {
        push->initialise();
        return;
    }
    // The statement's address comes from the feed: one that is not a web address counts as none.
    const QString statement =
        WebPageViewer::IsWebAddress(gdpr->privacyStatement) ? gdpr->privacyStatement : QString();
    data.PrivacyStatementLink = statement;
    data.PrivacyStatementUpdateLink = statement;
    const QString version = gdpr->version.trimmed();
    // The question is passed over when this version is already stored or when showYN is anything
    // but exactly "Y", a missing value included.
    if (m_context->services().prefs->getString(QStringLiteral("GDPRVersion")) == version ||
        gdpr->showYN != QLatin1String("Y")) {
        push->initialise();
        return;
    }
    bool ok = false;
    // toInt gives 0 for text that is not a number, so `ok` keeps such a version from matching a
    // GDPRVersionNo of 0. The conversion stands on the left because it sets `ok`.
    if (version.toInt(&ok) == data.GDPRVersionNo && ok) {
        // The version is stored with the answer: a panel that goes unanswered (a restart, a reload
        // after a failed race list) is put to the user again at the next load.
        m_consentVersion = version;
        BringInPushAcceptance(false, data.PrivacyStatementUpdateLink, true);
        return;
    }
    StoreConsentVersion(version);
}

void MainScreenPresenter::StoreConsentVersion(const QString& version) {
    Preferences* prefs = m_context->services().prefs;
    // The version is saved at once, so the next load, even after a restart, finds it and does not
    // ask again.
    prefs->setString(QStringLiteral("GDPRVersion"), version);
    prefs->save();
}

void MainScreenPresenter::ConsentAnswered(bool yes) {
    PushService* push = m_context->services().push;
    // The first answer is passed on as given, yes or no, and stored with its version. Later
    // answers switch the subscription if consent exists, or give consent on a yes; a no without
    // consent changes nothing.
    if (m_IsFirstTime) {
        push->giveConsent(yes);
        StoreConsentVersion(m_consentVersion);
    } else if (push->hasConsent()) {
        push->setSubscription(yes);
    } else if (yes) {
        push->giveConsent(true);
    }
    DismissPushAcceptance();
}

void MainScreenPresenter::BringInPushAcceptance(bool bringBackBtn, const QString& link, bool isFirstTime) {
    // Remembered until the answer, because the yes and no buttons are the same for the first
    // question and for the panel opened from the splash.
    m_IsFirstTime = isFirstTime;
    if (BookmakerPort* bookmaker = m_context->ports().bookmaker) bookmaker->SetTermsAndConditionPresent(true);
    // The destructor reads this flag to close the page that is opened here.
    m_consentShown = true;
    m_consentBack = bringBackBtn;
    m_web->Call_WebView(link, false);
    m_transition.run(QStringLiteral("consent panel"));
    m_notify.announce();
}

// Puts back what BringInPushAcceptance set: the bookmaker's mark, the web page and the panel's
// flag. It records no answer by itself, so ConsentAnswered does that first.
void MainScreenPresenter::DismissPushAcceptance() {
    if (BookmakerPort* bookmaker = m_context->ports().bookmaker)
        bookmaker->SetTermsAndConditionPresent(false);
    m_web->CloseWebView();
    m_consentShown = false;
    m_transition.run(QStringLiteral("consent panel"));
    m_notify.announce();
}

void MainScreenPresenter::OnPushAcceptanceYESBtnClick() {
    ConsentAnswered(true);
}

void MainScreenPresenter::OnPushAcceptanceNOBtnClick() {
    ConsentAnswered(false);
}

void MainScreenPresenter::OnPushBackBtnClick() {
    // Leaving by the back button gives no answer: neither the consent nor the stored version
    // changes.
    DismissPushAcceptance();
}

void MainScreenPresenter::OnApplicationPause(bool paused) {
    // Saved on the way into the background, because the system may end a paused app without a
    // quit. Coming back needs no work here.
    if (paused) SaveCredentials();
}

void MainScreenPresenter::OnApplicationQuit() {
    SaveCredentials();
}

void MainScreenPresenter::SaveCredentials() {
    // Written as held, "null" for none.
    const SingletonDataClass& data = m_context->data();
    SecureStore* store = m_context->services().store;
    store->set(QStringLiteral("ZelkoUserName"), data.ZelkoSavedUserName);
    store->set(QStringLiteral("ZelkoPassword"), data.ZelkoSavedPassword);
    // One save after both values, so the name and the password are written together.
    store->save();
}

} // namespace hn
