#include "betslip/BetReceiptPresenter.h"

#include "betslip/BetSlipHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"

namespace hn::betslip {

namespace {
constexpr double kTransitionSeconds = 0.25;
}

BetReceiptPresenter::BetReceiptPresenter(AppContext& context, BetSlipHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_host(host) {}

void BetReceiptPresenter::BringInBetReceiptPanel(const AcceptedBet& bet) {
    if (m_shown) return;
    m_shown = true;
    m_closeShown = true;
    m_rows = receiptRows(bet);
    // The busy flag is released when the bring-in has ended.
    m_tasks.start(QStringLiteral("BringInBetReceiptPanel"), bringInTask());
    emit changed();
}

Task<void> BetReceiptPresenter::bringInTask() {
    m_transition = m_context.services().activity->begin(QStringLiteral("receipt"));
    co_await m_context.services().clock->wait(kTransitionSeconds);
    m_transition.release();
    m_context.data().EventTriggered = false;
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QStringLiteral("Viewed Bet Receipt page"));
}

void BetReceiptPresenter::DismissBetReceiptPanel() {
    if (!m_shown) return;
    m_shown = false;
    emit changed();
}

void BetReceiptPresenter::SetBetReceiptCloseShown(bool shown) {
    m_closeShown = shown;
    emit changed();
}

void BetReceiptPresenter::closeClicked() {
    SingletonDataClass& data = m_context.data();
    Ports& ports = m_context.ports();
    if (!data.IsBetSlipCalledFromRaces) {
        m_host.showCover('U');
        if (ports.raceCard)
            m_tasks.start(QStringLiteral("GetPricesFromZelko"),
                          ports.raceCard->GetPricesFromZelko(QStringLiteral("pricesOnly")));
        return;
    }
    data.IsBetSlipCalledFromRaces = false;
    data.CalledFromRaceOdds = QLatin1String("");
    data.CalledFromRaceOutCome = QLatin1String("");
    m_host.showCover('L');
    if (ports.raceList) ports.raceList->SetPropertiesBeforeBringingRace(data.m_RaceDayCode);
    if (ports.search && ports.search->Selection().VexlorCalledBetSlip) {
        ports.search->SetVexlorCalledBetSlip(false);
        ports.search->BringInVexlor();
        ports.search->SetResultListShown(true);
    }
}

} // namespace hn::betslip
