#pragma once
// Betting in the running app: the bookmaker client, the sign-in form, the bet slip and receipt over
// the client, the ports that earlier folders call, and the covers and messages the client asks for.
#include <memory>

namespace hn {

class AppContext;
class BettingCovers;
class MessagePopUp;
class UIController;
class WebPageViewer;

namespace bookmaker {
class BookmakerClient;
class SignInPresenter;
} // namespace bookmaker
namespace betslip {
class BetReceiptPresenter;
class BetSlipPresenter;
} // namespace betslip

class BettingWiring {
  public:
    BettingWiring(AppContext& context, UIController& cover, MessagePopUp& popUps, WebPageViewer& web);
    ~BettingWiring();

    betslip::BetSlipPresenter* slip();
    betslip::BetReceiptPresenter* receipt();
    bookmaker::SignInPresenter* signIn();
    bookmaker::BookmakerClient* client();
    BettingCovers* covers();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
