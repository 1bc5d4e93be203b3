#pragma once
// What the core asks of the bookmaker client: the terms panel under a web page, the silent sign-in
// and the balance refresh when a web page closes.
#include "platform/Task.h"

#include <QString>

namespace hn {

class BookmakerPort {
  public:
    virtual ~BookmakerPort() = default;
    // A panel with buttons stands under the web page, which leaves room for it.
    virtual bool IsTermsAndConditionPresent() const = 0;
    virtual void SetTermsAndConditionPresent(bool present) = 0;
    // The back of the bar while a sign-in's terms panel is up: over the terms page it closes the page
    // alone, and Accept and Cancel stay up over the form; with the page closed it declines the terms
    // as Cancel does. False when no sign-in's terms are up.
    virtual bool TermsBack() = 0;
    // Signs in silently with the saved credentials.
    virtual void CallZelkoRESTAPI_Login(QString user, QString pass) = 0;
    // Closes the web page and, when signed in, refreshes the balance.
    virtual void CallZelkoRESTAPI_AccountBalanceForWebView() = 0;
};

} // namespace hn
