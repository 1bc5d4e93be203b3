#pragma once
// Media and live status of the open race.
#include "core/SilkStrip.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace hn {

struct RaceMedia {
    // The open race's runner list as it was downloaded (UTF-8).
    QByteArray jsnRunnersList;
    QString jsnSimData;
    QString RunnerVideoURL = QLatin1String("");
    QString VisualiserVideo = QLatin1String("");
    float VisualiseVideoPolltime = 10;
    float resultPollFrequency = 0;
    QString resultPending = QLatin1String("");
    QString hfnStatusPaddock = QLatin1String("");
    QString hfnStatusLiveSim = QLatin1String("");
    QString hfnLiveSimAudio = QLatin1String("");
    // Trimmed ids of the races whose race-off pop-up has been raised.
    QStringList RaceOffPopUpShownRaceIds;
    // When that list was last emptied; the smallest date-time at start.
    QDateTime PreviousTime;
    silk::Strip JockyTexture;
    float OneJockyImgPixelSize = 100;
    QString LeaderHorseSpeed = QLatin1String("");
    float MaxLeaderHorseSpeed = 1;
};

} // namespace hn
