#pragma once
// The selections and configuration values that the race card reads and writes beside the other
// screens: which race and day are open, the card's tab, the configured pictures and the race-off
// record. One instance is shared by the app; the race list sets the race before it opens a card.
#include <QString>
#include <QStringList>

namespace hn {

struct RaceCardShared {
    int m_RaceCondJsIndex = -1;
    int m_RaceDayCode = 0;
    int m_RaceDayCodeBeforeNextRaceOff = 100; // 100 = none
    int CurrentNewTopTabSelected = 0;
    int PreviousNewTopTabSelected = 0;
    bool IsLoadingFullResult = true;
    QStringList NewTopTabsList{"Tips", "Form", "Trading", "Predictor", "Stat", "Compute", "Paddock", "Live"};
    QStringList RaceOffPopUpShownRaceIds;
    // Figure on the runner rows: "StarRatingToggle", "TrueOddsToggle" or "HoofnoteRateToggle".
    QString CardPreference = QStringLiteral("StarRatingToggle");

    // Addresses: the data service's API root, its web site root, and the configured price feed.
    QString dataRoot;
    QString webRoot;
    QString xmlFeedUrl;
    QString Content_Type = QStringLiteral("application/xml");

    // Configured pictures shown in the media strip in place of a video or a panel.
    QString PreRaceSimulationVideoImage, noPaddockVideoImage, noRaceSimulationVideoImage, raceOff;
    QString noTipsChart, noTradingReport, noKeyStats, noMarketMovers;
    QString loopPaddockVideo;

    // The data service's versioned root of the edition's feeds.
    QString versionRoot(bool betting) const {
        return dataRoot + (betting ? QStringLiteral("version/4/") : QStringLiteral("version/4-nb/"));
    }
};

} // namespace hn
