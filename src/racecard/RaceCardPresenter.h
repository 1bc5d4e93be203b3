#pragma once
// The race card of one race in both orientations: the load road (prices, live status, runner
// list, silks), the top menu and tabs, the runner rows, the media strip with its video and betting
// panels, the status poll and the arrows that step through the course's races.
#include "racecard/BettingPanels.h"
#include "racecard/CardServices.h"
#include "racecard/LiveStatus.h"
#include "racecard/PriceFeed.h"
#include "racecard/SilkCell.h"
#include "ui/RowsModel.h"

#include "core/PropertyNotifier.h"
#include "core/ports/RaceCardPort.h"
#include "data/RunnerJSON.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {

class FullResultPresenter;

// Everything one drawn card shows; a load builds a new one and replaces the old only when drawn.
struct RaceCardRace {
    int raceIndex = -1;
    QString raceId, bmRaceId, course, time, date, title, facts, category;
    std::vector<Runners> prices;
    MarketTerms terms;
    LiveStatus status;
    RunnerJSON runners;
    QByteArray runnerListText; // as downloaded
    silk::Strip silks;
    bool silksMissing = true; // a strip without one drawn pixel: every row shows the default silk
};

class RaceCardPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY locationTextChanged)
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(bool leftArrow READ leftArrow NOTIFY leftArrowChanged)
    Q_PROPERTY(bool rightArrow READ rightArrow NOTIFY rightArrowChanged)
    Q_PROPERTY(bool accountButton READ accountButton NOTIFY accountButtonChanged)
    Q_PROPERTY(bool myAccountButton READ myAccountButton NOTIFY myAccountButtonChanged)
    Q_PROPERTY(RowsModel* runners READ runners CONSTANT)
    Q_PROPERTY(BettingPanels* panels READ panels CONSTANT)
    // The race's silks strip, which every row cuts its own cell from.
    Q_PROPERTY(hn::silk::Strip silks READ silks NOTIFY silksChanged)
    Q_PROPERTY(bool silksMissing READ silksMissing NOTIFY silksMissingChanged)
    Q_PROPERTY(QString stillSource READ stillSource NOTIFY stillSourceChanged)
    Q_PROPERTY(bool stillShown READ stillShown NOTIFY stillShownChanged)
    Q_PROPERTY(bool playSign READ playSign NOTIFY playSignChanged)
    Q_PROPERTY(bool pauseSign READ pauseSign NOTIFY pauseSignChanged)
    Q_PROPERTY(bool videoLoading READ videoLoading NOTIFY videoLoadingChanged)
    Q_PROPERTY(QString videoSource READ videoSource NOTIFY videoSourceChanged)
    // The tab's picture, shown as the video's poster until its first frame is drawn.
    Q_PROPERTY(QString videoPoster READ videoPoster NOTIFY videoPosterChanged)
    Q_PROPERTY(bool videoLoop READ videoLoop NOTIFY videoLoopChanged)
    Q_PROPERTY(bool videoMuted READ videoMuted NOTIFY videoMutedChanged)
    Q_PROPERTY(bool videoPaused READ videoPaused NOTIFY videoPausedChanged)
    // How far the strip's video has played, in milliseconds: a turn's new player resumes there.
    Q_PROPERTY(qint64 videoPosition READ videoPosition WRITE setVideoPosition NOTIFY videoPositionChanged)
    Q_PROPERTY(QStringList resultLabels READ resultLabels NOTIFY resultLabelsChanged)
    Q_PROPERTY(double scrollFraction READ scrollFraction WRITE setScrollFraction NOTIFY scrollChanged)
    // The tab strip's sideways place, kept for a turn; -1 when none is kept (the strip shows its tab).
    Q_PROPERTY(
        double tabScrollFraction READ tabScrollFraction WRITE setTabScrollFraction NOTIFY tabScrollChanged)
    Q_PROPERTY(bool watchSimulation READ watchSimulation NOTIFY watchSimulationChanged)
    Q_PROPERTY(bool watchVisualiser READ watchVisualiser NOTIFY watchVisualiserChanged)
    // The watch-live sign's label beside the race time: empty until its alternation starts.
    Q_PROPERTY(QString simText READ simText NOTIFY simTextChanged)

  public:
    static constexpr double kTransition = 0.3;

    explicit RaceCardPresenter(CardServices& app, QObject* parent = nullptr);
    ~RaceCardPresenter() override;
    void setFullResult(FullResultPresenter* fullResult) { m_fullResult = fullResult; }

    // Starters: "runnerList" loads the race asked for under the "Loading" cover; "pricesOnly" redraws
    // the open card with fresh prices and status.
    void InitiateRunnerList(const QString& callNext, const RaceRequest& race);
    void GetPricesFromZelko(const QString& callNext);
    void DismissRaceCondPanel();
    void CancelStatusPoll() { stopPoll(); }
    // Puts the tab strips of both orientations back at their start, showing the tab now selected.
    void ScrollTopTabsToStart();
    // Starts the unofficial result read over the media strip.
    void PollVideoResultsAgain();
    // Turns the watch-live sign's label between "Watch" and "Live", and again every 2 s.
    void InvokingTopMenuVisuliserAni();

    const RaceCardRace& race() const { return m_card; }
    bool pollArmed() const { return m_pollTimer != 0; }

    Q_INVOKABLE void OnNewTopTabBtnClicked(int tab);
    Q_INVOKABLE void OnRunCondTimeBtnClicked();
    Q_INVOKABLE void OnRunCondHfnMenuBtnClicked();
    Q_INVOKABLE void OnRunCondRefreshBtnClicked();
    Q_INVOKABLE void OnRunnerLeftBtnClicked() { step(false); }
    Q_INVOKABLE void OnRunnerRightBtnClicked() { step(true); }
    // A tap on the row at list position `row` switches it between collapsed and expanded.
    Q_INVOKABLE void OnRunCondShrinkOrExpand(int row);
    Q_INVOKABLE void OnRunnerPriceBtnClicked(int row);
    Q_INVOKABLE void OnRunCondItemBtnClicked(int row);
    Q_INVOKABLE void OnVideoPlayBtnClicked();
    Q_INVOKABLE void OnAccountBtnClicked(bool myAccount);
    // "Watch in 3D": the replay from the Predictor tab, the live visualiser from the Live tab.
    Q_INVOKABLE void OnWatchSimulationBtnClicked();
    Q_INVOKABLE void OnWatchVisualiserBtnClicked();
    // Reports of the views: the still picture's download has ended; the video has started.
    Q_INVOKABLE void stillFinished();
    Q_INVOKABLE void videoStarted();

    bool shown() const { return m_shown; }
    bool betting() const { return m_betting; }
    QString timeText() const { return m_card.time + QStringLiteral(" ") + m_card.course; }
    QString locationText() const { return m_showTitle ? m_card.title : m_card.facts; }
    QStringList tabs() const { return m_app.tabs(); }
    int currentTab() const { return m_data.CurrentNewTopTabSelected; }
    bool leftArrow() const { return m_left; }
    bool rightArrow() const { return m_right; }
    bool accountButton() const;
    bool myAccountButton() const;
    RowsModel* runners() { return &m_rows; }
    BettingPanels* panels() { return &m_panels; }
    silk::Strip silks() const { return m_card.silks; }
    bool silksMissing() const { return m_card.silksMissing; }
    QString stillSource() const { return m_stillSource; }
    bool stillShown() const { return m_stillShown; }
    bool playSign() const { return m_playSign; }
    bool pauseSign() const { return m_pauseSign; }
    bool videoLoading() const { return m_videoLoading; }
    QString videoSource() const { return m_videoSource; }
    QString videoPoster() const { return m_videoPoster; }
    bool videoLoop() const { return m_videoLoop; }
    bool videoMuted() const { return m_videoMuted; }
    bool videoPaused() const { return m_videoPaused; }
    qint64 videoPosition() const { return m_videoPosition; }
    void setVideoPosition(qint64 position);
    QStringList resultLabels() const { return m_resultLabels; }
    double scrollFraction() const { return m_scroll; }
    void setScrollFraction(double f);
    double tabScrollFraction() const { return m_tabScroll; }
    void setTabScrollFraction(double f);
    bool watchSimulation() const { return currentTabName() == QLatin1String("Predictor"); }
    bool watchVisualiser() const { return currentTabName() == QLatin1String("Live"); }
    QString simText() const { return m_simText; }

  signals:
    void shownChanged();
    void timeTextChanged();
    void locationTextChanged();
    void tabsChanged();
    void currentTabChanged();
    void leftArrowChanged();
    void rightArrowChanged();
    void accountButtonChanged();
    void myAccountButtonChanged();
    void watchSimulationChanged();
    void watchVisualiserChanged();
    void simTextChanged();
    void silksMissingChanged();
    void stillSourceChanged();
    void stillShownChanged();
    void playSignChanged();
    void pauseSignChanged();
    void videoLoadingChanged();
    void videoSourceChanged();
    void videoPosterChanged();
    void videoLoopChanged();
    void videoMutedChanged();
    void videoPausedChanged();
    void resultLabelsChanged();
    void scrollChanged();
    void tabScrollChanged();
    void silksChanged();
    void videoPositionChanged();

  private:
    QString currentTabName() const { return tabs().value(currentTab()); }
    // Loads the race at row `wanted` of the races list; the shared race row becomes it once drawn.
    Task<void> loadRoad(QString callNext, RaceRequest wanted);
    HttpRequest statusRequest(const QString& raceId) const;
    void readStatus(RaceCardRace& race, const HttpResult& reply);
    Task<void> pollOnce();
    Task<void> unofficialResult();
    void startRoad(const QString& callNext, const RaceRequest& race);
    void draw(RaceCardRace next, silk::StripDecoding strip = {});
    static void takeStrip(RaceCardRace& race, silk::StripDecoding& strip);
    void shareOpenRace();
    void bringInEnded();
    void fillMediaStrip();
    void armPoll();
    void stopPoll();
    // Whether the card is up, or under a screen it comes back from.
    bool pollGoesOn() const;
    // Shows the race-off pop-up once per race when it runs off the Live tab; takes it away otherwise.
    void raceOffRule(const LiveStatus& status, const QString& raceId);
    void loadFailed();
    QVariantMap buildRow(int runnerIndex, bool expanded);
    void placeArrows();
    void step(bool right);
    Task<void> reloadAndStep(bool right);
    void openStepped(int row);

    void showStill(const QString& url);
    void playVideo(const QString& url, bool loop, bool mute, const QString& poster);
    void stopVideo();
    void setSigns(bool play);

    CardServices& m_app;
    SingletonDataClass& m_data;
    Clock& m_clock;
    HttpClient& m_http;
    Activity& m_activity;
    BusyFlag& m_busy;
    bool m_betting;
    FullResultPresenter* m_fullResult = nullptr;
    // The hold of the tap whose work is under way: a tab's price reload, the list button or a price;
    // the drawn card, the list, the slip or a failure ends the flag.
    BusyFlag::Hold m_tapBusy;
    TaskScope m_tasks;
    TaskHandle m_road, m_poll, m_reload, m_result;
    int m_wanted = -1; // the row the newest load is for
    Clock::TimerId m_pollTimer = 0, m_factsTimer = 0, m_bringIn = 0, m_streamTimer = 0, m_simTimer = 0;
    Activity::Token m_transition;

    RaceCardRace m_card;
    int m_stripWidth = 0; // the drawn strip's width, known from its header while it is decoded
    bool m_shown = false;
    bool m_showTitle = false;
    QString m_simText;
    bool m_left = false, m_right = false;
    RowsModel m_rows{{"runnerIndex",    "expanded",      "number",        "draw",         "horse",
                      "jockey",         "trainer",       "weight",        "badge",        "badgeColour",
                      "stars",          "figureShown",   "figureCaption", "figure",       "price",
                      "silkCell",       "summary",       "performances",  "rating",       "jockeyStars",
                      "trainerStars",   "distanceFrame", "goingFrame",    "distanceSign", "goingSign",
                      "distanceColour", "goingColour"}};
    BettingPanels m_panels;

    QString m_stillSource;
    bool m_stillShown = false, m_stillDone = false;
    bool m_playSign = true, m_pauseSign = false;
    bool m_videoLoading = false, m_videoPlayCalled = false, m_videoPaused = false;
    QString m_videoSource, m_videoPoster;
    bool m_videoLoop = false, m_videoMuted = false;
    qint64 m_videoPosition = 0;
    bool m_streamPending = false, m_streamStarting = false;
    QStringList m_resultLabels{QString(), QString(), QString(), QString()};
    double m_scroll = 0;
    double m_tabScroll = -1;

  private:
    PropertyNotifier m_notify{this, {"shown",           "timeText",        "locationText",    "tabs",
                                     "currentTab",      "leftArrow",       "rightArrow",      "accountButton",
                                     "myAccountButton", "watchSimulation", "watchVisualiser", "simText",
                                     "silks",           "silksMissing",    "stillSource",     "stillShown",
                                     "playSign",        "pauseSign",       "videoLoading",    "videoSource",
                                     "videoPoster",     "videoLoop",       "videoMuted",      "videoPaused",
                                     "resultLabels"}};
};

} // namespace hn
