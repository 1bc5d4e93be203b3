/*
 * Builds a fresh LiveStatus from a reply body, so the caller gets either a complete status or
 * nullopt and `previous` is left untouched.
 */
#include "racecard/LiveStatus.h"

namespace hn {
namespace {

// Keeps absent apart from unreadable: a null text gives `absent`, " 15 " gives 15, and "abc" gives
// nullopt, which fails the whole read.
std::optional<double> number(const Text& text, double absent) {
    if (!text) return absent;
    bool ok = false;
    const double v = text->trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace

std::optional<LiveStatus> ReadLiveStatus(const QByteArray& body, const LiveStatus& previous) {
    try {
        const json::Value doc = feed::document(QString::fromUtf8(body));
        LiveStatus s;
        s.hfnStatusPaddock = feed::text(doc, "hfnStatusPaddock");
        s.hfnStatusLiveSim = feed::text(doc, "hfnStatusLiveSim");
        s.hfnLiveSimAudio = feed::text(doc, "hfnLiveSimAudio");
        // Unlike the poll interval, this one falls back to 0, on which the unofficial-result read
        // takes the poll interval instead.
        auto frequency = number(feed::text(doc, "resultPollFrequency"), 0);
        auto poll = number(feed::text(doc, "poll_time"), previous.VisualiseVideoPolltime);
        if (!frequency || !poll) return std::nullopt;
        s.resultPollFrequency = *frequency;
        s.resultPending = feed::text(doc, "resultPending");
        s.VisualiserVideo = feed::text(doc, "hfnStreamHttpUrl");
        s.VisualiseVideoPolltime = *poll;
        return s;
    } catch (const FeedError&) {
        return std::nullopt;
    }
}

} // namespace hn
