#pragma once
// What earlier folders ask of the tips and news screens.

namespace hn {

class TipsPort {
  public:
    virtual ~TipsPort() = default;
    // Fills the news list; counts one fill towards the splash.
    virtual void SetNewsScroll() = 0;
    // Refreshes the prices of the tips lists.
    virtual void DownloadTipsOdds() = 0;
};

} // namespace hn
