#pragma once
// What the paddock asks of the screens around it: the bookmaker top bar, the screens it takes over
// from, the covers, the bet slip, the location dialog, the usage ping and the pictures it shows.
#include <QImage>
#include <QString>

namespace hn {

class PaddockHost {
  public:
    virtual ~PaddockHost() = default;
    // The bookmaker top bar, over the paddock's own "DETAILS" bar where the app draws one.
    virtual void setTopBar(int backNo, const QString& heading, const QString& colour) = 0;
    virtual void unsetTopBar() = 0;
    // Back from the "DETAILS" bar: the race card again, with fresh prices.
    virtual void back() = 0;
    // Race card, sign-in, account, bet slip and receipt panels.
    virtual void dismissScreensUnderPaddock() = 0;
    // The loading cover and, when it is up, the account screens' loading overlay.
    virtual void dismissLoadingCovers() = 0;
    virtual void analytics(const QString& category, const QString& label) = 0;
    virtual bool locationFailed() const = 0;
    virtual void showLocationDialog() = 0;
    // A price tap that passed its checks: session check, then the slip or a silent sign-in. The
    // busy flag is left set for the slip to clear.
    virtual void openBetSlip(const QString& horseName, const QString& odds, const QString& bmOutcomeId) = 0;
    virtual void sendUsagePing(const QString& page, const QString& eventId, const QString& horseId,
                               const QString& odds) = 0;
    // Pictures the views show by address.
    virtual QString putPicture(const QString& key, const QImage& picture) = 0;
    virtual void removePicture(const QString& key) = 0;
};

} // namespace hn
