/*
 * Gives each port operation an empty body, so a screen under test can call it with no effect.
 * Three presence queries return values: two read a public flag that only the test sets, and the
 * sign-in one is fixed at false. Nothing links an operation to a query, so bringing in the slip
 * leaves it reported as absent until the test sets the flag.
 */
#pragma once
// The account screens and the bet slip as ports that do nothing, for tests of the screens that
// call them; a test overrides the operations it records.
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"

namespace hn::testing {

struct IdleAccount : AccountPort {
    // Returned by IsZelkoTopObjectShown; SetZelkoTopObject and UnSetZelkoTopObject leave it alone.
    bool topBarUp = false;
    void SetZelkoTopObject(int, QString, QString) override {}
    void UnSetZelkoTopObject() override {}
    void OnZelkoBackButtonPressed(int) override {}
    // The co_return makes this a coroutine, so the caller gets a real Task; with an empty body it
    // would be a plain function that returns no value, which is undefined behaviour.
    Task<void> OnZelkoAccBtnOnRaceTopMenuClicked() override { co_return; }
    void BringInZelkoSignInPanel() override {}
    void DismissZelkoSignInPanel() override {}
    // Stays false even after BringInZelkoSignInPanel, so a test that needs the panel up must
    // override this.
    bool IsZelkoSignInPanelPresent() const override { return false; }
    bool IsZelkoTopObjectShown() const override { return topBarUp; }
    void BringInZelkoAccountPanel() override {}
    void DismissZelkoAccountPanel() override {}
    void BringInZelkoRegistrationPage() override {}
    void BringBetSlipAfterAutoSignIn() override {}
    void BringInZelkoErrorMsgPanel(QString, QString) override {}
    void BringInLoadingAnimation(QString) override {}
    void DismissLoadingAnimation() override {}
};

struct IdleBetSlip : BetSlipPort {
    bool slipUp = false;
    void BringInBetSlipPanel(QString, QString, QString) override {}
    void DismissBetSlipPanel() override {}
    bool IsBetSlipPanelPresent() const override { return slipUp; }
    Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom, QString, QString, QString) override { co_return; }
    void OpenBetSlipFromPrice(PriceTapFrom, QString, QString, QString, int) override {}
    void SetBetStakeSection(bool) override {}
    void PlaceRefusedBetAgain() override {}
    void UpdateTotalStakeFields() override {}
    void BringInBetReceiptPanel() override {}
    void DismissBetReceiptPanel() override {}
    void SetBetReceiptCloseShown(bool) override {}
    void BringInBetHistoryPanel() override {}
    void AfterBetHistoryRefreshed() override {}
};

} // namespace hn::testing
