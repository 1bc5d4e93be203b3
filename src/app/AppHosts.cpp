/*
 * Carries out what the race list asks of the rest of the app by passing each request to the
 * covers, the messages, the main screen or a port. Ports are looked up at the time of the call and
 * may be null, in which case the request is dropped. Where a tap is waiting on the result, the
 * drop also ends the shared EventTriggered flag, and for a race or result the loading cover too.
 * Longer work is started as named tasks in m_tasks.
 */
#include "app/AppHosts.h"

#include "account/AccountController.h"
#include "core/AppContext.h"
#include "core/MainScreenPresenter.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/SearchPort.h"
#include "core/ports/TipsPort.h"

namespace hn {

void AppRaceListHost::bringInLoadingCover(char code) {
    m_covers->BringInLoadingCovPanel(code);
}

void AppRaceListHost::dismissLoadingCover() {
    m_covers->DismissLoadingCovPanel();
}

void AppRaceListHost::bringInNoInternetPanel(int mode, std::function<void()> beforeRetry) {
    m_messages->BringInNoInterntPanel(mode, std::move(beforeRetry));
}

void AppRaceListHost::bringInMessagePanel(const QString& heading, const QString& body, int okValue) {
    m_messages->BringInMessagePanel(heading, body, okValue);
}

void AppRaceListHost::openRaceCard(RaceRequest race) {
    RaceCardPort* card = m_context->ports().raceCard;
    // With no race card, nothing further on will take the cover down or end the flag, so both
    // happen here. A flag left set would, for one, make the top bar ignore its back button.
    if (!card) {
        m_covers->DismissLoadingCovPanel();
        m_context->data().EventTriggered.endAny();
        return;
    }
    // A row tap always loads the race's runners: the card last shown may be another race's.
    m_tasks.start(QStringLiteral("InitiateRunnerList"),
                  card->InitiateRunnerList(QStringLiteral("runnerList"), std::move(race)));
}

// The result is found by row alone; the text argument is not used. The card also gets the shared
// IsLoadingFullResult.
void AppRaceListHost::openFullResult(const QString&, int row) {
    if (RaceCardPort* card = m_context->ports().raceCard) {
        card->OpenFullResult(m_context->data().IsLoadingFullResult, row);
        return;
    }
    // Same clean-up as in openRaceCard, for a result that cannot be opened.
    m_covers->DismissLoadingCovPanel();
    m_context->data().EventTriggered.endAny();
}

void AppRaceListHost::dismissRaceCardAndResult() {
    if (RaceCardPort* card = m_context->ports().raceCard) {
        card->DismissRaceCondPanel();
        card->DismissFullResultPanel();
    }
}

// Clears the other screens' panels ahead of a race panel. Each port is checked separately, so a
// missing one does not keep the others from being cleared.
void AppRaceListHost::cleanBeforeRacePanel() {
    const Ports& ports = m_context->ports();
    if (ports.account) {
        ports.account->DismissZelkoSignInPanel();
        ports.account->DismissZelkoAccountPanel();
        ports.account->UnSetZelkoTopObject();
    }
    if (ports.betSlip) {
        ports.betSlip->DismissBetSlipPanel();
        ports.betSlip->DismissBetReceiptPanel();
    }
    // This repeat comes after the bet slip and receipt are dismissed, so the bar is unset last,
    // whatever those calls did to it.
    if (ports.account) ports.account->UnSetZelkoTopObject();
    if (ports.raceCard) {
        ports.raceCard->DismissRaceCondPanel();
        ports.raceCard->DismissFullResultPanel();
        // dismissRaceCardAndResult makes the two dismissals above but not this call, so the two
        // methods are not interchangeable.
        ports.raceCard->CancelStatusPoll();
    }
    if (ports.paddock) ports.paddock->DismissPaddockPanel();
}

void AppRaceListHost::countListBuild() {
    // m_mainScreen is called afresh each time and may give null; the build then goes uncounted.
    if (MainScreenPresenter* main = m_mainScreen()) {
        main->TriggerSplashScreens();
        main->RaceListBuilt();
    }
}

void AppRaceListHost::loadInAppMessages() {
    // launch() is reached through the concrete controller, hence the cast. It gives null for a
    // null port as well as for another implementation, so one test covers both.
    if (auto* account = dynamic_cast<AccountController*>(m_context->ports().account))
        m_tasks.start(QStringLiteral("GetMVPMessages"), account->launch()->GetMVPMessages());
}

void AppRaceListHost::openRunnerSearch() {
    if (SearchPort* search = m_context->ports().search) search->BringInVexlor();
}

void AppRaceListHost::dismissRunnerSearch() {
    if (SearchPort* search = m_context->ports().search) search->DismissVexlor();
}

void AppRaceListHost::chooseBestBets() {
    if (TipsPort* tips = m_context->ports().tips) tips->DownloadTipsOdds();
}

void AppRaceListHost::tipPriceClicked(const QString& horse, const QString& odds, const QString& outcomeId,
                                      const QString& bmRaceId, int raceIndex) {
    // The first group is positional and all text, so the compiler would not notice two swapped
    // entries. The odds go in twice, inside the group and as the last argument.
    if (TipsPort* tips = m_context->ports().tips)
        tips->OnTipsDataPriceBtnClicked({horse, odds, outcomeId, bmRaceId}, {raceIndex, -1, -1}, odds);
}

void AppRaceListHost::accountClicked(bool myAccount) {
    AccountPort* account = m_context->ports().account;
    // Just the flag is ended on this path and the one below; unlike openRaceCard, neither touches
    // the loading cover.
    if (!account) {
        m_context->data().EventTriggered.endAny();
        return;
    }
    // The account screens' own entry: location gate, session check, then the screen or a silent
    // sign-in, with the bar that leads back here.
    auto* screens = dynamic_cast<AccountController*>(account);
    // A port that is not an AccountController has no such entry, so the tap ends here as if there
    // were no port.
    if (!screens) {
        m_context->data().EventTriggered.endAny();
        return;
    }
    if (myAccount)
        screens->OnRaceZelkoMyAccBtnClicked();
    else
        screens->OnRaceZelkoAccBtnClicked();
}

void AppRaceListHost::openPrivacyStatement(const QString& link) {
    // The statement is shown through the main screen's push acceptance panel; without a main
    // screen the request is dropped.
    if (MainScreenPresenter* main = m_mainScreen()) main->BringInPushAcceptance(true, link, false);
}

void AppRaceListHost::openAnalyticsSettings() {
    m_covers->BringInSettingAnalyticsPanel();
}

} // namespace hn
