#pragma once
// Counts the work in flight (requests, transitions, busy flags) so tools can wait until the app has
// settled instead of sleeping. Holding a Token keeps the app unsettled.
#include "platform/Http.h"

#include <QString>
#include <map>
#include <memory>

namespace hn {

class Activity {
  public:
    class Token {
      public:
        Token() = default;
        Token(Activity* owner, QString what);
        Token(Token&& other) noexcept;
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { release(); }
        void release();
        bool held() const { return m_owner != nullptr; }

      private:
        Activity* m_owner = nullptr;
        std::uint64_t m_id = 0;
    };

    Token begin(const QString& what) { return Token(this, what); }
    int pending() const { return int(m_items.size()); }
    // Grows by one at every begin and every release: equal readings mean nothing began or ended between.
    std::uint64_t changes() const { return m_next + m_released; }
    // What is pending, for a tool's failure message.
    QString describe() const;

  private:
    friend class Token;
    std::map<std::uint64_t, QString> m_items;
    std::uint64_t m_next = 1;
    std::uint64_t m_released = 0;
};

// Wraps an HttpClient so that every request in flight holds an activity token.
class CountingHttpClient : public HttpClient {
  public:
    CountingHttpClient(HttpClient* inner, Activity* activity) : m_inner(inner), m_activity(activity) {}
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override;

  private:
    HttpClient* m_inner;
    Activity* m_activity;
};

} // namespace hn
