#pragma once
// The runner search document: every runner on offer with the codes the criteria test, and the
// day's meetings. Values stay the feed's texts; an absent key reads as null.
#include "data/Feed.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace hn::search {

// The runner keys that are read, in the order of `kRunnerKeys`.
enum class Key {
    horseName,
    time,
    course,
    dayValue,
    odds,
    bookmakerCompetitorId,
    bookmakerEventId,
    chance,
    chance_colour,
    summary,
    starRating,
    oddsLength,
    supercomputerSelection,
    marketMover,
    jockeyAbility,
    trainerForm,
    form,
    provenGoing,
    distanceWinner,
    provenDistance,
    courseWinner,
    draw,
    jumping,
    firstTimeHeadGear,
    headGear,
    improver,
    wellHandicapped,
    fitness,
    attitude,
    vibe,
    firstRunAfterWindOp,
    horseToFollow,
    count
};
constexpr int kKeyCount = int(Key::count);

struct SearchRunner {
    std::array<Text, kKeyCount> values;
    // The horse name lower-cased and trimmed, for the name criterion.
    std::optional<QString> nameKey;

    const Text& operator[](Key key) const { return values[size_t(key)]; }
    // The text, or the empty text when the key is absent.
    QString text(Key key) const { return values[size_t(key)].value_or(QString()); }
};

struct SearchDocument {
    std::vector<SearchRunner> runners;
    // The "course" of every meeting in document order, duplicates kept.
    QStringList meetings;

    // Reads the whole document; nullopt when it is not an object whose "vexlor" object holds the
    // two lists, or when a value that is read is not a text.
    static std::optional<SearchDocument> parse(const QByteArray& text);
};

} // namespace hn::search
