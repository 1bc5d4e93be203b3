#include "racecard/RaceCardFeature.h"

#include "formmodel/ComputeCalculation.h"
#include "platform/Log.h"

namespace hn {

RaceCardFeature::RaceCardFeature(AppContext& context, RaceCardHost& screens)
    : m_context(context), m_services(context, screens), m_card(m_services), m_result(m_services) {
    m_card.setFullResult(&m_result);
    m_result.setCard(&m_card);
    using namespace hoofnote::formmodel;
    ComputeCalculation& tables = ComputeCalculation::GetInstace();
    if (!tables.IsLoaded()) {
        if (auto failure = tables.InitiateComputeData())
            Log::error(QStringLiteral("Rating tables unreadable: ") + QString::fromStdString(*failure));
    }
    // The figures follow the saved state that the Compute panel keeps in the same preferences.
    if (Preferences* prefs = context.services().prefs) {
        m_store = std::make_unique<PreferencesComputeStore>(*prefs);
        m_compute = std::make_unique<Compute>(tables, *m_store, m_random);
        m_services.setCompute(m_compute.get());
    }
    context.ports().raceCard = this;
}

RaceCardFeature::~RaceCardFeature() {
    if (m_context.ports().raceCard == this) m_context.ports().raceCard = nullptr;
}

Task<void> RaceCardFeature::InitiateRunnerList(QString callNext) {
    m_card.InitiateRunnerList(callNext);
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
        m_card.InitiateRunnerList(QStringLiteral("runnerList"));
}

} // namespace hn
