#include "platform/HeadStartHttpClient.h"

#include <QObject>
#include <optional>

namespace hn {

struct HeadStartHttpClient::Ahead {
    HttpRequest request;
    std::unique_ptr<HttpCall> call;
    std::optional<HttpResult> result;
    std::function<void(HttpResult)> done;
};

namespace {

bool sameRequest(const HttpRequest& a, const HttpRequest& b) {
    return a.method == b.method && a.url == b.url && a.headers == b.headers && a.body == b.body;
}

// The taker's handle: dropping it before the answer has come abandons the request, as dropping
// any other call does.
class TakenCall : public HttpCall {
  public:
    explicit TakenCall(std::shared_ptr<void> ahead, std::function<void()> abandon)
        : m_ahead(std::move(ahead)), m_abandon(std::move(abandon)) {}
    ~TakenCall() override {
        if (m_abandon) m_abandon();
    }
    // Where an answer already at hand is posted; it goes with the handle.
    QObject* context() { return &m_context; }

  private:
    std::shared_ptr<void> m_ahead;
    std::function<void()> m_abandon;
    QObject m_context;
};

} // namespace

HeadStartHttpClient::~HeadStartHttpClient() = default;

void HeadStartHttpClient::sendAhead(const HttpRequest& request) {
    auto ahead = std::make_shared<Ahead>();
    ahead->request = request;
    m_ahead = ahead;
    std::weak_ptr<Ahead> weak = ahead;
    auto call = m_inner->start(request, [weak](HttpResult result) {
        const std::shared_ptr<Ahead> held = weak.lock();
        if (!held) return;
        if (auto done = std::exchange(held->done, nullptr)) {
            done(std::move(result));
        } else {
            held->result = std::move(result);
        }
    });
    // An inner client that answered at once has already filled in the result; the call is kept
    // only while the answer is still to come.
    if (!ahead->result) ahead->call = std::move(call);
}

std::unique_ptr<HttpCall> HeadStartHttpClient::start(const HttpRequest& request,
                                                     std::function<void(HttpResult)> done) {
    if (!m_ahead || !sameRequest(m_ahead->request, request)) return m_inner->start(request, std::move(done));
    std::shared_ptr<Ahead> ahead = std::exchange(m_ahead, nullptr);
    if (ahead->result) {
        // Handed over on the next turn of the event loop, as any other client answers: the caller
        // holds its handle before the answer, and dropping the handle first drops the answer.
        auto call = std::make_unique<TakenCall>(ahead, nullptr);
        QMetaObject::invokeMethod(
            call->context(),
            [done = std::move(done), result = std::move(*ahead->result)]() mutable {
                done(std::move(result));
            },
            Qt::QueuedConnection);
        ahead->result.reset();
        return call;
    }
    ahead->done = std::move(done);
    Ahead* raw = ahead.get();
    return std::make_unique<TakenCall>(ahead, [raw] {
        raw->done = nullptr;
        raw->call.reset();
    });
}

} // namespace hn
