#pragma once
// The tips and news screens in the running app: their presenter, the port that earlier folders
// call, and what they ask of the screens around them.
#include <memory>

namespace hn {

class AppContext;
class MessagePopUp;
class Pictures;
class TipsPresenter;
class UIController;
class WebPageViewer;

class TipsWiring {
  public:
    TipsWiring(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
               Pictures& pictures);
    ~TipsWiring();

    TipsPresenter* presenter();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
