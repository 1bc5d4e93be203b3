#pragma once
// The two 3D scenes in the running app: their screens, the port the race card calls to open them,
// and the scene change back to the main screens.
#include <QObject>
#include <memory>

namespace hn {

class AppContext;
class AppShell;
class SceneFlow;

class SimulationWiring {
  public:
    SimulationWiring(AppContext& context, AppShell& shell, SceneFlow& scenes);
    ~SimulationWiring();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
