#pragma once
// What one row of the race list shows, as plain values: a course header, or a race in one of four
// kinds with its tip or result lines. Rows compare by value so a refresh updates only what changed.
#include <QColor>
#include <QString>
#include <vector>

namespace hn {

enum class RaceRowKind { Finished, Live, Tipped, Plain };

struct TipLine {
    QString horse;
    QString odds;
    QString outcomeId;
    QString badge; // "S", "A" or "EW"
    QColor badgeColour;
    bool operator==(const TipLine&) const = default;
};

struct ResultLine {
    QString position;
    QString horse; // the name and the odds, one blank between
    QString badge; // "S", "A", "EW" or none
    QColor badgeColour;
    bool operator==(const ResultLine&) const = default;
};

struct RaceRow {
    int index = -1; // position among the race rows of the race-list model
    RaceRowKind kind = RaceRowKind::Plain;
    QString raceId;
    QString bmRaceId;
    QString time;
    QString course; // as the feed has it
    QString title;
    std::vector<TipLine> tips;
    std::vector<ResultLine> results;
    bool operator==(const RaceRow&) const = default;
};

struct RaceListItem {
    enum class Type { Section, Race };
    Type type = Type::Race;
    QString course; // a section's trimmed course name
    bool expanded = false;
    RaceRow race;

    // Identity across rebuilds: a course, or a race by its id.
    QString key() const;
    bool operator==(const RaceListItem&) const = default;
};

// The badge of a tip line: "S" for a text containing "Selection", else "A" for "Alternative",
// else "EW".
QString tipBadge(const QString& tip);
// The badge of a result line and its fixed colour; no badge when the tip names none of the three.
struct Badge {
    QString text;
    QColor colour;
};
Badge resultBadge(const QString& tip);

} // namespace hn
