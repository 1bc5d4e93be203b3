#pragma once
// The rating model and its Compute and Form panels in the running app: one model, shared by the race
// card's figures and the panels, reached by the core through its port.
#include <memory>

namespace hoofnote::formmodel {
class ComputePresenter;
}

namespace hn {

class AppContext;
class RaceCardWiring;

class ComputeWiring {
  public:
    // Registers the model as the context's compute port and hands its presenter to the card.
    ComputeWiring(AppContext& context, RaceCardWiring& raceCard);
    ~ComputeWiring();

    hoofnote::formmodel::ComputePresenter* presenter();
    // The app goes to the background, or quits: the held race's model is saved.
    void pause();
    void quit();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
