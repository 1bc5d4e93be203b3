#pragma once
// The live position feed of a race being run: its answers read into plain values, the request URL,
// and the poller that asks for it every few seconds while the race is ready and not over.
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Task.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hn::sim {

struct FeedRunner {
    QString id;
    std::optional<QString> dist; // position value as text
    std::optional<QString> ja;   // jockey action
};

struct FeedAnswer {
    std::optional<QString> status, timestamp, runningTime;
    std::vector<FeedRunner> runners;
};

// Nothing when the body is not a JSON object.
std::optional<FeedAnswer> readFeedAnswer(const QByteArray& body);

struct FeedHosts {
    QByteArray production, test, stage; // each ends in "/"
};
QByteArray visualiserFeedUrl(const FeedHosts& hosts, int apiVersion, bool nonBetting, int raceId);

// What the poller keeps for the race controller and its runners.
struct FeedState {
    QString raceStatus;
    bool skipDataset = false;
    std::shared_ptr<const std::vector<FeedRunner>> runners; // the latest accepted dataset
    int dataSetNumber = 1;
    bool apiReady = false;
};

class VisualiserPoller {
  public:
    VisualiserPoller(HttpClient& http, FeedHosts hosts, int apiVersion, bool nonBetting);

    static constexpr double kInterval = 4.0;

    // Once a frame: polls when the race is ready, not over, and the interval has passed.
    void frame(double dt, int raceId, bool raceReady, bool raceOver);
    const FeedState& state() const { return m_state; }

    std::function<void(const QString&)> onRunningTime;
    std::function<void()> onFailed; // the race quits and the no-internet panel comes up

  private:
    Task<> poll(int raceId);

    HttpClient& m_http;
    FeedHosts m_hosts;
    int m_apiVersion;
    bool m_nonBetting;
    TaskScope m_tasks;
    double m_sinceLast = 999;
    QByteArray m_lastBody;
    std::optional<QString> m_previousTimestamp = QString();
    FeedState m_state;
};

} // namespace hn::sim
