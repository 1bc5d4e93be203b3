#pragma once
// The bookmaker account screens in the running app: their controller, the port that earlier
// folders call, and the bookmaker client's endings drawn on them.
#include <memory>

namespace hn {

class AccountController;
class AppContext;
class MessagePopUp;
class UIController;
class WebPageViewer;
namespace bookmaker {
class BookmakerClient;
}

class AccountWiring {
  public:
    AccountWiring(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web);
    ~AccountWiring();

    AccountController* controller();
    bookmaker::BookmakerClient* client();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
