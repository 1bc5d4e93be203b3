#pragma once
// The runner search in the running app: its presenter behind the search port, and what it asks of
// the screens around it.
#include <memory>

namespace hn {

class AppContext;
class MessagePopUp;
class SearchPresenter;
class UIController;
namespace bookmaker {
class BookmakerClient;
}

class SearchWiring {
  public:
    SearchWiring(AppContext& context, MessagePopUp& messages, UIController& covers);
    ~SearchWiring();

    // The end of a silent sign-in that a result's price started ends its hand-off.
    void listenTo(bookmaker::BookmakerClient& client);

    SearchPresenter* presenter();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
