#pragma once
// What the Compute panel asks of the race card that hosts it.

namespace hoofnote::formmodel {

class ComputePanelHost {
  public:
    virtual ~ComputePanelHost() = default;
    // The panel is coming in over the card: the card takes itself away on both orientations.
    virtual void DismissRaceCard() = 0;
    // The back button: the card comes back on its first tab with fresh prices, and its bring-in
    // takes the panel away.
    virtual void ReturnToRaceCard() = 0;
};

} // namespace hoofnote::formmodel
