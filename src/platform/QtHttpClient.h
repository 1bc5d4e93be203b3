#pragma once
// HttpClient over Qt Network. A POST body goes as a sequential, non-resettable device with a
// content length, so Qt can never send it a second time on a dropped kept-alive connection. A reply
// that grows past the reply limit is aborted while it streams in and fails.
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
    // The most bytes one reply's body may hold, after decoding; the default until a setting names one.
    static constexpr qint64 kDefaultReplyLimit = 8LL << 20;
    void setReplyLimit(qint64 bytes) { m_replyLimit = bytes; }
    qint64 replyLimit() const { return m_replyLimit; }

  private:
    QNetworkAccessManager* m_manager;
    qint64 m_replyLimit = kDefaultReplyLimit;
};

} // namespace hn
