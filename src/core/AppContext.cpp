/*
 * Builds the shared state and the single components of one run from the given services, and keeps
 * the pointer that current() hands out. Contexts nest: the constructor remembers the one that was
 * running and the destructor puts it back, so they have to end in the reverse order of their
 * making.
 */
#include "core/AppContext.h"

#include "core/AnalyticsIntegration.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/UsagePing.h"
#include "data/FullResultJSON.h"
#include "data/MessagesJSON.h"
#include "data/NewsJSON.h"
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"

namespace hn {
namespace {
AppContext* running = nullptr;

QDateTime localNow(const Clock* clock) {
    // Both branches give local time; without a clock service the system's own time is used.
    return clock ? clock->wallNow().toLocalTime() : QDateTime::currentDateTime();
}
} // namespace

struct AppContext::Feeds {
    std::unique_ptr<RacesJS> races = std::make_unique<RacesJS>();
    std::unique_ptr<RunnerJSON> runners = std::make_unique<RunnerJSON>();
    std::unique_ptr<FullResultJSON> fullResult = std::make_unique<FullResultJSON>();
    std::unique_ptr<MessagesJSON> messages = std::make_unique<MessagesJSON>();
    std::unique_ptr<NewsJSON> news = std::make_unique<NewsJSON>();
};

AppContext::AppContext(AppServices services)
    : m_services(services), m_feeds(std::make_unique<Feeds>()), m_previous(running) {
    const Settings fallback = Settings::defaults();
    const Clock* clock = services.clock;
    m_data = std::make_unique<SingletonDataClass>(services.settings ? *services.settings : fallback,
                                                  localNow(clock));
    // The lambda holds the bare clock pointer, so the clock has to outlive the data object.
    m_data->setNow([clock] { return localNow(clock); });
    // The price list points into the runner feed. The feeds are therefore made before the data,
    // and their member is declared earlier so that they are also destroyed later.
    m_data->setPriceList(&m_feeds->runners->luxlist);
    m_analytics = std::make_unique<AnalyticsIntegration>(services.analytics);
    m_usagePing = std::make_unique<UsagePing>(this);
    m_messageLayer = std::make_unique<MessageLayer>(services.clock, services.activity);
    // Set last, so current() does not hand out a half-built context.
    running = this;
}

AppContext::~AppContext() {
    // The ping holds a pointer to this context, so it ends first, while the other members still
    // exist.
    m_usagePing.reset();
    running = m_previous;
}

AnalyticsIntegration& AppContext::analytics() {
    return *m_analytics;
}
UsagePing& AppContext::usagePing() {
    return *m_usagePing;
}
MessageLayer& AppContext::messageLayer() {
    return *m_messageLayer;
}

RacesJS& AppContext::races() {
    return *m_feeds->races;
}
RunnerJSON& AppContext::runners() {
    return *m_feeds->runners;
}
FullResultJSON& AppContext::fullResult() {
    return *m_feeds->fullResult;
}
MessagesJSON& AppContext::messages() {
    return *m_feeds->messages;
}
NewsJSON& AppContext::news() {
    return *m_feeds->news;
}

AppContext* AppContext::current() {
    return running;
}

} // namespace hn
