#pragma once
// An HttpClient that answers a request whose URL contains a scripted key with that key's next reply,
// one clock tick later; status -1 is a transport error. An unscripted request stays in flight. Every
// request is kept.
#include "platform/Clock.h"
#include "platform/Http.h"

#include <QString>
#include <deque>
#include <map>
#include <vector>

namespace hn::testing {

class KeyedHttp : public HttpClient {
  public:
    explicit KeyedHttp(Clock& clock) : m_clock(clock) {}
    void reply(const QString& key, int status, QByteArray body = {}) {
        m_replies[key].push_back({status, std::move(body)});
    }
    void fail(const QString& key) { reply(key, -1); }
    int asked(const QString& key) const {
        int n = 0;
        for (const HttpRequest& r : requests)
            if (QString::fromUtf8(r.url).contains(key)) ++n;
        return n;
    }
    std::vector<HttpRequest> requests;

    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        requests.push_back(request);
        const QString url = QString::fromUtf8(request.url);
        auto call = std::make_unique<Call>(m_clock);
        for (auto& [key, queue] : m_replies) {
            if (!url.contains(key) || queue.empty()) continue;
            auto [status, body] = queue.front();
            queue.pop_front();
            HttpResult result;
            result.state = status >= 0 ? RequestState::Done : RequestState::Error;
            if (status >= 0) result.response = HttpResponse{status, body, {}};
            call->timer = m_clock.after(0.01, [done, result] { done(result); });
            break;
        }
        return call;
    }

  private:
    struct Call : HttpCall {
        explicit Call(Clock& c) : clock(c) {}
        ~Call() override {
            if (timer) clock.cancel(timer);
        }
        Clock& clock;
        Clock::TimerId timer = 0;
    };
    Clock& m_clock;
    std::map<QString, std::deque<std::pair<int, QByteArray>>> m_replies;
};

} // namespace hn::testing
