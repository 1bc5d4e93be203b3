#pragma once
// Routing between the race screens and the bookmaker screens, and what a closing web page restores.
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

struct Routing {
    bool IsBetSlipCalledFromRaces = false;
    QString CalledFromRaceHorseName = QLatin1String("");
    QString CalledFromRaceOdds = QLatin1String("");
    QString CalledFromRaceOutCome = QLatin1String("");
    bool IsZelkoTopCalledFromFullResult = false;
    bool IsZelkoInterfacesCalledByRunners = true;
    bool IsCalledSignInFromBetSlip = false;
    bool IsCalledSignInFromBetSlipStakeCommit = false;
    bool IsRegistrationUIPresent = false;
    std::optional<bool> LaunchSignUpClicked;
    std::optional<bool> NonBettingUpgradeClicked;
    // -1: nothing to restore when a web page closes.
    int BeforeWebViewOpenBackBtnNo = -1;
    QString BeforeWebViewOpenZelkoHeading = QLatin1String("");
    QString BeforeWebViewOpenBackBtnColor = QStringLiteral("green");
    QString BeforeWebViewPreviousHeadingVal = QLatin1String("");
    QString BeforeWebViewPreviousBckColorVal = QLatin1String("");
    QStringList ZelkoAccountSectList;
    // "Zelko" when a silent sign-in ended outside the main scene.
    QString sceneComingFrom;
};

} // namespace hn
