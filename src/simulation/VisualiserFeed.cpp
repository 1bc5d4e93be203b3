/*
 * Asks the live feed for a race's positions and keeps the latest answer for others to read.
 * frame() counts the time and starts a poll, which sends the request to the address from
 * visualiserFeedUrl(), reads the body with readFeedAnswer() and puts the result into m_state. The
 * poll is a coroutine that waits for the network, so new data shows up in state() only once the
 * answer has arrived.
 */
#include "simulation/VisualiserFeed.h"

#include "platform/Log.h"
#include "platform/json/Json.h"

namespace hn::sim {

namespace {
std::optional<QString> textOf(const json::Value& object, const char* key) {
    return object[key].qstring();
}
} // namespace

std::optional<FeedAnswer> readFeedAnswer(const QByteArray& body) {
    const json::Parsed parsed = json::parse(body);
    const json::Value& root = parsed.value;
    if (!root.isObject()) return std::nullopt;
    FeedAnswer answer;
    answer.status = textOf(root, "status");
    answer.timestamp = textOf(root, "timestamp");
    answer.runningTime = textOf(root, "runningTime");
    // A runners field that is no array leaves the list empty, and the answer still counts.
    if (const json::Value runners = root["runners"]; runners.isArray()) {
        for (const json::Value& r : runners.items()) {
            FeedRunner runner;
            runner.id = textOf(r, "id").value_or(QString());
            runner.dist = textOf(r, "dist");
            runner.ja = textOf(r, "ja");
            answer.runners.push_back(std::move(runner));
        }
    }
    return answer;
}

QByteArray visualiserFeedUrl(const FeedHosts& hosts, int apiVersion, bool nonBetting, int raceId) {
    const QByteArray id = QByteArray::number(raceId);
    // Only version 6 heeds nonBetting; a number not listed here goes to the stage host.
    switch (apiVersion) {
    case 3:
        return hosts.production + "/version/3/quorvel/visualiser/lists/0/" + id;
    case 6:
        return hosts.production + (nonBetting ? "/version/4-nb" : "/version/4") +
               "/quorvel/visualiser/lists/0/" + id;
    case 4:
        return hosts.test + "/version/4/quorvel/visualiser/lists/0/" + id;
    default:
        return hosts.stage + "/version/4/quorvel/visualiser/lists/0/" + id;
    }
}

VisualiserPoller::VisualiserPoller(HttpClient& http, FeedHosts hosts, int apiVersion, bool nonBetting)
    : m_http(http), m_hosts(std::move(hosts)), m_apiVersion(apiVersion), m_nonBetting(nonBetting) {}

void VisualiserPoller::frame(double dt, int raceId, bool raceReady, bool raceOver) {
    m_sinceLast += dt;
    if (!raceReady || raceOver || m_sinceLast <= kInterval) return;
    // The first poll goes at once, the second a second later, then one per interval from their starts.
    m_sinceLast = m_sinceLast >= 999 ? 3 : 0;
    m_tasks.start(QStringLiteral("callAPI"), poll(raceId));
}

Task<> VisualiserPoller::poll(int raceId) {
    if (raceId > 0) {
        const QByteArray url = visualiserFeedUrl(m_hosts, m_apiVersion, m_nonBetting, raceId);
        Log::info(QStringLiteral("Visualiser URL  : ") + QString::fromUtf8(url));
        HttpRequest request = HttpRequest::get(url);
        request.header("Accept", "application/json");
        const HttpResult result = co_await m_http.send(std::move(request));
        if (result.failed()) {
            if (onFailed) onFailed();
        } else {
            // Only a successful request replaces the body, so after a failure the same timestamp
            // is read again and the dataset is marked as skipped.
            m_lastBody = result.body();
        }
    }
    // Also after a failure: the last answer that arrived is read again.
    const std::optional<FeedAnswer> answer = readFeedAnswer(m_lastBody);
    if (!answer) co_return;
    m_state.raceStatus = answer->status.value_or(QString());
    if (answer->runningTime && onRunningTime) onRunningTime(*answer->runningTime);
    // Two answers in a row without a timestamp also count as equal. The flag does not hold the
    // dataset back: it can still be published and numbered below, and the reader decides what to
    // leave out.
    m_state.skipDataset = answer->timestamp == m_previousTimestamp;
    if (m_state.skipDataset) Log::info(QStringLiteral("SKIP DATASET"));
    if (m_state.raceStatus == QLatin1String("Running") || m_state.raceStatus == QLatin1String("Finished")) {
        // Each dataset gets a new shared list, so a reader still holding the last one keeps it
        // unchanged.
        m_state.runners = std::make_shared<const std::vector<FeedRunner>>(answer->runners);
        ++m_state.dataSetNumber;
        m_state.apiReady = true;
    }
    m_previousTimestamp = answer->timestamp;
}

} // namespace hn::sim
