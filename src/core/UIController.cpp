/*
 * Keeps the state of the loading cover, the race-off pop-up and the data-privacy panel, and
 * announces changes so that views can read them again. State changes at once, while one shared
 * transition covers the animation time, so opening one panel replaces the transition of another.
 * attach supplies the context and the web viewer; before it, actions that need the context do
 * nothing. The privacy pages run in a loop: a button opens a page, Back closes it, and the service
 * is then asked for the user's choice.
 */
#include "core/UIController.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/WebPageViewer.h"
#include "core/ports/ComputePort.h"
#include "core/ports/RaceCardPort.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

namespace hn {
namespace {
UIController* instance = nullptr;
}

UIController::UIController(Clock* clock, Activity* activity, QObject* parent)
    : QObject(parent), m_transition(clock, activity) {
    instance = this;
    m_notify.start();
}

UIController::~UIController() {
    // A controller made later has already taken the pointer over, and destroying the older one
    // must not clear it.
    if (instance == this) instance = nullptr;
}

// May return null, with an error logged, so callers have to check the result.
UIController* UIController::GetInstace() {
    if (!instance) Log::error(QStringLiteral("UIController instance has not been created yet"));
    return instance;
}

QString UIController::captionFor(char code) {
    switch (code) {
    case 'L':
        return QStringLiteral("Loading");
    case 'C':
        return QStringLiteral("Signing In");
    case 'B':
        return QStringLiteral("Placing Bet");
    case 'S':
        return QStringLiteral("Signing out");
    case 'P':
        return QStringLiteral("Building Paddock");
    case 'K':
        return QStringLiteral("Checking your bet");
    default:
        return QStringLiteral("Updating");
    }
}

// A second call while the cover is up is ignored, its caption included; RecaptionLoadingCovPanel
// is the way to change the text.
void UIController::BringInLoadingCovPanel(char code) {
    if (m_IsLoadingCovPanelPresent) return;
    m_caption = captionFor(code);
    m_IsLoadingCovPanelPresent = true;
    m_transition.run(QStringLiteral("loading cover"));
    m_notify.announce();
}

void UIController::DismissLoadingCovPanel() {
    if (!m_IsLoadingCovPanelPresent) return;
    m_caption.clear();
    m_IsLoadingCovPanelPresent = false;
    m_transition.run(QStringLiteral("loading cover"));
    m_notify.announce();
}

// Changes the text without a new transition, because the cover does not move. Nothing happens when
// the cover is down or the caption is already the same.
void UIController::RecaptionLoadingCovPanel(char code) {
    const QString caption = captionFor(code);
    if (!m_IsLoadingCovPanelPresent || caption == m_caption) return;
    m_caption = caption;
    m_notify.announce();
}

void UIController::attach(AppContext* context, WebPageViewer* web) {
    m_context = context;
    m_web = web;
}

void UIController::BringInRaceOffPopUp() {
    if (m_IsRaceOffPopUpActive) return;
    m_IsRaceOffPopUpActive = true;
    m_notify.announce();
}

void UIController::DismissRaceOffPopUp() {
    if (!m_IsRaceOffPopUpActive) return;
    m_IsRaceOffPopUpActive = false;
    m_notify.announce();
}

// Points the race list at the open race, switches to tab 7, reloads the runners, and then closes
// whatever covers the card. It gives up early without a context, a card or the card's top menu.
void UIController::RaceOffPopUpWatchLiveClicked() {
    if (!m_context) return;
    RaceCardPort* card = m_context->ports().raceCard;
    if (!card || !card->HasTopMenu()) return;
    if (ComputePort* compute = m_context->ports().compute; compute && compute->IsComputePresent())
        compute->SetTissueLoading(true);
    SingletonDataClass& data = m_context->data();
    // Setting the index comes before the tab change, so if it throws, the selected tab is
    // untouched and the pop-up stays up.
    try {
        m_context->races().SetIndex(data.m_RaceCondJsIndex());
    } catch (const std::exception& e) {
        // No race list to point at: the card cannot be reloaded.
        Log::error(QStringLiteral("Race off watch live : ") + QString::fromUtf8(e.what()));
        return;
    }
    // The old tab has to be saved first: coming from tab 3, previous becomes 3 and current 7.
    data.PreviousNewTopTabSelected = data.CurrentNewTopTabSelected;
    data.CurrentNewTopTabSelected = 7;
    m_tasks.start(QStringLiteral("InitiateRunnerList"),
                  card->InitiateRunnerList(QStringLiteral("runnerList"), data.m_RaceCondJsIndex()));
    DismissRaceOffPopUp();
    if (m_web) m_web->CloseWebView();
    card->ScrollTopTabsToStart();
}

void UIController::BringInSettingAnalyticsPanel() {
    if (!m_context) return;
    // The stored preference fills the panel until the service reports a status; a preference that
    // was never saved counts as not opted out.
    m_optedOut = m_context->services().prefs->getInt(QStringLiteral("data.optOut"), 0) != 0;
    m_privacyShown = true;
    m_transition.run(QStringLiteral("data-privacy panel"));
    m_notify.announce();
}

void UIController::DismissSettingsAnalyticsPanel() {
    m_privacyShown = false;
    m_transition.run(QStringLiteral("data-privacy panel"));
    m_notify.announce();
}

// Opting in and opting out both open this same page, since the choice is made there and not by the
// button. The callbacks capture this controller, which must still exist when the reply comes.
void UIController::requestPrivacyPage() {
    if (!m_context) return;
    m_context->services().analytics->requestPrivacyPage([this](const QString& url) { OnURLReceived(url); },
                                                        [this](const QString& reason) { OnFailure(reason); });
}

void UIController::OnSettingsAnalyticsOptInBtnClick() {
    requestPrivacyPage();
}

void UIController::OnSettingsAnalyticsOptOutBtnClick() {
    requestPrivacyPage();
}

void UIController::OnURLReceived(const QString& url) {
    // Three states are kept here: true for the service's choice page, false for the privacy
    // statement, and no value when neither is open.
    m_IsWebViewOpen = true;
    if (m_web) m_web->Call_WebView(url, true);
}

void UIController::OnFailure(const QString& reason) {
    Log::warning(QStringLiteral("Failed to get data privacy page URL: %1").arg(reason));
}

void UIController::OnSettingsAnalyticsPrivasyStaBtnClick() {
    if (!m_context) return;
    m_IsWebViewOpen = false;
    if (m_web) m_web->Call_WebView(m_context->data().PrivacyStatementLink, true);
}

// Back goes one level at a time: with a page open it closes the page and leaves the panel, and the
// next press dismisses the panel.
void UIController::OnSettingsAnalyticsBackBtnClick() {
    if (!m_IsWebViewOpen) {
        DismissSettingsAnalyticsPanel();
        return;
    }
    // Copied before the reset below discards it. Only the service's page can have changed the
    // choice, so closing the statement page asks for no status.
    const bool servicePage = *m_IsWebViewOpen;
    if (m_web) m_web->CloseWebviewOnTermsAndCondition();
    m_IsWebViewOpen.reset();
    if (servicePage && m_context)
        m_context->services().analytics->requestOptOutStatus(
            [this](bool optedOut) { OnDataPrivacyStatusReceived(optedOut); });
    m_notify.announce();
}

// Updates what the panel shows; the stored preference is not written here.
void UIController::OnDataPrivacyStatusReceived(bool optedOut) {
    m_optedOut = optedOut;
    m_notify.announce();
}

} // namespace hn
