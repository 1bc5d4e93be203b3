#pragma once
// The bet being built and the last placed bet.
#include "platform/json/OrderedMap.h"

#include <QString>

namespace hn {

struct BetState {
    QString BetTypeRef = QStringLiteral("SGL");
    QString BetOrdering = QStringLiteral("1");
    QString BetLineNumbers = QStringLiteral("1");
    double BetEstimatedReturn = 0;
    double BetEstimatedReturnForEacyWay = 0;
    QString BuildBetOutComeRef = QLatin1String("");
    QString BetOffer = QStringLiteral("0.00");
    QString BetOfferId = QStringLiteral("0");
    QString BetOfferExpiry = QLatin1String("");
    double BetMinAllowed = 0;
    double BetMaxAllowed = 0;
    QString BetLegType = QStringLiteral("W");
    bool UserBetOffer = false;
    QString betFailureReason;
    // The empty text after a placement means it failed.
    QString BetId = QLatin1String("");
    QString BetDate = QLatin1String("");
    QString BetReceipt = QLatin1String("");
    QString BetStake = QLatin1String("");
    QString BetWinPlaceRef = QLatin1String("");
    QString BetPrice = QLatin1String("");
    QString BetPayOutPotential = QStringLiteral("0.00");
    bool IsZelkoSPSelected = false;
    bool IsZelkoEachWaySelected = false;
    QString BetEachWayString = QLatin1String("");
    bool IsBestPriceAvailable = false;
    // Bet id to its detail reply ("" not fetched yet, "null" not horse racing), in summary order.
    OrderedMap<QString, QString> BetHistoryDictionary;
    QString BetHistoryNoOfDays = QStringLiteral("7");
};

} // namespace hn
