#pragma once
// What the account screens call outside themselves and outside the ports: the core's covers, panels,
// dialog, web page viewer and pings, and the bookmaker client's requests. The app's wiring forwards
// each call; tests record them.
#include "platform/Task.h"

#include <QString>
#include <QStringList>

namespace hn {

class AccountHost {
  public:
    virtual ~AccountHost() = default;

    // Loading cover with a one-letter caption code ('L' "Loading", 'C' "Signing In", 'B' "Placing
    // Bet", 'S' "Signing out", 'P' "Building Paddock", anything else "Updating").
    virtual void BringInLoadingCovPanel(char code) = 0;
    virtual void DismissLoadingCovPanel() = 0;
    // The no-internet panel; mode 1 only closes it and clears the busy flag.
    virtual void BringInNoInterntPanel(int mode) = 0;
    // The two-button dialog: the first button closes it, the second opens the app's settings page.
    virtual void ShowDialogAppPopUp(QString head, QString body, QString yes, QString no) = 0;
    // The in-app web page; with `restore` closing it brings back the bookmaker top bar.
    virtual void Call_WebView(QString url, bool restore) = 0;
    virtual void CloseWebView() = 0;
    // The analytics hook (category, label) and the platform's own named events.
    virtual void CustomEvent(QString category, QString label) = 0;
    virtual void SendAnalyticsEvent(QString name) = 0;
    // The usage ping: page, event id, horse id, odds, stake.
    virtual void SendFireAndForgetRequest(QString page, QString eventId, QString horseId, QString odds,
                                          QString stake) = 0;

    // Bookmaker client.
    virtual void CallZelkoRESTAPI_LogOut() = 0;
    virtual void CallZelkoRESTAPI_AccountBalanceForWebView() = 0;
    virtual void AutoSignInLogin(QString user, QString pass) = 0;
    // The sign-in form: opened with the back number its own back button uses.
    virtual void BringInSignInPanel(int backNo) = 0;
    virtual void DismissSignInPanel() = 0;
    // The form's own back: the "Loading" overlay, then back with the number it opened with.
    virtual void OnSignInBackBtnPressed() = 0;
    virtual void CallZelkoAPI_RegisterUser(QStringList registrationData) = 0;
    virtual void Register_TnCAccept() = 0;
    virtual void ClearRegisterTnC() = 0;
    virtual void Zelko_logout() = 0;

    // The race card's runner at a row: horse name and bookmaker outcome id.
    virtual QString RunnerHorseName(int index) = 0;
    virtual QString RunnerBmOutcomeId(int index) = 0;
};

} // namespace hn
