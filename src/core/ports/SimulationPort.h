#pragma once
// What earlier folders ask of the 3D scenes.
#include <QString>

namespace hn {

class SimulationPort {
  public:
    virtual ~SimulationPort() = default;
    // Opens the replay of the race at the shared race-list row.
    virtual void OpenSimulation() = 0;
    // Opens the live visualiser of that race.
    virtual void OpenVisualiser() = 0;
    virtual bool IsSceneOpen() const = 0;
};

} // namespace hn
