#pragma once
// The two 3D scenes in the running app: their screens, the port the race card calls to open them,
// the scene change back to the main screens and the dialogs the scenes raise over themselves.
#include <QObject>
#include <memory>

namespace hn {

class AppContext;
class AppShell;
class MessagePopUp;
class SceneFlow;

class SimulationWiring {
  public:
    SimulationWiring(AppContext& context, AppShell& shell, SceneFlow& scenes, MessagePopUp& messages);
    ~SimulationWiring();

  private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace hn
