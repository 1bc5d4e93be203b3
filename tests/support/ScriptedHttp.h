/*
 * Holds each started request in a queue until the test calls answer, fail or refuse, which all go
 * through deliver. The queue and the call handed to the caller share one Pending record, so
 * destroying the call marks the request aborted and its callback is not run by a later answer.
 */
#pragma once
// An HttpClient whose requests wait until the test answers them, oldest first, so a test can
// overlap them.
#include "platform/Http.h"

#include <deque>
#include <memory>

namespace hn::testing {

class ScriptedHttp : public HttpClient {
  public:
    struct Pending {
        HttpRequest request;
        std::function<void(HttpResult)> done;
        bool aborted = false;
    };

    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        auto pending = std::make_shared<Pending>(Pending{request, std::move(done)});
        m_pending.push_back(pending);
        sent.push_back(request);
        return std::make_unique<Call>(pending);
    }

    // Answers the oldest request still waiting; false when none waits.
    bool answer(int status, const QByteArray& body = {}) {
        HttpResult result;
        result.state = RequestState::Done;
        result.response = HttpResponse{status, body, {}};
        return deliver(std::move(result));
    }
    // Ends the oldest waiting request in the given state, leaving the response and notSent at
    // their defaults.
    bool fail(RequestState state) {
        HttpResult result;
        result.state = state;
        return deliver(std::move(result));
    }
    // No connection could be made: the request never left.
    bool refuse() {
        HttpResult result;
        result.state = RequestState::Error;
        result.notSent = true;
        return deliver(std::move(result));
    }
    int waiting() const {
        int n = 0;
        // An aborted request stays queued until deliver reaches it, so it is left out here: with
        // three started and the first call destroyed, this gives 2 and the next answer goes to the
        // second.
        for (const auto& p : m_pending)
            n += !p->aborted;
        return n;
    }

    // Every request started, in order, including those since answered or aborted.
    std::vector<HttpRequest> sent;

  private:
    struct Call : HttpCall {
        explicit Call(std::shared_ptr<Pending> p) : pending(std::move(p)) {}
        ~Call() override { pending->aborted = true; }
        std::shared_ptr<Pending> pending;
    };
    bool deliver(HttpResult result) {
        while (!m_pending.empty() && m_pending.front()->aborted)
            m_pending.pop_front();
        if (m_pending.empty()) return false;
        // Taken off the queue before its callback runs, so the callback can start another request
        // or drop its call; the local pointer keeps the record alive meanwhile.
        auto next = m_pending.front();
        m_pending.pop_front();
        next->aborted = true;
        next->done(std::move(result));
        return true;
    }
    std::deque<std::shared_ptr<Pending>> m_pending;
};

} // namespace hn::testing
