#pragma once
// What the runner search asks of the screens around it that no port offers: the loading cover,
// the no-internet panel, the usage ping and the routing value of a silent sign-in.
#include <QString>

namespace hn::search {

class SearchHost {
  public:
    virtual ~SearchHost() = default;
    // The loading cover with caption code 'L' ("Loading").
    virtual void bringInLoadingCover(char code) = 0;
    virtual void dismissLoadingCover() = 0;
    // Mode 1 only closes the panel again.
    virtual void bringInNoInternetPanel(int mode) = 0;
    // The fire-and-forget usage ping of a page, with event, horse, odds and stake.
    virtual void usagePing(const QString& page, const QString& eventId, const QString& horseId,
                           const QString& odds, const QString& stake) = 0;
    // Where the silent sign-in that follows was started, for its continuation ("Vexlor").
    virtual void setPriceBtnClickedFrom(const QString& from) = 0;
};

} // namespace hn::search
