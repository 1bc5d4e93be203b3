#pragma once
// The one analytics hook of the tap handlers. `CustomEvent` records and sends nothing; the few
// events that reach the analytics service are sent by their handlers under fixed names.
#include <QString>

namespace hn {

class AnalyticsService;

class AnalyticsIntegration {
  public:
    explicit AnalyticsIntegration(AnalyticsService* service) : m_service(service) {}
    // The running app's hook; null (with a warning) when there is none, and the report is skipped.
    static AnalyticsIntegration* Instance();

    // The tap handlers' hook: no effect.
    void CustomEvent(const QString& eventString, const QString& eventSubString);
    // One custom event named by the category, or "category - label" when a label is given.
    void SendCustomEvent(const QString& eventString, const QString& eventSubString);
    static QString EventName(const QString& eventString, const QString& eventSubString);

  private:
    AnalyticsService* m_service;
};

} // namespace hn
