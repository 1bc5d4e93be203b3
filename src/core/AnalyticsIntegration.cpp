/*
 * Builds an event name from a category and a label and hands it to the analytics service, if there
 * is one. The hook belongs to the running AppContext, so Instance looks it up on each call and a
 * caller has to check the result for null.
 */
#include "core/AnalyticsIntegration.h"

#include "core/AppContext.h"
#include "platform/Log.h"

namespace hn {

AnalyticsIntegration* AnalyticsIntegration::Instance() {
    AppContext* context = AppContext::current();
    if (!context) {
        Log::warning(
            QStringLiteral("[Singleton] Instance 'AnalyticsIntegration' already destroyed on application "
                           "quit. Won't create again - returning null."));
        return nullptr;
    }
    return &context->analytics();
}

void AnalyticsIntegration::CustomEvent(const QString&, const QString&) {}

QString AnalyticsIntegration::EventName(const QString& eventString, const QString& eventSubString) {
    // A null label is not the empty text: it still gets the separator.
    if (!eventSubString.isNull() && eventSubString.isEmpty()) return eventString;
    // "Menu" with "Tips" gives "Menu - Tips", and "Menu" with a null label gives "Menu - ".
    return eventString + QStringLiteral(" - ") + eventSubString;
}

void AnalyticsIntegration::SendCustomEvent(const QString& eventString, const QString& eventSubString) {
    if (m_service) m_service->sendEvent(EventName(eventString, eventSubString));
}

} // namespace hn
