/*
 * Tracks work in flight as labelled entries in the owner's map, one per move-only token, and wraps
 * HTTP requests so each holds a token from before it starts until its result arrives.
 */
#include "platform/Activity.h"

#include <QStringList>

namespace hn {

Activity::Token::Token(Activity* owner, QString what) : m_owner(owner), m_id(owner->m_next++) {
    owner->m_items.emplace(m_id, std::move(what));
}

Activity::Token::Token(Token&& other) noexcept : m_owner(other.m_owner), m_id(other.m_id) {
    other.m_owner = nullptr;
}

Activity::Token& Activity::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        // Ends the entry held so far; overwriting the id first would leave it pending for good.
        release();
        m_owner = other.m_owner;
        m_id = other.m_id;
        other.m_owner = nullptr;
    }
    return *this;
}

void Activity::Token::release() {
    if (m_owner) {
        m_owner->m_items.erase(m_id);
        ++m_owner->m_released;
    }
    // With no owner, a second release does nothing, so the destructor never counts twice.
    m_owner = nullptr;
}

QString Activity::describe() const {
    QStringList parts;
    for (const auto& [id, what] : m_items)
        parts << what;
    return parts.join(QStringLiteral(", "));
}

namespace {
class CountedCall : public HttpCall {
  public:
    std::unique_ptr<HttpCall> inner;
    std::shared_ptr<Activity::Token> token;
};
} // namespace

std::unique_ptr<HttpCall> CountingHttpClient::start(const HttpRequest& request,
                                                    std::function<void(HttpResult)> done) {
    // Shared because std::function needs a copyable callable and Token cannot be copied.
    auto token = std::make_shared<Activity::Token>(m_activity->begin(QString::fromUtf8(request.url)));
    auto call = std::make_unique<CountedCall>();
    call->token = token;
    call->inner = m_inner->start(request, [token, done = std::move(done)](HttpResult result) {
        // Released first, so done already sees this request as finished.
        token->release();
        done(std::move(result));
    });
    return call;
}

} // namespace hn
