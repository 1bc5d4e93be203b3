#pragma once
// What earlier folders ask of the tips and news screens.
#include "platform/Task.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hn {

class TipsPort {
  public:
    virtual ~TipsPort() = default;
    // Fills the news list, then brings the race panel in as its build does (a splash count too).
    virtual void SetNewsScroll() = 0;
    // The race list has parsed a day: chooses the best bets, groups the tipped races by course and
    // rebuilds the tips lists for the active tab.
    virtual void DownloadTipsOdds() = 0;
    // A tips price tap from another list: {horse, odds, outcome id, bookmaker race id}, {race row
    // or -1, day code, race id} and the price text shown.
    virtual void OnTipsDataPriceBtnClicked(QStringList texts, QList<int> numbers, QString priceText) = 0;
    // Loads the race list of `day` for a race that the loaded list lacks, under the loading cover.
    // Gives the race's row, or -1 when the load failed (no-internet panel up, busy flag cleared) or
    // the race is not in it. The day code changes only when the load succeeded.
    virtual Task<int> LoadRaceDayFor(int day, QString raceId) = 0;
};

} // namespace hn
