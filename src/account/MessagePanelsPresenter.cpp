/*
 * Raises the error panel and the two-button panel on the shared message layer and acts on their
 * buttons. Each bring-in lowers the other panel, so the two replace one another. The heading and
 * action number are kept from bring-in until the tap, because the button tasks choose their action
 * from them two frames later. Each task lowers its panel before it does anything else.
 */
#include "account/MessagePanelsPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BetSlipPort.h"

namespace hn {

const QString MessagePanelsPresenter::kErrorPanel = QStringLiteral("ZelkoErrorMsgPanel");
const QString MessagePanelsPresenter::kTwoBtnPanel = QStringLiteral("ZelkoTwoBtnMsgPanel");

MessagePanelsPresenter::MessagePanelsPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account), m_layer(account.context().messageLayer()) {}

// Whether a panel is up is asked of the layer each time; no flag is kept here that could disagree
// with it.
bool MessagePanelsPresenter::errorShown() const {
    return m_layer.isShown(kErrorPanel);
}

bool MessagePanelsPresenter::twoBtnShown() const {
    return m_layer.isShown(kTwoBtnPanel);
}

void MessagePanelsPresenter::BringInZelkoErrorMsgPanel(const QString& errorHeadTxt,
                                                       const QString& errorMsgTxt) {
    // A second error is dropped while one is up, so m_errorHeading, which okTask tests, stays the
    // heading the user sees.
    if (errorShown()) return;
    m_errorHeading = errorHeadTxt;
    m_errorMessage = errorMsgTxt;
    DismissZelkoTwoBtnMsgPanel();
    m_layer.raise(
        {kErrorPanel, errorHeadTxt, errorMsgTxt, {QStringLiteral("OK")}, QStringLiteral("ZelkoErrorOKBtn")},
        [this](int) { OnZelkoErrorOkBtnClicked(); });
}

void MessagePanelsPresenter::BringInZelkoTwoBtnMsgPanel(const QString& errorHeadTxt,
                                                        const QString& errorMsgTxt, int btnData,
                                                        const QString& btnTxt, const QString& stake,
                                                        const QString& odds) {
    // Likewise ignored while shown: otherwise the visible button could run another message's
    // action number.
    if (twoBtnShown()) return;
    // Action 2 places the slip's refused bet at the new price; the stake and odds passed here
    // travel with that bet.
    Q_UNUSED(stake);
    Q_UNUSED(odds);
    m_twoBtnHeading = errorHeadTxt;
    m_twoBtnMessage = errorMsgTxt;
    m_actionNumber = btnData;
    m_actionCaption = btnTxt;
    DismissZelkoErrorMsgPanel();
    m_layer.raise({kTwoBtnPanel,
                   errorHeadTxt,
                   errorMsgTxt,
                   {QStringLiteral("Cancel"), btnTxt},
                   QStringLiteral("ZelkoTwoBtn")},
                  [this](int index) {
                      // Follows the order of the captions above: 0 is "Cancel", any other index is
                      // the action. Reordering the captions means changing this test too.
                      index == 0 ? OnZelkoTwoBtnMsgCancelBtnClicked() : OnZelkoTwoBtnMsgActiveBtnClicked();
                  });
}

void MessagePanelsPresenter::DismissZelkoErrorMsgPanel() {
    m_layer.lower(kErrorPanel);
}

void MessagePanelsPresenter::DismissZelkoTwoBtnMsgPanel() {
    m_layer.lower(kTwoBtnPanel);
}

void MessagePanelsPresenter::OnZelkoErrorOkBtnClicked() {
    m_tasks.start(QStringLiteral("OnZelkoErrorOkBtnClicked"), okTask());
}

void MessagePanelsPresenter::OnZelkoTwoBtnMsgCancelBtnClicked() {
    m_tasks.start(QStringLiteral("OnZelkoTwoBtnMsgCancelBtnClicked"), cancelTask());
}

void MessagePanelsPresenter::OnZelkoTwoBtnMsgActiveBtnClicked() {
    m_tasks.start(QStringLiteral("OnZelkoTwoBtnMsgActiveBtnClicked"), actionTask());
}

Task<void> MessagePanelsPresenter::okTask() {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    DismissZelkoErrorMsgPanel();
    // The heading decides what OK does: exactly "Session Expired" or "ERROR" also logs out, while
    // "Error" would just close the panel, as the comparison is case-sensitive.
    if (m_errorHeading == QLatin1String("Session Expired") || m_errorHeading == QLatin1String("ERROR"))
        m_account.host().CallZelkoRESTAPI_LogOut();
}

Task<void> MessagePanelsPresenter::cancelTask() {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    DismissZelkoTwoBtnMsgPanel();
}

// Runs the action stored by the bring-in: 1 opens the deposit page, 2 resends the refused bet, 3
// leads to a new sign-in and 4 opens the bet history.
Task<void> MessagePanelsPresenter::actionTask() {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    DismissZelkoTwoBtnMsgPanel();
    AccountHost& host = m_account.host();
    SingletonDataClass& d = m_account.data();
    switch (m_actionNumber) {
    case 1:
        host.BringInLoadingCovPanel('L');
        m_account.SetZelkoTopObject(10, QString(), QStringLiteral("white"));
        host.Call_WebView(m_account.depositUrl(), true);
        break;
    case 2:
        // The slip holds the refused bet whole and sends it again at the new price.
        host.BringInLoadingCovPanel('B');
        // The slip's port may be null, in which case no bet is sent.
        if (BetSlipPort* slip = m_account.ports().betSlip) slip->PlaceRefusedBetAgain();
        break;
    case 3: {
        d.ZelkoLogOutClearing();
        BetSlipPort* slip = m_account.ports().betSlip;
        // Must be asked before DismissBetSlipPanel below; once the slip is gone, the note that
        // sign-in was called from it would not be set.
        if (slip && slip->IsBetSlipPanelPresent()) d.IsCalledSignInFromBetSlipStakeCommit = true;
        m_account.DismissZelkoAccountPanel();
        if (slip) slip->DismissBetSlipPanel();
        m_account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        m_account.BringInZelkoSignInPanel();
        break;
    }
    case 4:
        // A bet whose placement could not be confirmed: the slip gives way to the bet history.
        if (BetSlipPort* slip = m_account.ports().betSlip) {
            slip->DismissBetSlipPanel();
            m_account.SetZelkoTopObject(13, QStringLiteral("BET HISTORY"), QStringLiteral("green"));
            host.BringInLoadingCovPanel('L');
            slip->CallMVPMessageToGetCurrentTime(false);
        }
        break;
    // An unknown number has no action, and the panel has already been lowered above.
    default:
        break;
    }
}

} // namespace hn
