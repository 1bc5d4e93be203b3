/*
 * Shows the receipt of an accepted bet and, on close, leads back to where the slip was opened
 * from. Bringing it in fills the rows, starts a short task that ends the busy flag, and announces
 * the changed properties to QML. Closing reads the shared data to choose between refreshing the
 * race card's prices and bringing back the race list and search.
 */
#include "betslip/BetReceiptPresenter.h"

#include "betslip/BetSlipHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"

namespace hn::betslip {

namespace {
// How long the activity token is held, and the busy flag left set, after the receipt comes in.
constexpr double kTransitionSeconds = 0.25;
}

BetReceiptPresenter::BetReceiptPresenter(AppContext& context, BetSlipHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_host(host) {
    m_notify.start();
}

void BetReceiptPresenter::BringInBetReceiptPanel(const AcceptedBet& bet) {
    // A second bet is ignored while a receipt is up; dismiss the first to show another.
    if (m_shown) return;
    m_shown = true;
    // Set again each time, as an earlier receipt may have had its close button hidden.
    m_closeShown = true;
    m_rows = receiptRows(bet);
    m_rowModel.reset({{QStringLiteral("BetRacePriceTxt"), m_rows.price, {}},
                      {QStringLiteral("BetWinEachWayTxt"), m_rows.betType, {}},
                      {QStringLiteral("BetStakeValTxt"), m_rows.unitStake, QStringLiteral("BetUnitStakeTxt")},
                      {QStringLiteral("BetStakeTxt"), m_rows.totalStake, {}, true},
                      {QStringLiteral("EstimateReturnTxt"), m_rows.estimatedReturn, {}, true},
                      {QStringLiteral("FreeBetTxt"), m_rows.freeBet, {}, true},
                      {QStringLiteral("BetIDTxt"), m_rows.betId, {}},
                      {QStringLiteral("BetDateTxt"), m_rows.date, {}},
                      {QStringLiteral("BetTimeTxt"), m_rows.time, {}}});
    // The busy flag is released when the bring-in has ended.
    m_tasks.start(QStringLiteral("BringInBetReceiptPanel"), bringInTask());
    // Announced after the rows and flags are set, so that bindings read the new values.
    m_notify.announce();
}

// A dismissal during the wait does not stop this task, so the busy flag is still ended and the
// page view still sent.
Task<void> BetReceiptPresenter::bringInTask() {
    m_transition = m_context.services().activity->begin(QStringLiteral("receipt"));
    co_await m_context.services().clock->wait(kTransitionSeconds);
    m_transition.release();
    m_context.data().EventTriggered.endAny();
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QStringLiteral("Viewed Bet Receipt page"));
}

void BetReceiptPresenter::DismissBetReceiptPanel() {
    if (!m_shown) return;
    m_shown = false;
    m_notify.announce();
}

void BetReceiptPresenter::SetBetReceiptCloseShown(bool shown) {
    // Has a visible effect only while the receipt is up, because closeShown() also requires
    // m_shown.
    m_closeShown = shown;
    m_notify.announce();
}

void BetReceiptPresenter::closeClicked() {
    SingletonDataClass& data = m_context.data();
    Ports& ports = m_context.ports();
    // The receipt goes with its bookmaker bar whichever screen comes back: a race card refreshed
    // under the cover does not take them down itself.
    DismissBetReceiptPanel();
    if (ports.account) ports.account->UnSetZelkoTopObject();
    // The slip was not opened from the races: the card stays, and only its prices are fetched
    // again under the cover.
    if (!data.IsBetSlipCalledFromRaces) {
        m_host.showCover('U');
        if (ports.raceCard)
            m_tasks.start(QStringLiteral("GetPricesFromZelko"),
                          ports.raceCard->GetPricesFromZelko(QStringLiteral("pricesOnly")));
        return;
    }
    // Cleared so that the next slip's close does not take this path by mistake.
    data.IsBetSlipCalledFromRaces = false;
    data.CalledFromRaceOdds = QLatin1String("");
    data.CalledFromRaceOutCome = QLatin1String("");
    m_host.showCover('L');
    if (ports.raceList) ports.raceList->SetPropertiesBeforeBringingRace(data.m_RaceDayCode);
    // The search is reopened after the race list has been prepared, using the scroll type held in
    // the shared data.
    if (ports.search) ReopenSearchAfterSlip(*ports.search, data.RaceTipVibRaceScrollType);
}

} // namespace hn::betslip
