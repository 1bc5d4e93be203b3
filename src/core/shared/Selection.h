#pragma once
// The user's place in the app: day, tabs, runner, open panels, orientation. The open race is a store of
// its own (core/OpenRaceStore.h).
#include "core/BusyFlag.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

struct Selection {
    int m_RaceDayCode = 0;
    // 100 means no saved day.
    int m_RaceDayCodeBeforeNextRaceOff = 100;
    // Race-list tab 0 to 6: Races, Naps, Rod Avezid, Trainers, Eyecatchers, Movers, Settings.
    int RaceTipVibRaceScrollType = 0;
    int PreRaceTipVibScrollType = 0;
    QStringList RaceTopTabsList;
    // Race-card tab 0 to 7: Tips, Form, Trading, Predictor, Stat, Compute, Paddock, Live.
    int CurrentNewTopTabSelected = 0;
    int PreviousNewTopTabSelected = 0;
    QStringList NewTopTabsList;
    QList<int> SelectedCourseIndexList;
    QList<int> TipsSelectedCourseIndexList;
    bool BestBetSelected = false;
    int m_ProRunnerIndex = 0;
    bool IsLoadingFullResult = true;
    bool IsPaddockPanelPresent = false;
    bool IsPaddockNextBtnClicked = false;
    // The busy flag: tap handlers return at once while it is set.
    BusyFlag EventTriggered;
    // Unset until the orientation watcher first runs.
    std::optional<bool> IsLandscape;
    QString deviceType = QStringLiteral("IPAD");
    bool IsThisDeviceWithIphone5Resolution = false;
};

} // namespace hn
