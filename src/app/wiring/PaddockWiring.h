#pragma once
// The paddock in the running app: its presenter, the port the race card opens it through, and what
// it asks of the screens around it.
#include <memory>

namespace hn {

class AppContext;
class MessagePopUp;
class PaddockPresenter;
class Pictures;
class UIController;

class PaddockWiring {
  public:
    PaddockWiring(AppContext& context, MessagePopUp& messages, UIController& covers, Pictures& pictures);
    ~PaddockWiring();

    PaddockPresenter* paddock();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
