#pragma once
// A fresh running context with a stepped clock, memory stores and an HTTP client that answers by
// the end of the address, for the start-up and main-screen tests.
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/Pictures.h"
#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "support/MemoryPreferences.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace hn::test {

class RoutedHttp : public HttpClient {
  public:
    struct Call : HttpCall {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        ~Call() override { *alive = false; }
    };
    // Replies wait until `deliver`; an address without a route fails as no connection.
    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        auto call = std::make_unique<Call>();
        sent.push_back(request);
        pending.push_back({request, std::move(done), call->alive});
        return call;
    }
    void route(const QByteArray& urlEnd, int status, QByteArray body) {
        routes[urlEnd] = {status, std::move(body)};
    }
    void deliver() {
        while (!pending.empty()) {
            auto p = std::move(pending.front());
            pending.erase(pending.begin());
            if (!*p.alive) continue;
            HttpResult result;
            result.state = RequestState::Error;
            for (const auto& [end, reply] : routes)
                if (p.request.url.endsWith(end)) {
                    result.state = RequestState::Done;
                    result.response = HttpResponse{reply.first, reply.second, {}};
                }
            p.done(result);
        }
    }
    struct Pending {
        HttpRequest request;
        std::function<void(HttpResult)> done;
        std::shared_ptr<bool> alive;
    };
    std::vector<HttpRequest> sent;
    std::vector<Pending> pending;
    std::map<QByteArray, std::pair<int, QByteArray>> routes;
};

struct CoreTest : ::testing::Test {
    Clock clock;
    Activity activity;
    RoutedHttp http;
    hn::testing::MemoryPreferences prefs;
    QTemporaryDir dir;
    SecureStore store{dir.filePath(QStringLiteral("store.bin")), QByteArray(20, 'p'), QByteArray(12, 's')};
    Settings settings = Settings::defaults(QStringLiteral("http://sandbox.test/"));
    LocationService location;
    PushService push;
    AnalyticsService analytics;
    DeviceService device;
    AppContext context{AppServices{&clock, nullptr, &activity, &http, &prefs, &store, &settings, &location,
                                   &push, &analytics, &device}};
    SingletonDataClass& data = context.data();
    SceneFlow scenes{&activity};
    MessagePopUp messages{&data, &scenes, &device, &context.messageLayer()};
    UIController covers{&clock, &activity};
    WebPageViewer web{&context};
    Pictures pictures;

    // Lets replies in, moves the clock, and lets deferred scene loads run.
    void settle(double seconds = 0.3) {
        for (int i = 0; i < 4; ++i) {
            http.deliver();
            clock.advance(seconds / 4);
            QCoreApplication::processEvents();
        }
    }
};

} // namespace hn::test
