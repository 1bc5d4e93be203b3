/*
 * Gives the race card and the full result one place from which to reach settings, shared flags,
 * the rating model and the other screens. Optional features sit behind pointers that may be null,
 * and the absent case is settled here, with a fallback value, a log line, or the busy flag and
 * loading cover cleared so that the caller is not left blocked. Order matters for the figures:
 * prepareFigures hands the model a race before trueOdds and winChancePercentage are asked about
 * its runners. The calls towards the paddock and the bookmaker write the shared state first and
 * bring the screen in last.
 */
#include "racecard/CardServices.h"

#include "core/AnalyticsIntegration.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceListPort.h"
#include "data/RacesJS.h"
#include "formmodel/ComputePresenter.h"
#include "platform/Log.h"

namespace hn {

CardServices::CardServices(AppContext& context, RaceCardHost& screens)
    : m_context(context), m_screens(screens) {}

// Rebuilds the index on each call, so it follows a list that has changed since the last one. The
// reference is to a member that the next call builds again, so use it at once and do not store it.
const RaceCourseIndex& CardServices::courses() {
    // Built on a copy, so that no reader of the shared list finds its cursor moved.
    RacesJS copy = races();
    m_courses.build(copy);
    return m_courses;
}

QString CardServices::dataRoot() const {
    return m_context.services().settings->text(QStringLiteral("dataRoot"));
}

QString CardServices::webRoot() const {
    return m_context.services().settings->text(QStringLiteral("dataWebRoot"));
}

// The edition picks the folder: a dataRoot of "root/" gives "root/version/4/" with betting and
// "root/version/4-nb/" without. Nothing is put between the parts, so the setting has to end in its
// own slash.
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
    // A configured list replaces the built-in eight names as a whole; the two are not merged.
    return configured.isEmpty() ? kTabs : configured;
}

// ---- rating model --------------------------------------------------------------------------------

namespace {

// A missing text goes over as nullopt and not as an empty string, so the model can tell the two
// apart.
std::optional<std::string> stdText(const Text& text) {
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

} // namespace

void CardServices::prepareFigures(const json::Value& runnerList, const QString& raceDate,
                                  const QString& raceId) {
    if (!m_compute) return;
    using namespace hoofnote::formmodel;
    // The Form view's header reads the race under the list's cursor, which the card has just set.
    const RacesJS& list = races();
    // The getters below read through one cursor, so it must stay put until the facts are filled.
    FormRaceFacts facts;
    facts.time = stdText(list.GetRaceTime());
    facts.course = stdText(list.GetCourse());
    facts.title = stdText(list.GetTitle());
    facts.topography = stdText(list.GetTopoGraphy());
    facts.direction = list.GetRaceDirection();
    facts.distanceRounded = stdText(list.GetDistanceRounded());
    facts.goingShort = stdText(list.GetGoingShort());
    facts.quality = stdText(list.GetQuality());
    facts.category = stdText(list.GetCategory());
    facts.pace = stdText(list.GetRacePace());
    facts.draw = stdText(list.GetDraw());
    // The race has to be open before PrepareRaceCard runs. The facts are moved in and must not be
    // read after this call.
    m_compute->OpenRace(runnerList, std::move(facts), RaceKey{raceDate.toStdString(), raceId.toStdString()},
                        stdText(list.GetCurrentTimeFromRaceAPI()));
    m_compute->PrepareRaceCard();
}

QString CardServices::trueOdds(const QString& runnerId) const {
    return m_compute ? QString::fromStdString(m_compute->model().GetTrueOdds(runnerId.toStdString()))
                     : QStringLiteral("-");
}

QString CardServices::winChancePercentage(const QString& runnerId) const {
    return m_compute
               ? QString::fromStdString(m_compute->model().GetWinChancePercentage(runnerId.toStdString()))
               : QStringLiteral("-");
}

// The hold is handed to the presenter before a panel is asked for, so the presenter already owns
// it when the panel comes in. Without a presenter it is not passed on and goes out with the
// by-value parameter.
bool CardServices::bringInCompute(bool form, BusyFlag::Hold busy) {
    if (!m_compute) return false;
    m_compute->keepBusy(std::move(busy));
    if (form)
        m_compute->BringInSuperformPanel();
    else
        m_compute->BringInComputePanel();
    return true;
}

bool CardServices::computeOverCard() const {
    return m_compute && m_compute->shown();
}

void CardServices::dismissComputePanels() {
    if (m_compute) m_compute->DismissComputePanels();
}

// ---- later features ------------------------------------------------------------------------------

void CardServices::showRaceList(int dayCode) {
    if (RaceListPort* list = m_context.ports().raceList) {
        list->SetPropertiesBeforeBringingRace(dayCode);
    } else {
        // The full result's menu button raises the loading cover before it calls here. With no
        // race list to take over, the cover would stay up, so it is taken down together with the
        // busy flag.
        busy().endAny();
        dismissLoadingCover();
    }
}

void CardServices::bringInPaddock(int runnerIndex, BusyFlag::Hold busy) {
    PaddockPort* paddock = m_context.ports().paddock;
    if (!paddock) {
        Log::info(QStringLiteral("No paddock in this build"));
        busy.end();
        dismissLoadingCover();
        return;
    }
    // The shared runner index is written before the paddock is called, and stays as it was when
    // there is no paddock.
    data().m_ProRunnerIndex = runnerIndex;
    paddock->BringInPaddockPanel(runnerIndex, std::move(busy));
}

// The texts are taken by value because the coroutine's frame keeps its parameters while it is
// suspended; references could outlive the caller's strings.
Task<void> CardServices::priceTap(QString horseName, QString odds, QString bmOutcomeId) {
    if (BetSlipPort* slip = m_context.ports().betSlip) {
        Task<void> tap =
            slip->OnRunPriceBtnClickedCoroutine(PriceTapFrom::Card, horseName, odds, bmOutcomeId);
        co_await tap;
        co_return;
    }
    Log::info(QStringLiteral("No bet slip in this build"));
    busy().endAny();
}

// An absent port counts as not covering, so without a slip and bookmaker screens the answer is
// false.
bool CardServices::coversCard() const {
    const Ports& ports = m_context.ports();
    return (ports.betSlip && ports.betSlip->IsBetSlipPanelPresent()) ||
           (ports.account &&
            (ports.account->IsZelkoSignInPanelPresent() || ports.account->IsZelkoTopObjectShown()));
}

// The flags that record where the visit came from are set after the null check, so a build without
// these screens leaves them untouched. The top bar is set up before either panel comes in.
void CardServices::openBookmakerFromFullResult(bool account) {
    AccountPort* screens = m_context.ports().account;
    if (!screens) {
        Log::info(QStringLiteral("No bookmaker screens in this build"));
        return;
    }
    data().IsBetSlipCalledFromRaces = true;
    data().IsZelkoTopCalledFromFullResult = true;
    // Back number 14 returns to the full result on the tab it was left on.
    screens->SetZelkoTopObject(14, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
    if (account)
        screens->BringInZelkoAccountPanel();
    else
        screens->BringInZelkoSignInPanel();
}

// Expects saved credentials: the full result tests hasSavedCredentials before it calls this. The
// cover goes up after the null check, so the early return has just the busy flag to clear.
void CardServices::silentSignInFromFullResult() {
    BookmakerPort* bookmaker = m_context.ports().bookmaker;
    if (!bookmaker) {
        busy().endAny();
        return;
    }
    data().IsBetSlipCalledFromRaces = true;
    data().IsZelkoTopCalledFromFullResult = true;
    bringInLoadingCover('C');
    // The routing after the sign-in opens the account panel for this origin.
    if (AccountPort* screens = m_context.ports().account)
        screens->KeepPriceSelection(QStringLiteral("TopMyAccount"), QString(), QString(), QString());
    // Comes last, since the origin flags and the kept selection must be in place before the
    // sign-in's outcome is routed.
    bookmaker->CallZelkoRESTAPI_Login(data().ZelkoSavedUserName, data().ZelkoSavedPassword);
}

// Signed in, one counter goes up. Signed out, the normal one does, and in the non-betting edition
// a second with it, so one visit there adds 1 to both.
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

void CardServices::customEvent(const QString& category, const QString& label) {
    m_context.analytics().CustomEvent(category, label);
}

// True just for the status Failed in a betting edition. Without betting, without a location
// service or with another status it is false, and the caller goes on.
bool CardServices::locationFailed() const {
    const LocationService* location = m_context.services().location;
    return betting() && location && location->status() == LocationService::Status::Failed;
}

} // namespace hn
