#include "account/ZelkoTopBarPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/SingletonDataClass.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/Ports.h"

namespace hn {

ZelkoTopBarPresenter::ZelkoTopBarPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account) {
    m_notify.start();
}

void ZelkoTopBarPresenter::SetZelkoTopObject(int zelkoBckNo, const QString& _zelkoHeadVal,
                                             const QString& _backcolor) {
    SingletonDataClass& data = m_account.data();
    m_made = true;
    m_raceTopMenuShown = false;
    m_shown = true;

    // The "open" pair keeps the change before the latest one: the screen under a page opened with 10.
    data.BeforeWebViewOpenZelkoHeading = data.BeforeWebViewPreviousHeadingVal;
    data.BeforeWebViewOpenBackBtnColor = data.BeforeWebViewPreviousBckColorVal;
    data.BeforeWebViewPreviousHeadingVal = _zelkoHeadVal;
    data.BeforeWebViewPreviousBckColorVal = _backcolor;

    m_heading = _zelkoHeadVal;
    if (_backcolor == QLatin1String("white")) {
        m_arrowWhite = true;
        m_backShown = true;
    } else if (_backcolor == QLatin1String("transparent")) {
        m_backShown = false; // the arrow keeps its colour
    } else {
        m_arrowWhite = false;
        m_backShown = true;
    }
    if (_zelkoHeadVal.isEmpty()) {
        m_backShown = true;
        m_backCaption = QStringLiteral("Back");
    } else {
        m_backCaption = QString();
    }

    if (zelkoBckNo == 10) data.BeforeWebViewOpenBackBtnNo = m_backNumber;
    m_backNumber = zelkoBckNo;
    // Only the paddock shows this pair.
    m_paddockBar = zelkoBckNo == 0 && _zelkoHeadVal == QLatin1String("DETAILS");
    m_notify.announce();
}

void ZelkoTopBarPresenter::UnSetZelkoTopObject() {
    if (m_made) m_shown = false;
    m_raceTopMenuShown = true;
    m_notify.announce();
}

void ZelkoTopBarPresenter::UnSetZelkoTopObjectForNonBettingAndroid() {
    if (m_made) m_shown = false;
    m_raceTopMenuShown = false;
    m_notify.announce();
}

void ZelkoTopBarPresenter::UnsetZelkoTopObjectOnly() {
    if (m_made) m_shown = false;
    m_notify.announce();
}

bool ZelkoTopBarPresenter::accountButton() const {
    const SingletonDataClass& d = m_account.data();
    return m_shown && m_paddockBar && !d.IsAndroidNonBetting && !d.signedIn() && !d.hasSavedCredentials();
}

bool ZelkoTopBarPresenter::myAccountButton() const {
    const SingletonDataClass& d = m_account.data();
    return m_shown && m_paddockBar && !d.IsAndroidNonBetting && (d.signedIn() || d.hasSavedCredentials());
}

void ZelkoTopBarPresenter::OnAccountBtnClicked(bool myAccount) {
    if (myAccount)
        m_account.OnRunCondZelkoMyAccLogBtnClicked();
    else
        m_account.OnRunCondZelkoAccLogBtnClicked();
}

void ZelkoTopBarPresenter::OnZelkoBckBtnClicked() {
    SingletonDataClass& data = m_account.data();
    if (data.EventTriggered) return;
    // While a sign-in's terms are up the back answers for them, and no balance is read ahead of the
    // terms.
    if (BookmakerPort* bookmaker = m_account.ports().bookmaker; bookmaker && bookmaker->TermsBack()) return;
    // Over the sign-in form the bar's back is the form's own, which leaves the busy flag alone; over
    // a page opened from the form it closes the page.
    if (m_account.IsZelkoSignInPanelPresent() && m_backNumber != 10) {
        m_account.host().OnSignInBackBtnPressed();
        return;
    }
    m_busy = data.EventTriggered.hold();
    m_account.OnZelkoBackButtonPressed(m_backNumber);
}

} // namespace hn
