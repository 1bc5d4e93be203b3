// The live position feed as the poller takes it, handed to a race of a few runners and run for a
// few steps.
#include "FuzzInput.h"
#include "simulation/VisualiserRace.h"

using namespace hn;
using namespace hn::sim;

namespace {

// Answers every request at once with the fuzzer's body.
struct AtOnce : HttpClient {
    QByteArray body;
    std::unique_ptr<HttpCall> start(const HttpRequest&, std::function<void(HttpResult)> done) override {
        HttpResult result;
        result.state = RequestState::Done;
        result.response = HttpResponse{200, body, {}};
        done(std::move(result));
        return std::make_unique<HttpCall>();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    const std::optional<FeedAnswer> answer = readFeedAnswer(body);
    if (!answer) return 0;
    // The race's runners are the first ones the feed names, so that its positions reach them.
    std::vector<RunnerInfo> runners;
    for (const FeedRunner& r : answer->runners) {
        if (runners.size() == 8) break;
        runners.emplace_back().runnerId = r.id;
    }
    AtOnce http;
    http.body = body;
    VisualiserPoller poller(http, FeedHosts{"http://p/", "http://t/", "http://s/"}, 6, false);
    VisualiserRace race(runners);
    race.start(QStringLiteral("Running"));
    for (int i = 0; i < 3; ++i) {
        poller.frame(5.0, 101, race.raceReady(), race.raceOver());
        race.frame(2.5, poller.state());
    }
    return 0;
}
