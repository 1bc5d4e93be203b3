#pragma once
// What the bet history needs of the screens around it that no port offers: the loading cover, the
// no-internet panel, the in-app web page and the analytics hook.
#include <QString>

namespace hn::betslip {

class BetHistoryHost {
  public:
    virtual ~BetHistoryHost() = default;
    // The loading cover with its caption code ('L' "Loading").
    virtual void showCover(char code) = 0;
    virtual void dismissCover() = 0;
    // Mode 1: the retry button only closes the panel.
    virtual void showNoInternet(int mode) = 0;
    // Opens a page in the in-app web view, restoring the top bar when it closes; the viewer
    // releases the busy flag.
    virtual void openWebPage(const QString& url) = 0;
    virtual void analytics(const QString& category, const QString& label) = 0;
};

} // namespace hn::betslip
