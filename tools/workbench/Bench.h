#pragma once
// What a workbench entry is built with: the app's services pointed at the sandbox, a real clock and
// the objects the entry makes, which live as long as the window.
#include "core/AppContext.h"
#include "core/Pictures.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/ClockDriver.h"
#include "platform/QtHttpClient.h"
#include "platform/SecureStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <QObject>
#include <QSize>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace hn::workbench {

// A preferences store that lives in memory: a workbench run leaves nothing behind.
class MemoryPreferences : public Preferences {
  public:
    bool has(const QString& key) const override { return m_values.contains(key); }
    int getInt(const QString& key, int fallback) const override {
        return m_values.contains(key) ? m_values.value(key).toInt() : fallback;
    }
    QString getString(const QString& key, const QString& fallback) const override {
        return m_values.value(key, fallback);
    }
    void setInt(const QString& key, int value) override { m_values.insert(key, QString::number(value)); }
    void setString(const QString& key, const QString& value) override { m_values.insert(key, value); }
    void remove(const QString& key) override { m_values.remove(key); }
    void save() override {}

  private:
    QMap<QString, QString> m_values;
};

class Bench {
  public:
    explicit Bench(const QString& sandboxRoot);
    ~Bench();

    AppContext& context() { return *m_context; }
    Clock& clock() { return m_clock; }
    Activity& activity() { return m_activity; }
    const Settings& settings() const { return m_settings; }
    AnalyticsService& analytics() { return m_analytics; }
    Pictures& pictures() { return m_pictures; }
    QString sandboxRoot() const { return m_root; }

    // Keeps an object the entry made for as long as the window lives.
    template <class T, class... Args> T* make(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        m_keep.push_back(std::shared_ptr<void>(std::move(owned)));
        return raw;
    }

  private:
    QString m_root;
    QTemporaryDir m_dir;
    Settings m_settings;
    Clock m_clock;
    Random m_random;
    Activity m_activity;
    QtHttpClient m_network;
    MemoryPreferences m_prefs;
    std::unique_ptr<SecureStore> m_store;
    LocationService m_location;
    PushService m_push;
    AnalyticsService m_analytics;
    Pictures m_pictures;
    DeviceService m_device;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<ClockDriver> m_driver;
    std::vector<std::shared_ptr<void>> m_keep;
};

// What an entry shows: a QML file of a module and the properties it is given.
struct Shown {
    QString url;
    QVariantMap properties;
};

struct Entry {
    const char* name;
    const char* summary;
    std::function<Shown(Bench&)> build;
    QSize size{}; // the window it opens in unless told otherwise; a phone upright when empty
};

// Every component and screen that the workbench can open, in the order it lists them.
const std::vector<Entry>& entries();

} // namespace hn::workbench
