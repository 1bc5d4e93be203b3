#include "racecard/CardServices.h"

#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceListPort.h"
#include "data/RacesJS.h"
#include "formmodel/Compute.h"
#include "platform/Log.h"

namespace hn {

CardServices::CardServices(AppContext& context, RaceCardHost& screens)
    : m_context(context), m_screens(screens) {}

const CourseIndex& CardServices::courses() {
    // Built on a copy, so that no reader of the shared list finds its cursor moved.
    RacesJS copy = races();
    m_courses.rebuild(copy);
    return m_courses;
}

QString CardServices::dataRoot() const {
    return m_context.services().settings->text(QStringLiteral("dataRoot"));
}

QString CardServices::webRoot() const {
    return m_context.services().settings->text(QStringLiteral("dataWebRoot"));
}

QString CardServices::versionRoot() const {
    return dataRoot() + (betting() ? QStringLiteral("version/4/") : QStringLiteral("version/4-nb/"));
}

QString CardServices::cardPreference() const {
    const Preferences* prefs = m_context.services().prefs;
    return prefs ? prefs->getString(QStringLiteral("CardPreference"), QStringLiteral("StarRatingToggle"))
                 : QStringLiteral("StarRatingToggle");
}

QStringList CardServices::tabs() const {
    static const QStringList kTabs{QStringLiteral("Tips"),    QStringLiteral("Form"),
                                   QStringLiteral("Trading"), QStringLiteral("Predictor"),
                                   QStringLiteral("Stat"),    QStringLiteral("Compute"),
                                   QStringLiteral("Paddock"), QStringLiteral("Live")};
    const QStringList& configured = m_context.data().NewTopTabsList;
    return configured.isEmpty() ? kTabs : configured;
}

// ---- rating model --------------------------------------------------------------------------------

void CardServices::prepareFigures(const QString& runnerListText, const QString& raceDate,
                                  const QString& raceId) {
    if (!m_compute) return;
    using namespace hoofnote::formmodel;
    const std::optional<QString> now = races().GetCurrentTimeFromRaceAPI();
    m_compute->SetCurrentRace(ParseComputeRace(runnerListText.toStdString()),
                              RaceKey{raceDate.toStdString(), raceId.toStdString()},
                              now ? std::optional<std::string>(now->toStdString()) : std::nullopt);
    m_compute->ForRaceCard();
}

QString CardServices::trueOdds(const QString& runnerId) const {
    return m_compute ? QString::fromStdString(m_compute->GetTrueOdds(runnerId.toStdString()))
                     : QStringLiteral("-");
}

QString CardServices::winChancePercentage(const QString& runnerId) const {
    return m_compute ? QString::fromStdString(m_compute->GetWinChancePercentage(runnerId.toStdString()))
                     : QStringLiteral("-");
}

// ---- later features ------------------------------------------------------------------------------

void CardServices::showRaceList(int dayCode) {
    if (RaceListPort* list = m_context.ports().raceList) {
        list->SetPropertiesBeforeBringingRace(dayCode);
    } else {
        busy() = false;
        dismissLoadingCover();
    }
}

void CardServices::bringInPaddock(int runnerIndex) {
    PaddockPort* paddock = m_context.ports().paddock;
    if (!paddock) {
        Log::info(QStringLiteral("No paddock in this build"));
        busy() = false;
        dismissLoadingCover();
        return;
    }
    data().m_ProRunnerIndex = runnerIndex;
    paddock->BringInPaddockPanel(runnerIndex);
}

void CardServices::openBetSlip(const QString& horseName, const QString& odds, const QString& bmOutcomeId) {
    SingletonDataClass& d = data();
    d.IsBetSlipCalledFromRaces = true;
    d.IsZelkoInterfacesCalledByRunners = true;
    d.CalledFromRaceHorseName = horseName;
    d.CalledFromRaceOdds = odds;
    d.CalledFromRaceOutCome = bmOutcomeId;
    auto open = [this, horseName, odds, bmOutcomeId] {
        BetSlipPort* slip = m_context.ports().betSlip;
        if (!slip) {
            Log::info(QStringLiteral("No bet slip in this build"));
            busy() = false;
            return;
        }
        slip->BringInBetSlipPanel(horseName, odds, bmOutcomeId);
    };
    if (!signedIn()) {
        if (hasSavedCredentials()) {
            silentSignIn(); // the slip follows the sign-in
        } else {
            open();
        }
        return;
    }
    m_screens.checkSession([this, open](std::optional<bool> valid) {
        if (!valid) {
            busy() = false;
            return;
        }
        if (!*valid && hasSavedCredentials()) {
            silentSignIn();
            return;
        }
        open();
    });
}

bool CardServices::coversCard() const {
    const Ports& ports = m_context.ports();
    return (ports.betSlip && ports.betSlip->IsBetSlipPanelPresent()) ||
           (ports.account && ports.account->IsZelkoSignInPanelPresent());
}

void CardServices::openBookmakerFromFullResult(bool account) {
    AccountPort* screens = m_context.ports().account;
    if (!screens) {
        Log::info(QStringLiteral("No bookmaker screens in this build"));
        return;
    }
    data().IsZelkoTopCalledFromFullResult = true;
    if (account)
        screens->BringInZelkoAccountPanel();
    else
        screens->BringInZelkoSignInPanel();
}

void CardServices::silentSignIn() {
    BookmakerPort* bookmaker = m_context.ports().bookmaker;
    if (!bookmaker) {
        busy() = false;
        return;
    }
    bringInLoadingCover('C');
    bookmaker->CallZelkoRESTAPI_Login(data().ZelkoSavedUserName, data().ZelkoSavedPassword);
}

void CardServices::countScreenChange() {
    SingletonDataClass& d = data();
    if (d.signedIn()) {
        ++d.MVPSignInOfferMsgCount;
    } else {
        ++d.MVPSignOutNormalMsgCount;
        if (d.IsAndroidNonBetting) ++d.MVPAndroidNonBetMsgCount;
    }
}

void CardServices::analytics(const QString& event) {
    if (AnalyticsService* service = m_context.services().analytics) service->sendEvent(event);
}

bool CardServices::locationFailed() const {
    const LocationService* location = m_context.services().location;
    return betting() && location && location->status() == LocationService::Status::Failed;
}

} // namespace hn
