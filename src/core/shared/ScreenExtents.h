#pragma once
// Measured extents of the UI, written by the loading step and read by the fitting.
#include <array>

namespace hn {

struct ScreenExtents {
    float I5CamLandNewMinX = 0, I5CamLandNewMaxX = 0, I5CamLandNewMinY = 0, I5CamLandNewMaxY = 0;
    float I5CamPortNewMinX = 0, I5CamPortNewMaxX = 0, I5CamPortNewMinY = 0, I5CamPortNewMaxY = 0;
    float IPADCamLandNewMinX = 0, IPADCamLandNewMaxX = 0, IPADCamLandNewMinY = 0, IPADCamLandNewMaxY = 0;
    float IPADCamPortNewMinX = 0, IPADCamPortNewMaxX = 0, IPADCamPortNewMinY = 0, IPADCamPortNewMaxY = 0;
    // Where the top menus end: element 0 portrait, element 1 landscape.
    std::array<float, 2> TopMenuEndPositionY{0, 0};
    std::array<float, 2> ZelkoTopMenuEndPositionY{0, 0};
};

} // namespace hn
