#include "search/FilterEngine.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace hn::search {

namespace {

struct Test {
    Key key;
    int option;
};

struct Group {
    const char* label;
    std::vector<Test> tests; // empty for the star group
};

// In the order the filter applies them.
const std::vector<Group>& groups() {
    static const std::vector<Group> list = {
        {"Odds.Count : ", {{Key::oddsLength, 2}, {Key::oddsLength, 3}, {Key::oddsLength, 4}}},
        {"Star Rating.Count : ", {}},
        {"Tips.Count : ",
         {{Key::supercomputerSelection, 10},
          {Key::supercomputerSelection, 11},
          {Key::supercomputerSelection, 12}}},
        {"Marketmover.Count : ", {{Key::marketMover, 13}, {Key::marketMover, 14}}},
        {"JockyAliasName : ", {{Key::jockeyAbility, 15}, {Key::jockeyAbility, 16}}},
        {"Trainer Alias Name : ", {{Key::trainerForm, 17}, {Key::trainerForm, 18}}},
        {"Recent : ", {{Key::form, 19}, {Key::form, 20}}},
        {"provenGoing : ", {{Key::provenGoing, 34}}},
        {"Distance : ", {{Key::distanceWinner, 21}, {Key::provenDistance, 22}}},
        {"CourseWinner : ", {{Key::courseWinner, 23}}},
        {"Draw : ", {{Key::draw, 24}, {Key::draw, 25}}},
        {"Jumping : ", {{Key::jumping, 35}, {Key::jumping, 36}}},
        {"First Time Headgear : ", {{Key::firstTimeHeadGear, 26}}},
        {"Headgear : ", {{Key::headGear, 27}}},
        {"Potential : ", {{Key::improver, 37}}},
        {"Weight : ", {{Key::wellHandicapped, 28}, {Key::wellHandicapped, 29}}},
        {"Fitness : ", {{Key::fitness, 38}}},
        {"Attitude : ", {{Key::attitude, 30}, {Key::attitude, 31}}},
        {"Vibe : ", {{Key::vibe, 32}, {Key::vibe, 33}}},
        {"fitness run after wind op : ", {{Key::firstRunAfterWindOp, 39}}},
        {"horseToFollow : ", {{Key::horseToFollow, 40}}},
        {"course : ", {{Key::course, 41}}},
    };
    return list;
}

constexpr int kStarSlots[] = {5, 6, 7, 8, 9};

bool active(const Group& group, const Criteria& criteria) {
    if (group.tests.empty())
        return std::any_of(std::begin(kStarSlots), std::end(kStarSlots),
                           [&](int k) { return criteria.on(k); });
    return std::any_of(group.tests.begin(), group.tests.end(),
                       [&](const Test& t) { return criteria.on(t.option); });
}

// Every slot is compared, the off ones too: a runner whose value is "-" passes a group with an off slot.
bool passes(const Group& group, const SearchRunner& runner, const Criteria& criteria) {
    if (!group.tests.empty()) {
        return std::any_of(group.tests.begin(), group.tests.end(), [&](const Test& t) {
            const Text& value = runner[t.key];
            return value && *value == criteria.codes[size_t(t.option)];
        });
    }
    // Stars: a slot that is on lets through a rating equal to its star count.
    const Text& rating = runner[Key::starRating];
    bool read = false;
    double stars = 0;
    for (int slot = 4; slot >= 0; --slot) {
        const QString& code = criteria.codes[size_t(kStarSlots[slot])];
        if (code.isEmpty() || code == QLatin1String("-")) continue;
        if (!read) {
            if (!rating || rating->isEmpty()) return false;
            bool ok = false;
            stars = rating->toDouble(&ok); // QString reads "." whatever the locale
            if (!ok) return false;
            read = true;
        }
        if (stars == slot + 1) return true;
    }
    return false;
}

} // namespace

FilterResult filterRunners(const std::vector<SearchRunner>& runners, const Criteria& criteria) {
    FilterResult result;
    std::vector<int>& current = result.matches;
    current.reserve(runners.size());
    for (int i = 0; i < int(runners.size()); ++i)
        current.push_back(i);
    bool found = false;
    std::vector<int> working;
    working.reserve(runners.size());
    auto narrow = [&](const QString& label, auto&& test) {
        working.clear();
        for (int i : current)
            if (test(runners[size_t(i)])) {
                working.push_back(i);
                found = true;
            }
        current.swap(working);
        result.steps.emplace_back(label, int(current.size()));
    };

    for (const Group& group : groups()) {
        if (!active(group, criteria)) continue;
        narrow(QString::fromLatin1(group.label),
               [&](const SearchRunner& runner) { return passes(group, runner, criteria); });
    }

    if (!criteria.nameContains.isEmpty()) {
        QStringList terms = criteria.nameContains.split(QLatin1Char(','));
        for (QString& term : terms)
            term = term.toLower().trimmed();
        narrow(QStringLiteral("name : "), [&](const SearchRunner& runner) {
            if (!runner.nameKey) return false;
            return std::any_of(terms.begin(), terms.end(),
                               [&](const QString& term) { return runner.nameKey->contains(term); });
        });
    }

    // With no criterion at all nothing matches.
    if (!found) current.clear();
    return result;
}

QString matchTitle(int count) {
    if (count == 0) return QStringLiteral("NO MATCHES");
    if (count == 1) return QStringLiteral("1 MATCH");
    return QString::number(count) + QStringLiteral(" MATCHES");
}

namespace {

// The day of a runner's race: 0 today, 1 tomorrow and so on. An absent day, or one that is no whole
// number from 0 on, goes after every day (its row reads "Tomorrow" all the same).
int dayKey(const Text& dayValue) {
    constexpr int kUnread = std::numeric_limits<int>::max();
    if (!dayValue) return kUnread;
    bool ok = false;
    const int day = dayValue->toInt(&ok);
    return ok && day >= 0 ? day : kUnread;
}

} // namespace

std::optional<double> raceTimeKey(const Text& time) {
    if (!time) return std::nullopt;
    bool ok = false;
    QString text = *time;
    const double key = text.replace(QLatin1Char(':'), QLatin1Char('.')).toDouble(&ok);
    if (!ok) return std::nullopt;
    return key;
}

void sortByRaceTime(const std::vector<SearchRunner>& runners, std::vector<int>& positions) {
    // The document holds today's and tomorrow's runners, and a race time is only a time of day: on its
    // own it would put tomorrow's 13:00 above today's 13:09 and tomorrow's 00:30 above today's 21:00.
    // The day therefore orders first, and the time within it.
    struct Keyed {
        int day;
        double time;
        int position;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(positions.size());
    for (int i : positions) {
        const SearchRunner& runner = runners[size_t(i)];
        keyed.push_back({dayKey(runner[Key::dayValue]),
                         raceTimeKey(runner[Key::time]).value_or(std::numeric_limits<double>::infinity()),
                         i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.day != b.day ? a.day < b.day : a.time < b.time;
    });
    for (size_t k = 0; k < keyed.size(); ++k)
        positions[k] = keyed[k].position;
}

} // namespace hn::search
