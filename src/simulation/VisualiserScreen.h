/*
 * Declares the screen that owns the race, its poller and the runner data for one visit, and shows
 * them to QML as read-only properties. open() and leave() bound the visit, and the private tasks
 * between them fill the state that the properties read.
 */
#pragma once
// The live visualiser's screens and race controller: it loads the race's runner list (and the
// simulation document for the replay), starts the race once its runners stand ready, polls the feed,
// keeps the runner bar in feed order, and names the horse in front once the race is finished.
#include "core/PropertyNotifier.h"
#include "simulation/SceneScreen.h"
#include "simulation/VisualiserFeed.h"
#include "simulation/VisualiserRace.h"

#include <QVariantList>
#include <memory>

namespace hn::sim {

class VisualiserScene;

QByteArray runnerListUrl(const FeedHosts& hosts, int apiVersion, bool nonBetting, int raceId);
QByteArray simulationDataUrl(const QByteArray& production, int apiVersion, bool nonBetting, int dayCode,
                             int raceId);

class VisualiserScreen : public SceneScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene's wiring")
    Q_PROPERTY(hn::sim::VisualiserScene* scene READ scene CONSTANT)
    Q_PROPERTY(bool waitingCoverShown READ waitingCoverShown NOTIFY waitingCoverShownChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY panelShownChanged)
    Q_PROPERTY(bool raceRunning READ raceRunning NOTIFY raceRunningChanged)
    Q_PROPERTY(bool overPanelShown READ overPanelShown NOTIFY overPanelShownChanged)
    Q_PROPERTY(QString winnerName READ winnerName NOTIFY winnerNameChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    Q_PROPERTY(QVariantList barRows READ barRows NOTIFY barChanged)

  public:
    VisualiserScreen(AppContext& context, SceneHost& host, QObject* parent = nullptr);
    ~VisualiserScreen() override;

    void open() override;
    void leave() override;

    VisualiserScene* scene() const { return m_scene; }
    // Null until the runner list and the simulation request are done, and again after leave().
    const VisualiserRace* race() const { return m_race.get(); }
    bool waitingCoverShown() const { return m_waitingCover; }
    bool panelShown() const { return m_panel; }
    bool raceRunning() const { return m_raceRunning; }
    bool overPanelShown() const { return m_overPanel; }
    QString winnerName() const { return m_winner; }
    QString elapsedText() const { return m_elapsed; }
    QVariantList barRows() const { return m_barRows; }

    Q_INVOKABLE void refreshClicked() override;

  signals:
    void waitingCoverShownChanged();
    void panelShownChanged();
    void raceRunningChanged();
    void overPanelShownChanged();
    void winnerNameChanged();
    void elapsedChanged();
    void barChanged();

  protected:
    // Also run by leave(), by refreshClicked() and on failures, so it must cope with there being
    // no race yet.
    void quitRace() override;

  private:
    Task<> startTheRace(int raceId);
    Task<bool> loadRunnerList(int raceId);
    Task<> loadSimulation(int raceId);
    Task<> frames();
    void repaintBar();
    // `frame` is the marker shown for the change of place; `runnerIndex` picks the silk colours
    // from m_runners.
    QVariantMap barRow(int runnerIndex, const QString& name, int frame) const;
    FeedHosts hosts() const;

    // Owned through its Qt parent, this screen, and kept across visits.
    VisualiserScene* m_scene = nullptr;
    std::unique_ptr<VisualiserPoller> m_poller;
    std::unique_ptr<VisualiserRace> m_race;
    // In card order; BarEntry::runnerIndex counts into this list, so it must not be reordered
    // while a race runs.
    std::vector<RunnerInfo> m_runners;
    // 0 stands for no race.
    int m_raceId = 0;
    // A visit goes from the waiting cover to the panel with the race running, then to the over
    // panel; the panel flag stays set until the next open().
    bool m_waitingCover = false, m_panel = false, m_raceRunning = false, m_overPanel = false;
    QString m_winner, m_elapsed;
    QVariantList m_barRows;
    // The bar as last drawn, unsorted, unlike m_barRows, which is in order of value.
    std::vector<BarEntry> m_lastBar;

  private:
    // elapsedText and barRows are not listed here: their signals are emitted directly, so code
    // that changes them has to emit as well.
    hn::PropertyNotifier m_notify{
        this, {"waitingCoverShown", "panelShown", "raceRunning", "overPanelShown", "winnerName"}};
};

} // namespace hn::sim
