/*
 * Turns one race-day reply into a set of lists and serves them by cursor or as rows. A load
 * replaces the lists together; afterwards a caller sets a cursor and then calls the getters that
 * read the row under it. Lists nested in a race or trainer row are read again on each call, so a
 * fault inside them raises from the getter and not from the load. The best bets, naps, market
 * movers and horses to follow have no cursor and are converted whole.
 */
#include "data/RacesJS.h"

#include "platform/Log.h"

namespace hn {

namespace {

using Columns = std::vector<std::string_view>;

const Columns kTipColumns{"horse_name", "tip", "odds", "bm_outcome_id", "colour"};
const Columns kResultColumns{"horse_name", "tip", "pos", "odds"};
const Columns kVibeColumns{"vd", "vv", "vs"};
const Columns kBestBetColumns{"race_id",    "expiry", "race_date",  "course",        "time",
                              "horse_name", "odds",   "bm_race_id", "bm_outcome_id", "rd"};
const Columns kMarketMoverColumns{
    "hn",   "rt",         "race_id",       "rc", "title", "openOddsColour", "openOdds",
    "odds", "bm_race_id", "bm_outcome_id", "rd"};
const Columns kTrainerRunnerColumns{"hn", "rd", "rt", "race_id", "rc", "odds", "bm_race_id", "bm_outcome_id",
                                    "rd"};
const Columns kNapColumns{"tipster",       "race_id",    "course",      "race_date", "rd",
                          "time",          "horse_name", "spotlight",   "odds",      "bm_race_id",
                          "bm_outcome_id", "position",   "startingOdds"};
const Columns kHorseToFollowColumns{"hn",  "rd",   "rt",         "race_id",       "rc",
                                    "cmt", "odds", "bm_race_id", "bm_outcome_id", "rd"};

// A list of objects whose first key-less element ends the walk; the walk raises on a non-object.
template <class Visit> void walkObjects(const json::Value& list, Visit&& visit) {
    // With elements {a}, {}, {b} only {a} is visited: the empty object stops the walk, and what
    // follows it is not even checked for its type.
    for (const json::Value& element : list.items()) {
        if (!element.isObject()) throw FeedError::format("an element is not an object");
        if (element.empty()) return;
        visit(element);
    }
}

} // namespace

LoadResult RacesJS::SetRacesJasonFile(const QString& strFile, bool isNextRaceOffBtnPress, bool nonBetting) {
    return feed::guardedLoad([&] {
        json::Value doc = feed::document(strFile);
        // Everything is read before anything is stored, so a bad reply changes nothing.
        json::Value races = feed::list(doc, isNextRaceOffBtnPress ? "nextrace" : "races");
        Text currentTime = feed::text(doc, "currentTimestamp");
        // Nothing in the app reads the vibes list, so a malformed one must not fail the day.
        json::Value vibesValue = doc["vibes"];
        // Absent or null counts as no vibes, not as malformed. A text or an object does count: the
        // list is then stored empty and the flag makes VibesSetIndex raise.
        const bool vibesMalformed = !vibesValue.isAbsentOrNull() && !vibesValue.isArray();
        json::Value vibes = vibesMalformed ? json::Value() : feed::list(doc, "vibes");
        json::Value bestBets = feed::list(doc, "bestBets");
        json::Value menuDays = feed::list(doc, "menuDays");
        json::Value bigRacePreview = feed::list(doc, "bigRacePreview");
        json::Value tippingNews = feed::list(doc, "tippingNews");
        json::Value promotions = feed::list(doc, nonBetting ? "promotionsNonBetting" : "promotions");
        json::Value tfi = feed::list(doc, "trainersInForm");
        json::Value horsesToFollow = feed::list(doc, "horsesToFollow");
        json::Value naps = feed::list(doc, "naps");
        json::Value marketMovers = feed::list(doc, "marketMovers");

        // From here on the values are only moved into place. A read that can raise belongs above
        // this line, or a failure would leave the lists of two replies mixed.
        races_.replace(std::move(races));
        currentTime_ = std::move(currentTime);
        vibes_.replace(std::move(vibes));
        // Stored on each load along with the list, so a later well-formed reply clears the mark of
        // an earlier bad one.
        vibesMalformed_ = vibesMalformed;
        bestBets_ = std::move(bestBets);
        menuDays_.replace(std::move(menuDays));
        bigRacePreview_.replace(std::move(bigRacePreview));
        tippingNews_.replace(std::move(tippingNews));
        promotions_.replace(std::move(promotions));
        tfi_.replace(std::move(tfi));
        horsesToFollow_ = std::move(horsesToFollow);
        naps_ = std::move(naps);
        marketMovers_ = std::move(marketMovers);
    });
}

int RacesJS::GetIndexForRaceId(const Text& raceId) {
    const int count = GetDataCount();
    // Tested before the id, so a missing id raises only when there are rows to search; with an
    // empty list the answer is -1.
    if (count < 1) return -1;
    if (!raceId) throw FeedError::missing("no race id to look for");
    const QString wanted = raceId->trimmed();
    for (int i = 0; i < count; ++i) {
        SetIndex(i);
        Text id = GetRaceId();
        // Raises only when the search reaches such a row: a match further up returns first. The
        // cursor is then left on the faulty row.
        if (!id) throw FeedError::missing("a race row has no race_id");
        if (id->trimmed() == wanted) return i;
    }
    return -1;
}

char RacesJS::GetRaceDirection() const {
    Text direction = races_.text("course_direction");
    // A missing direction equals neither text and so ends as 'S', as does a different spelling
    // such as "left-handed".
    if (direction == QLatin1String("Left-handed")) return 'L';
    if (direction == QLatin1String("Right-handed")) return 'R';
    return 'S';
}

QString RacesJS::GetCourseForI5RaceDesPanel() const {
    // The separator is added even when both parts are absent, which gives ", " and not an empty
    // text.
    return races_.text("course_topography").value_or(QString()) + QStringLiteral(", ") +
           races_.text("course_nature").value_or(QString());
}

Rows RacesJS::GetTipData() const {
    return feed::rows(feed::list(races_.row(), "tip_data"), kTipColumns);
}

Rows RacesJS::GetResultData() const {
    return feed::rows(feed::list(races_.row(), "result_data"), kResultColumns);
}

// Works on the race row under the cursor. Faults are treated at two levels: one inside a runner's
// vibes costs only the rest of that runner's rows, while a fault in the runner itself raises out
// of the call and no map is returned.
OrderedMap<QString, Rows> RacesJS::GetVibesData() const {
    OrderedMap<QString, Rows> out;
    walkObjects(feed::list(races_.row(), "runnerVibes"), [&](const json::Value& runner) {
        Text name = feed::text(runner, "hn");
        json::Value vibes = feed::list(runner, "vibes");
        Rows rows;
        // If the third of five vibes is not an object, the first two rows are kept, the last three
        // are lost, and the walk goes on to the next runner.
        try {
            for (const json::Value& vibe : vibes.items()) {
                if (!vibe.isObject()) throw FeedError::format("a vibe is not an object");
                std::vector<Text> cells;
                // Cells are pushed in the order of kVibeColumns because the row is built with that
                // same column list.
                for (std::string_view key : kVibeColumns)
                    cells.push_back(feed::text(vibe, key));
                rows.emplace_back(&kVibeColumns, std::move(cells));
            }
        } catch (const FeedError& e) {
            Log::info(QStringLiteral("Vibes Exception ") + QString::fromUtf8(e.what()));
        }
        // Outside the try on purpose of scope: a nameless runner has no key to be stored under, so
        // this raises to the caller.
        if (!name) throw FeedError::missing("a runner's vibes have no horse name");
        if (!out.insert(*name, std::move(rows))) throw FeedError::format("a horse's vibes appear twice");
    });
    return out;
}

// More lenient than GetVibesData: a missing horse name or a repeated horse is caught here too. The
// first bad note ends the loop, is logged, and the notes read before it are returned.
OrderedMap<QString, Text> RacesJS::GetNotebookData() const {
    OrderedMap<QString, Text> out;
    // Read before the try, so a failure to get the list itself still reaches the caller.
    json::Value notebook = feed::list(races_.row(), "notebook");
    try {
        for (const json::Value& note : notebook.items()) {
            if (!note.isObject()) throw FeedError::format("a note is not an object");
            Text name = feed::text(note, "hn");
            Text text = feed::text(note, "note");
            if (!name) throw FeedError::missing("a note has no horse name");
            if (!out.insert(*name, text)) throw FeedError::format("a horse's note appears twice");
        }
    } catch (const FeedError& e) {
        Log::info(QStringLiteral("Notebook Exception ") + QString::fromUtf8(e.what()));
    }
    return out;
}

int RacesJS::GetMenuDaysDayValue() const {
    Text value = menuDays_.text("day_value");
    // Only an absent value gives 0. " 2 " gives 2, while an empty text, "2.5" or a number too
    // large for an int raises below.
    if (!value) return 0;
    bool ok = false;
    int day = value->trimmed().toInt(&ok);
    if (!ok) throw FeedError::format("day_value is not a whole number");
    return day;
}

Rows RacesJS::GetTFIRunners() const {
    return feed::rows(feed::list(tfi_.row(), "trainerRunners"), kTrainerRunnerColumns);
}

// Shared by the three best-bet getters, which differ only in the key. An absent list raises, but a
// list in which no holder has the key gives no rows.
Rows RacesJS::bestBets(std::string_view holderKey) const {
    if (bestBets_.isAbsent()) throw FeedError::missing("the reply had no best bets");
    for (const json::Value& holder : bestBets_.items()) {
        if (!holder.isObject()) throw FeedError::format("a best-bet holder is not an object");
        json::Value bets = holder[holderKey];
        // A null under the key is passed over like a missing one, so a later holder can still
        // supply the bets. The first holder with a value ends the search, even if its list is
        // empty.
        if (bets.isAbsentOrNull()) continue;
        return feed::rows(feed::list(holder, holderKey), kBestBetColumns);
    }
    return {};
}

Rows RacesJS::GetMarketMovers() const {
    return feed::rows(marketMovers_, kMarketMoverColumns);
}
Rows RacesJS::GetNaps() const {
    return feed::rows(naps_, kNapColumns);
}
Rows RacesJS::GetHorsesToFollow() const {
    return feed::rows(horsesToFollow_, kHorseToFollowColumns);
}

} // namespace hn
