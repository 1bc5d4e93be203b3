#include "core/AppContext.h"

#include "core/SingletonDataClass.h"

namespace hn {
namespace {
AppContext* running = nullptr;
}

AppContext::AppContext(AppServices services)
    : m_services(services), m_data(std::make_unique<SingletonDataClass>()), m_previous(running) {
    if (services.settings) m_data->IsAndroidNonBetting = !services.settings->betting();
    running = this;
}

AppContext::~AppContext() {
    running = m_previous;
}

AppContext* AppContext::current() {
    return running;
}

} // namespace hn
