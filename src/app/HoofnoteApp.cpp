#include "app/HoofnoteApp.h"

#include "app/AppShell.h"
#include "app/wiring/AccountWiring.h"
#include "app/wiring/RaceListWiring.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Activity.h"
#include "platform/ClockDriver.h"
#include "platform/Log.h"
#include "platform/QtHttpClient.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

namespace hn {

struct HoofnoteApp::Parts {
    std::unique_ptr<QTemporaryDir> tempProfile;
    QString profile;
    Settings settings;
    Clock clock;
    Random random;
    Activity activity;
    QtHttpClient network;
    std::unique_ptr<CountingHttpClient> http;
    std::unique_ptr<FilePreferences> prefs;
    std::unique_ptr<SecureStore> store;
    LocationService location;
    PushService push;
    AnalyticsService analytics;
    DeviceService device;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<ClockDriver> driver;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<AccountWiring> account;
    std::unique_ptr<RaceListWiring> raceList;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

HoofnoteApp::HoofnoteApp(const AppOptions& options, QObject* parent)
    : QObject(parent), m_parts(std::make_unique<Parts>()) {
    Parts& p = *m_parts;
    Log::setEcho(!options.quiet);
    if (options.profileDir.isEmpty()) {
        p.tempProfile = std::make_unique<QTemporaryDir>();
        p.profile = p.tempProfile->path();
    } else {
        p.profile = options.profileDir;
        QDir().mkpath(p.profile);
    }
    const QString sandbox =
        options.sandboxRoot.isEmpty() ? QStringLiteral("http://127.0.0.1:8080/") : options.sandboxRoot;
    if (options.settingsFile.isEmpty()) {
        p.settings = Settings::defaults(sandbox);
    } else if (auto loaded = Settings::load(options.settingsFile, sandbox, &m_error)) {
        p.settings = *loaded;
    } else {
        return;
    }
    if (options.betting) p.settings.setBetting(true);

    p.http = std::make_unique<CountingHttpClient>(&p.network, &p.activity);
    p.prefs = std::make_unique<FilePreferences>(QDir(p.profile).filePath(QStringLiteral("preferences.ini")));
    QByteArray password = p.settings.text(QStringLiteral("storePassword")).toUtf8();
    QByteArray salt = p.settings.text(QStringLiteral("storeSalt")).toUtf8();
    if (password.isEmpty() || salt.isEmpty())
        SecureStore::loadOrCreateSecret(QDir(p.profile).filePath(QStringLiteral("store.key")), password,
                                        salt);
    p.store =
        std::make_unique<SecureStore>(QDir(p.profile).filePath(QStringLiteral("store.bin")), password, salt);
    p.analytics.setPreferences(p.prefs.get());
    QString deviceId = p.prefs->getString(QStringLiteral("deviceId"));
    if (deviceId.isEmpty()) {
        deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        p.prefs->setString(QStringLiteral("deviceId"), deviceId);
    }
    p.device.setDeviceId(deviceId);
    p.device.setOrientation(options.landscape ? DeviceService::Orientation::LandscapeLeft
                                              : DeviceService::Orientation::Portrait);

    AppServices services;
    services.clock = &p.clock;
    services.random = &p.random;
    services.activity = &p.activity;
    services.http = p.http.get();
    services.prefs = p.prefs.get();
    services.store = p.store.get();
    services.settings = &p.settings;
    services.location = &p.location;
    services.push = &p.push;
    services.analytics = &p.analytics;
    services.device = &p.device;
    p.context = std::make_unique<AppContext>(services);
    p.driver = std::make_unique<ClockDriver>(&p.clock);
    p.shell = std::make_unique<AppShell>(&p.device, p.settings.betting());
    p.account = std::make_unique<AccountWiring>(*p.context);
    p.shell->setAccount(p.account->controller());
    p.raceList = std::make_unique<RaceListWiring>(*p.context);
    p.shell->setRaceList(p.raceList->presenter(), p.raceList->settings());

    p.engine = std::make_unique<QQmlApplicationEngine>();
    p.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    p.engine->setInitialProperties({{QStringLiteral("shell"), QVariant::fromValue(p.shell.get())},
                                    {QStringLiteral("width"), options.size.width()},
                                    {QStringLiteral("height"), options.size.height()}});
    connect(p.shell.get(), &AppShell::turnRequested, this, &HoofnoteApp::turn);
    p.engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Hoofnote/App/qml/Main.qml")));
    if (p.engine->rootObjects().isEmpty()) {
        m_error = QStringLiteral("the main view did not load");
        return;
    }
    m_window = qobject_cast<QQuickWindow*>(p.engine->rootObjects().first());
    auto resized = [this] { m_parts->shell->windowResized(m_window->width(), m_window->height()); };
    connect(m_window, &QWindow::widthChanged, this, resized);
    connect(m_window, &QWindow::heightChanged, this, resized);
    p.raceList->start();
}

HoofnoteApp::~HoofnoteApp() {
    if (!m_parts) return;
    m_parts->engine.reset();
    m_parts->shell.reset();
    m_parts->raceList.reset();
    m_parts->account.reset();
    m_parts->driver.reset();
    m_parts->context.reset();
}

Clock& HoofnoteApp::clock() {
    return m_parts->clock;
}
ClockDriver& HoofnoteApp::clockDriver() {
    return *m_parts->driver;
}
Activity& HoofnoteApp::activity() {
    return m_parts->activity;
}
AppContext& HoofnoteApp::context() {
    return *m_parts->context;
}
AppShell& HoofnoteApp::shell() {
    return *m_parts->shell;
}
DeviceService& HoofnoteApp::device() {
    return m_parts->device;
}

void HoofnoteApp::pause() {
    m_parts->driver->setPaused(true);
    m_parts->prefs->save();
}

void HoofnoteApp::resume() {
    m_parts->driver->setPaused(false);
}

void HoofnoteApp::turn() {
    if (!m_window) return;
    const QSize size = m_window->size();
    m_window->resize(size.height(), size.width());
}

} // namespace hn
