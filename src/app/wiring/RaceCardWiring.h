#pragma once
// The race card and the full result in the running app: their presenters and port, and what they
// ask of the core's screens.
#include <memory>

namespace hoofnote::formmodel {
class ComputePresenter;
}

namespace hn {

class AccountController;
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
    // The rating model whose figures the card shows and whose panels its Form and Compute tabs open.
    void setCompute(hoofnote::formmodel::ComputePresenter* compute);
    // The account screens, made later, that take the card's account buttons and session check.
    void useAccountScreens(AccountController* account);

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
