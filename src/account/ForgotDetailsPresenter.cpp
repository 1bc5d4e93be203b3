/*
 * Shows the forgotten-details panel and turns its two buttons into a dialled number and a web
 * page. The panel's entry ends the busy flag. Each button starts a task that waits two frames
 * before acting, and the web button holds the busy flag meanwhile.
 */
#include "account/ForgotDetailsPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Log.h"

namespace hn {

ForgotDetailsPresenter::ForgotDetailsPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account),
      m_panel(account.context().services().clock, account.context().services().activity,
              QStringLiteral("ZelkoForgotPanel"), [this] { m_notify.announce(); }) {
    m_notify.start();
}

void ForgotDetailsPresenter::BringInZelkoForgotPanel() {
    SingletonDataClass& d = m_account.data();
    // With the panel already up, bringIn and its callback are skipped, so the busy flag has to be
    // ended here.
    if (m_panel.shown()) {
        d.EventTriggered.endAny();
        return;
    }
    // The captions are copied once, at the first bring-in; phoneTask reads ZelkoPhoneNo afresh at
    // each tap.
    if (!m_built) {
        m_built = true;
        m_phoneCaption = d.ZelkoPhoneNo;
        m_webSiteCaption = d.ZelkoWebSite;
    }
    m_panel.bringIn([this] { m_account.data().EventTriggered.endAny(); });
}

void ForgotDetailsPresenter::DismissZelkoForgotPanel() {
    m_panel.dismiss();
}

void ForgotDetailsPresenter::OnZelkoPhoneBtnClicked(bool landscape) {
    m_tasks.start(QStringLiteral("OnZelkoPhoneBtnClicked"), phoneTask(landscape));
}

Task<void> ForgotDetailsPresenter::phoneTask(bool landscape) {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    const QString shown = m_account.data().ZelkoPhoneNo.trimmed();
    DeviceService* device = m_account.context().services().device;
    if (landscape) {
        if (device) device->openUrl(QStringLiteral("tel://") + shown);
        co_return;
    }
    Log::info(QStringLiteral("Phone No   : ") + shown);
    QString digits = m_account.context().services().settings->text(QStringLiteral("helplineDigits"));
    // Without a helplineDigits setting the digits come from the shown number by dropping spaces:
    // "0800 000 000" dials 0800000000.
    if (digits.isEmpty()) digits = QString(shown).remove(QLatin1Char(' '));
    if (device) device->openUrl(QStringLiteral("tel://") + digits);
}

void ForgotDetailsPresenter::OnZelkoWebSiteLinkClicked() {
    SingletonDataClass& d = m_account.data();
    // Taps are ignored while the flag is set, so one page is opened at a time.
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnZelkoWebSiteLinkClicked"), webSiteTask(), [this] { m_busy.end(); });
}

Task<void> ForgotDetailsPresenter::webSiteTask() {
    Clock& clock = *m_account.context().services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("white"));
    m_account.host().Call_WebView(m_account.data().ForgottenPassword, true);
}

} // namespace hn
