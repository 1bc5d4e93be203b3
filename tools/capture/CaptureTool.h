#pragma once
// The capture tool's screen: the race list grouped by date with a "Capture" button per race, the
// "Capture All", "Exit" and "Refresh" buttons, and the replay of the chosen race. A recorder left
// outside the tool writes into the work folder; the tool files each recording under its race.
#include "CaptureList.h"

#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Task.h"
#include "simulation/ReplayScene.h"
#include "simulation/SimulationRun.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace hn::capture {

struct CaptureOptions {
    QString apiDomain; // the data service, without a trailing "/"
    QString apiVersion = QStringLiteral("3");
    QString listPath; // after the version; "quorvel/races/lists" by default
    int dayCode = 0;
    QString folder = QStringLiteral("C:/Video/"); // ends in "/"
};

class CaptureTool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tool")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool replaying READ replaying NOTIFY replayingChanged)
    Q_PROPERTY(hn::sim::ReplayScene* scene READ scene CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

  public:
    CaptureTool(Clock& clock, HttpClient& http, CaptureOptions options, QObject* parent = nullptr);
    ~CaptureTool() override;

    QVariantList rows() const;
    bool replaying() const { return m_replaying; }
    sim::ReplayScene* scene() const { return m_scene; }
    QString status() const { return m_status; }
    const std::vector<CaptureRow>& races() const { return m_races; }
    const QString& fileName() const { return m_fileName; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void capture(int row);
    Q_INVOKABLE void captureAll();
    Q_INVOKABLE void exit();

    static constexpr double kFade = 0.75;
    static constexpr double kStartDelay = 0.5;
    static constexpr double kStopDelay = 3.0;

  signals:
    void rowsChanged();
    void replayingChanged();
    void statusChanged();

  private:
    Task<> getRaces();
    Task<> replay(int row);
    void setStatus(const QString& s);

    Clock& m_clock;
    HttpClient& m_http;
    CaptureOptions m_options;
    std::vector<CaptureRow> m_races;
    CaptureAllRun m_all;
    QString m_fileName;
    bool m_replaying = false;
    bool m_done = false;
    QString m_status;
    std::unique_ptr<sim::SimulationRun> m_run;
    sim::ReplayScene* m_scene = nullptr;
    TaskScope m_tasks;
};

} // namespace hn::capture
