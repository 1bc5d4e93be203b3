#pragma once
// What earlier folders ask of the race list: the start-up load with its connectivity probe, the
// day reload, the list fill and the panel's dismissal.
#include "platform/Task.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace hn {

class RaceListPort {
  public:
    virtual ~RaceListPort() = default;
    // Probes the connection; on failure the no-internet panel comes up with `noInternetMode`. On
    // success acts on `fromWhere` ("Loading", "RaceRefresh", "DateSelected", "RaceTabSelected").
    virtual Task<void> CheckInternet(QString fromWhere, int noInternetMode) = 0;
    // Sets the day and reloads its race list (with the in-app messages); the build ends in
    // SetRacePanelProperties.
    virtual void SetPropertiesBeforeBringingRace(int day) = 0;
    // Builds the race panel on both orientations; dismisses the race-loading cover when a splash
    // action asked for it, and always the loading cover.
    virtual void SetRacePanelProperties() = 0;
    // Fills the list of the active tab; counts one race-list fill towards the splash.
    virtual void SetRacesScroll() = 0;
    virtual void UnSetRacesScroll(bool unsetMenuDatesAswell) = 0;
    // Starts the race-list download of the current day, with the in-app messages beside it.
    virtual void DownloadRacesList() = 0;
    // Hides the race panel and stops its refresh.
    virtual void DissmissRacePanel() = 0;
    // A date-time from a time text split at blanks (day, month, year, hours:minutes); a month
    // "Jan" … "Dec" is written back into `parts` as its number.
    virtual QDateTime GetExpiryTime(QStringList& parts) const = 0;
    // The same for a caller that keeps its pieces as they are.
    QDateTime GetExpiryTime(const QStringList& parts) const {
        QStringList copy = parts;
        return GetExpiryTime(copy);
    }
};

} // namespace hn
