#pragma once
// The tips and news screens in the running app: their presenter, the port that earlier folders
// call, and what they ask of the screens around them.
#include <memory>

namespace hn {

class AppContext;
class TipsPresenter;

class TipsWiring {
  public:
    explicit TipsWiring(AppContext& context);
    ~TipsWiring();

    TipsPresenter* presenter();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
