#include "account/ZelkoTopBarPresenter.h"

#include "account/AccountController.h"
#include "core/SingletonDataClass.h"

namespace hn {

ZelkoTopBarPresenter::ZelkoTopBarPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account) {}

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
    emit changed();
}

void ZelkoTopBarPresenter::UnSetZelkoTopObject() {
    if (m_made) m_shown = false;
    m_raceTopMenuShown = true;
    emit changed();
}

void ZelkoTopBarPresenter::UnSetZelkoTopObjectForNonBettingAndroid() {
    if (m_made) m_shown = false;
    m_raceTopMenuShown = false;
    emit changed();
}

void ZelkoTopBarPresenter::UnsetZelkoTopObjectOnly() {
    if (m_made) m_shown = false;
    emit changed();
}

void ZelkoTopBarPresenter::OnZelkoBckBtnClicked() {
    SingletonDataClass& data = m_account.data();
    if (data.EventTriggered) return;
    data.EventTriggered = true;
    m_account.OnZelkoBackButtonPressed(m_backNumber);
}

} // namespace hn
