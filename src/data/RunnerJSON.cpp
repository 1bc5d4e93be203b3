/*
 * Reads a race's runner document and hands out its values as text, rows, maps, colours and
 * resource names. A load gathers the race-level values into locals and commits them afterwards;
 * the getters then read the held JSON on demand. A runner is reached in two ways: through the
 * cursor row of `runners_`, or through `runner(index)`, which leaves the cursor alone. The
 * searches are built on the cursor and move it. Malformed data surfaces as a FeedError, which the
 * loads run under `feed::guardedLoad` and the getters let through to their caller.
 */
#include "data/RunnerJSON.h"

#include "data/PerformanceColumns.h"

#include "platform/Log.h"

#include <QUrl>

namespace hn {

namespace {

using Columns = std::vector<std::string_view>;

// These lists are the columns asked of `feed::rows` by the row getters below, so adding, dropping
// or renaming an entry changes what those getters request.
const Columns kPerformanceColumns{"date",
                                  "race_title",
                                  "distance",
                                  "surface",
                                  "tactics",
                                  "performance",
                                  "insight",
                                  "course",
                                  "rating_colour",
                                  "class",
                                  "going",
                                  "observation",
                                  "pace",
                                  "runners",
                                  "rating",
                                  "race_code",
                                  "distance_furlongs",
                                  "abbreviated_going"};
// The by-index performance getter has its own list, separate from the cursor getter's, so a cell
// position learned from one must not be assumed for the other.
const Columns kIndexPerformanceColumns(kPerformanceColumnsByIndex.begin(), kPerformanceColumnsByIndex.end());
const Columns kProfileColumns{"fn", "fp", "fv", "fs", "fen", "fnr", "fpr", "fc"};
const Columns kTechnicalColumns{"tsh", "tsd"};
const Columns kVibeColumns{"vd", "vv", "vc", "vs"};
const Columns kPositiveNegativeColumns{"fn", "fsc", "fc", "fv", "fs"};

const QString kBlank = QStringLiteral("Shared/blank");

// True for an absent, empty or "none" value, which makes it the guard to pass before dereferencing
// a colour text.
bool isNone(const Text& value) {
    return !value || value->isEmpty() || *value == QLatin1String("none");
}
// Differs from `isNone` on an absent value, which gives false here, so callers that test with this
// go on to their next case with a possibly null text. The match is exact: "None" or " none" does
// not count.
bool noneOrEmpty(const Text& value) {
    return value && (value->isEmpty() || *value == QLatin1String("none"));
}

QColor white() {
    return QColor(255, 255, 255);
}
// Alpha 0 marks a colour slot that nothing has filled.
QColor unset() {
    return QColor(0, 0, 0, 0);
}

// Returns 0 to 15, or -1 for any other character, so callers must test the sign before combining
// digits.
int hexDigit(QChar c) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - 'A' + 10;
    return -1;
}

// Absent text counts as 0, but text that is present must parse: " 12 " gives 12, while "1.5", ""
// or a number too big for int throws, with `what` naming the field.
int toWhole(const Text& text, std::string_view what) {
    if (!text) return 0;
    bool ok = false;
    int value = text->trimmed().toInt(&ok);
    if (!ok) throw FeedError::format(std::string(what) + " is not a whole number");
    return value;
}

} // namespace

LoadResult RunnerJSON::SetRunnerJSON(const QString& text) {
    json::Value doc;
    // Parsing has its own guard, so a text that cannot be parsed returns its failure before the
    // other overload runs and before any member is touched.
    const LoadResult read = feed::guardedLoad([&] { doc = feed::document(text); });
    return read ? SetRunnerJSON(doc) : read;
}

LoadResult RunnerJSON::SetRunnerJSON(const json::Value& document) {
    return feed::guardedLoad([&] {
        if (!document.isObject()) throw FeedError::format("the reply is not a JSON object");
        const json::Value& doc = document;
        // Everything read from the document goes into locals first. A field that throws here ends
        // the load while the members still hold the previous race.
        json::Value runners = feed::list(doc, "runners");
        QString simVideoUrl = feed::text(doc, "videoUrl").value_or(QString());
        QString paddockVideoUrl = feed::text(doc, "paddockVideoUrl").value_or(QString());
        QString silksUrl = feed::text(doc, "hfnSilksUrl").value_or(QString());
        json::Value compute = feed::list(doc, "compute");
        QString minerType = feed::text(doc, "minorType").value_or(QString());
        QString handiCap = feed::text(doc, "hcap").value_or(QString());
        QString eventGrade = feed::text(doc, "eventGrade").value_or(QString());

        runners_.replace(std::move(runners));
        // `doc` refers to the caller's const document, so this assignment copies in spite of the
        // move, and `document` is still whole for `document_` below.
        doc_ = std::move(doc);
        simVideoUrl_ = std::move(simVideoUrl);
        paddockVideoUrl_ = std::move(paddockVideoUrl);
        silksUrl_ = std::move(silksUrl);
        compute_ = std::move(compute);
        minerType_ = std::move(minerType);
        handiCap_ = std::move(handiCap);
        eventGrade_ = std::move(eventGrade);
        document_ = document;
    });
}

QString RunnerJSON::GetSilksURL(const QString& raceId, const QString& webSiteRoot) const {
    // An address from the feed wins over the built one, and `raceId` is then ignored.
    if (!silksUrl_.isEmpty()) return silksUrl_;
    // The root is joined without a separator, so it must bring its own trailing slash. A race id
    // of "12/5" ends the address with "hfn_12%2F5.png".
    return webSiteRoot + QStringLiteral("b2b/img/Silks/hfn_") +
           QString::fromLatin1(QUrl::toPercentEncoding(raceId)) + QStringLiteral(".png");
}

json::Value RunnerJSON::runner(int index) const {
    // Tested before the range, so a caller can tell "nothing loaded" from a wrong index by the
    // kind of error.
    if (!runners_.hasList()) throw FeedError::missing("no runner list is loaded");
    if (index < 0 || index >= runners_.count()) throw FeedError::range("runner " + std::to_string(index));
    json::Value row = runners_.list().at(static_cast<std::size_t>(index));
    if (!row.isObject()) throw FeedError::format("a runner is not an object");
    return row;
}

// Never throws for bad text, so one odd figure does not stop a runner from being shown. The parsed
// number is returned as it stands, with no clamp to the star range.
double RunnerJSON::stars(std::string_view key) const {
    Text text = runners_.text(key);
    if (!text) return 0;
    bool ok = false;
    double value = text->toDouble(&ok);
    if (ok) return value;
    Log::info(QStringLiteral("Get Rating Exception  :") + QStringLiteral("'%1' is not a number").arg(*text));
    return 0;
}

int RunnerJSON::Get3DHorseImage() const {
    Text text = runners_.text("3D_horse_image");
    if (!text) return 0;
    bool ok = false;
    // Handled like the stars and unlike `toWhole`: text such as "2.5" is logged and becomes 0
    // instead of throwing.
    int value = text->trimmed().toInt(&ok);
    if (ok) return value;
    Log::info(QStringLiteral("Get3DHorseImage Exception  :") +
              QStringLiteral("'%1' is not a whole number").arg(*text));
    return 0;
}

Rows RunnerJSON::GerRunnerPerformances() const {
    return feed::rows(feed::list(runners_.row(), "runnerPerformances"), kPerformanceColumns);
}
Rows RunnerJSON::GerRunnerProfileData() const {
    return feed::rows(feed::list(runners_.row(), "runnerFactors"), kProfileColumns);
}
Rows RunnerJSON::GetRunnerTechnicalStuff() const {
    return feed::rows(feed::list(runners_.row(), "technicalStuff"), kTechnicalColumns);
}
Rows RunnerJSON::GetRunnerVibes() const {
    return feed::rows(feed::list(runners_.row(), "runnerVibes"), kVibeColumns);
}
Rows RunnerJSON::GetRunnerPositiveNegative() const {
    return feed::rows(feed::list(runners_.row(), "runnerPositiveNegative"), kPositiveNegativeColumns);
}
Rows RunnerJSON::GerRunnerPerformancesForRunnerIndex(int index) const {
    return feed::rows(feed::list(runner(index), "runnerPerformances"), kIndexPerformanceColumns);
}

std::array<Text, 3> RunnerJSON::GetRunnerProRatingData() const {
    return {runners_.text("summary"), runners_.text("win_probability"), runners_.text("odds")};
}

std::vector<Text> RunnerJSON::GetGivenRunnerFactorDetails(const QString& factorName) const {
    // The first matching row wins. Only the feed's name is trimmed, so a `factorName` with outer
    // spaces finds nothing.
    for (const Row& row : GerRunnerProfileData())
        if (row["fn"] && row["fn"]->trimmed() == factorName) return row.cells();
    return {};
}

std::map<int, double> RunnerJSON::GetGraphData(int indexOfFactorPara) const {
    std::map<int, double> out;
    json::Value factors = feed::list(runners_.row(), "runnerFactors");
    // Without a factor list the result is empty for every index; the range check applies only once
    // a list exists.
    if (factors.isAbsent()) return out;
    if (indexOfFactorPara < 0 || indexOfFactorPara >= static_cast<int>(factors.size()))
        throw FeedError::range("factor " + std::to_string(indexOfFactorPara));
    json::Value factor = factors.at(static_cast<std::size_t>(indexOfFactorPara));
    if (!factor.isObject()) throw FeedError::format("a factor is not an object");
    for (const json::Value& point : feed::list(factor, "qoe").items()) {
        if (!point.isObject()) throw FeedError::format("a graph point is not an object");
        // A point without an effect gets key 0 and one without a probability gets value 0.
        int effect = toWhole(feed::text(point, "effect"), "effect");
        Text probabilityText = feed::text(point, "probability");
        bool ok = true;
        double probability = probabilityText ? probabilityText->toDouble(&ok) : 0;
        if (!ok) throw FeedError::format("probability is not a number");
        // `emplace` does not overwrite, so a repeated key is reported instead of silently losing a
        // point. Two points that both lack an effect collide at 0 and fail too.
        if (!out.emplace(effect, probability).second) throw FeedError::format("an effect appears twice");
    }
    return out;
}

QString RunnerJSON::GeHoofnoteRatingForRunnerIndex(int index) const {
    Text cfr = at(index, "cfr");
    return cfr && !cfr->isEmpty() ? *cfr : QStringLiteral("0");
}

// Returns the first match. The cursor is set before `match` is called because the predicates read
// through the cursor getters. With no list loaded the count is -1, so the loop is skipped, the
// cursor stays put and the result is -1.
template <class Match> int RunnerJSON::search(Match&& match) {
    for (int i = 0; i < GetDataCount(); ++i) {
        SetIndex(i);
        if (match()) return i;
    }
    return -1;
}

int RunnerJSON::GetRunnerIndexForGivenRunnerID(const Text& runnerId) {
    return search([&] {
        // Checked inside the predicate, so a null id throws only when there is a runner to compare
        // with. A runner without an id also throws, if it comes before the match.
        if (!runnerId) throw FeedError::missing("no runner id to look for");
        Text id = GetRunnerId();
        if (!id) throw FeedError::missing("a runner has no runner_id");
        return id->trimmed() == runnerId->trimmed();
    });
}

int RunnerJSON::ReturnRunnerIndexWithGivenChance(const Text& chance) {
    // Compares the optional texts untrimmed, so a null `chance` finds the first runner that has
    // none. The position search works the same way.
    return search([&] { return GetChance() == chance; });
}

int RunnerJSON::ReturnRunnerIndexWithGivenPositon(const Text& pos) {
    return search([&] { return GetRunnerPosition() == pos; });
}

float RunnerJSON::GetVisualVerdictFrequency() const {
    Text text = verdictText("displayTime");
    if (!text) return 0;
    bool ok = false;
    double value = text->toDouble(&ok);
    // Unlike the star figures, a bad number here throws.
    if (!ok) throw FeedError::format("displayTime is not a number");
    return static_cast<float>(value);
}

std::map<int, QString> RunnerJSON::GetVisualVerditData() const {
    std::map<int, QString> out;
    for (const json::Value& image : feed::list(verdict(), "images").items()) {
        if (!image.isObject()) throw FeedError::format("a verdict image is not an object");
        json::Value ordValue = image["ord"];
        std::optional<long long> number = ordValue.integer();
        // The order may come as a JSON integer or as text: 3 and "3" both give key 3. If neither
        // is present the key is 0, so two images without an order are refused as duplicates.
        int ord = number ? static_cast<int>(*number) : toWhole(feed::text(image, "ord"), "ord");
        if (!out.emplace(ord, feed::text(image, "url").value_or(QString())).second)
            throw FeedError::format("an image order appears twice");
    }
    return out;
}

QString RunnerJSON::GetBodyColor(int horseID) const {
    return QStringLiteral("HorseColour/") + feed::text(runner(horseID), "colour").value_or(QString());
}

QString RunnerJSON::GetHeadMark(int horseID) const {
    Text mark = feed::text(runner(horseID), "head_marking");
    if (noneOrEmpty(mark)) return kBlank;
    return QStringLiteral("HorseHeadMark/") + mark.value_or(QString());
}

std::array<Text, 4> RunnerJSON::GetFootMarkings(int horseID) const {
    // The order here fixes the result slots: front left, front right, back left, back right.
    static const std::array<std::pair<std::string_view, QLatin1String>, 4> legs{{
        {"left_fore_marking", QLatin1String("FrontLeft")},
        {"right_fore_marking", QLatin1String("FrontRight")},
        {"left_hind_marking", QLatin1String("BackLeft")},
        {"right_hind_marking", QLatin1String("BackRight")},
    }};
    json::Value horse = runner(horseID);
    std::array<Text, 4> out;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        Text mark = feed::text(horse, legs[i].first);
        // "short" on the left hind gives "HorseFootMarkings/ShortSockBackLeft" in slot 2. An
        // absent mark, or any other word, leaves its slot null, which is distinct from the blank
        // resource.
        if (noneOrEmpty(mark))
            out[i] = kBlank;
        else if (mark == QLatin1String("short"))
            out[i] = QStringLiteral("HorseFootMarkings/ShortSock") + legs[i].second;
        else if (mark == QLatin1String("long"))
            out[i] = QStringLiteral("HorseFootMarkings/LongSock") + legs[i].second;
    }
    return out;
}

std::array<Text, 5> RunnerJSON::GetJokyMarkings(int horseID, std::array<QColor, 5>& jColors) const {
    json::Value horse = runner(horseID);
    auto value = [&](std::string_view key) { return feed::text(horse, key); };
    std::array<Text, 5> names;
    // Filled locally and copied out at the end, so a bad colour text that throws leaves the
    // caller's array unchanged.
    std::array<QColor, 5> colours;
    colours.fill(unset());

    // A pattern with a name takes its colour; body and sleeves patterns without one stay unset.
    auto pattern = [&](std::size_t slot, std::string_view key, const char* folder, std::size_t colour,
                       std::string_view colourKey, bool whiteWhenNone) {
        Text name = value(key);
        // Returns before the colour is read, so a blank pattern keeps a transparent slot whatever
        // its colour text says, the cap included.
        if (noneOrEmpty(name)) {
            names[slot] = kBlank;
            return;
        }
        names[slot] = QString::fromLatin1(folder) + name.value_or(QString());
        Text hex = value(colourKey);
        if (!isNone(hex))
            colours[colour] = HexToColor(*hex);
        else if (whiteWhenNone)
            colours[colour] = white();
    };
    pattern(0, "body_pattern", "JockeyBodyPattern/", 0, "body_pattern_colour", false);
    pattern(1, "sleeves_pattern", "JockeySleevesPattern/", 1, "sleeves_pattern_colour", false);
    Text sleeves = value("sleeves_colour");
    colours[2] = isNone(sleeves) ? white() : HexToColor(*sleeves);
    Text cap = value("cap_colour");
    colours[3] = isNone(cap) ? white() : HexToColor(*cap);
    // The cap's name slot and colour slot differ, since slots 2 and 3 hold the plain sleeves and
    // cap colours. A named cap pattern without a colour turns white, where body and sleeves
    // patterns would stay transparent.
    pattern(2, "cap_pattern", "JockeyCapPattern/", 4, "cap_pattern_colour", true);
    jColors = colours;
    return names;
}

QColor RunnerJSON::GetJokyColor(int horseID) const {
    Text body = feed::text(runner(horseID), "body_colour");
    return isNone(body) ? white() : HexToColor(*body);
}

QColor RunnerJSON::HexToColor(const QString& hex) {
    // "FF8000" gives 255, 128, 0, the middle pair being 8 * 16 + 0. Characters after the sixth are
    // ignored, and a leading "#" fails as a non-digit.
    if (hex.size() < 6) throw FeedError::format("colour text shorter than six digits");
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexDigit(hex[2 * i]);
        int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) throw FeedError::format("colour text is not hexadecimal");
        channel[i] = high * 16 + low;
    }
    return QColor(channel[0], channel[1], channel[2]);
}

} // namespace hn
