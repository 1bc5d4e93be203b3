// The ways into the bookmaker screens: the account entry buttons, their location gate and session
// check, and the routing after a silent sign-in.
#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"
#include "core/ports/TipsPort.h"
#include "data/RacesJS.h"
#include "platform/xml/Xml.h"

#include <utility>

namespace hn {

namespace {
const QString kMyAccount = QStringLiteral("MY ACCOUNT");
const QString kGreen = QStringLiteral("green");
} // namespace

// Only a status of Failed stops the tap. A missing location service, or a status that is anything
// else, lets it through, so a position still being looked for does not block the bookmaker
// screens.
bool AccountController::passLocationGate() {
    LocationService* location = m_ctx.services().location;
    if (!location || location->status() != LocationService::Status::Failed) return true;
    m_host.ShowDialogAppPopUp(
        QStringLiteral("Allow \"The Hoofnote\" to access your location while you use this app"),
        QStringLiteral(
            "In order to bet with the app, your location is required to comply with gambling restrictions."),
        QStringLiteral("Don\u2019t Allow"), QStringLiteral("Allow"));
    // entryTask returns as soon as this method answers false, and no screen follows that could end
    // the tap, so it is ended here.
    data().EventTriggered.endAny();
    return false;
}

// Asks for the wallet balance with the current token and judges the session in three steps:
// whether the reply was kept, how old the sign-in is, and whether the data still counts as signed
// in. The result is both returned and left in `wasSuccess`, which entryTask reads after the wait.
Task<std::optional<bool>> AccountController::Zelko_Account_ForSessionTimeOut() {
    SingletonDataClass& d = data();
    wasSuccess = false;
    m_host.BringInLoadingCovPanel('L');
    // Raised before the headers are built, so the request carries a number that the previous one
    // did not.
    ++d.Message_ID;
    HttpRequest request = HttpRequest::get(d.WalletBalance.toUtf8());
    request.header("X-APIKey", d.APIKey.toUtf8())
        .header("X-Message-ID", QByteArray::number(d.Message_ID))
        .header("Accept", d.Content_Type.toUtf8())
        .header("X-Token", d.Token().toUtf8())
        .header("X-Token-Signature", d.Token_Signature.toUtf8())
        .header("X-Username", d.Username.toUtf8());
    const HttpResult result = co_await m_ctx.services().http->send(request);

    // With no reply nothing is known about the session, so it is not cleared. The empty result
    // keeps this case apart from false, which would let entryTask go on to a silent sign-in.
    if (result.state != RequestState::Done) {
        m_host.DismissLoadingCovPanel();
        wasSuccess = std::nullopt;
        m_host.BringInNoInterntPanel(1);
        co_return wasSuccess;
    }
    // A reply that carries no balance (a refusal, an error page, a body that is not XML) says no
    // more than a failed one: the session is ended as for status 500. The bookmaker client reads
    // the reply and keeps its balance.
    BookmakerPort* bookmaker = m_ctx.ports().bookmaker;
    // Without a bookmaker port nothing can keep the balance, so `kept` is false and the session is
    // cleared just as for a refused reply.
    const bool kept = bookmaker && bookmaker->KeepBalanceReply(result);
    m_host.DismissLoadingCovPanel();
    if (!kept) {
        wasSuccess = false;
        d.ZelkoLogOutClearing();
        co_return wasSuccess;
    }
    // The age counts from LoginTime in fractions of a minute. Exactly 9 minutes is 540000 ms, or
    // 9.0, and still holds; one second more gives about 9.02 and ends the session, even though the
    // balance was just accepted.
    const double minutes = double(d.LoginTime.msecsTo(d.now())) / 60000.0;
    if (minutes > 9.0) {
        wasSuccess = false;
        d.ZelkoLogOutClearing();
        d.LoginTime = d.now();
    } else {
        wasSuccess = true;
    }
    // Has the last word over the age test: a session lost while the request was under way is
    // reported as false, however young it was and whatever the reply said.
    if (!d.signedIn()) {
        wasSuccess = false;
        d.LoginTime = d.now();
    }
    co_return wasSuccess;
}

// The account button slots share one pattern: a tap is dropped while the busy flag is up,
// otherwise the flag is held and entryTask runs with the button's own EntryButton value. The hold
// sits in a member because the task goes on after the slot has returned.
void AccountController::OnRaceZelkoAccBtnClicked() {
    if (data().EventTriggered) return;
    m_entryBusy = data().EventTriggered.hold();
    start(QStringLiteral("OnZelkoAccBtnOnRaceTopMenuClicked"), entryTask(EntryButton::RaceAccount));
}

void AccountController::OnRaceZelkoMyAccBtnClicked() {
    if (data().EventTriggered) return;
    m_entryBusy = data().EventTriggered.hold();
    start(QStringLiteral("OnZelkoMyAccBtnOnRaceTopMenuClicked"), entryTask(EntryButton::RaceMyAccount));
}

void AccountController::OnRunCondZelkoAccLogBtnClicked() {
    if (data().EventTriggered) return;
    m_entryBusy = data().EventTriggered.hold();
    start(QStringLiteral("TopMenuZelkoAccLogBtnStateChange"), entryTask(EntryButton::CardAccount));
}

void AccountController::OnRunCondZelkoMyAccLogBtnClicked() {
    if (data().EventTriggered) return;
    m_entryBusy = data().EventTriggered.hold();
    start(QStringLiteral("TopMenuZelkoMyAccLogBtnStateChange"), entryTask(EntryButton::CardMyAccount));
}

// Unlike the button slots, this neither tests nor takes the busy flag, and it hands the task to
// the caller instead of starting it on the controller.
Task<void> AccountController::OnZelkoAccBtnOnRaceTopMenuClicked() {
    return entryTask(EntryButton::RaceAccount);
}

// The origin is stored before the login is requested, so routingTask finds it however soon the
// sign-in completes. The strings passed as `from` must match those compared in routingTask, or
// nothing opens afterwards.
void AccountController::silentSignIn(const QString& from) {
    SingletonDataClass& d = data();
    m_host.BringInLoadingCovPanel('C');
    PriceBtnClickedFrom = from;
    m_host.AutoSignInLogin(d.ZelkoSavedUserName, d.ZelkoSavedPassword);
}

// Common path of the account buttons: location gate, session check, then the screen for the
// button. The "My Account" kinds open the account panel, directly or after a silent sign-in; the
// other two go to the sign-in panel whatever the check found.
Task<void> AccountController::entryTask(EntryButton which) {
    Clock& clock = *m_ctx.services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    if (!passLocationGate()) co_return;
    SingletonDataClass& d = data();
    // The member may still hold the result of an earlier check, and a signed-out user skips the
    // check below. Without this reset an old true would open the account panel for someone who is
    // not signed in.
    wasSuccess = false;
    if (d.signedIn()) co_await Zelko_Account_ForSessionTimeOut();
    // The check has already put up the no-internet panel, so all that is left is to end the tap.
    if (!wasSuccess.has_value()) {
        d.EventTriggered.endAny();
        co_return;
    }
    const bool valid = *wasSuccess;
    // Read after the check on purpose of order: a session that the check has just ended counts as
    // signed out here and can go on to the silent sign-in if credentials are saved.
    const bool canSignInSilently = !d.signedIn() && d.hasSavedCredentials();
    RaceCardPort* card = ports().raceCard;
    PaddockPort* paddock = ports().paddock;
    const bool paddockUp = paddock && paddock->IsPaddockPanelPresent();
    const bool cardUp = card && card->IsRaceCondPanelPresent();
    auto dismissRaceScreens = [&] {
        if (RaceListPort* list = ports().raceList) list->DissmissRacePanel();
        if (card) card->DismissRaceCondPanel();
        if (paddock) paddock->DismissPaddockPanel();
    };
    // From the race card or the paddock: which one was up decides the back number.
    auto leaveCardOrPaddock = [&](int fromPaddock) {
        // The paddock is asked first, so it decides when both screens are up, whereas
        // cardAnalytics gives the card precedence. A true `paddockUp` already implies a port,
        // hence no null test before the call.
        if (paddockUp) {
            d.IsZelkoInterfacesCalledByRunners = false;
            paddock->DismissPaddockPanel();
            return fromPaddock;
        }
        // Also reached when neither screen is up. The back number is then 0, as for the card; the
        // paddock gives the caller's number, 6 for sign-in and 11 for the account panel.
        d.IsZelkoInterfacesCalledByRunners = true;
        if (card) card->DismissRaceCondPanel();
        return 0;
    };
    auto cardAnalytics = [&] {
        if (cardUp)
            m_host.CustomEvent(QStringLiteral("Racecard"), QStringLiteral("Account Button"));
        else if (paddockUp)
            m_host.CustomEvent(QStringLiteral("Paddock"), QStringLiteral("Account Button"));
    };

    switch (which) {
    case EntryButton::RaceAccount:
        dismissRaceScreens();
        d.IsBetSlipCalledFromRaces = true;
        m_host.CustomEvent(QStringLiteral("Races"), QStringLiteral("Account Button"));
        SetZelkoTopObject(12, kMyAccount, kGreen);
        BringInZelkoSignInPanel();
        break;
    case EntryButton::RaceMyAccount:
        // Set before the branches because the silent sign-in needs it too: the "TopMyAccount"
        // route in routingTask does not set it.
        d.IsBetSlipCalledFromRaces = true;
        m_host.CustomEvent(QStringLiteral("Races"), QStringLiteral("Account Button"));
        if (valid) {
            dismissRaceScreens();
            SetZelkoTopObject(12, kMyAccount, kGreen);
            BringInZelkoAccountPanel();
        } else if (canSignInSilently) {
            // The race screens stay up during the sign-in; routingTask dismisses them once it
            // runs.
            silentSignIn(QStringLiteral("TopMyAccount"));
        } else {
            d.EventTriggered.endAny();
        }
        break;
    case EntryButton::CardAccount: {
        cardAnalytics();
        const int no = leaveCardOrPaddock(6);
        SetZelkoTopObject(no, kMyAccount, kGreen);
        BringInZelkoSignInPanel();
        break;
    }
    case EntryButton::CardMyAccount:
        cardAnalytics();
        if (valid) {
            const int no = leaveCardOrPaddock(11);
            SetZelkoTopObject(no, kMyAccount, kGreen);
            BringInZelkoAccountPanel();
        } else if (canSignInSilently) {
            silentSignIn(QStringLiteral("RunCondTopMyAcc"));
        } else {
            d.EventTriggered.endAny();
        }
        break;
    }
}

// Both the tip and its odds are stored before the sign-in starts, since tipsRouting reads them
// from the members later.
void AccountController::SignInSilentlyForTip(QStringList texts, QList<int> numbers, QString odds) {
    m_TempPriceDataObj = {std::move(texts), std::move(numbers)};
    m_TempPriceOdds = std::move(odds);
    silentSignIn(QStringLiteral("Tips"));
}

// Records a price tap without starting a sign-in. routingTask uses the horse, odds and outcome for
// the "Card" origin only; for "Vexlor" it asks the search port instead.
void AccountController::KeepPriceSelection(QString from, QString horseName, QString odds,
                                           QString bmOutcomeId) {
    PriceBtnClickedFrom = from;
    PriceHorseName = horseName;
    PriceOdds = odds;
    PriceBmOutComeId = bmOutcomeId;
}

void AccountController::BringBetSlipAfterAutoSignIn() {
    start(QStringLiteral("BringBetSlipAfterAutoSignIn"), routingTask());
}

Task<void> AccountController::routingTask() {
    SingletonDataClass& d = data();
    Ports& p = ports();
    // Each sign-in routes once: a later one that its caller did not name opens nothing.
    const QString from = std::exchange(PriceBtnClickedFrom, QString());
    if (from == QLatin1String("Tips")) {
        co_await tipsRouting();
    } else if (from == QLatin1String("Card")) {
        // The card and the search pass -1 as the last argument; only tipsRouting passes a race
        // index.
        if (p.betSlip)
            p.betSlip->OpenBetSlipFromPrice(PriceTapFrom::Card, PriceHorseName, PriceOdds, PriceBmOutComeId,
                                            -1);
    } else if (from == QLatin1String("TopMyAccount")) {
        if (p.raceList) p.raceList->DissmissRacePanel();
        if (p.raceCard) p.raceCard->DismissRaceCondPanel();
        if (p.paddock) p.paddock->DismissPaddockPanel();
        SetZelkoTopObject(12, kMyAccount, kGreen);
        BringInZelkoAccountPanel();
    } else if (from == QLatin1String("RunCondTopMyAcc")) {
        // The same choice as leaveCardOrPaddock(11) in entryTask, but asked anew, because the
        // screens may have changed while the sign-in ran.
        int no = 0;
        if (p.paddock && p.paddock->IsPaddockPanelPresent()) {
            d.IsZelkoInterfacesCalledByRunners = false;
            p.paddock->DismissPaddockPanel();
            no = 11;
        } else {
            d.IsZelkoInterfacesCalledByRunners = true;
            if (p.raceCard) p.raceCard->DismissRaceCondPanel();
        }
        SetZelkoTopObject(no, kMyAccount, kGreen);
        BringInZelkoAccountPanel();
    } else if (from == QLatin1String("Vexlor")) {
        // Taken before the search is dismissed further down. Without a search port the selection
        // is a default one.
        const VexlorSelection s = p.search ? p.search->Selection() : VexlorSelection{};
        if (p.betSlip)
            p.betSlip->OpenBetSlipFromPrice(PriceTapFrom::Vexlor, s.VexlorHorseName, s.VexlorOdds,
                                            s.VexlorOutComeID, -1);
        m_overlay.DismissLoadingAnimation();
        if (p.search) {
            p.search->DismissVexlor();
            p.search->SetResultListShown(false);
        }
    }
}

Task<void> AccountController::tipsRouting() {
    SingletonDataClass& d = data();
    Ports& p = ports();
    // A copy, so that the race and outcome stay the same across the wait below even if another tip
    // is stored meanwhile.
    const TipPriceData tip = m_TempPriceDataObj;
    // Entries up to strings[3] and numbers[2] are read below, so a shorter tip opens nothing.
    if (tip.strings.size() < 4 || tip.numbers.size() < 3) co_return;
    const QString horse = tip.strings[0], outcome = tip.strings[2];
    RacesJS& races = m_ctx.races();
    int raceIndex = tip.numbers[0];
    // A tip of {-1, 2, 5151} asks the loader for day 2 and race "5151" and goes on with the index
    // it returns. A tip whose first number is 3 skips the loading and moves the race cursor to 3.
    // Without a tips port the index stays -1 and takes the failure path.
    if (raceIndex == -1) {
        // The tips screens' loader of another day: it changes the day only when the list came in,
        // and has shown the no-internet panel when it did not.
        TipsPort* tips = p.tips;
        if (tips) raceIndex = co_await tips->LoadRaceDayFor(tip.numbers[1], QString::number(tip.numbers[2]));
        // A race that is not in the fetched list ends as a failed fetch does (the panel is shown
        // once, whoever asks first).
        if (raceIndex < 0) {
            d.EventTriggered.endAny();
            m_host.BringInNoInterntPanel(1);
            co_return;
        }
    } else {
        races.SetIndex(raceIndex);
    }
    // The slip's own last step keeps the tip as the selection; it is not the search's runner,
    // whatever the search last opened, and it names the tip's race, not the card's.
    if (p.betSlip)
        p.betSlip->OpenBetSlipFromPrice(PriceTapFrom::Tips, horse, m_TempPriceOdds, outcome, raceIndex);
    // The ping names the tip's own race, not whichever row the race-list cursor stands on.
    m_host.SendFireAndForgetRequest(QStringLiteral("Tips"), tip.strings[3], outcome, m_TempPriceOdds,
                                    QString());
}

} // namespace hn
