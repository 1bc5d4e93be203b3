#pragma once
// The running app's services and shared state. The app owns one; the static accessors of the shared
// state and of the single components hand out the running app's, so each test builds a fresh one.
#include "core/ports/Ports.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/SecureStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <memory>

namespace hn {

class SingletonDataClass;
class RacesJS;
class RunnerJSON;
class FullResultJSON;
class MessagesJSON;
class NewsJSON;
class AnalyticsIntegration;
class UsagePing;
class MessageLayer;

struct AppServices {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Activity* activity = nullptr;
    HttpClient* http = nullptr;
    Preferences* prefs = nullptr;
    SecureStore* store = nullptr;
    const Settings* settings = nullptr;
    LocationService* location = nullptr;
    PushService* push = nullptr;
    AnalyticsService* analytics = nullptr;
    DeviceService* device = nullptr;
};

class AppContext {
  public:
    // Makes this the running app's context for as long as it lives.
    explicit AppContext(AppServices services);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    static AppContext* current();
    const AppServices& services() const { return m_services; }
    SingletonDataClass& data() { return *m_data; }
    // The features that earlier folders reach through ports; the app's wiring fills them.
    Ports& ports() { return m_ports; }

    // The feed models, one each for the run.
    RacesJS& races();
    RunnerJSON& runners();
    FullResultJSON& fullResult();
    MessagesJSON& messages();
    NewsJSON& news();

    // The analytics hook and the usage ping, one each for the run.
    AnalyticsIntegration& analytics();
    UsagePing& usagePing();
    // Every message panel of the run, drawn above all screens.
    MessageLayer& messageLayer();

  private:
    AppServices m_services;
    struct Feeds;
    std::unique_ptr<Feeds> m_feeds;
    std::unique_ptr<SingletonDataClass> m_data;
    std::unique_ptr<AnalyticsIntegration> m_analytics;
    std::unique_ptr<UsagePing> m_usagePing;
    std::unique_ptr<MessageLayer> m_messageLayer;
    Ports m_ports;
    AppContext* m_previous;
};

} // namespace hn
