#include "core/WebPageViewer.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/BookmakerPort.h"
#include "platform/Log.h"

namespace hn {
namespace {
WebPageViewer* instance = nullptr;
}

WebPageViewer::WebPageViewer(AppContext* context, QObject* parent) : QObject(parent), m_context(context) {
    instance = this;
    m_notify.start();
}

WebPageViewer::~WebPageViewer() {
    if (instance == this) instance = nullptr;
}

WebPageViewer* WebPageViewer::GetInstace() {
    if (!instance) Log::error(QStringLiteral("WebPageViewer instance has not being created yet !!!"));
    return instance;
}

bool WebPageViewer::IsWebAddress(const QString& url) {
    // Blanks travel as "%20"; nothing else in the address is changed.
    const QUrl parsed(QString(url).replace(QLatin1Char(' '), QLatin1String("%20")), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && parsed.isValid() &&
           !parsed.host().isEmpty();
}

bool WebPageViewer::IsLoadable(const QString& url) {
    if (url.isEmpty()) return false;
    if (IsWebAddress(url)) return true;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.scheme().isEmpty()) return false;
    return !url.contains(QLatin1Char('/')) && !url.contains(QLatin1Char('\\')) &&
           !url.contains(QLatin1String(".."));
}

QUrl WebPageViewer::Resolve(const QString& url) {
    const QUrl parsed(QString(url).replace(QLatin1Char(' '), QLatin1String("%20")), QUrl::StrictMode);
    if (!parsed.scheme().isEmpty()) return parsed;
    return QUrl(QStringLiteral("qrc:/pages/") + url);
}

// A page of the web stands under a bar with only its close: the address is no name for it.
QString WebPageViewer::title() const {
    if (m_url.scheme() == QLatin1String("qrc")) return QStringLiteral("The Hoofnote");
    return {};
}

bool WebPageViewer::bottomMargin() const {
    const BookmakerPort* bookmaker = m_context->ports().bookmaker;
    return bookmaker && bookmaker->IsTermsAndConditionPresent();
}

void WebPageViewer::Call_WebView(const QString& url, bool restore) {
    SingletonDataClass& data = m_context->data();
    if (BetSlipPort* slip = m_context->ports().betSlip) slip->SetBetReceiptCloseShown(false);
    m_restore = restore;
    BringInWebLoadingCovPanel();
    data.EventTriggered.endAny();
    if (!IsLoadable(url)) {
        Log::error(QStringLiteral("Web page not loaded : ") + url);
        // What the page's own close does, so the screen below is usable again.
        m_shown = true;
        close(Close::Full);
        return;
    }
    m_url = Resolve(url);
    m_shown = true;
    m_loading = true;
    Log::info(QStringLiteral("Web page : ") + m_url.toString());
    m_notify.announce();
    m_tasks.stopAll();
    m_tasks.start(QStringLiteral("StartWebView"), StartWebView());
}

Task<void> WebPageViewer::StartWebView() {
    // The view hands the address to the web view on the next frame; then the covers go.
    if (Clock* clock = m_context->services().clock) co_await clock->nextFrame();
    if (UIController* covers = UIController::GetInstace()) covers->DismissLoadingCovPanel();
    DismissWebLoadingCovPanel();
}

void WebPageViewer::BringInWebLoadingCovPanel() {
    if (m_IsWebLoadingCovPanelPresent) return;
    m_IsWebLoadingCovPanelPresent = true;
    m_notify.announce();
}

void WebPageViewer::DismissWebLoadingCovPanel() {
    if (!m_IsWebLoadingCovPanelPresent) return;
    m_IsWebLoadingCovPanelPresent = false;
    m_notify.announce();
}

void WebPageViewer::OnPageLoaded(bool ok) {
    if (!m_shown) return;
    m_loading = false;
    m_notify.announce();
    if (!ok) {
        Log::error(QStringLiteral("Web page failed : ") + m_url.toString());
        emit loadFailed();
        if (m_shown) close(Close::Full);
    }
}

void WebPageViewer::CloseWebView() {
    close(Close::Full);
}

void WebPageViewer::WebViewCallForSplashImgClose() {
    close(Close::Plain);
}

void WebPageViewer::CloseWebviewOnTermsAndCondition() {
    close(Close::Plain);
}

void WebPageViewer::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    m_notify.announce();
}

void WebPageViewer::close(Close kind) {
    m_tasks.stopAll();
    DismissWebLoadingCovPanel();
    // Also with no page up (watch live, a consent dismissal) the close frees the screens below and
    // puts back the bar that the last page was opened over.
    const bool pageWasShown = m_shown;
    SingletonDataClass& data = m_context->data();
    m_shown = false;
    m_loading = false;
    m_url = QUrl();
    data.EventTriggered.endAny();
    if (kind == Close::Full) {
        // A page opened without a bar to go back to keeps the bar it was shown under.
        if (m_restore && data.BeforeWebViewOpenBackBtnNo != -1) {
            if (AccountPort* account = m_context->ports().account)
                account->SetZelkoTopObject(data.BeforeWebViewOpenBackBtnNo,
                                           data.BeforeWebViewOpenZelkoHeading,
                                           data.BeforeWebViewOpenBackBtnColor);
        }
        data.BeforeWebViewOpenBackBtnNo = -1;
        if (BetSlipPort* slip = m_context->ports().betSlip) slip->SetBetReceiptCloseShown(true);
    }
    m_notify.announce();
    if (!pageWasShown) return;
    ++m_closes;
    emit closed();
}

} // namespace hn
