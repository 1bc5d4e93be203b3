#pragma once
// What the two UI roots bind to: the device's orientation and every screen's presenter.
#include "account/AccountController.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipPresenter.h"
#include "betslip/history/BetHistoryPresenter.h"
#include "bookmaker/SignInPresenter.h"
#include "core/MainScreenPresenter.h"
#include "core/MessagePopUp.h"
#include "core/PropertyNotifier.h"
#include "core/ScreenFit.h"
#include "core/UIController.h"
#include "core/WebPageViewer.h"
#include "formmodel/ComputePresenter.h"
#include "paddock/PaddockPresenter.h"
#include "racecard/FullResultPresenter.h"
#include "racecard/RaceCardPresenter.h"
#include "racelist/RaceListPresenter.h"
#include "racelist/SettingsPagePresenter.h"
#include "search/SearchPresenter.h"
#include "tips/TipsPresenter.h"

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace hn {

class DeviceService;
struct ScreenExtents;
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
    Q_PROPERTY(double fitScale READ fitScale NOTIFY fitScaleChanged)
    Q_PROPERTY(double layoutWidth READ layoutWidth NOTIFY layoutWidthChanged)
    Q_PROPERTY(double layoutHeight READ layoutHeight NOTIFY layoutHeightChanged)
    // Where the fitted screens stand in the window, in window pixels; a notched phone keeps a band
    // free at the top.
    Q_PROPERTY(double frameLeft READ frameLeft NOTIFY frameLeftChanged)
    Q_PROPERTY(double frameTop READ frameTop NOTIFY frameTopChanged)
    // Where the top bar ends and how tall the list below it is, in design points.
    Q_PROPERTY(hn::MainScreenPresenter* mainScreen READ mainScreen NOTIFY mainScreenChanged)
    // The window has put its first frame on screen: what that frame does not show waits for it.
    Q_PROPERTY(bool firstFrameDrawn READ firstFrameDrawn NOTIFY firstFrameDrawnChanged)
    // The screens under the launch cover may be made: the first frame, which shows only the cover, is
    // up, or the race list is shown before it.
    Q_PROPERTY(bool screensDue READ screensDue NOTIFY screensDueChanged)
    Q_PROPERTY(hn::RaceListPresenter* raceList READ raceList NOTIFY raceListChanged)
    Q_PROPERTY(hn::SettingsPagePresenter* settingsPage READ settingsPage NOTIFY settingsPageChanged)
    Q_PROPERTY(hn::RaceCardPresenter* raceCard MEMBER m_raceCard CONSTANT)
    Q_PROPERTY(hn::FullResultPresenter* fullResult MEMBER m_fullResult CONSTANT)
    Q_PROPERTY(hoofnote::formmodel::ComputePresenter* compute MEMBER m_compute CONSTANT)
    Q_PROPERTY(hn::TipsPresenter* tips MEMBER m_tips CONSTANT)
    Q_PROPERTY(hn::SearchPresenter* search MEMBER m_search CONSTANT)
    Q_PROPERTY(hn::PaddockPresenter* paddock MEMBER m_paddock CONSTANT)
    Q_PROPERTY(hn::MessagePopUp* messages READ messages CONSTANT)
    Q_PROPERTY(hn::UIController* covers READ covers CONSTANT)
    Q_PROPERTY(hn::WebPageViewer* web READ web CONSTANT)
    Q_PROPERTY(hn::AccountController* account READ account CONSTANT)
    // The open 3D scene's screen (1 the replay, 2 the visualiser), drawn over the main screens.
    Q_PROPERTY(QObject* scene MEMBER m_scene NOTIFY sceneChanged)
    Q_PROPERTY(int sceneKind MEMBER m_sceneKind NOTIFY sceneKindChanged)
    Q_PROPERTY(hn::betslip::BetSlipPresenter* betSlip MEMBER m_betSlip CONSTANT)
    Q_PROPERTY(hn::betslip::BetReceiptPresenter* betReceipt MEMBER m_betReceipt CONSTANT)
    Q_PROPERTY(hn::bookmaker::SignInPresenter* signIn MEMBER m_signIn CONSTANT)
    Q_PROPERTY(hn::betslip::BetHistoryPresenter* betHistory MEMBER m_betHistory CONSTANT)

  public:
    AppShell(DeviceService* device, bool betting, QObject* parent = nullptr);
    bool landscape() const;
    bool betting() const { return m_betting; }
    double fitScale() const { return m_fit.scale; }
    double layoutWidth() const { return m_fit.width; }
    double layoutHeight() const { return m_fit.height; }
    double frameLeft() const { return m_fit.left; }
    double frameTop() const { return m_fit.top; }
    double barEnd() const { return m_fit.barEnd; }
    double listHeight() const { return m_fit.listHeight; }
    // Where the window's measured extents live; the screens are fitted to them.
    void setExtents(ScreenExtents* extents) { m_extents = extents; }

    // The app-wide services the roots show; the main-screen presenter changes with each main scene.
    void setServices(MessagePopUp* messages, UIController* covers, WebPageViewer* web);
    void setMainScreen(MainScreenPresenter* presenter);
    MainScreenPresenter* mainScreen() const { return m_mainScreen; }
    bool firstFrameDrawn() const { return m_firstFrameDrawn; }
    void setFirstFrameDrawn();
    bool screensDue() const { return m_firstFrameDrawn || (m_raceList && m_raceList->shown()); }
    // Announced with the next main screen, so that both change in the one announcement.
    void setRaceList(RaceListPresenter* raceList, SettingsPagePresenter* settingsPage);
    // Set once by the app, before the window loads.
    void setRaceCard(RaceCardPresenter* card, FullResultPresenter* result) {
        m_raceCard = card;
        m_fullResult = result;
    }
    void setCompute(hoofnote::formmodel::ComputePresenter* compute) { m_compute = compute; }
    void setTips(TipsPresenter* tips) { m_tips = tips; }
    void setSearch(SearchPresenter* search) { m_search = search; }
    void setPaddock(PaddockPresenter* paddock) { m_paddock = paddock; }
    RaceListPresenter* raceList() const { return m_raceList; }
    SettingsPagePresenter* settingsPage() const { return m_settingsPage; }
    MessagePopUp* messages() const { return m_messages; }
    UIController* covers() const { return m_covers; }
    WebPageViewer* web() const { return m_web; }
    // The bookmaker account screens, set once before the window loads.
    void setAccount(AccountController* account) { m_account = account; }
    AccountController* account() const { return m_account; }

    void setScene(QObject* scene, int kind) {
        m_scene = scene;
        m_sceneKind = kind;
        m_notify.announce();
    }
    void setBetting(betslip::BetSlipPresenter* slip, betslip::BetReceiptPresenter* receipt,
                    bookmaker::SignInPresenter* signIn, betslip::BetHistoryPresenter* history) {
        m_betSlip = slip;
        m_betReceipt = receipt;
        m_signIn = signIn;
        m_betHistory = history;
    }

    // The window reports its size; a window wider than tall is a device held in landscape. The
    // screens are fitted to the extents measured for it; only a window that changes size other than
    // by turning is measured again, as another screen.
    Q_INVOKABLE void windowResized(int width, int height);

  signals:
    void fitScaleChanged();
    void layoutWidthChanged();
    void layoutHeightChanged();
    void frameLeftChanged();
    void frameTopChanged();
    void raceListChanged();
    void settingsPageChanged();
    void sceneKindChanged();
    void landscapeChanged();
    void mainScreenChanged();
    void firstFrameDrawnChanged();
    void screensDueChanged();
    // Asks the window to swap its width and height (Ctrl+R, or a journey's `turn`).
    void turnRequested();
    void sceneChanged();

  private:
    DeviceService* m_device;
    bool m_betting;
    ScreenExtents* m_extents = nullptr;
    QSize m_measured;
    FrameFit m_fit;
    MainScreenPresenter* m_mainScreen = nullptr;
    bool m_firstFrameDrawn = false;
    RaceListPresenter* m_raceList = nullptr;
    SettingsPagePresenter* m_settingsPage = nullptr;
    RaceCardPresenter* m_raceCard = nullptr;
    TipsPresenter* m_tips = nullptr;
    SearchPresenter* m_search = nullptr;
    FullResultPresenter* m_fullResult = nullptr;
    hoofnote::formmodel::ComputePresenter* m_compute = nullptr;
    PaddockPresenter* m_paddock = nullptr;
    MessagePopUp* m_messages = nullptr;
    UIController* m_covers = nullptr;
    WebPageViewer* m_web = nullptr;
    AccountController* m_account = nullptr;
    QMetaObject::Connection m_raceListShown;
    QObject* m_scene = nullptr;
    int m_sceneKind = 0;
    betslip::BetSlipPresenter* m_betSlip = nullptr;
    betslip::BetReceiptPresenter* m_betReceipt = nullptr;
    bookmaker::SignInPresenter* m_signIn = nullptr;
    betslip::BetHistoryPresenter* m_betHistory = nullptr;

  private:
    PropertyNotifier m_notify{this,
                              {"fitScale", "layoutWidth", "layoutHeight", "frameLeft", "frameTop",
                               "mainScreen", "raceList", "settingsPage", "scene", "sceneKind", "screensDue"}};
};

} // namespace hn
