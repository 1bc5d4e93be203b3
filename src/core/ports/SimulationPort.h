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
    // A silent sign-in has ended. When the open 3D scene started it, the scene takes the ending:
    // signed in, the main screens open with the new session; otherwise its cover goes. False when
    // no scene was waiting for one.
    virtual bool SilentSignInEnded(bool signedIn) { return (void)signedIn, false; }
};

} // namespace hn
