// How long a 20-runner race card takes from the data service's replies to its drawn rows, with the
// service answering at once: the runner list read once for the rows, the betting panels and the
// rating model, the model's forecast, the silks and the rows. Also the bare parse of the same list,
// the share of the draw that one reading costs.
#include "racecard/Fakes.h"

#include "formmodel/ComputeFeature.h"
#include "platform/Log.h"
#include "racecard/RaceCardFeature.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace hn;
using namespace hn::test;

// The ids here have to agree with the replies that CardBench::load() sets: "r1" ends the runner
// list's address and "b1" the price feed's.
const char* kDay = R"({"currentTimestamp": "28 Dec 2026 13:05", "races": [
  {"race_id": "r1", "bm_race_id": "b1", "course": "A", "time": "13:00", "title": "One",
   "race_date": "28 Dec 2026", "distance_rounded": "1m", "going": "Good", "quality": "4"}]})";

QByteArray text(int value) {
    return QByteArray::number(value);
}

// A runner list of the data service's shape and size: per runner its facts, ten past performances,
// eight factors with their outcome shares, the verdict signs, and the race's compute and betting lists.
QByteArray runnerList(int count) {
    QByteArray runners, compute, pie, trading;
    for (int i = 1; i <= count; ++i) {
        // Empty for the first runner and a comma after that, so the four lists built in this loop
        // stay valid JSON, which allows no trailing comma.
        const QByteArray n = text(i), sep = i > 1 ? "," : "";
        QByteArray perfs;
        // Finishing places come from p % 9 + 1, so ten performances read 1 to 9 and then 1 again,
        // which keeps each place a single digit above zero.
        for (int p = 0; p < 10; ++p)
            perfs += QByteArray(p ? "," : "") +
                     R"({"date": "05.03.21", "performance": "3/12, Good", "insight": "Kept on well late",
                     "course": "Harrowby Downs", "rating_colour": "47750f", "class": "4", "going": "Good",
                     "observation": "Kept on well late", "pace": "Even", "runners": "12", "rating": "88",
                     "race_code": "71234", "distance_furlongs": "8", "abbreviated_going": "G",
                     "courseShort": "Har", "raceType": "Flat", "draw": "4", "sp": "9/2", "finished": ")" +
                     text(p % 9 + 1) + R"(", "jockey_name": "J. Rider", "weightCarriedStLbs": "9-2",
                     "OR": "85", "tacticsColourFlag": "G", "spColourFlag": "", "goingColourFlag": "G",
                     "principalHeadGear": "", "distanceColourFlag": ""})";
        QByteArray factors;
        for (int f = 0; f < 8; ++f) {
            QByteArray qoe;
            // Five effects, -2 to 2, at 0.2 each, so a factor's outcome shares add up to 1.
            for (int e = -2; e <= 2; ++e)
                qoe += QByteArray(e > -2 ? "," : "") + R"({"effect": ")" + text(e) +
                       R"(", "probability": "0.2"})";
            factors += QByteArray(f ? "," : "") + R"({"fn": "Form", "fp": "6.50", "fv": "1.5", "fs": "Tick",
                       "fen": "Form", "fnr": ")" +
                       text(f + 1) + R"(", "fpr": "65", "fc": "47750f", "qoe": [)" + qoe + "]}";
        }
        // The runner's number n links the lists: "u" + n is the runner_id that the compute entry
        // repeats, "Horse n" is the name in both betting lists, and bm_outcome_id n is the outcome
        // id in priceFeed(). Change one of them and that runner's data no longer joins up.
        runners += sep + R"({"runner_id": "u)" + n + R"(", "number": ")" + n + R"(", "draw": ")" + n +
                   R"(", "horse_name": "Horse )" + n + R"(", "bm_outcome_id": ")" + n + R"(",
                   "jockey_name": "J. Rider", "trainer_name": "T. Trainer", "weight": "9-2", "horse_age": "4",
                   "chance": "Selection", "chance_color": "47750f", "star_rating": "4", "cfr": "3",
                   "breeding": "Sire - Dam by Damsire", "horse_action": "Fluent", "tfi_desc": "In form",
                   "jockey_ability_desc": "+2", "saleComment": "", "damBestRunnerRating": "101",
                   "runnerSummary": "A consistent sort who handles the ground and is drawn well today.",
                   "runnerPerformances": [)" +
                   perfs + R"(], "runnerFactors": [)" + factors + R"(],
                   "runnerPositiveNegative": [{"fn": "Distance", "fsc": "Proven", "fc": "47750f", "fv": "1",
                   "fs": "Tick"}, {"fn": "Going", "fsc": "Question mark", "fc": "F4B400", "fv": "0",
                   "fs": "QuestionMark"}]})";
        // Ratings fall by one a runner: the first gets 99 and the twentieth 80, so no two runners
        // share a rating.
        compute += sep + R"({"runner_id": "u)" + n + R"(", "rating": ")" + text(100 - i) +
                   R"(", "form": "1.5", "fitness": "0.5", "potential": "-1.0", "attitude": "0.5",
                   "settle": "0.0", "going": "1.0", "distance": "-0.5", "course": "0.0", "draw": "0.5",
                   "jockey": "0.3", "trainer": "-0.2"})";
        pie += sep + R"({"horse_name": "Horse )" + n +
               R"(", "tip_colour": "47750f", "no_of_tips": "2", "top_tip": "false", "probability_0": "9.1"})";
        trading += sep + R"({"horse_name": "Horse )" + n + R"(", "trading_colour": "47750f",
                   "probability_0": "9.1", "probability_1": "9.4", "probability_2": "9.0", "probability_3": "8.8",
                   "probability_4": "9.5", "probability_5": "9.9"})";
    }
    return R"({"minorType": "F", "hcap": "Y", "eventGrade": "", "columnHeaders": "No.|Horse|Price",
            "runners": [)" +
           runners + R"(], "compute": [)" + compute + R"(], "runners_pie_chart": [)" + pie +
           R"(], "runners_trading_report": [)" + trading +
           R"(], "timings": [{"panel": "runners_pie_chart", "displayTime": 5}]})";
}

// Gives runner i the price (i + 1)/1, so 20 runners run from 2/1 to 21/1. The outcome ids count
// from 1, as bm_outcome_id does in runnerList(), and both need the same count for each runner to
// have a price.
QByteArray priceFeed(int count) {
    QByteArray xml =
        R"(<oxip><response><event><market guarenteedPriceAvailable="Y" status="A" eachwayFactor="1/4" eachwayPlaces="3">)";
    for (int i = 1; i <= count; ++i)
        xml += R"(<outcome id=")" + text(i) + R"(" odds=")" + text(i + 1) + R"(/1" status="A"/>)";
    return xml + "</market></event></response></oxip>";
}

// Holds the fakes, the card and the rating model for a whole benchmark run. All its members, the
// three reply bodies included, are built before the constructor's body runs, so building them is
// no part of a timed load().
struct CardBench {
    CardBench() {
        QString error;
        // qFatal ends the program: without the rating tables there would be no forecast to time,
        // and the figure would stand for less work than it claims.
        if (!compute.InitiateComputeData(&error)) qFatal("rating tables: %s", qPrintable(error));
        app.context->races().SetRacesJasonFile(kDay, false, false);
        prefs.values[QStringLiteral("CardPreference")] = QStringLiteral("TrueOddsToggle");
        // Each side is given the other's address once. Both are members of this struct, so a
        // CardBench must stay where it was built while they are in use.
        feature.setCompute(&compute.presenter());
        compute.presenter().setRaceCard(&feature);
    }
    // One whole load of the card; the replies come one clock tick apart and cost nothing.
    void load() {
        // The four replies are set before InitiateRunnerList() starts the load, so an answer is in
        // place when the card asks. They are set again for each load().
        http.reply("prices/0/b1", 200, prices);
        http.reply("streaming/race/r1", 200, R"({"hfnStatusLiveSim": "", "poll_time": "20"})");
        http.reply("runners/lists/0/r1", 200, list);
        http.reply("hfn_r1", 200, silks);
        feature.card().InitiateRunnerList("runnerList", 0);
        // Four replies are set above and they come a tick apart, so five steps leave one to spare.
        // Another reply added to the load may need another step.
        for (int i = 0; i < 5; ++i)
            clock.advance(0.01);
    }

    // Members are built in the order they are declared, and the later ones take references to the
    // earlier: http needs clock, app needs clock, activity, http and prefs, and feature needs
    // app's context and screens. Keep that order when adding a member.
    Clock clock;
    Activity activity;
    hn::testing::KeyedHttp http{clock};
    hn::testing::MemoryPreferences prefs;
    CardApp app{clock, activity, http, &prefs};
    hoofnote::formmodel::ComputeFeature compute{clock, activity, app.context->data(), prefs};
    RaceCardFeature feature{*app.context, app.screens};
    // The three counts must agree with each other and with the row count that CardDraw20 checks.
    QByteArray list = runnerList(20), prices = priceFeed(20), silks = pngStrip(20);
};

// The CardBench is built ahead of the loop, so loading the tables and writing out the JSON stay
// out of the time. One card is then loaded over and over.
void CardDraw20(benchmark::State& state) {
    CardBench bench;
    for (auto _ : state) {
        bench.load();
        // A card without its 20 rows reports an error instead of a time, since a load that stopped
        // early would look fast.
        if (bench.feature.card().runners()->rowCount() != 20) state.SkipWithError("the card was not drawn");
    }
    state.counters["listKiB"] = double(bench.list.size()) / 1024;
}
BENCHMARK(CardDraw20)->Unit(benchmark::kMillisecond);

void RunnerListParse20(benchmark::State& state) {
    // Built by the same call as CardBench's list, so this time can be set beside CardDraw20's.
    // DoNotOptimize keeps the compiler from dropping a parse whose result is unused.
    const QByteArray list = runnerList(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parse(list));
}
BENCHMARK(RunnerListParse20)->Unit(benchmark::kMillisecond);

} // namespace

// The application object exists for the Qt code that expects one, but its event loop is not run:
// load() moves the work on through the fake clock. Echo is turned off before any benchmark starts,
// so that printing log lines does not count as drawing.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    hn::Log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
