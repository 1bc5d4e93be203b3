#include "platform/QtHttpClient.h"

#include "platform/Log.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <zlib.h>

namespace hn {
namespace {

// A body that can be read once, front to back, and never rewound.
class OnceBody : public QIODevice {
  public:
    OnceBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }
    qint64 size() const override { return m_data.size(); }

  protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min<qint64>(max, m_data.size() - m_pos);
        if (n <= 0) return m_pos >= m_data.size() ? -1 : 0;
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// Inflates a gzip or deflate (zlib or raw) body; returns the input unchanged when it does not inflate,
// and nothing when the inflated body would pass `limit` bytes.
std::optional<QByteArray> inflateBody(const QByteArray& in, bool gzip, qint64 limit) {
    static const int gzipBits[] = {16 + MAX_WBITS};
    static const int deflateBits[] = {MAX_WBITS, -MAX_WBITS}; // zlib-wrapped, then raw
    const int* first = gzip ? std::begin(gzipBits) : std::begin(deflateBits);
    const int* last = gzip ? std::end(gzipBits) : std::end(deflateBits);
    for (const int* bits = first; bits != last; ++bits) {
        const int windowBits = *bits;
        z_stream stream{};
        if (inflateInit2(&stream, windowBits) != Z_OK) continue;
        QByteArray out;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        int rc = Z_OK;
        char buffer[16384];
        while (rc == Z_OK && out.size() <= limit) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            rc = inflate(&stream, Z_NO_FLUSH);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        }
        inflateEnd(&stream);
        if (out.size() > limit) return std::nullopt;
        if (rc == Z_STREAM_END) return out;
    }
    return in;
}

QByteArray verb(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    return "GET";
}

// One request in flight. The call owns its timer and the connections to its reply, so nothing of it
// runs once it is dropped: a late reply, a late timer or a pending delivery finds no call and does nothing.
class QtCall : public HttpCall {
  public:
    QtCall(QNetworkReply* reply, std::function<void(HttpResult)> done, const HttpRequest& request,
           bool decodeByHand, qint64 limit)
        : m_reply(reply), m_done(std::move(done)), m_decodeByHand(decodeByHand), m_limit(limit),
          m_connectLimit(request.connectTimeoutMs), m_totalLimit(request.timeoutMs) {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_context, [this] { onHeaders(); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, &m_context, [this](qint64 sent, qint64) {
            if (sent > 0) m_connected = true;
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &m_context, [this] { onData(); });
        QObject::connect(reply, &QNetworkReply::finished, &m_context, [this] { finish(); });
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { onTimer(); });
        m_timer.start(std::max(1, std::min(m_connectLimit, m_totalLimit)));
        m_elapsed.start();
    }
    ~QtCall() override { release(); }

  private:
    // Lets go of the reply (aborting it if it still runs) and stops the timer; idempotent.
    void release() {
        m_timer.stop();
        QNetworkReply* reply = m_reply.data();
        m_reply = nullptr;
        if (!reply) return;
        QObject::disconnect(reply, nullptr, &m_context, nullptr);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }

    void onHeaders() {
        m_connected = true;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_limit) tooLarge();
    }

    // The body is taken as it streams in, so a reply past the limit ends before it is held whole.
    void onData() {
        m_body += m_reply->readAll();
        if (m_body.size() > m_limit) tooLarge();
    }

    void onTimer() {
        if (!m_reply) return;
        if (!m_connected && m_elapsed.elapsed() >= m_connectLimit) {
            fail(RequestState::ConnectionTimedOut, QStringLiteral("connection timed out"));
            return;
        }
        if (m_elapsed.elapsed() >= m_totalLimit) {
            fail(RequestState::TimedOut, QStringLiteral("timed out"));
            return;
        }
        m_timer.start(int(std::max<qint64>(1, m_totalLimit - m_elapsed.elapsed())));
    }

    void tooLarge() {
        const QString url = m_reply ? m_reply->url().toString() : QString();
        Log::error(QStringLiteral("Reply over %1 bytes : %2").arg(m_limit).arg(url));
        fail(RequestState::Error, QStringLiteral("reply too large"));
    }

    void fail(RequestState state, const QString& error) {
        release();
        m_body = QByteArray();
        HttpResult result;
        result.state = state;
        result.error = error;
        deliver(std::move(result));
    }

    void finish() {
        QNetworkReply* reply = m_reply.data();
        if (!reply) return;
        m_body += reply->readAll();
        if (m_body.size() > m_limit) return tooLarge();
        HttpResult result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            HttpResponse response;
            response.status = status.toInt();
            response.body = std::exchange(m_body, QByteArray());
            for (const auto& pair : reply->rawHeaderPairs())
                response.headers.append(pair);
            const QByteArray encoding = response.headerValue("Content-Encoding").trimmed().toLower();
            if (m_decodeByHand && (encoding == "gzip" || encoding == "deflate")) {
                auto inflated = inflateBody(response.body, encoding == "gzip", m_limit);
                if (!inflated) return tooLarge();
                response.body = std::move(*inflated);
            }
            // A body grown as it streamed in has room for up to as much again; what keeps it (a card
            // keeps its runner list) keeps only its bytes.
            response.body.squeeze();
            result.state = RequestState::Done;
            result.response = std::move(response);
        } else {
            result.state = RequestState::Error;
            result.error = reply->errorString();
            // The address without its query, which can carry what a log must not hold.
            Log::warning(QStringLiteral("Request failed (%1): %2")
                             .arg(int(reply->error()))
                             .arg(reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
            result.notSent = reply->error() == QNetworkReply::ConnectionRefusedError ||
                             reply->error() == QNetworkReply::HostNotFoundError;
        }
        release();
        deliver(std::move(result));
    }

    // The result goes out from the event loop, never from inside Qt's handling of the reply, so the
    // waiting task may block, drop this call or end the client. A dropped call takes the delivery with it.
    void deliver(HttpResult result) {
        QMetaObject::invokeMethod(
            &m_context,
            [this, result = std::move(result)]() mutable {
                auto done = std::exchange(m_done, nullptr);
                if (done) done(std::move(result));
            },
            Qt::QueuedConnection);
    }

    QPointer<QNetworkReply> m_reply;
    std::function<void(HttpResult)> m_done;
    bool m_decodeByHand;
    qint64 m_limit;
    int m_connectLimit;
    int m_totalLimit;
    QByteArray m_body;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    bool m_connected = false;
    // The context of every connection and of the delivery; destroyed first, it cuts them all.
    QObject m_context;
};

} // namespace

QtHttpClient::QtHttpClient() : m_manager(new QNetworkAccessManager) {
    m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

QtHttpClient::~QtHttpClient() {
    delete m_manager;
}

bool QtHttpClient::isLoopback(const QByteArray& url) {
    const QUrl parsed = QUrl::fromEncoded(url);
    const QString host = parsed.host();
    if (host == QLatin1String("localhost")) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

std::unique_ptr<HttpCall> QtHttpClient::start(const HttpRequest& request,
                                              std::function<void(HttpResult)> done) {
    QNetworkRequest qrequest(QUrl::fromEncoded(request.url));
    bool decodeByHand = false;
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(name, value);
        if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0) decodeByHand = true;
    }
    QNetworkReply* reply = nullptr;
    if (request.method == HttpMethod::Get) {
        reply = m_manager->get(qrequest);
    } else if (request.method == HttpMethod::Delete && request.body.isEmpty()) {
        reply = m_manager->deleteResource(qrequest);
    } else {
        qrequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        qrequest.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        auto* body = new OnceBody(request.body, nullptr);
        reply = m_manager->sendCustomRequest(qrequest, verb(request.method), body);
        body->setParent(reply);
    }
    return std::make_unique<QtCall>(reply, std::move(done), request, decodeByHand, m_replyLimit);
}

QByteArray HttpResponse::headerValue(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

QByteArray percentEncode(const QString& value) {
    return QUrl::toPercentEncoding(value);
}

} // namespace hn
