#pragma once
// The race list in the running app: its presenters, the port that earlier folders call, and what
// it asks of the screens around it.
#include <memory>

namespace hn {

class AppContext;
class RaceListPresenter;
class SettingsPagePresenter;

class RaceListWiring {
  public:
    explicit RaceListWiring(AppContext& context);
    ~RaceListWiring();

    RaceListPresenter* presenter();
    SettingsPagePresenter* settings();
    // The first load, with its connectivity probe, as the configuration load starts it.
    void start();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
