#pragma once
// What the two UI roots bind to: the device's orientation and every screen's presenter.
#include "core/MainScreenPresenter.h"
#include "core/MessagePopUp.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "paddock/PaddockPresenter.h"
#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"
#include "racelist/RaceListPresenter.h"
#include "racelist/SettingsPagePresenter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class DeviceService;
class MainScreenPresenter;
class MessagePopUp;
class UIController;
class WebPageViewer;

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool landscape READ landscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)
    Q_PROPERTY(double fitScale READ fitScale NOTIFY fitChanged)
    Q_PROPERTY(double layoutWidth READ layoutWidth NOTIFY fitChanged)
    Q_PROPERTY(double layoutHeight READ layoutHeight NOTIFY fitChanged)
    Q_PROPERTY(hn::MainScreenPresenter* mainScreen READ mainScreen NOTIFY mainScreenChanged)
    Q_PROPERTY(hn::RaceListPresenter* raceList READ raceList NOTIFY mainScreenChanged)
    Q_PROPERTY(hn::SettingsPagePresenter* settingsPage READ settingsPage NOTIFY mainScreenChanged)
    Q_PROPERTY(hn::RaceCardPresenter* raceCard MEMBER m_raceCard CONSTANT)
    Q_PROPERTY(hn::FullResultPresenter* fullResult MEMBER m_fullResult CONSTANT)
    Q_PROPERTY(hn::PaddockPresenter* paddock MEMBER m_paddock CONSTANT)
    Q_PROPERTY(hn::MessagePopUp* messages READ messages CONSTANT)
    Q_PROPERTY(hn::UIController* covers READ covers CONSTANT)
    Q_PROPERTY(hn::WebPageViewer* web READ web CONSTANT)

  public:
    AppShell(DeviceService* device, bool betting, QObject* parent = nullptr);
    bool landscape() const;
    bool betting() const { return m_betting; }
    double fitScale() const { return m_fitScale; }
    double layoutWidth() const { return m_layoutWidth; }
    double layoutHeight() const { return m_layoutHeight; }

    // The app-wide services the roots show; the main-screen presenter changes with each main scene.
    void setServices(MessagePopUp* messages, UIController* covers, WebPageViewer* web);
    void setMainScreen(MainScreenPresenter* presenter);
    MainScreenPresenter* mainScreen() const { return m_mainScreen; }
    void setRaceList(RaceListPresenter* raceList, SettingsPagePresenter* settingsPage) {
        m_raceList = raceList;
        m_settingsPage = settingsPage;
    }
    // Set once by the app, before the window loads.
    void setRaceCard(RaceCardPresenter* card, FullResultPresenter* result) {
        m_raceCard = card;
        m_fullResult = result;
    }
    void setPaddock(PaddockPresenter* paddock) { m_paddock = paddock; }
    RaceListPresenter* raceList() const { return m_raceList; }
    SettingsPagePresenter* settingsPage() const { return m_settingsPage; }
    MessagePopUp* messages() const { return m_messages; }
    UIController* covers() const { return m_covers; }
    WebPageViewer* web() const { return m_web; }

    // The window reports its size; a window wider than tall is a device held in landscape.
    Q_INVOKABLE void windowResized(int width, int height);

  signals:
    void landscapeChanged();
    void fitChanged();
    void mainScreenChanged();
    // Asks the window to swap its width and height (Ctrl+R, or a journey's `turn`).
    void turnRequested();

  private:
    DeviceService* m_device;
    bool m_betting;
    double m_fitScale = 1, m_layoutWidth = 390, m_layoutHeight = 844;
    MainScreenPresenter* m_mainScreen = nullptr;
    RaceListPresenter* m_raceList = nullptr;
    SettingsPagePresenter* m_settingsPage = nullptr;
    RaceCardPresenter* m_raceCard = nullptr;
    FullResultPresenter* m_fullResult = nullptr;
    PaddockPresenter* m_paddock = nullptr;
    MessagePopUp* m_messages = nullptr;
    UIController* m_covers = nullptr;
    WebPageViewer* m_web = nullptr;
};

} // namespace hn
