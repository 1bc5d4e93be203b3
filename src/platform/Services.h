#pragma once
// Small device services: location, push notifications, analytics, orientation and the outside world.
// Desktop builds use the local implementations here, which record what they are asked so tests can see it.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace hn {

class Preferences;

// Location with the platform's four statuses. On a desktop without a position source it reports
// Running at once (with a fix), so betting works; a setting can force any status.
class LocationService {
  public:
    enum class Status { Stopped, Initializing, Running, Failed };
    struct Fix {
        double latitude = 0, longitude = 0, altitude = 0, horizontalAccuracy = 0, timestamp = 0;
    };
    void start();
    void stop();
    Status status() const { return m_status; }
    Fix lastFix() const { return m_fix; }
    // Forces the status that start() reaches ("stopped", "initializing", "running" or "failed").
    void force(Status status) {
        m_forced = status;
        m_hasForced = true;
    }
    static bool parseStatus(const QString& text, Status* out);

  private:
    Status m_status = Status::Stopped;
    Status m_forced = Status::Running;
    bool m_hasForced = false;
    Fix m_fix;
};

// The push-notification client: initialise once, consent, subscription.
class PushService {
  public:
    void initialise();
    void giveConsent(bool yes);
    void setSubscription(bool on);
    bool hasConsent();
    bool initialised() const { return m_initialised; }
    bool subscribed() const { return m_subscribed; }
    QStringList calls() const { return m_calls; }

  private:
    bool m_initialised = false;
    bool m_consent = false;
    bool m_subscribed = false;
    QStringList m_calls;
};

// The analytics client: named custom events, and the data-privacy opt-out kept under "data.optOut".
class AnalyticsService {
  public:
    explicit AnalyticsService(Preferences* prefs = nullptr) : m_prefs(prefs) {}
    void setPreferences(Preferences* prefs) { m_prefs = prefs; }
    void sendEvent(const QString& name);
    QStringList events() const { return m_events; }
    // Answers through callbacks, as the service does.
    void requestOptOutStatus(const std::function<void(bool)>& done) const;
    void requestPrivacyPage(const std::function<void(QString)>& ok,
                            const std::function<void(QString)>& failed) const;
    void setPrivacyPage(const QString& url) { m_privacyPage = url; }

  private:
    Preferences* m_prefs;
    QStringList m_events;
    QString m_privacyPage;
};

// What the app asks of the device and the world outside it.
class DeviceService : public QObject {
    Q_OBJECT
  public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
    Q_ENUM(Orientation)

    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString& id) { m_deviceId = id; }
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o);
    bool isLandscape() const {
        return m_orientation == Orientation::LandscapeLeft || m_orientation == Orientation::LandscapeRight;
    }

    // Opens a URL outside the app; recorded, and handed to the desktop only when allowed.
    void openUrl(const QString& url);
    QStringList openedUrls() const { return m_opened; }
    void setOpensForReal(bool on) { m_forReal = on; }

    // Whether the app's window reaches under the status bar, so that a screen of a notched phone's
    // aspect keeps the notch's bands free. Only on iOS: a desktop window has no status bar, and
    // Android lays the window out below its own.
    bool windowUnderStatusBar() const { return m_underStatusBar; }
    void setWindowUnderStatusBar(bool under) { m_underStatusBar = under; }

    // On Android the back and menu keys leave the app; elsewhere they are only reported.
    void setAndroid(bool android) { m_android = android; }
    // Reports the back and menu keys that reach the window (or any object); the keys go on as before.
    void watchKeys(QObject* window) { window->installEventFilter(this); }

  signals:
    void orientationChanged();
    void backPressed();
    void menuPressed();
    // Asked once for each quitting key press; the app then quits at once, without a confirmation.
    void quitRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString m_deviceId;
    Orientation m_orientation = Orientation::Portrait;
    QStringList m_opened;
    bool m_forReal = false;
#ifdef Q_OS_IOS
    bool m_underStatusBar = true;
#else
    bool m_underStatusBar = false;
#endif
#ifdef Q_OS_ANDROID
    bool m_android = true;
#else
    bool m_android = false;
#endif
};

} // namespace hn
