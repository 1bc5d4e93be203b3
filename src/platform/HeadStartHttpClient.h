#pragma once
// A request sent before anyone asks for it: its answer travels while the app is still being set up,
// and the first identical request takes that answer instead of going out again.
#include "platform/Http.h"

#include <memory>

namespace hn {

class HeadStartHttpClient : public HttpClient {
  public:
    explicit HeadStartHttpClient(HttpClient* inner) : m_inner(inner) {}
    ~HeadStartHttpClient() override;
    HeadStartHttpClient(const HeadStartHttpClient&) = delete;
    HeadStartHttpClient& operator=(const HeadStartHttpClient&) = delete;

    // Sends `request` now. Only the next request with the same method, address, headers and body
    // takes its answer, once; a head start nobody takes is abandoned with the client. A new head
    // start replaces one not yet taken.
    void sendAhead(const HttpRequest& request);
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override;

  private:
    struct Ahead;
    HttpClient* m_inner;
    std::shared_ptr<Ahead> m_ahead;
};

} // namespace hn
