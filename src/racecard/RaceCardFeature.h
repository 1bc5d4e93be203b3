#pragma once
// The race card and the full result as the app wires them: their presenters over the card's
// services, a rating model for the runners' figures, and the port through which earlier folders
// open the card.
#include "racecard/CardServices.h"
#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"

#include "core/ports/RaceCardPort.h"
#include "formmodel/Compute.h"
#include "formmodel/ComputeStores.h"

#include <memory>

namespace hn {

class RaceCardFeature final : public RaceCardPort {
  public:
    // Registers itself as the context's race-card port for as long as it lives.
    RaceCardFeature(AppContext& context, RaceCardHost& screens);
    ~RaceCardFeature() override;

    RaceCardPresenter& card() { return m_card; }
    FullResultPresenter& result() { return m_result; }

    Task<void> InitiateRunnerList(QString callNext) override;
    Task<void> GetPricesFromZelko(QString callNext) override;
    void BringInRaceCondPanel() override;
    void DismissRaceCondPanel() override { m_card.DismissRaceCondPanel(); }
    bool IsRaceCondPanelPresent() const override { return m_card.shown(); }
    void BringInFullResultPanel(bool isResult) override { m_result.OpenFullResult(isResult); }
    void DismissFullResultPanel() override { m_result.DismissFullResultPanel(); }
    bool HasTopMenu() const override { return m_card.race().raceIndex >= 0; }
    void ScrollTopTabsToStart() override { m_card.ScrollTopTabsToStart(); }

  private:
    AppContext& m_context;
    std::unique_ptr<hoofnote::formmodel::PreferencesComputeStore> m_store;
    hoofnote::formmodel::DeviceRandom m_random;
    std::unique_ptr<hoofnote::formmodel::Compute> m_compute;
    CardServices m_services;
    RaceCardPresenter m_card;
    FullResultPresenter m_result;
};

} // namespace hn
