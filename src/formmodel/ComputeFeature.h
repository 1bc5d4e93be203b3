#pragma once
// The rating model and its screens as the app wires them: the tables, the model on the plain
// preferences with the device's random source, the Compute panel's presenter, and the port through
// which the core reaches them.

#include "core/ports/ComputePort.h"
#include "formmodel/ComputePresenter.h"
#include "formmodel/ComputeStores.h"

namespace hoofnote::formmodel {

class ComputeFeature final : public hn::ComputePort {
  public:
    ComputeFeature(hn::Clock& clock, hn::Activity& activity, hn::SingletonDataClass& data,
                   hn::Preferences& preferences)
        : m_Store(preferences), m_Compute(ComputeCalculation::GetInstace(), m_Store, m_Random),
          m_Presenter(clock, activity, data, m_Compute) {}

    ComputePresenter& presenter() { return m_Presenter; }

    bool InitiateComputeData(QString* error) override {
        const auto failure = ComputeCalculation::GetInstace().InitiateComputeData();
        if (failure && error) *error = QString::fromStdString(*failure);
        return !failure;
    }
    bool IsComputePresent() const override { return m_Presenter.IsComputePresent(); }
    void SetTissueLoading(bool shown) override { m_Presenter.SetTissueLoading(shown); }

  private:
    PreferencesComputeStore m_Store;
    DeviceRandom m_Random;
    Compute m_Compute;
    ComputePresenter m_Presenter;
};

} // namespace hoofnote::formmodel
