import QtQuick
import QtWebView

// The real page, loaded only when a page is first opened.
WebView {
    id: view

    signal loadFinished(bool ok)

    onLoadingChanged: request => {
        if (request.status === WebView.LoadSucceededStatus)
            view.loadFinished(true);
        else if (request.status === WebView.LoadFailedStatus)
            view.loadFinished(false);
    }
}
