#include "app/HoofnoteApp.h"

#include "app/AppHosts.h"
#include "app/AppShell.h"
#include "app/FirstFrameNotice.h"
#include "app/FocusHandOver.h"
#include "app/MediaRelease.h"
#include "app/QueuedSteps.h"
#include "app/wiring/AccountWiring.h"
#include "app/wiring/BettingWiring.h"
#include "app/wiring/ComputeWiring.h"
#include "app/wiring/PaddockWiring.h"
#include "app/wiring/RaceCardWiring.h"
#include "app/wiring/SearchWiring.h"
#include "app/wiring/SimulationWiring.h"
#include "app/wiring/TipsWiring.h"
#include "core/AppContext.h"
#include "core/ConfigurationFeed.h"
#include "core/Loading.h"
#include "core/MainScreenPresenter.h"
#include "core/MessagePopUp.h"
#include "core/PictureProvider.h"
#include "core/Pictures.h"
#include "core/SceneFlow.h"
#include "core/ScreenFit.h"
#include "core/SingletonDataClass.h"
#include "core/StartUp.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "platform/Activity.h"
#include "platform/ClockDriver.h"
#include "platform/GlShareContext.h"
#include "platform/HeadStartHttpClient.h"
#include "platform/Log.h"
#include "platform/QtHttpClient.h"
#include "platform/StoreSecret.h"
#include "platform/SystemKeyStore.h"
#include "racelist/RaceListPresenter.h"
#include "racelist/SettingsPagePresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtQml/qqmlextensionplugin.h>
#include <future>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_CorePlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceListPlugin)

namespace hn {

namespace {
// Far more passes than the start's chain of queued steps takes; a chain that keeps going past them
// is left to the event loop.
constexpr int kStartPasses = 16;
} // namespace

struct HoofnoteApp::Parts {
    std::unique_ptr<QTemporaryDir> tempProfile;
    QString profile;
    Settings settings;
    Clock clock;
    Random random;
    Activity activity;
    QtHttpClient network;
    std::unique_ptr<CountingHttpClient> http;
    std::unique_ptr<HeadStartHttpClient> headStart;
    std::unique_ptr<FilePreferences> prefs;
    std::unique_ptr<SecureStore> store;
    LocationService location;
    PushService push;
    AnalyticsService analytics;
    DeviceService device;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<ClockDriver> driver;
    Pictures pictures;
    std::unique_ptr<SceneFlow> scenes;
    std::unique_ptr<MessagePopUp> messages;
    std::unique_ptr<UIController> covers;
    std::unique_ptr<WebPageViewer> web;
    std::unique_ptr<AccountWiring> account;
    std::unique_ptr<StartUp> startUp;
    std::unique_ptr<Loading> loading;
    std::unique_ptr<MainScreenPresenter> mainScreen;
    std::unique_ptr<RaceCardWiring> raceCard;
    std::unique_ptr<ComputeWiring> compute;
    std::unique_ptr<TipsWiring> tips;
    std::unique_ptr<SearchWiring> search;
    std::unique_ptr<PaddockWiring> paddock;
    std::unique_ptr<AppRaceListHost> raceListHost;
    std::unique_ptr<RaceListPresenter> raceList;
    std::unique_ptr<SettingsPagePresenter> settingsPage;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<SimulationWiring> simulation;
    std::unique_ptr<BettingWiring> betting;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<FocusHandOver> focus;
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
    // Without a file, and with a file that names nothing but the edition, the app talks to the sandbox.
    if (options.settingsFile.isEmpty()) {
        p.settings = Settings::defaults();
    } else if (auto loaded = Settings::load(options.settingsFile, &m_error)) {
        p.settings = *loaded;
    } else {
        return;
    }
    if (options.betting) p.settings.setBetting(true);
    // The status that location reaches when started; a deployment can force any of the four.
    if (LocationService::Status status;
        LocationService::parseStatus(p.settings.text(QStringLiteral("locationStatus")), &status))
        p.location.force(status);

    p.network.setReplyLimit(qint64(p.settings.number(QStringLiteral("maxReplyMegabytes"))) << 20);
    p.http = std::make_unique<CountingHttpClient>(&p.network, &p.activity);
    p.headStart = std::make_unique<HeadStartHttpClient>(p.http.get());
    p.prefs = std::make_unique<FilePreferences>(QDir(p.profile).filePath(QStringLiteral("preferences.ini")));
    // The store's key lies in the platform's keystore, never in the profile. A temporary profile goes
    // with the run, and its store with it: it needs no key kept anywhere. The keystore answers over
    // the session bus, in tens of milliseconds on a first start, so it is asked on its own thread
    // while the screens are made; the store stays closed, reading and writing nothing, until the
    // answer has come and the store is opened with it, below.
    std::future<StoreSecret> secretFound;
    if (p.tempProfile) {
        std::promise<StoreSecret> temporary;
        temporary.set_value(StoreSecret{QByteArray(20, 't'), QByteArray(12, 't'), false});
        secretFound = temporary.get_future();
    } else {
        secretFound = onKeystoreThread<StoreSecret>(
            [profile = p.profile, password = p.settings.text(QStringLiteral("storePassword")).toUtf8(),
             salt = p.settings.text(QStringLiteral("storeSalt")).toUtf8()] {
                SystemKeyStore keys(QStringLiteral("The Hoofnote"));
                return findStoreSecret(keys, profile, password, salt);
            });
    }
    p.store = std::make_unique<SecureStore>();
    p.analytics.setPreferences(p.prefs.get());
    p.analytics.setPrivacyPage(p.settings.text(QStringLiteral("analyticsPrivacyUrl")));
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
    services.http = p.headStart.get();
    services.prefs = p.prefs.get();
    services.store = p.store.get();
    services.settings = &p.settings;
    services.location = &p.location;
    services.push = &p.push;
    services.analytics = &p.analytics;
    services.device = &p.device;
    p.context = std::make_unique<AppContext>(services);
    // The first thing the main screen asks for is the configuration, and every other request of the
    // start waits on its answer; it goes out now, so that it travels while the screens and the window
    // are made, and the main screen's own request takes its answer.
    p.headStart->sendAhead(ConfigurationFeed::Request(p.settings.text(QStringLiteral("dataRoot")),
                                                      p.context->data().IsAndroidNonBetting));
    p.driver = std::make_unique<ClockDriver>(&p.clock);
    p.shell = std::make_unique<AppShell>(&p.device, p.settings.betting());
    p.shell->setExtents(&p.context->data());
    p.scenes = std::make_unique<SceneFlow>(&p.activity);
    p.messages = std::make_unique<MessagePopUp>(&p.context->data(), p.scenes.get(), &p.device,
                                                &p.context->messageLayer());
    p.covers = std::make_unique<UIController>(&p.clock, &p.activity);
    p.web = std::make_unique<WebPageViewer>(p.context.get());
    p.covers->attach(p.context.get(), p.web.get());
    p.shell->setServices(p.messages.get(), p.covers.get(), p.web.get());
    p.raceCard = std::make_unique<RaceCardWiring>(*p.context, *p.messages, *p.covers);
    p.shell->setRaceCard(p.raceCard->card(), p.raceCard->result());
    p.compute = std::make_unique<ComputeWiring>(*p.context, *p.raceCard);
    p.shell->setCompute(p.compute->presenter());
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &HoofnoteApp::quit);
    p.tips = std::make_unique<TipsWiring>(*p.context, *p.messages, *p.covers, *p.web, p.pictures);
    p.shell->setTips(p.tips->presenter());
    p.search = std::make_unique<SearchWiring>(*p.context, *p.messages, *p.covers);
    p.shell->setSearch(p.search->presenter());
    p.paddock = std::make_unique<PaddockWiring>(*p.context, *p.messages, *p.covers, p.pictures);
    p.shell->setPaddock(p.paddock->paddock());
    connect(p.scenes.get(), &SceneFlow::sceneChanged, this, &HoofnoteApp::enterScene);
    p.simulation = std::make_unique<SimulationWiring>(*p.context, *p.shell, *p.scenes, *p.messages);
    if (p.settings.betting()) {
        p.betting = std::make_unique<BettingWiring>(*p.context, *p.covers, *p.messages, *p.web);
        p.shell->setBetting(p.betting->slip(), p.betting->receipt(), p.betting->signIn(),
                            p.betting->history());
        p.search->listenTo(*p.betting->client());
    }
    // After betting: the account screens take over the account port and share its bookmaker client.
    p.account = std::make_unique<AccountWiring>(*p.context, *p.messages, *p.covers, *p.web,
                                                p.betting ? p.betting->client() : nullptr,
                                                p.betting ? p.betting->signIn() : nullptr);
    p.shell->setAccount(p.account->controller());
    if (p.betting) p.betting->useAccountScreens(p.account->controller());
    p.raceCard->useAccountScreens(p.account->controller());

    p.engine = std::make_unique<QQmlApplicationEngine>();
    p.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    p.engine->addImageProvider(QStringLiteral("hoofnote"), new PictureProvider(&p.pictures));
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
    new FirstFrameNotice(m_window, p.shell.get(), p.activity);
    // Android's back and menu keys leave the app from any screen at once, without asking; the
    // usual quitting path saves what a quit saves.
    p.device.watchKeys(m_window);
    connect(
        &p.device, &DeviceService::quitRequested, this, [] { QCoreApplication::quit(); },
        Qt::QueuedConnection);
    p.focus = std::make_unique<FocusHandOver>(m_window);
    auto resized = [this] {
        AppShell& shell = *m_parts->shell;
        const bool wasLandscape = shell.landscape();
        m_parts->focus->prepare();
        shell.windowResized(m_window->width(), m_window->height());
        m_parts->focus->finish(shell.landscape() != wasLandscape, shell.landscape());
    };
    connect(m_window, &QWindow::widthChanged, this, resized);
    connect(m_window, &QWindow::heightChanged, this, resized);
    resized();

    const StoreSecret secret = secretFound.get();
    p.store->open(secret.persistent ? QDir(p.profile).filePath(QStringLiteral("store.bin")) : QString(),
                  secret.password, secret.salt);
    if (!p.store->ok()) {
        m_error = p.store->error();
        return;
    }
    p.store->load();
    p.startUp = std::make_unique<StartUp>(p.context.get(), p.scenes.get());
    p.startUp->Start();
    // The window's first frame holds this thread for tens of milliseconds while the GL context is
    // made. The start's queued steps run first: the scenes up to the main screen, and the
    // configuration's answer when it is in already, so that the requests that follow it travel
    // while that frame is drawn. Each step queues the next (the loading scene the main one, the main
    // screen its request, an answer at hand its handling, which sends requests of its own), so they
    // run pass by pass until the start waits only on what lies outside the queue: the network, the
    // clock or the user. None of that is waited for.
    runQueuedSteps(p.activity, kStartPasses);
    // The GL driver, loading on its own thread, often takes longer than all of the above. While it
    // loads, the answers that come in are handled as they arrive, a pass each millisecond, so that
    // the requests they lead to (the race list's among them) travel while the first frame is drawn
    // rather than after it. The window is shown as soon as the driver is in; the window's render
    // context and the web engine share with the context made there.
    while (!GlShareContext::made(1))
        runQueuedSteps(p.activity, kStartPasses);
    GlShareContext::install();
    m_window->show();
}

void HoofnoteApp::enterScene() {
    Parts& p = *m_parts;
    const QString scene = p.scenes->scene();
    p.messages->SceneChanged();
    // The race list goes with the main screen, in the one change, so that no view outlives its presenter.
    p.shell->setRaceList(nullptr, nullptr);
    p.shell->setMainScreen(nullptr);
    p.context->ports().raceList = nullptr;
    p.settingsPage.reset();
    p.raceList.reset();
    p.mainScreen.reset();
    p.loading.reset();
    if (scene == SceneFlow::kRaceLoading) {
        p.loading = std::make_unique<Loading>(&p.context->data(), p.scenes.get());
        const qreal ratio = m_window ? m_window->devicePixelRatio() : 1;
        const int width = m_window ? int(m_window->width() * ratio) : 390;
        const int height = m_window ? int(m_window->height() * ratio) : 844;
        p.loading->Start(width, height, p.device.isLandscape() || (width > height),
                         p.device.windowUnderStatusBar() && ThisPlatform::IsIphoneX(width, height));
        // The screens are fitted to what the loading step has just measured.
        if (m_window) p.shell->windowResized(m_window->width(), m_window->height());
    } else if (scene == SceneFlow::kMain) {
        Log::info(QStringLiteral("Load Start Time   :   ") + logTime(p.context->data().now()));
        p.mainScreen = std::make_unique<MainScreenPresenter>(p.context.get(), p.messages.get(),
                                                             p.covers.get(), p.web.get(), &p.pictures);
        if (!p.raceListHost)
            p.raceListHost =
                std::make_unique<AppRaceListHost>(p.context.get(), p.messages.get(), p.covers.get(),
                                                  [this] { return m_parts->mainScreen.get(); });
        p.raceList = std::make_unique<RaceListPresenter>(*p.context, *p.raceListHost);
        p.settingsPage = std::make_unique<SettingsPagePresenter>(*p.context, *p.raceListHost);
        p.context->ports().raceList = p.raceList.get();
        p.shell->setMainScreen(p.mainScreen.get());
        // The configuration is asked for before the race list's views are made, so that they are
        // made while it travels (once the window's first frame is up, or at once after it). Setting
        // the main screen again tells the views that the race list has come.
        p.mainScreen->Start();
        p.shell->setRaceList(p.raceList.get(), p.settingsPage.get());
        p.shell->setMainScreen(p.mainScreen.get());
    }
}

HoofnoteApp::~HoofnoteApp() {
    if (!m_parts) return;
    if (m_parts->mainScreen) m_parts->mainScreen->OnApplicationQuit();
    m_parts->focus.reset();
    // Players first, while the views they draw into still stand; then the views.
    if (m_parts->engine) releaseMediaPlayers(m_parts->engine->rootObjects());
    m_parts->engine.reset();
    // Rows that lists gave up are deleted later; delete them while the platform is still there,
    // or their text would be laid out again after the fonts are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_parts->settingsPage.reset();
    m_parts->simulation.reset();
    m_parts->account.reset();
    m_parts->betting.reset();
    m_parts->raceList.reset();
    m_parts->mainScreen.reset();
    m_parts->compute.reset();
    m_parts->search.reset();
    m_parts->tips.reset();
    m_parts->paddock.reset();
    m_parts->raceCard.reset();
    m_parts->loading.reset();
    m_parts->startUp.reset();
    m_parts->web.reset();
    m_parts->covers.reset();
    m_parts->messages.reset();
    m_parts->scenes.reset();
    m_parts->shell.reset();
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
    if (m_parts->mainScreen) m_parts->mainScreen->OnApplicationPause(true);
    m_parts->web->SetPaused(true);
    m_parts->driver->setPaused(true);
    if (m_parts->compute) m_parts->compute->pause();
    m_parts->prefs->save();
}

void HoofnoteApp::quit() {
    if (!m_parts->prefs) return;
    if (m_parts->compute) m_parts->compute->quit();
    m_parts->prefs->save();
}

void HoofnoteApp::resume() {
    m_parts->driver->setPaused(false);
    m_parts->web->SetPaused(false);
    if (m_parts->mainScreen) m_parts->mainScreen->OnApplicationPause(false);
}

void HoofnoteApp::turn() {
    if (!m_window) return;
    const QSize size = m_window->size();
    m_window->resize(size.height(), size.width());
}

} // namespace hn
