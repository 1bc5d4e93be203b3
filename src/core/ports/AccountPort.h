#pragma once
// What earlier folders ask of the bookmaker account screens: the bookmaker top bar, the sign-in
// and account panels, the open-account page and the account overlay.
#include "platform/Task.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

class AccountPort {
  public:
    virtual ~AccountPort() = default;
    // Shows the bookmaker top bar with a back number, heading and back-arrow colour ("white",
    // "transparent" hides it, anything else green), remembering the previous ones for a web page.
    virtual void SetZelkoTopObject(int backNo, QString heading, QString backColor) = 0;
    virtual void UnSetZelkoTopObject() = 0;
    virtual void OnZelkoBackButtonPressed(int no) = 0;
    // The race list's account button: session check, then the sign-in or account panel.
    virtual Task<void> OnZelkoAccBtnOnRaceTopMenuClicked() = 0;
    virtual void BringInZelkoSignInPanel() = 0;
    virtual void DismissZelkoSignInPanel() = 0;
    virtual bool IsZelkoSignInPanelPresent() const = 0;
    // True while the bookmaker top bar is up: over the slip, the receipt and every account screen.
    virtual bool IsZelkoTopObjectShown() const { return false; }
    virtual void BringInZelkoAccountPanel() = 0;
    virtual void DismissZelkoAccountPanel() = 0;
    // Opens the bookmaker's open-account page under the bookmaker top bar.
    virtual void BringInZelkoRegistrationPage() = 0;
    // After a silent sign-in started by a price tap: the bet slip (or the account panel).
    virtual void BringBetSlipAfterAutoSignIn() = 0;
    // A tips price tap without a session but with saved credentials: keeps the tip's selection
    // ({horse, odds, outcome id, bookmaker race id}, {race row or -1, day code, race id}) and the
    // odds shown, then signs in silently under the "Signing In" cover; the slip follows.
    virtual void SignInSilentlyForTip(QStringList, QList<int>, QString) {}
    // Where a silent sign-in was started ("Card", "TopMyAccount"; empty before) and a price tap's
    // selection, which the routing after that sign-in opens.
    virtual void KeepPriceSelection(QString from, QString horseName, QString odds, QString bmOutcomeId) {
        (void)from, (void)horseName, (void)odds, (void)bmOutcomeId;
    }
    // The session check before betting: true while the session holds, false when it is over (and
    // cleared), nothing when the network failed and the user was told.
    virtual Task<std::optional<bool>> Zelko_Account_ForSessionTimeOut() {
        co_return std::optional<bool>(true);
    }
    virtual void BringInZelkoErrorMsgPanel(QString heading, QString message) = 0;
    virtual void BringInLoadingAnimation(QString heading) = 0;
    virtual void DismissLoadingAnimation() = 0;
    // The app's own registration form, from the sign-in form's "Register in the app" link.
    virtual void ShowZelkoRegistrationForm() {}
    // The forgotten-details panel, from the sign-in form's link.
    virtual void BringInZelkoForgotPanel() {}
};

} // namespace hn
