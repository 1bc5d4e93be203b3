#pragma once
// The replay's screens: the loading cover, the holding screen with the race's tips at the end, the
// leaderboard of the first five with the insight comment, the leader's speed and the play panel.
#include "core/PropertyNotifier.h"
#include "simulation/SceneScreen.h"
#include "simulation/SimulationRun.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

namespace hn::sim {

class ReplayScene;

// The first five along the course, leader first: by depth, descending on a left-handed course and
// ascending otherwise; equal depths keep the runner order.
std::vector<int> leaderboardOrder(const std::vector<float>& depths, char direction);

// The race's tips: the first runner of each kind ("Selection", "Alternative", "Each-way").
struct TipRow {
    QString caption, number, horse;
};
std::array<TipRow, 3> tipRows(const std::vector<RunnerInfo>& runners);

// A fade on the scaled clock: `from` at `start`, `to` once `seconds` have passed, linear between.
// It stands still with the clock, so a paused or upright replay holds its fades.
struct Fade {
    double start = 0, seconds = 0;
    double from = 0, to = 0;
    double at(double now) const;
    bool running(double now) const { return now < start + seconds; }
};

// The leader's speed bar of tablets: its cut-off sweeps down from 1 at half a unit a second until it
// meets 1 - (speed / max - 0.22), then follows that target once every five seconds.
class SpeedBar {
  public:
    // One frame of `dt` seconds at clock time `now`; an empty speed leaves the bar alone.
    void frame(const QString& speed, float maxSpeed, double dt, double now);
    float cutoff() const { return m_cutoff; }
    static constexpr double kHold = 5.0;

  private:
    float m_sweep = 1, m_cutoff = 1;
    bool m_holding = false;
    double m_holdEnds = 0;
};

class SimulationScreen : public SceneScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene's wiring")
    Q_PROPERTY(hn::sim::ReplayScene* scene READ scene CONSTANT)
    Q_PROPERTY(bool simCoverShown READ simCoverShown NOTIFY simCoverShownChanged)
    Q_PROPERTY(bool endShown READ endShown NOTIFY endShownChanged)
    Q_PROPERTY(bool raceViewShown READ raceViewShown NOTIFY raceViewShownChanged)
    Q_PROPERTY(double holdingOpacity READ holdingOpacity NOTIFY holdingOpacityChanged)
    Q_PROPERTY(double raceViewOpacity READ raceViewOpacity NOTIFY raceViewOpacityChanged)
    Q_PROPERTY(QList<qreal> tipAlphas READ tipAlphas NOTIFY tipAlphasChanged)
    Q_PROPERTY(QList<qreal> rowAlphas READ rowAlphas NOTIFY rowAlphasChanged)
    Q_PROPERTY(QString holdingTitle READ holdingTitle NOTIFY holdingTitleChanged)
    Q_PROPERTY(QString holdingDetails READ holdingDetails NOTIFY holdingDetailsChanged)
    Q_PROPERTY(QVariantList tips READ tips NOTIFY tipsChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY panelShownChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool playButtonShown READ playButtonShown NOTIFY playButtonShownChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY distanceTextChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedTextChanged)
    Q_PROPERTY(QVariantList leaderRows READ leaderRows NOTIFY leaderRowsChanged)
    Q_PROPERTY(QString boardTitle READ boardTitle NOTIFY boardTitleChanged)
    Q_PROPERTY(QString insight READ insight NOTIFY insightChanged)
    Q_PROPERTY(bool boardShown READ boardShown NOTIFY boardShownChanged)
    Q_PROPERTY(bool leftHanded READ leftHanded NOTIFY leftHandedChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)
    Q_PROPERTY(bool speedBarShown READ speedBarShown CONSTANT)
    Q_PROPERTY(double speedCutoff READ speedCutoff NOTIFY speedCutoffChanged)
    Q_PROPERTY(bool seekShown READ seekShown NOTIFY seekShownChanged)
    Q_PROPERTY(double seekMaximum READ seekMaximum NOTIFY seekMaximumChanged)
    Q_PROPERTY(double seekValue READ seekValue NOTIFY seekValueChanged)
    Q_PROPERTY(bool raceTypesShown READ raceTypesShown NOTIFY raceTypesShownChanged)
    Q_PROPERTY(bool qualityShown READ qualityShown NOTIFY qualityShownChanged)
    Q_PROPERTY(QStringList qualityLevels READ qualityLevels CONSTANT)

  public:
    // Developer switches that nothing in the app turns on: the seek slider, the race-type buttons,
    // the quality buttons with the stride markers, and the pre-race idle before the next start.
    struct Switches {
        bool slider = false, localRaces = false, debug = false, preRace = false;
    };

    SimulationScreen(AppContext& context, SceneHost& host, QObject* parent = nullptr);
    ~SimulationScreen() override;

    void open() override;
    void leave() override;

    ReplayScene* scene() const { return m_scene; }
    SimulationRun& run() { return *m_run; }
    bool simCoverShown() const { return m_simCover; }
    bool holdingShown() const { return m_holding; }
    bool endShown() const { return m_end; }
    bool raceViewShown() const { return m_raceView; }
    double holdingOpacity() const;
    double raceViewOpacity() const;
    // How far each tip row and each leaderboard row's name has faded in, 0 to 1.
    QList<qreal> tipAlphas() const;
    QList<qreal> rowAlphas() const;
    QString holdingTitle() const { return m_run->descriptor().title; }
    QString holdingDetails() const;
    QVariantList tips() const;
    bool panelShown() const { return m_panel; }
    bool paused() const { return m_paused; }
    // The pause (or play) button goes once the race is over: the replay runs on to its end screen.
    bool playButtonShown() const { return !m_over; }
    double progress() const { return m_progress; }
    QString distanceText() const { return m_distance; }
    QString speedText() const;
    QVariantList leaderRows() const;
    QString boardTitle() const;
    QString insight() const { return m_insight; }
    bool boardShown() const { return m_boardBuilt; }
    bool leftHanded() const { return m_run->descriptor().leftHanded(); }
    // Phones place the play panel at the course's near corner; other devices keep it centred.
    bool tablet() const;
    bool speedBarShown() const;
    double speedCutoff() const { return m_speedBar.cutoff(); }

    void setSwitches(Switches switches);
    const Switches& switches() const { return m_switches; }
    bool seekShown() const { return m_switches.slider; }
    double seekMaximum() const;
    double seekValue() const;
    bool raceTypesShown() const { return m_switches.localRaces; }
    bool qualityShown() const { return m_switches.debug; }
    QStringList qualityLevels() const;
    QString raceType() const { return m_raceType; }
    int qualityLevel() const { return m_qualityLevel; }

    Q_INVOKABLE void playClicked();
    Q_INVOKABLE void pauseClicked();
    Q_INVOKABLE void refreshClicked() override;
    // Pauses the replay and re-places every runner for the leader's yards run.
    Q_INVOKABLE void seekTo(double yards);
    // The developer buttons: both stop the clock and rebuild the race.
    Q_INVOKABLE void raceTypeClicked(const QString& type);
    Q_INVOKABLE void qualityClicked(int level);

    static constexpr double kBoardDelay = 4.0;
    // A leaderboard name fades out in a quarter of a second, stays out for half a second more, and
    // fades in with its new runner in another quarter.
    static constexpr double kNameFade = 0.25;
    static constexpr double kFadeOut = 0.75;
    static constexpr double kHoldingFade = 1.0;
    // After the race: the finish and the leaderboard hold for four seconds, the race view's fader
    // takes one more, then the end screen comes.
    static constexpr double kFinishHold = 4.0;
    static constexpr double kViewFade = 1.0;
    static constexpr double kTipFade = 1.0;

  signals:
    void simCoverShownChanged();
    void endShownChanged();
    void raceViewShownChanged();
    void holdingTitleChanged();
    void holdingDetailsChanged();
    void tipsChanged();
    void panelShownChanged();
    void playButtonShownChanged();
    void distanceTextChanged();
    void leftHandedChanged();
    void seekMaximumChanged();
    void holdingOpacityChanged();
    void raceViewOpacityChanged();
    void tipAlphasChanged();
    void rowAlphasChanged();
    void pausedChanged();
    void progressChanged();
    void speedCutoffChanged();
    void speedTextChanged();
    void seekValueChanged();
    void leaderRowsChanged();
    void boardTitleChanged();
    void insightChanged();
    void boardShownChanged();
    void seekShownChanged();
    void raceTypesShownChanged();
    void qualityShownChanged();

  protected:
    bool userPaused() const override { return m_paused; }

  private:
    struct Row {
        int runner = -1;
        QString name;
        Fade nameAlpha;
        bool fading = false;
        int shownSince = 0;
    };
    void refreshBoard();
    Task<> fadeRow(int row);
    // Starts `fade` now and keeps the view's frames coming until every fade has ended.
    void begin(Fade& fade, double from, double to, double seconds);
    Task<> fadeFrames();
    Task<> fadeTitle();
    Task<> fadeEnd();
    Task<> visualiserListRequest();
    RaceDescriptor descriptorOfRace() const;
    Task<> speedFrames();
    void rebuildRace();

    std::unique_ptr<SimulationRun> m_run;
    ReplayScene* m_scene = nullptr;
    bool m_simCover = false, m_holding = true, m_end = false, m_raceView = false, m_panel = false;
    bool m_paused = false, m_over = false;
    double m_progress = 0.22;
    QString m_distance;
    std::array<TipRow, 3> m_tips;
    std::array<Fade, 3> m_tipFades;
    Fade m_holdingFade, m_viewFade;
    TaskHandle m_fading;
    std::array<Row, 5> m_rows;
    std::vector<int> m_standings;
    bool m_boardBuilt = false;
    int m_timesUpdated = 0;
    QString m_insight;
    Clock::TimerId m_boardTimer = 0, m_progressTimer = 0;
    SpeedBar m_speedBar;
    Switches m_switches;
    QString m_raceType;
    int m_qualityLevel = -1;

  private:
    hn::PropertyNotifier m_notify{
        this, {"simCoverShown",  "endShown",       "raceViewShown",   "holdingTitle", "holdingDetails",
               "tips",           "panelShown",     "playButtonShown", "distanceText", "leftHanded",
               "seekMaximum",    "holdingOpacity", "raceViewOpacity", "tipAlphas",    "rowAlphas",
               "paused",         "progress",       "speedCutoff",     "speedText",    "seekValue",
               "leaderRows",     "boardTitle",     "insight",         "boardShown",   "seekShown",
               "raceTypesShown", "qualityShown"}};
};

} // namespace hn::sim
