/*
 * Carries a launch from the stored credentials to the race-loading scene. Start runs in sequence:
 * credentials, launch counter, rating tables, then the location wait as a task, which loads the
 * scene at its end. A failure of the tables stops the sequence before that task, so the scene is
 * not loaded, whereas a missing location only delays it.
 */
#include "core/StartUp.h"

#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "core/ports/ComputePort.h"
#include "platform/Log.h"

namespace hn {

QString logTime(const QDateTime& local) {
    return local.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void StartUp::Start() {
    SingletonDataClass& data = m_context->data();
    const AppServices& s = m_context->services();
    Log::info(QStringLiteral("App Start Time   :   ") + logTime(data.now()));
    // The four-letter text "null", not a null string, marks absent credentials in both the state
    // and the store.
    const QString none = QStringLiteral("null");
    // The default of -1 tells a first launch, when no counter has been saved, from later ones.
    const int count = s.prefs->getInt(QStringLiteral("LogInCount"), -1);
    if (count == -1) {
        data.ZelkoSavedUserName = none;
        data.ZelkoSavedPassword = none;
        s.store->set(QStringLiteral("ZelkoUserName"), none);
        s.store->set(QStringLiteral("ZelkoPassword"), none);
        s.store->save();
    } else {
        const QString user = s.store->get(QStringLiteral("ZelkoUserName"));
        const QString pass = s.store->get(QStringLiteral("ZelkoPassword"));
        // A name without a password, or the reverse, counts as no credentials at all.
        const bool both = !user.isEmpty() && !pass.isEmpty();
        data.ZelkoSavedUserName = both ? user : none;
        data.ZelkoSavedPassword = both ? pass : none;
    }
    // The first launch stores 1 and the next 2. Saving happens before the tables are loaded, so a
    // launch that stops there is counted too.
    s.prefs->setInt(QStringLiteral("LogInCount"), count == -1 ? 1 : count + 1);
    s.prefs->save();
    if (ComputePort* compute = m_context->ports().compute) {
        QString error;
        if (!compute->InitiateComputeData(&error)) {
            // The tables are part of the app: without them the start does not go on.
            Log::error(QStringLiteral("InitiateComputeData Exception  : ") + error);
            return;
        }
    }
    m_tasks.start(QStringLiteral("StartLocationService"), StartLocationService());
}

Task<void> StartUp::StartLocationService() {
    LocationService* location = m_context->services().location;
    Clock* clock = m_context->services().clock;
    location->start();
    int maxWait = 20;
    // The status is tested before each wait, so a service that is already settled costs no delay;
    // one that settles during the third wait leaves maxWait at 17.
    while (location->status() == LocationService::Status::Initializing && maxWait > 0) {
        co_await clock->wait(1);
        --maxWait;
    }
    if (maxWait <= 0) {
        Log::info(QStringLiteral("Timed out"));
    } else if (location->status() == LocationService::Status::Failed) {
        Log::info(QStringLiteral("Unable to determine device location"));
    } else {
        // Where the user is stays private: only the arrival of a fix is logged.
        Log::info(QStringLiteral("Location: fix received"));
        location->stop();
    }
    // Timeout, failure and fix all come here: location is not a condition for going on.
    m_scenes->LoadScene(SceneFlow::kRaceLoading);
}

} // namespace hn
