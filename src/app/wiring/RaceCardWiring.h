#pragma once
// The race card and the full result in the running app: their presenters and port, and what they
// ask of the core's screens.
#include <memory>

namespace hn {

class AppContext;
class MessagePopUp;
class UIController;
class FullResultPresenter;
class RaceCardPresenter;

class RaceCardWiring {
  public:
    RaceCardWiring(AppContext& context, MessagePopUp& messages, UIController& covers);
    ~RaceCardWiring();

    RaceCardPresenter* card();
    FullResultPresenter* result();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
