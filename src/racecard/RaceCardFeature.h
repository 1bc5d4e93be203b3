#pragma once
// The race card and the full result as the app wires them: their presenters over the card's
// services, and the port through which earlier folders open the card. The runners' figures and the
// Form and Compute tabs come from the rating model's presenter, shared with its panels.
#include "racecard/CardServices.h"
#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"

#include "core/ports/RaceCardPort.h"

namespace hn {

class RaceCardFeature final : public RaceCardPort {
  public:
    // Registers itself as the context's race-card port for as long as it lives.
    RaceCardFeature(AppContext& context, RaceCardHost& screens);
    ~RaceCardFeature() override;

    RaceCardPresenter& card() { return m_card; }
    FullResultPresenter& result() { return m_result; }
    // The rating model's presenter; the card hands it each race it draws.
    void setCompute(hoofnote::formmodel::ComputePresenter* compute) { m_services.setCompute(compute); }

    Task<void> InitiateRunnerList(QString callNext, RaceRequest race) override;
    Task<void> GetPricesFromZelko(QString callNext) override;
    void BringInRaceCondPanel() override;
    void DismissRaceCondPanel() override { m_card.DismissRaceCondPanel(); }
    void CancelStatusPoll() override { m_card.CancelStatusPoll(); }
    bool IsRaceCondPanelPresent() const override { return m_card.shown(); }
    void BringInFullResultPanel(bool isResult) override {
        m_result.OpenFullResult(isResult, m_result.heldRow());
    }
    void OpenFullResult(bool isResult, int row) override { m_result.OpenFullResult(isResult, row); }
    void DismissFullResultPanel() override { m_result.DismissFullResultPanel(); }
    bool HasTopMenu() const override { return m_card.race().raceIndex >= 0; }
    void ScrollTopTabsToStart() override { m_card.ScrollTopTabsToStart(); }

  private:
    AppContext& m_context;
    CardServices m_services;
    RaceCardPresenter m_card;
    FullResultPresenter m_result;
};

} // namespace hn
