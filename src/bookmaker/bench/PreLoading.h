#pragma once
// A bench for trying the bookmaker API by hand against its test environment: a login, a
// bet-placement session and a registration with fixed test data, and a location read-out. No flow of
// the app uses it; a test scene binds its two public operations to buttons.
#include "bookmaker/BookmakerRequests.h"
#include "platform/Task.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace hn {
class AppContext;
class Settings;
namespace bookmaker {
class BookmakerClient;
}
} // namespace hn

namespace hn::bookmaker {

struct BenchConfig {
    QString apiRoot;         // the test environment's API base, ending in "v1/"
    QString betRoot;         // its platform base, ending in "/"
    QString platformRoot;    // the test account platform, where the bench registers
    QString apiKey;          // the test environment's application key
    QString registrationKey; // the account platform's key
    QStringList person;      // the registration's fixed test data, 14 entries

    static BenchConfig fromSettings(const Settings& settings);
};

class PreLoading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workbench")

  public:
    PreLoading(AppContext& context, BookmakerClient& client, BenchConfig config, QObject* parent = nullptr);
    ~PreLoading() override;

    Q_INVOKABLE void CallBetPlatformAPI_Session();
    Q_INVOKABLE void CallZelkoRESTAPI_RegisterUser();

    Task<void> RestAPI_Login(QString user, QString pass);
    Task<void> RestAPI_RegisterUser(QString timeStamp, QString behaviour, QStringList data,
                                    QStringList custom);
    Task<void> StartLocationService();

    const BenchConfig& config() const { return m_config; }

  signals:
    // The location read-out ends by asking for this scene.
    void sceneRequested(const QString& scene);

  private:
    Task<void> sessionTask();
    Frame frame();

    AppContext& m_context;
    BookmakerClient& m_client;
    BenchConfig m_config;
    TaskScope m_tasks;
};

} // namespace hn::bookmaker
