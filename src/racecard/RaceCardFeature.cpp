/*
 * Ties the card and full-result presenters together and publishes this object as the context's
 * race-card port, whose load calls pass straight to the card.
 */
#include "racecard/RaceCardFeature.h"

namespace hn {

RaceCardFeature::RaceCardFeature(AppContext& context, RaceCardHost& screens)
    : m_context(context), m_services(context, screens), m_card(m_services), m_result(m_services) {
    m_card.setFullResult(&m_result);
    m_result.setCard(&m_card);
    context.ports().raceCard = this;
}

// Clears the port only while it still names this object, so a feature registered later stays
// reachable.
RaceCardFeature::~RaceCardFeature() {
    if (m_context.ports().raceCard == this) m_context.ports().raceCard = nullptr;
}

// The task ends once the load has started, so awaiting it does not wait for the card to be drawn.
Task<void> RaceCardFeature::InitiateRunnerList(QString callNext, RaceRequest race) {
    m_card.InitiateRunnerList(callNext, race);
    co_return;
}

Task<void> RaceCardFeature::GetPricesFromZelko(QString callNext) {
    m_card.GetPricesFromZelko(callNext);
    co_return;
}

void RaceCardFeature::BringInRaceCondPanel() {
    // Back from a panel over the card: the card is drawn again with fresh prices.
    if (m_card.race().raceIndex >= 0)
        m_card.GetPricesFromZelko(QStringLiteral("pricesOnly"));
    else
        m_card.InitiateRunnerList(QStringLiteral("runnerList"), m_context.data().m_RaceCondJsIndex());
}

} // namespace hn
