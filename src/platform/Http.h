#pragma once
// The one network seam: requests with headers in the given order and case and URLs sent as given,
// replies with their state, status and body. Bodies of 4xx and 5xx come back as replies; only a
// transport failure, no response or status 500 counts as a failed request.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace hn {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QByteArray url; // sent as given
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 30000;
    int connectTimeoutMs = 15000;

    static HttpRequest get(QByteArray url) { return {HttpMethod::Get, std::move(url), {}, {}}; }
    static HttpRequest post(QByteArray url, QByteArray body) {
        return {HttpMethod::Post, std::move(url), {}, std::move(body)};
    }
    HttpRequest& header(QByteArray name, QByteArray value) {
        headers.append({std::move(name), std::move(value)});
        return *this;
    }
};

enum class RequestState { Processing, Done, Error, TimedOut, ConnectionTimedOut };

struct HttpResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray headerValue(const QByteArray& name) const;
};

struct HttpResult {
    RequestState state = RequestState::Processing;
    std::optional<HttpResponse> response;
    QString error;
    // The request never left: no connection could be made. Any other failure may have reached the peer.
    bool notSent = false;

    // Still processing, ended in error or time-out, no response, or status 500.
    bool failed() const { return state != RequestState::Done || !response || response->status == 500; }
    int status() const { return response ? response->status : 0; }
    QString text() const { return response ? QString::fromUtf8(response->body) : QString(); }
    QByteArray body() const { return response ? response->body : QByteArray(); }
};

// A request in flight; dropping the last reference aborts it without a callback.
class HttpCall {
  public:
    virtual ~HttpCall() = default;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts the request; `done` runs once on the main thread unless the returned call is dropped first.
    virtual std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                            std::function<void(HttpResult)> done) = 0;

    // `co_await http.send(request)` gives the HttpResult; destroying the waiting task aborts the request.
    struct Send {
        HttpClient* client;
        HttpRequest request;
        std::unique_ptr<HttpCall> call;
        HttpResult result;
        bool await_ready() const noexcept { return false; }
        // A client may answer before start() returns; then the task goes on without suspending.
        bool await_suspend(std::coroutine_handle<> handle) {
            auto starting = std::make_shared<bool>(true);
            auto answeredEarly = std::make_shared<bool>(false);
            auto started = client->start(request, [this, handle, starting, answeredEarly](HttpResult r) {
                result = std::move(r);
                if (*starting)
                    *answeredEarly = true;
                else
                    handle.resume();
            });
            *starting = false;
            if (*answeredEarly) return false;
            call = std::move(started);
            return true;
        }
        HttpResult await_resume() {
            call.reset();
            return std::move(result);
        }
    };
    Send send(HttpRequest request) { return Send{this, std::move(request), nullptr, {}}; }

    // A request sent at once and awaited later, so that its answer travels while the task waits on
    // an earlier one: `auto asked = http.sendNow(request); ... co_await asked`. Awaited at most once;
    // dropping it unawaited aborts the request.
    class Sent {
      public:
        Sent() = default;
        bool active() const { return m_state != nullptr; }
        bool await_ready() const noexcept { return m_state->result.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) { m_state->waiting = handle; }
        HttpResult await_resume() {
            m_call.reset();
            return std::move(*m_state->result);
        }

      private:
        friend class HttpClient;
        struct State {
            std::optional<HttpResult> result;
            std::coroutine_handle<> waiting;
        };
        std::shared_ptr<State> m_state;
        std::unique_ptr<HttpCall> m_call;
    };
    Sent sendNow(const HttpRequest& request) {
        Sent sent;
        sent.m_state = std::make_shared<Sent::State>();
        sent.m_call = start(request, [state = sent.m_state](HttpResult r) {
            state->result = std::move(r);
            if (auto waiting = std::exchange(state->waiting, {})) waiting.resume();
        });
        return sent;
    }
};

// Percent-encodes `value` as one path segment or query value (RFC 3986 unreserved characters stay).
QByteArray percentEncode(const QString& value);

} // namespace hn
