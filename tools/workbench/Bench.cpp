/*
 * Wires one set of app services, held as members, into a context by raw pointer, so the bench must
 * outlive whatever uses that context.
 */
#include "Bench.h"

namespace hn::workbench {

Bench::Bench(const QString& sandboxRoot) : m_root(sandboxRoot), m_settings(Settings::defaults(sandboxRoot)) {
    m_store = std::make_unique<SecureStore>(m_dir.filePath(QStringLiteral("store.bin")), QByteArray(32, 'w'),
                                            QByteArray(16, 'b'));
    m_analytics.setPreferences(&m_prefs);
    m_analytics.setPrivacyPage(m_settings.text(QStringLiteral("analyticsPrivacyUrl")));
    m_device.setDeviceId(QStringLiteral("workbench"));
    AppServices s;
    s.clock = &m_clock;
    s.random = &m_random;
    s.activity = &m_activity;
    s.http = &m_network;
    s.prefs = &m_prefs;
    s.store = m_store.get();
    s.settings = &m_settings;
    s.location = &m_location;
    s.push = &m_push;
    s.analytics = &m_analytics;
    s.device = &m_device;
    m_context = std::make_unique<AppContext>(s);
    m_driver = std::make_unique<ClockDriver>(&m_clock);
}

// Empties from the back: of A, B, C added in turn, C goes first, so a later object may lean on an
// earlier one.
Bench::~Bench() {
    // What the entries made goes before the services it uses.
    while (!m_keep.empty())
        m_keep.pop_back();
    // Reverse of construction; the clock both were given is still alive here.
    m_driver.reset();
    m_context.reset();
}

} // namespace hn::workbench
