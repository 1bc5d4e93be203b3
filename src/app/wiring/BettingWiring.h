#pragma once
// Betting in the running app: the bookmaker client, the sign-in form, the bet slip and receipt over
// the client, the bet history, and the ports that earlier folders call. The account screens draw the
// client's messages and overlay.
#include <memory>

namespace hn {

class AccountController;
class AppContext;
class MessagePopUp;
class UIController;
class WebPageViewer;

namespace bookmaker {
class BookmakerClient;
class SignInPresenter;
} // namespace bookmaker
namespace betslip {
class BetHistoryPresenter;
class BetReceiptPresenter;
class BetSlipPresenter;
} // namespace betslip

class BettingWiring {
  public:
    BettingWiring(AppContext& context, UIController& cover, MessagePopUp& popUps, WebPageViewer& web);
    ~BettingWiring();

    betslip::BetSlipPresenter* slip();
    betslip::BetReceiptPresenter* receipt();
    betslip::BetHistoryPresenter* history();
    bookmaker::SignInPresenter* signIn();
    bookmaker::BookmakerClient* client();

    // The account screens, made after betting, that draw the client's panels and overlay.
    void useAccountScreens(AccountController* account);

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
