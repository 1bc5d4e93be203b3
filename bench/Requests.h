#pragma once
// The requests figure: plays the main journeys against a fresh sandbox each and sets the requests the
// app sent beside the requests that their screens need, as listed beside each journey.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace bench {

struct JourneyRequests {
    QString name;
    int seen = 0;   // requests the sandbox saw during the journey
    int needed = 0; // requests its list allows
    QStringList extra, missing;
    bool failed = false; // the journey did not play through: its requests say nothing
};

// One needed request: a method and an address (a request's path and query), which may end in `*` to
// stand for any ending, with how many such requests the journey needs.
struct Need {
    QString method, address;
    int count = 1;
    bool matches(const QString& requestMethod, const QString& target) const;
};

// Reads a list of needs, one a line ("GET /path [N]"; "#" starts a comment); false on a line it cannot read.
bool readNeeds(const QString& text, std::vector<Need>* needs, QString* error);

// Sets the requests seen, given as (method, target) pairs, against the needs: every request uses up one
// need that matches it, the first listed first; what none matches is extra, what none used is missing.
JourneyRequests matchRequests(const std::vector<Need>& needs,
                              const std::vector<std::pair<QString, QString>>& seen);

// Plays every NAME.journey of `folder` beside its NAME.needs with the driver; a journey that fails or has no
// list is returned with `failed` set.
std::vector<JourneyRequests> measureRequests(const QString& driver, const QString& folder);

// The requests sent over the requests needed, summed over the journeys; -1 (not measured) when none was
// played, when one failed, or when one left out a request it needs: a request missing would otherwise
// hide one sent twice, and the figure would read whole.
double requestsRatio(const std::vector<JourneyRequests>& journeys);

} // namespace bench
