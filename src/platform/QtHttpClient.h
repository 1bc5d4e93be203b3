#pragma once
// HttpClient over Qt Network. A POST body goes as a sequential, non-resettable device with a
// content length, so Qt can never send it a second time on a dropped kept-alive connection.
#include "platform/Http.h"

#include <QObject>

class QNetworkAccessManager;

namespace hn {

class QtHttpClient : public HttpClient {
  public:
    QtHttpClient();
    ~QtHttpClient() override;
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override;
    // Loopback hosts may be reached over plain HTTP by callers that otherwise insist on HTTPS.
    static bool isLoopback(const QByteArray& url);

  private:
    QNetworkAccessManager* m_manager;
};

} // namespace hn
