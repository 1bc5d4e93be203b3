#pragma once
// What the two 3D scenes ask of the app around them: changing scene, the location dialog, and the one
// simulation document kept for the run.
#include "simulation/SimulationData.h"

#include <QString>

namespace hn::sim {

enum class SceneKind { None, Simulation, Visualiser };

class SceneHost {
  public:
    virtual ~SceneHost() = default;
    // Closes the 3D scene; the main screens start again from their beginning.
    virtual void loadMainScene() = 0;
    // Opens (or reloads) a 3D scene over the race at the shared race-list row; `None` only closes
    // the scene, leaving the main screens as they were under it.
    virtual void loadScene(SceneKind kind) = 0;
    // The two-button location permission dialog.
    virtual void showLocationDialog() = 0;
    // The app's no-internet panel over the scene. Its retry in mode 3 starts the app's loading again
    // (and so leaves the scene); in mode 1 it only closes.
    virtual void bringInNoInternetPanel(int mode) = 0;
    // The simulation document last fetched, with the race it was fetched for.
    virtual const StoredSimulation& storedSimulation() const = 0;
    virtual void storeSimulation(StoredSimulation stored) = 0;
};

} // namespace hn::sim
