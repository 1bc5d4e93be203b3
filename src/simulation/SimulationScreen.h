#pragma once
// The replay's screens: the loading cover, the holding screen with the race's tips at the end, the
// leaderboard of the first five with the insight comment, the leader's speed and the play panel.
#include "simulation/SceneScreen.h"
#include "simulation/SimulationRun.h"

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

class SimulationScreen : public SceneScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene's wiring")
    Q_PROPERTY(hn::sim::ReplayScene* scene READ scene CONSTANT)
    Q_PROPERTY(bool simCoverShown READ simCoverShown NOTIFY stageChanged)
    Q_PROPERTY(bool holdingShown READ holdingShown NOTIFY stageChanged)
    Q_PROPERTY(bool endShown READ endShown NOTIFY stageChanged)
    Q_PROPERTY(bool raceViewShown READ raceViewShown NOTIFY stageChanged)
    Q_PROPERTY(QString holdingTitle READ holdingTitle NOTIFY stageChanged)
    Q_PROPERTY(QString holdingDetails READ holdingDetails NOTIFY stageChanged)
    Q_PROPERTY(QVariantList tips READ tips NOTIFY stageChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY stageChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY playChanged)
    Q_PROPERTY(double progress READ progress NOTIFY playChanged)
    Q_PROPERTY(QString distanceText READ distanceText NOTIFY stageChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY playChanged)
    Q_PROPERTY(QVariantList leaderRows READ leaderRows NOTIFY boardChanged)
    Q_PROPERTY(QString boardTitle READ boardTitle NOTIFY boardChanged)
    Q_PROPERTY(QString insight READ insight NOTIFY boardChanged)
    Q_PROPERTY(bool boardShown READ boardShown NOTIFY boardChanged)
    Q_PROPERTY(bool leftHanded READ leftHanded NOTIFY stageChanged)

  public:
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
    QString holdingTitle() const { return m_run->descriptor().title; }
    QString holdingDetails() const;
    QVariantList tips() const;
    bool panelShown() const { return m_panel; }
    bool paused() const { return m_paused; }
    double progress() const { return m_progress; }
    QString distanceText() const { return m_distance; }
    QString speedText() const;
    QVariantList leaderRows() const;
    QString boardTitle() const;
    QString insight() const { return m_insight; }
    bool boardShown() const { return m_boardBuilt; }
    bool leftHanded() const { return m_run->descriptor().leftHanded(); }

    Q_INVOKABLE void playClicked();
    Q_INVOKABLE void pauseClicked();
    Q_INVOKABLE void refreshClicked() override;

    static constexpr double kBoardDelay = 4.0;
    static constexpr double kFadeOut = 0.75;
    static constexpr double kHoldingFade = 1.0;
    static constexpr double kEndDelay = 2.0;

  signals:
    void stageChanged();
    void playChanged();
    void boardChanged();

  protected:
    bool userPaused() const override { return m_paused; }

  private:
    struct Row {
        int runner = -1;
        QString name;
        bool shown = false;
    };
    void refreshBoard();
    Task<> fadeRow(int row, QString name);
    Task<> fadeTitle();
    Task<> fadeEnd();
    Task<> visualiserListRequest();
    RaceDescriptor descriptorOfRace() const;

    std::unique_ptr<SimulationRun> m_run;
    ReplayScene* m_scene = nullptr;
    bool m_simCover = false, m_holding = true, m_end = false, m_raceView = false, m_panel = false;
    bool m_paused = false;
    double m_progress = 0.22;
    QString m_distance;
    std::array<TipRow, 3> m_tips;
    int m_tipsShown = 0;
    std::array<Row, 5> m_rows;
    std::vector<int> m_standings;
    bool m_boardBuilt = false;
    int m_timesUpdated = 0;
    QString m_insight;
    Clock::TimerId m_boardTimer = 0, m_progressTimer = 0;
};

} // namespace hn::sim
