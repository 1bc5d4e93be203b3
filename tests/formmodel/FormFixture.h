/*
 * Builds a complete Form screen in one constructor, so a test starts with a race already open. The
 * constructor loads the rating tables, fills the services, makes the context from them, then the
 * presenter, and opens the race last. The race has two halves that must agree: JSON text for
 * runners and factors, and a facts struct for the race itself. The presenter reaches the race card
 * through a fake that logs two kinds of call and ignores the rest. After construction a test moves
 * time on with Frames.
 */
#pragma once
// A small race for the Compute and Form screens: four runners with factors and past performances,
// and a presenter on a fresh app context with a stepped clock.

#include "ComputeFixture.h"

#include <gtest/gtest.h>

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/RaceCardPort.h"
#include "formmodel/ComputePresenter.h"

#include <memory>
#include <string>

namespace hoofnote::formmodel::testing {

// Ratings 80, 90, 70, 60 with the form factor at 2, -3, 0.5, 1: coefficients 82, 87, 70, 61.
inline std::string FormRaceJson() {
    // The two lists are joined by runner_id, so a runner added to one needs a row in the other.
    // With the other factors at zero, a coefficient is rating plus form: 90 and -3 give 87, while
    // 70 and 0.5 make 70.5, listed above as 70. The runners also cover thin data: 12 has an empty
    // performance list, 13 one row with few keys, 14 no list. The literal ends at the first
    // closing parenthesis followed by a quote, so a value such as "Name (IRE)" would cut it short.
    return R"({
  "minorType": "F", "hcap": "Y", "eventGrade": "",
  "runners": [
    {"runner_id": "11", "number": "1", "horse_name": "Harrow Gold", "trainer_name": "R Penhale",
     "tfi_desc": "0.235 in form", "jockey_name": "M Oakes", "jockey_ability_desc": "+2 lbs",
     "breeding": "Sea The Moon - Golden Bay", "horse_action": " HA ", "saleComment": "&pound;20k foal, &pound;45k yearling",
     "damBestRunnerRating": "104", "cfr": "90",
     "runnerPerformances": [
       {"date": "28.12.2020", "courseShort": "Stb", "distance_furlongs": "10f", "abbreviated_going": "GS",
        "class": "4", "raceType": "Hcp", "pace": "steadily run", "tactics": "prominent", "draw": "3", "sp": "7/2",
        "finished": "1", "runners": "12 ran", "jockey_name": "M Oakes", "weightCarriedStLbs": "9-4",
        "OR": "78", "rating": "95", "rating_colour": "#47750f", "insight": "Led final furlong",
        "tacticsColourFlag": "#333333", "spColourFlag": "#c62828", "goingColourFlag": "#66a518",
        "principalHeadGear": "p", "distanceColourFlag": "#7FB8BE"},
       {"date": "05.03.2021", "courseShort": "Est", "distance_furlongs": "9f", "abbreviated_going": "F",
        "class": "2", "raceType": "Hcp", "pace": "very strongly run", "tactics": "rear", "draw": "7", "sp": "9/1",
        "finished": "4", "runners": "9", "jockey_name": "Alexandrina Featherstonehaugh", "weightCarriedStLbs": "9-7",
        "OR": "80", "rating": "102", "rating_colour": "#333333", "insight": "Never nearer",
        "tacticsColourFlag": "#333333", "spColourFlag": "#333333", "goingColourFlag": "#333333",
        "principalHeadGear": "", "distanceColourFlag": "#333333"},
       {"date": "14.06.2021", "courseShort": "Hol", "distance_furlongs": "12f", "abbreviated_going": "Zz",
        "class": "3", "raceType": "Cls", "pace": "muddling", "tactics": "wide", "draw": "1", "sp": "5/1",
        "finished": "2", "runners": "7", "jockey_name": "M Oakes", "weightCarriedStLbs": "9-0",
        "OR": "79", "rating": "88", "rating_colour": "#333333", "insight": "",
        "tacticsColourFlag": "#333333", "spColourFlag": "#333333", "goingColourFlag": "#333333",
        "principalHeadGear": "", "distanceColourFlag": "#333333"}
     ]},
    {"runner_id": "12", "number": "2", "horse_name": "Winter Parade", "trainer_name": "A Trainer",
     "tfi_desc": "fresh", "jockey_name": "B Rider", "cfr": "88", "runnerPerformances": []},
    {"runner_id": "13", "number": "3", "horse_name": "Salt Meadow", "cfr": "70",
     "runnerPerformances": [
       {"date": "01.01.2021", "courseShort": "Wex", "distance_furlongs": "8f", "abbreviated_going": "G",
        "class": "5", "rating": "70"}
     ]},
    {"runner_id": "14", "number": "4", "horse_name": "Ferry Road", "cfr": "60"}
  ],
  "compute": [
    {"runner_id": "11", "rating": "80", "form": "2", "fitness": "0", "potential": "0", "attitude": "0",
     "settle": "0", "pace": "0", "draw": "0", "trainer": "0", "jockey": "0", "going": "0", "course": "0"},
    {"runner_id": "12", "rating": "90", "form": "-3", "fitness": "0", "potential": "0", "attitude": "0",
     "settle": "0", "pace": "0", "draw": "0", "trainer": "0", "jockey": "0", "going": "0", "course": "0"},
    {"runner_id": "13", "rating": "70", "form": "0.5", "fitness": "0", "potential": "0", "attitude": "0",
     "settle": "0", "pace": "0", "draw": "0", "trainer": "0", "jockey": "0", "going": "0", "course": "0"},
    {"runner_id": "14", "rating": "60", "form": "1", "fitness": "0", "potential": "0", "attitude": "0",
     "settle": "0", "pace": "0", "draw": "0", "trainer": "0", "jockey": "0", "going": "0", "course": "0"}
  ]
})";
}

// The distance, 1m2f, is 8 + 2 = 10 furlongs and the going is GS, so runner 11's first performance
// (10f, GS) matches the race on both, and its other two (9f on F, 12f on Zz) on neither.
inline FormRaceFacts FormFacts() {
    FormRaceFacts facts;
    facts.time = "14:30";
    facts.course = "Stanbeck";
    facts.title = "Stanbeck Handicap (Class 2)";
    facts.topography = "Undulating";
    facts.direction = 'L';
    facts.distanceRounded = "1m2f";
    facts.goingShort = "GS";
    facts.quality = "Class 2";
    facts.category = "Flat";
    facts.pace = "fast";
    facts.draw = "no advantage";
    return facts;
}

// Holds no panel state: bringing a panel in changes nothing that a later query returns. Tests read
// the dismissal count and the call log directly.
class FakeRaceCard : public hn::RaceCardPort {
  public:
    hn::Task<void> InitiateRunnerList(QString callNext, hn::RaceRequest) override {
        calls << callNext;
        co_return;
    }
    // The co_return makes this empty body a coroutine; without it the function would have no Task
    // to return.
    hn::Task<void> GetPricesFromZelko(QString) override { co_return; }
    void BringInRaceCondPanel() override {}
    void DismissRaceCondPanel() override { ++dismissed; }
    bool IsRaceCondPanelPresent() const override { return false; }
    void BringInFullResultPanel(bool) override {}
    void OpenFullResult(bool, int) override {}
    void DismissFullResultPanel() override {}
    bool HasTopMenu() const override { return true; }
    void ScrollTopTabsToStart() override {}
    int dismissed = 0;
    QStringList calls;
};

// Member order matters. Compute takes the tables, preferences and random source declared above it,
// and the presenter comes last so that it is destroyed before the card, context, clock and
// activity it was given.
struct FormScreens {
    FormScreens() {
        // An empty optional means the tables loaded. EXPECT is used because a fatal assertion
        // cannot return out of a constructor. In the second table the third column is second /
        // (first + second): 5 and 1 give 1/6, or 0.1667.
        EXPECT_EQ(tables.LoadTables(DeviationTable([](int row) { return static_cast<float>(row % 7); }),
                                    "1\t1\t0.5\n2\t1\t0.333\n5\t1\t0.1667\n20\t1\t0.0476\n100\t1\t0.0099"),
                  std::nullopt);
        services.clock = &clock;
        services.activity = &activity;
        context = std::make_unique<hn::AppContext>(services);
        presenter = std::make_unique<ComputePresenter>(clock, activity, context->data(), compute);
        // The card and message layer are handed over before OpenRace, so they are in place while
        // the race opens.
        presenter->setRaceCard(&card);
        presenter->setMessages(&context->messageLayer());
        presenter->OpenRace(FormRaceJson(), FormFacts(), RaceKey{"28 Dec 2026", "4711"}, "28 Dec 2026 13:05");
    }
    // Advances the clock frame by frame.
    void Frames(int count) {
        // Each step is followed by its own frame, so Frames(3) runs three frames one fixed step
        // apart, not one frame after a long jump. Zero or a negative count does nothing.
        for (int i = 0; i < count; ++i) {
            clock.advance(hn::Clock::kFixedStep);
            clock.runFrame();
        }
    }
    ComputeCalculation tables;
    MemoryPreferences preferences;
    ScriptedRandom random;
    Compute compute{tables, preferences, random};
    hn::Clock clock;
    hn::Activity activity;
    hn::AppServices services;
    std::unique_ptr<hn::AppContext> context;
    FakeRaceCard card;
    std::unique_ptr<ComputePresenter> presenter;
};

} // namespace hoofnote::formmodel::testing
