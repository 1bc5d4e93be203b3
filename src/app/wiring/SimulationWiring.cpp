/*
 * Switches the app shell between the two 3D scenes and the main screens, with at most one scene
 * open. The simulation first fetches the race's data over HTTP and stores it, while the visualiser
 * opens without a fetch. Both go through loadScene, which waits for the event loop and then calls
 * show, the one place where the open scene changes. A change of stage in the scene flow also ends
 * in show and closes whatever is open.
 */
#include "app/wiring/SimulationWiring.h"

#include "app/AppShell.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "core/ports/Ports.h"
#include "core/ports/SimulationPort.h"
#include "data/RacesJS.h"
#include "simulation/SimulationScreen.h"
#include "simulation/VisualiserScreen.h"

#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_SimulationPlugin)

namespace hn {

using sim::SceneKind;

// One object serves as the port for the race card and as the host for both screens. The screens
// get *this while it is still being built, before stored, open and tasks exist, so their
// constructors must not call back into it.
struct SimulationWiring::Parts : SimulationPort, sim::SceneHost {
    Parts(AppContext& c, AppShell& s, SceneFlow& f, MessagePopUp& m)
        : context(c), shell(s), scenes(f), messages(m), simulation(c, *this), visualiser(c, *this) {}

    // The race card's "Watch in 3D" on its Predictor tab: the race's document first, then the replay.
    void OpenSimulation() override { tasks.start(QStringLiteral("OpenSimulation"), fetchAndOpen()); }
    void OpenVisualiser() override { loadScene(SceneKind::Visualiser); }
    bool IsSceneOpen() const override { return open != SceneKind::None; }
    // False when no scene is open or when the open one returns false.
    bool SilentSignInEnded(bool signedIn) override {
        sim::SceneScreen* scene = screen(open);
        return scene && scene->signInEnded(signedIn);
    }

    Task<> fetchAndOpen() {
        const SingletonDataClass& d = context.data();
        // The index has to be set before the id is read, since GetRaceId takes no race of its own.
        // A missing or non-numeric id becomes 0, and " 1234 " becomes 1234.
        context.races().SetIndex(d.m_RaceCondJsIndex());
        const int raceId = context.races().GetRaceId().value_or(QString()).trimmed().toInt();
        const QByteArray url =
            sim::simulationDataUrl(context.services().settings->text(QStringLiteral("dataRoot")).toUtf8(),
                                   d.APIVERSION, d.IsAndroidNonBetting, d.m_RaceDayCode, raceId);
        HttpRequest request = HttpRequest::get(url);
        request.header("Accept", "application/json");
        const HttpResult result = co_await context.services().http->send(std::move(request));
        // A failed request leaves the earlier data in place and the scene still opens. The race id
        // is stored beside the body, so it stays known which race the data belongs to.
        if (!result.failed()) {
            context.data().jsnSimData = result.text();
            stored = {raceId, result.body()};
        }
        loadScene(SceneKind::Simulation);
    }

    // Scene changes happen after the tap or task that asked for them has returned.
    void loadMainScene() override {
        QTimer::singleShot(0, &shell, [this] {
            show(SceneKind::None);
            scenes.LoadScene(SceneFlow::kMain);
        });
    }
    void loadScene(SceneKind kind) override {
        QTimer::singleShot(0, &shell, [this, kind] { show(kind); });
    }
    void showLocationDialog() override { messages.ShowLocationDialog(); }
    void bringInNoInternetPanel(int mode) override { messages.BringInNoInterntPanel(mode); }
    const sim::StoredSimulation& storedSimulation() const override { return stored; }
    void storeSimulation(sim::StoredSimulation s) override { stored = std::move(s); }

    sim::SceneScreen* screen(SceneKind kind) {
        if (kind == SceneKind::Simulation) return &simulation;
        if (kind == SceneKind::Visualiser) return &visualiser;
        return nullptr;
    }
    // The shell lets go of the old scene before that scene leaves, and gets the new one only after
    // it has opened. Asking for the scene already open closes it and opens it afresh: with
    // Simulation open, show(Simulation) runs leave and then open on the same screen. None with
    // nothing open leaves the shell untouched.
    void show(SceneKind kind) {
        if (sim::SceneScreen* old = screen(open)) {
            shell.setScene(nullptr, 0);
            old->leave();
        }
        open = kind;
        if (sim::SceneScreen* next = screen(kind)) {
            next->open();
            shell.setScene(next, static_cast<int>(kind));
        }
    }

    AppContext& context;
    AppShell& shell;
    SceneFlow& scenes;
    MessagePopUp& messages;
    sim::SimulationScreen simulation;
    sim::VisualiserScreen visualiser;
    sim::StoredSimulation stored;
    SceneKind open = SceneKind::None;
    TaskScope tasks;
    QObject lifetime; // ends the stage connection with these parts
};

SimulationWiring::SimulationWiring(AppContext& context, AppShell& shell, SceneFlow& scenes,
                                   MessagePopUp& messages)
    : m_parts(std::make_unique<Parts>(context, shell, scenes, messages)) {
    context.ports().simulation = m_parts.get();
    // Any change of stage leaves the scene: the no-internet panel's retry starts the loading step
    // again from inside one.
    Parts* parts = m_parts.get();
    QObject::connect(&scenes, &SceneFlow::sceneChanged, &parts->lifetime,
                     [parts] { parts->show(SceneKind::None); });
}

SimulationWiring::~SimulationWiring() {
    // Takes the scene out of the shell while the screens still exist; otherwise the shell would be
    // left with a pointer to a destroyed screen.
    m_parts->show(SceneKind::None);
}

} // namespace hn
