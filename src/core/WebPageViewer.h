#pragma once
// The in-app web page: opens an address over the screens, under the app's own bar, with the web
// loading cover up until the page has loaded, and closes it again.
#include "core/PropertyNotifier.h"
#include "platform/Task.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AppContext;

class WebPageViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // Its own signal: the web view loads the page again whenever its address is set.
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    // What the page's bar says: the site's host, or the app's name for a page packaged with it.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool bottomMargin READ bottomMargin NOTIFY bottomMarginChanged)
    // The web loading cover: up from the open until the page has been handed to the web view.
    Q_PROPERTY(bool webLoadingShown READ webLoadingShown NOTIFY webLoadingShownChanged)
    // The page is hidden while the app is paused.
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)

  public:
    WebPageViewer(AppContext* context, QObject* parent = nullptr);
    ~WebPageViewer() override;
    static WebPageViewer* GetInstace();

    // An http(s) address, or the plain name of a page packaged with the app; anything else is
    // refused, so that an address from a feed never opens a local file.
    static bool IsLoadable(const QString& url);
    // An http(s) address with a host: what a link or video from a feed must be to count.
    static bool IsWebAddress(const QString& url);
    // The address the view loads for a URL that IsLoadable accepts.
    static QUrl Resolve(const QString& url);

    // Opens the page; with `restore` set, closing it redraws the bookmaker bar shown before it.
    void Call_WebView(const QString& url, bool restore);
    Q_INVOKABLE void CloseWebView();
    // The close of a page opened by a splash button: no bookmaker bar to restore.
    void WebViewCallForSplashImgClose();
    // A plain close: the bookmaker bar, the bar to restore and the receipt's close button stay as they are.
    void CloseWebviewOnTermsAndCondition();
    // The app's life cycle: a page that is open hides while paused and shows again on resume.
    void SetPaused(bool paused);
    // The view reports the end of a load. A failed load is announced (the page's screen may treat
    // it as its back tap) and the page then closes.
    Q_INVOKABLE void OnPageLoaded(bool ok);

    bool shown() const { return m_shown; }
    QUrl url() const { return m_url; }
    QString title() const;
    bool loading() const { return m_loading; }
    bool webLoadingShown() const { return m_IsWebLoadingCovPanelPresent; }
    bool paused() const { return m_paused; }
    bool bottomMargin() const;
    // Set when the page has closed, for the screen that opened it.
    int closes() const { return m_closes; }

  signals:
    void shownChanged();
    void urlChanged();
    void titleChanged();
    void loadingChanged();
    void bottomMarginChanged();
    void webLoadingShownChanged();
    void pausedChanged();
    void closed();
    void loadFailed();

  private:
    enum class Close { Full, Plain };
    void close(Close kind);
    void BringInWebLoadingCovPanel();
    void DismissWebLoadingCovPanel();
    Task<void> StartWebView();

    AppContext* m_context;
    bool m_shown = false;
    bool m_loading = false;
    bool m_restore = false;
    bool m_IsWebLoadingCovPanelPresent = false;
    bool m_paused = false;
    TaskScope m_tasks;
    QUrl m_url;
    int m_closes = 0;

  private:
    PropertyNotifier m_notify{
        this, {"shown", "url", "title", "loading", "bottomMargin", "webLoadingShown", "paused"}};
};

} // namespace hn
