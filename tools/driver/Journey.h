#pragma once
// Plays a journey, one command a line, against the real app with real input events.
#include "SandboxProcess.h"
#include "app/AppOptions.h"

#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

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
    // A fault installed in the sandbox before the app starts. The journey may then stop at a line;
    // what follows checks that the app came through it sound (see FaultChecks.cpp).
    QByteArray faultBody;
    // In a faulted run: the most bets the journey itself places when nothing fails.
    int allowedBets = 0;
    // The clean run writes the sandbox's request log here, for a sweep to replay, with the states
    // its profile passed through.
    QString recordFile;
    // In a faulted run: the clean run's record. After the fault the preferences and the encrypted
    // store may hold what they held before it or what the clean run held from that line on.
    QString cleanRecord;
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
    bool aim(const QString& target, int nth, class QQuickItem** aimed, QPointF* at, QString* error);
    bool press(const QString& target, int nth, QString* error);
    bool stillHeld(QString* error);
    void lift(); // the held finger, if any
    bool findScrolling(const QString& target, int nth, class QQuickItem** found);
    bool findInList(QQuickItem* view, const QString& target, int nth, QQuickItem** found);
    bool startVerb(QString* error);
    void reportLastMoments();
    bool control(const QByteArray& method, const QString& path, const QByteArray& body, QString* error,
                 QByteArray* reply = nullptr);

    // Checks that hold whatever went wrong on the wire (FaultChecks.cpp).
    bool idle(QString* error);
    bool nothingHeld(QString* error);
    bool recover(QString* error);
    bool ledgerSound(QString* error);
    bool noBursts(QString* error);
    bool noReceiptWithoutBet(QString* error);
    bool noSecrets(const QStringList& extra, QString* error);
    bool preferencesKept(QString* error);
    bool afterFault(QString* error);
    bool record(QString* error);
    bool monkey(quint32 seed, int steps, double seconds, QString* error);
    int newBets(QString* error, QStringList* keys = nullptr);
    void noteTyped(const QString& text);

    // The plain preferences and the encrypted store's contents (each value hashed), read from the
    // running app.
    struct ProfileState {
        QMap<QString, QString> prefs;
        QMap<QString, QString> store;
        bool operator==(const ProfileState&) const = default;
    };
    ProfileState profileState() const;
    // Whether the faulted request has reached the sandbox.
    bool faultFired(bool* fired, QString* error);
    // After a failed step of a faulted run: taps what answers the fault (OK, Try again), if any.
    QString acknowledge();
    bool stateKept(const QString& when, QString* error);
    bool readCleanRecord(QString* error);
    bool noteLine(int line, const QStringList& lines, QString* error);

    // The fault's request (path prefix and which of its matches), the line during which it went
    // out, the profile as it stood before that, and the last line after it that added a bet.
    QString m_faultPath;
    int m_faultNth = 1;
    int m_faultLine = -1;
    int m_betLine = -1;
    int m_betsAfterFault = 0;
    ProfileState m_beforeFault;
    // The clean run's states, each with the line after which it held (-1: as the app started).
    QList<std::pair<int, ProfileState>> m_cleanStates;

    // A finger put down by `press` and held until `release`: where it touches, what it pressed, where
    // that stood on the window and which of its list's rows it was.
    struct Finger {
        bool down = false;
        QPointF at;
        QPointer<QQuickItem> item;
        QPointF itemAt;
        int row = -1;
    };
    Finger m_finger;

    JourneyOptions m_options;
    SandboxProcess m_sandbox;
    std::unique_ptr<hn::HoofnoteApp> m_app;
    QString m_profile;
    QSet<QString> m_seedBets;
    QStringList m_secrets; // texts typed into hidden fields
};
