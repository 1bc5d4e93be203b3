#pragma once
// Plays a journey, one command a line, against the real app with real input events.
#include "SandboxProcess.h"
#include "app/AppOptions.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace hn {
class HoofnoteApp;
}

struct JourneyOptions {
    hn::AppOptions app;
    QString sandboxBinary;
    QStringList sandboxArguments;
    bool useSandbox = true;
    QString failureShot; // where a failing journey leaves its screenshot
    double settleLimit = 30;
};

class Journey {
  public:
    explicit Journey(JourneyOptions options);
    ~Journey();
    // Runs every line; returns the process exit status.
    int run(const QStringList& lines, const QString& name);
    QStringList warnings() const;

  private:
    bool boot(QString* error);
    bool execute(const QString& line, QString* error);
    bool settle(QString* error);
    void pump(int ms);
    bool tap(const QString& target, int nth, QString* error);
    bool findScrolling(const QString& target, int nth, class QQuickItem** found);
    bool startVerb(QString* error);
    bool control(const QByteArray& method, const QString& path, const QByteArray& body, QString* error,
                 QByteArray* reply = nullptr);

    JourneyOptions m_options;
    SandboxProcess m_sandbox;
    std::unique_ptr<hn::HoofnoteApp> m_app;
    QString m_profile;
    QSet<QString> m_seedBets;
};
