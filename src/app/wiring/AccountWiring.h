#pragma once
// The bookmaker account screens in the running app: their controller, the account port, and the
// bookmaker client's endings that the account screens draw.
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

class AccountWiring {
  public:
    // `client` and `signIn` are the betting road's; both are null in the non-betting edition.
    AccountWiring(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
                  bookmaker::BookmakerClient* client, bookmaker::SignInPresenter* signIn);
    ~AccountWiring();

    AccountController* controller();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
