#pragma once
// A race's live status document: paddock and live race status, the stream and its audio, and the
// intervals of the status poll and of the unofficial-result read. Absent keys are null, not "".
#include "data/Feed.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace hn {

struct LiveStatus {
    Text hfnStatusPaddock = QString();
    Text hfnStatusLiveSim = QString();
    Text hfnLiveSimAudio = QString();
    double resultPollFrequency = 0;
    Text resultPending = QString();
    Text VisualiserVideo = QString();
    double VisualiseVideoPolltime = 10;

    bool running() const { return hfnStatusLiveSim == QStringLiteral("Running"); }
    bool muted() const { return hfnLiveSimAudio == QStringLiteral("Off"); }
    // A change of the paddock or live race status redraws the card.
    bool differsFrom(const LiveStatus& other) const {
        return hfnStatusPaddock != other.hfnStatusPaddock || hfnStatusLiveSim != other.hfnStatusLiveSim;
    }
    // The values a failed read leaves; the poll interval stays.
    void blank() {
        const double poll = VisualiseVideoPolltime;
        *this = LiveStatus{};
        VisualiseVideoPolltime = poll;
    }
};

// Reads a status body over `previous` (whose poll interval stays when "poll_time" is absent);
// nullopt when the body is no object of texts or a number does not parse.
std::optional<LiveStatus> ReadLiveStatus(const QByteArray& body, const LiveStatus& previous);

} // namespace hn
