/*
 * Moves the user between the bookmaker's screens (sign-in, account, bet slip, web pages) and back
 * to the race list, card or full result they came from. The top bar holds a back number, set as
 * each screen comes in, and OnZelkoBackButtonPressed turns that number into the way back. Where
 * the user came from is kept as flags and a saved selection in the shared SingletonDataClass, so
 * the order of reading, clearing and dismissing matters. Other features are reached through ports,
 * which may be null and are tested before use.
 */
#include "account/AccountController.h"

#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"
#include "platform/Log.h"

namespace hn {

// The parts receive this controller while it is still being built, so their constructors may keep
// the reference but should not call back through it.
AccountController::AccountController(AppContext& context, AccountHost& host, QObject* parent)
    : QObject(parent), m_ctx(context), m_host(host), m_topBar(*this), m_messages(*this),
      m_accountPanel(*this), m_forgot(*this), m_launch(*this), m_registration(*this), m_compliance(*this) {}

AccountController::~AccountController() = default;

SingletonDataClass& AccountController::data() {
    return m_ctx.data();
}

Ports& AccountController::ports() {
    return m_ctx.ports();
}

// Passes the task on with a callback that ends the pending EventTriggered, so a caller of start()
// need not end it.
void AccountController::start(const QString& name, Task<void> task) {
    m_tasks.start(name, std::move(task), [this] { data().EventTriggered.endAny(); });
}

void AccountController::setClickBlocked(bool blocked) {
    if (m_clickBlocked == blocked) return;
    m_clickBlocked = blocked;
}

void AccountController::SetZelkoTopObject(int backNo, QString heading, QString backColor) {
    m_topBar.SetZelkoTopObject(backNo, heading, backColor);
}

void AccountController::UnSetZelkoTopObject() {
    m_topBar.UnSetZelkoTopObject();
}

// A slip opened from the race list has its horse, odds and outcome saved as text; otherwise they
// are looked up by the current runner's index, with the outcome id first because the odds are
// found by it. Call this before anything clears IsBetSlipCalledFromRaces or the saved fields.
AccountController::Selection AccountController::betSlipSelection() {
    SingletonDataClass& d = data();
    if (d.IsBetSlipCalledFromRaces)
        return {d.CalledFromRaceHorseName, d.CalledFromRaceOdds, d.CalledFromRaceOutCome};
    const QString outcome = m_host.RunnerBmOutcomeId(d.m_ProRunnerIndex);
    return {m_host.RunnerHorseName(d.m_ProRunnerIndex), d.getOddsValue(outcome), outcome};
}

void AccountController::returnToFullResult() {
    SingletonDataClass& d = data();
    // The origin is forgotten before the panels go. From here on betSlipSelection() uses the
    // runner's index, so a later slip does not show this horse.
    d.IsZelkoTopCalledFromFullResult = false;
    d.IsBetSlipCalledFromRaces = false;
    d.CalledFromRaceHorseName = d.CalledFromRaceOdds = d.CalledFromRaceOutCome = QLatin1String("");
    DismissZelkoAccountPanel();
    DismissZelkoSignInPanel();
    if (BetSlipPort* slip = ports().betSlip) {
        slip->DismissBetSlipPanel();
        slip->DismissBetReceiptPanel();
    }
    if (RaceCardPort* card = ports().raceCard) card->BringInFullResultPanel(d.IsLoadingFullResult);
}

void AccountController::returnToRaceList() {
    SingletonDataClass& d = data();
    m_host.BringInLoadingCovPanel('L');
    // Each return to the list raises one of the two message counters, depending on whether the
    // user is signed in.
    if (d.signedIn())
        ++d.MVPSignInOfferMsgCount;
    else
        ++d.MVPSignOutNormalMsgCount;
    if (RaceListPort* list = ports().raceList) list->SetPropertiesBeforeBringingRace(d.m_RaceDayCode);
    if (SearchPort* search = ports().search) ReopenSearchAfterSlip(*search, d.RaceTipVibRaceScrollType);
}

// The cover goes up before the port is tested, so without a race card this call ends with only the
// cover requested.
void AccountController::priceRefresh(char code) {
    m_host.BringInLoadingCovPanel(code);
    RaceCardPort* card = ports().raceCard;
    if (!card) return;
    // Back to the card: once it is drawn again, whatever bookmaker screen it was under goes, and with
    // it the loading overlay that the back tap put up.
    start(QStringLiteral("GetPricesFromZelko"),
          [](AccountController* self, RaceCardPort* port) -> Task<void> {
              // `self` and `port` are parameters, not captures, because parameters are copied into
              // the coroutine's frame. Captures would live in the lambda object, which is gone
              // once this statement ends, while the task may still be waiting for prices.
              Task<void> refresh = port->GetPricesFromZelko(QStringLiteral("pricesOnly"));
              co_await refresh;
              self->DismissZelkoSignInPanel();
              // DismissZelkoSignInPanel() returns at once when no sign-in panel is up and then
              // leaves the overlay alone, so the overlay is tested here as well.
              if (self->m_overlay.IsNewUIMngLoadingPresent) self->m_overlay.DismissLoadingAnimation();
          }(this, card));
}

// Most cases that bring in another screen also set the number for the next press. From 5, for
// example, the account panel gives way to the bet slip with number 4, and pressing back there
// takes case 4 to wherever the slip was opened from. A number without a case only ends the pending
// event.
void AccountController::OnZelkoBackButtonPressed(int no) {
    SingletonDataClass& d = data();
    // Picks one of three ways back: to the full result, to the race list, or to the card with
    // fresh prices. The full result flag counts only if the slip was called from the races, and
    // the code letter is used only for the price refresh.
    auto originOrRefresh = [&](char refreshCode) {
        if (d.IsBetSlipCalledFromRaces) {
            if (d.IsZelkoTopCalledFromFullResult) {
                returnToFullResult();
                return;
            }
            d.IsBetSlipCalledFromRaces = false;
            d.CalledFromRaceHorseName = d.CalledFromRaceOdds = d.CalledFromRaceOutCome = QLatin1String("");
            returnToRaceList();
            return;
        }
        priceRefresh(refreshCode);
    };
    const char cardOrPaddock = d.IsZelkoInterfacesCalledByRunners ? 'U' : 'P';
    switch (no) {
    case 0:
        originOrRefresh('U');
        break;
    case 1:
        m_forgot.DismissZelkoForgotPanel();
        // The top bar is set first because BringInZelkoSignInPanel() passes its back number to the
        // host; the other way round, the host would get the number of the screen being left. Case
        // 3 keeps the same order.
        SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        BringInZelkoSignInPanel();
        break;
    case 2: {
        // Read before the panels change, so the slip reopens with the selection as it stood when
        // back was pressed.
        const Selection s = betSlipSelection();
        DismissZelkoSignInPanel();
        SetZelkoTopObject(0, QStringLiteral("BET SLIP"), QStringLiteral("green"));
        if (BetSlipPort* slip = ports().betSlip) slip->BringInBetSlipPanel(s.horse, s.odds, s.outcomeId);
        break;
    }
    case 3:
        DismissZelkoAccountPanel();
        SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        BringInZelkoSignInPanel();
        break;
    case 4:
        originOrRefresh(cardOrPaddock);
        break;
    case 5: {
        const Selection s = betSlipSelection();
        DismissZelkoAccountPanel();
        SetZelkoTopObject(4, QStringLiteral("BET SLIP"), QStringLiteral("green"));
        if (BetSlipPort* slip = ports().betSlip) slip->BringInBetSlipPanel(s.horse, s.odds, s.outcomeId);
        break;
    }
    case 6:
    case 11:
        // Goes straight to the price refresh, even for a slip called from the races, and leaves
        // the origin flags as they are.
        priceRefresh(cardOrPaddock);
        break;
    case 10:
        // An unset flag counts as false. Sign-up is tested first, so if both flags are set, this
        // press clears only that one and the upgrade flag waits for the next.
        if (d.LaunchSignUpClicked.value_or(false)) {
            d.LaunchSignUpClicked = false;
            m_host.CloseWebView();
            m_topBar.UnSetZelkoTopObject();
        } else if (d.NonBettingUpgradeClicked.value_or(false)) {
            d.NonBettingUpgradeClicked = false;
            m_host.CloseWebView();
            m_topBar.UnSetZelkoTopObjectForNonBettingAndroid();
        } else {
            m_host.CallZelkoRESTAPI_AccountBalanceForWebView();
        }
        break;
    case 12:
        returnToRaceList();
        break;
    case 15:
        // Asks for the balance and then carries on as case 13, which swaps the bet history for the
        // account panel.
        m_host.CallZelkoRESTAPI_AccountBalanceForWebView();
        [[fallthrough]];
    case 13:
        if (BetSlipPort* slip = ports().betSlip) slip->DismissBetHistoryPanel();
        SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        BringInZelkoAccountPanel();
        break;
    case 14:
        // Unlike returnToFullResult(), this keeps the saved selection and
        // IsBetSlipCalledFromRaces, and does not touch the bet slip.
        DismissZelkoAccountPanel();
        DismissZelkoSignInPanel();
        d.IsZelkoTopCalledFromFullResult = false;
        if (RaceCardPort* card = ports().raceCard) card->BringInFullResultPanel(d.IsLoadingFullResult);
        break;
    case 16:
        m_host.CloseWebView();
        m_topBar.UnsetZelkoTopObjectOnly();
        break;
    default:
        d.EventTriggered.endAny();
        break;
    }
}

// Treats a failed page as a back press, but only under numbers 15 and 16: 15 leads to the account
// panel and 16 closes the web view. Under any other number the failure changes nothing here.
void AccountController::OnWebPageLoadFailed() {
    const int no = m_topBar.backNumber();
    if (no == 15 || no == 16) OnZelkoBackButtonPressed(no);
}

// Sign-in screen shell: the form itself belongs to the bookmaker client.
void AccountController::BringInZelkoSignInPanel() {
    // A second request while the panel is up only ends the pending event, so the host is not asked
    // to open it twice.
    if (m_IsZelkoSignInPanelPresent) {
        data().EventTriggered.endAny();
        return;
    }
    m_IsZelkoSignInPanelPresent = true;
    setClickBlocked(true);
    m_host.CustomEvent(QStringLiteral("Sign In"), QString());
    m_host.BringInSignInPanel(m_topBar.backNumber());
}

// Does nothing when the panel is not up, so the back cases can call it without testing first. When
// it is up, clicks are unblocked and a loading overlay still showing goes with it.
void AccountController::DismissZelkoSignInPanel() {
    if (!m_IsZelkoSignInPanelPresent) return;
    m_IsZelkoSignInPanelPresent = false;
    m_host.DismissSignInPanel();
    setClickBlocked(false);
    if (m_overlay.IsNewUIMngLoadingPresent) m_overlay.DismissLoadingAnimation();
}

void AccountController::BringInZelkoAccountPanel() {
    m_accountPanel.BringInZelkoAccountPanel();
}

void AccountController::DismissZelkoAccountPanel() {
    m_accountPanel.DismissZelkoAccountPanel();
}

void AccountController::BringInZelkoErrorMsgPanel(QString heading, QString message) {
    m_messages.BringInZelkoErrorMsgPanel(heading, message);
}

void AccountController::BringInLoadingAnimation(QString heading) {
    m_overlay.BringInLoadingAnimation(heading);
}

void AccountController::DismissLoadingAnimation() {
    m_overlay.DismissLoadingAnimation();
}

} // namespace hn
