#pragma once
// What the two UI roots bind to: the device's orientation and every screen's presenter.
#include "account/AccountController.h"
#include "racelist/RaceListPresenter.h"
#include "racelist/SettingsPagePresenter.h"
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class DeviceService;
class RaceListPresenter;
class SettingsPagePresenter;

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool landscape READ landscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)
    Q_PROPERTY(hn::RaceListPresenter* raceList MEMBER m_raceList CONSTANT)
    Q_PROPERTY(hn::SettingsPagePresenter* raceListSettings MEMBER m_raceListSettings CONSTANT)
    Q_PROPERTY(hn::AccountController* account MEMBER m_account CONSTANT)

  public:
    AppShell(DeviceService* device, bool betting, QObject* parent = nullptr);
    bool landscape() const;
    bool betting() const { return m_betting; }
    // Set once by the app, before the window loads.
    void setAccount(AccountController* account) { m_account = account; }
    void setRaceList(RaceListPresenter* list, SettingsPagePresenter* settings) {
        m_raceList = list;
        m_raceListSettings = settings;
    }

    // The window reports its size; a window wider than tall is a device held in landscape.
    Q_INVOKABLE void windowResized(int width, int height);

  signals:
    void landscapeChanged();
    // Asks the window to swap its width and height (Ctrl+R, or a journey's `turn`).
    void turnRequested();

  private:
    DeviceService* m_device;
    bool m_betting;
    RaceListPresenter* m_raceList = nullptr;
    SettingsPagePresenter* m_raceListSettings = nullptr;
    AccountController* m_account = nullptr;
};

} // namespace hn
