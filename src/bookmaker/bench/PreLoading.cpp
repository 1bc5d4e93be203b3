/*
 * Runs hand-started trials of the bookmaker API and the location service as coroutines. The login
 * and session tasks build a request with a new frame, check its URL, send it and classify the
 * result, while the registration goes through the client. A login puts its tokens into the shared
 * session store; the session task takes its login values from the shared data, so it needs a
 * sign-in made beforehand. The two button operations hand their tasks to m_tasks.
 */
#include "bookmaker/bench/PreLoading.h"

#include "bookmaker/BookmakerClient.h"
#include "bookmaker/BookmakerReplies.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace hn::bookmaker {

// The entries of person are told apart by position alone, so adding or moving one changes what the
// registration sends in the places after it.
BenchConfig BenchConfig::fromSettings(const Settings& settings) {
    BenchConfig config;
    config.apiRoot = settings.text(QStringLiteral("benchApiRoot"));
    config.betRoot = settings.text(QStringLiteral("benchBetRoot"));
    config.platformRoot = settings.text(QStringLiteral("benchPlatformRoot"));
    config.apiKey = settings.text(QStringLiteral("benchApiKey"));
    config.registrationKey = settings.text(QStringLiteral("benchRegistrationKey"));
    // An invented person; only the account's name and password come from the settings.
    config.person = {settings.text(QStringLiteral("benchUser")),
                     settings.text(QStringLiteral("benchPassword")),
                     QStringLiteral("Tessa"),
                     QStringLiteral("Benchley"),
                     QStringLiteral("tessa.benchley@example.invalid"),
                     QStringLiteral("Testbury"),
                     QStringLiteral("F"),
                     QStringLiteral("1985-04-09"),
                     QStringLiteral("1 Paddock Row"),
                     QStringLiteral("TB1 1AA"),
                     QStringLiteral("+441632960001"),
                     QStringLiteral("+441632960002"),
                     QStringLiteral("+447700900003"),
                     QStringLiteral("40417")};
    return config;
}

PreLoading::PreLoading(AppContext& context, BookmakerClient& client, BenchConfig config, QObject* parent)
    : QObject(parent), m_context(context), m_client(client), m_config(std::move(config)) {}

PreLoading::~PreLoading() = default;

Frame PreLoading::frame() {
    SingletonDataClass& data = m_context.data();
    // The message counter belongs to the shared data and is raised before use: at 7 it becomes 8,
    // and the frame carries 8. A number is used up by each call, even if the URL check then stops
    // the request.
    return Frame{m_config.apiKey, data.Content_Type, ++data.Message_ID};
}

void PreLoading::CallBetPlatformAPI_Session() {
    // sessionTask does not touch the busy flag itself; the callback passed here ends it, whoever
    // holds it.
    m_tasks.start(QStringLiteral("BetPlatform Session Exception  : "), sessionTask(),
                  [this] { m_context.data().EventTriggered.endAny(); });
}

void PreLoading::CallZelkoRESTAPI_RegisterUser() {
    const QString stamp = m_context.data().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    m_tasks.start(QStringLiteral("Bench registration"),
                  RestAPI_RegisterUser(stamp, QStringLiteral("CreateOrUpdate"), m_config.person, {}));
}

// The requests go out only to HTTPS or loopback addresses, and the log names the operation alone.
Task<void> PreLoading::RestAPI_Login(QString user, QString pass) {
    HttpRequest request = loginRequest(m_config.apiRoot + QStringLiteral("sessions"), frame(), user, pass);
    if (!isAllowedUrl(request.url)) co_return;
    Log::info(QStringLiteral("Bench login"));
    auto call = m_context.services().http->send(std::move(request));
    const HttpResult result = co_await call;
    // A failed call or an unreadable reply ends the task quietly and leaves the session store as
    // it was.
    if (classify(result) != Outcome::Reply) co_return;
    const std::optional<LoginReply> reply = parseLogin(result.body(), true);
    if (!reply) co_return;
    SingletonDataClass& data = m_context.data();
    data.sessionStore().signIn(reply->tokens.token, reply->tokens.signature, reply->tokens.username);
}

Task<void> PreLoading::sessionTask() {
    const SingletonDataClass& data = m_context.data();
    const LoginTokens login{data.Token(), data.Token_Signature, data.Username};
    HttpRequest request =
        sessionRequest(m_config.betRoot + QStringLiteral("betplacement/session"), frame(), login);
    if (!isAllowedUrl(request.url)) co_return;
    Log::info(QStringLiteral("Bench bet-placement session"));
    auto call = m_context.services().http->send(std::move(request));
    const HttpResult result = co_await call;
    // The reply is not parsed and no bet session is stored; the log line is the whole result of
    // this trial.
    if (classify(result) == Outcome::Reply) Log::info(QStringLiteral("Bench session answered"));
}

Task<void> PreLoading::RestAPI_RegisterUser(QString timeStamp, QString behaviour, QStringList data,
                                            QStringList custom) {
    Registration registration;
    registration.timeStamp = timeStamp;
    registration.behaviour = behaviour;
    // Takes indexes 0 to 12, which is 13 entries, so the last of the bench person's 14 stays
    // behind. With a shorter list mid() returns what there is.
    registration.data = data.mid(0, 13);
    registration.customFields = custom;
    Task<void> call =
        m_client.registerForBench(m_config.platformRoot, m_config.registrationKey, registration);
    co_await call;
}

Task<void> PreLoading::StartLocationService() {
    LocationService* location = m_context.services().location;
    if (location) {
        location->start();
        // Allows at most 20 waits. A service that leaves Initializing during the third wait ends
        // the loop with 17 left.
        int waits = 20;
        while (location->status() == LocationService::Status::Initializing && waits > 0) {
            co_await m_context.services().clock->wait(1);
            --waits;
        }
        // The status is asked again instead of testing waits, because the service may settle
        // during the last wait, when waits is 0 and yet a fix is there.
        if (location->status() == LocationService::Status::Initializing) {
            Log::info(QStringLiteral("Timed out"));
        } else if (location->status() == LocationService::Status::Failed) {
            Log::info(QStringLiteral("Unable to determine device location"));
        } else {
            const LocationService::Fix fix = location->lastFix();
            Log::info(QStringLiteral("Location: %1 %2 %3 %4 %5")
                          .arg(fix.latitude)
                          .arg(fix.longitude)
                          .arg(fix.altitude)
                          .arg(fix.horizontalAccuracy)
                          .arg(fix.timestamp));
            location->stop();
        }
    }
    // Reached after a fix, a failure, a timeout or with no location service at all, so the scene
    // change does not depend on the outcome.
    emit sceneRequested(QStringLiteral("RaceLoading"));
}

} // namespace hn::bookmaker
