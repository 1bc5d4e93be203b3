#pragma once
// Images and links that the configuration feed supplies, with their defaults.
#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace hn {

struct ConfigImages {
    QString PaddockURL;
    QString PostCodeLookUpUrl = QLatin1String("");
    QString noPaddockVideoImage = QLatin1String("");
    QString PreRaceSimulationVideoImage = QLatin1String("");
    QString noRaceSimulationVideoImage = QLatin1String("");
    QString raceOff = QLatin1String("");
    QString loopPaddockVideo = QLatin1String("");
    QString noTipsChart = QLatin1String("");
    QString noTradingReport = QLatin1String("");
    QString noKeyStats = QLatin1String("");
    QString noMarketMovers = QLatin1String("");
    QString PrivacyStatementLink;
    QString PrivacyStatementUpdateLink;
    int GDPRVersionNo = 1;
    QString PaddockVideoImage = QLatin1String("");
    QString noPreRaceSimulationVideoImage = QLatin1String("");
    QString resultBackground = QLatin1String("");
    std::optional<QVariantMap> KeyFlagDic;
    int KeyBackGroudIndexCount = 0;
    // The card key's pictures as they were downloaded: nothing shows them, so they are held compressed
    // rather than decoded.
    QByteArray KeyFlagHeadTexture;
    QByteArray KeyFlagTextures;
};

} // namespace hn
