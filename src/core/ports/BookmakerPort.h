#pragma once
// What the core asks of the bookmaker client: the terms panel under a web page, the silent sign-in,
// the balance refresh when a web page closes, and the reading of the balance replies of the session
// checks, since the client is the one writer of the balance.
#include "platform/Http.h"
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
    // Reads the reply to a balance request that a session check has sent and keeps the balance it
    // carries, the last of the reply's; false for a failed reply or one without a balance.
    virtual bool KeepBalanceReply(const HttpResult& reply) = 0;
};

} // namespace hn
