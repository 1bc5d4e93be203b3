// The search panel's presenter: opening with its document, choosing and clearing criteria with
// their stamps, the selectors, undo, reset, the saved system, the result list and the back button.
#include "SearchFixture.h"

#include "support/ThreadCpu.h"

namespace hn::test {
namespace {

using search::OptionLooks;

// The second call arrives while the first is still loading, so it must neither send another
// request nor raise another cover. That is why one request and a single "cover L" are expected.
TEST_F(SearchTest, OpeningFetchesTheDocumentOnceFromTheDataRootAndShowsThePanel) {
    presenter.BringInVexlor();
    presenter.BringInVexlor();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].url, "http://sb/data/vexlor/zelko/0/");
    EXPECT_TRUE(http.sent[0].headers.isEmpty());
    // Up at once, waiting for its document.
    EXPECT_TRUE(presenter.shown());
    EXPECT_TRUE(presenter.loading());
    http.answer(200, searchDocument(3));
    settle();
    EXPECT_FALSE(presenter.loading());
    // The cover goes before the race list is emptied, and both happen once although the panel was
    // asked for twice.
    EXPECT_EQ(rec.log, (QStringList{"cover L", "cover gone", "race list emptied 1"}));
    EXPECT_TRUE(presenter.shown());
    EXPECT_TRUE(presenter.isVexlorPanelPresent());
    EXPECT_EQ(presenter.meetingChoices(), (QStringList{"All meetings", "Stanbeck", "Eastmere"}));
    EXPECT_EQ(presenter.helpText(), SearchPresenter::kHelpText);
    // Nothing that opening began may still count as pending once the panel is up.
    EXPECT_EQ(activity.pending(), 0);
}

// A reply can arrive after the user has gone. It must not bring the panel back, and the dismissal
// must also end the loading state.
TEST_F(SearchTest, LeavingBeforeTheDocumentComesKeepsThePanelAway) {
    presenter.BringInVexlor();
    ASSERT_TRUE(presenter.loading());
    presenter.DismissVexlor();
    EXPECT_FALSE(presenter.loading());
    // The reply is played only if a request is on record; the expectations below hold in either
    // case.
    if (!http.sent.empty()) http.answer(200, searchDocument(3));
    settle();
    EXPECT_FALSE(presenter.shown());
    EXPECT_FALSE(presenter.isVexlorPanelPresent());
    EXPECT_EQ(activity.pending(), 0);
}

// The bodies fail at different depths: valid JSON without the expected object, text that is no
// JSON, and a runner whose name is a number. Each must end like a network failure, and each new
// round shows that a failed opening does not block the next one.
TEST_F(SearchTest, AFailedOrMalformedDocumentRemovesTheCoverAndShowsNoInternet) {
    for (const QByteArray& body : {QByteArray("{}"), QByteArray("not json"),
                                   QByteArray(R"({"vexlor":{"runners":[{"horseName":7}],"meetings":[]}})")}) {
        rec.log.clear();
        presenter.BringInVexlor();
        http.answer(200, body);
        settle();
        EXPECT_EQ(rec.log, (QStringList{"cover L", "cover gone", "no internet 1"})) << body.constData();
    }
    rec.log.clear();
    presenter.BringInVexlor();
    // A request that ends without a body takes the same way out as an unreadable one.
    http.fail(RequestState::TimedOut);
    settle();
    EXPECT_EQ(rec.log, (QStringList{"cover L", "cover gone", "no internet 1"}));
    EXPECT_FALSE(presenter.shown());
    EXPECT_FALSE(presenter.loading());
}

// Dismissing the panel is not a reset. The second document holds the same ten runners, so the
// earlier matches must compare equal to the kept ones.
TEST_F(SearchTest, ReopeningKeepsCriteriaAndMatchesAndReplacesTheDocument) {
    open(10);
    tap("btnShort");
    const auto matches = presenter.searchResults();
    presenter.DismissVexlor();
    open(10);
    EXPECT_EQ(code(2), "S");
    EXPECT_EQ(presenter.searchResults(), matches);
    EXPECT_TRUE(presenter.shown());
}

// A stamp is the position of a choice in the order of choosing, and 0 means not chosen. Undo
// relies on these numbers.
TEST_F(SearchTest, ChoosingAndClearingAnOptionStampsItAndCountsMatches) {
    open(25);
    tap("btnShort");
    EXPECT_EQ(code(2), "S");
    EXPECT_TRUE(look(2));
    EXPECT_EQ(presenter.optionCount()[2], 1);
    // Short odds fall on every third position from 0 to 24, which makes nine.
    EXPECT_EQ(presenter.titleText(), "9 MATCHES");
    EXPECT_TRUE(presenter.resetEnabled() && presenter.viewEnabled() && presenter.saveShown());
    tap("btnShort");
    EXPECT_EQ(code(2), "-");
    EXPECT_FALSE(look(2));
    EXPECT_EQ(presenter.optionCount()[2], 0);
    // Clearing by hand sets the option's stamp back to 0 but leaves the highest stamp at 1, so the
    // number is not handed out again at once.
    EXPECT_EQ(presenter.maxVal(), 1);
    // No criterion left: nothing matches, view looks disabled, reset stays.
    EXPECT_EQ(presenter.titleText(), "NO MATCHES");
    EXPECT_TRUE(presenter.resetEnabled());
    EXPECT_FALSE(presenter.viewEnabled());
    // A call made while the view button is disabled must have no effect either.
    presenter.viewMatches();
    EXPECT_FALSE(presenter.resultListShown());
}

// The title is read straight after the taps, with no frame run in between, so filtering has to
// finish inside the tap itself. Both taps share the one time limit.
TEST_F(SearchTest, TheCountFollowsAChangeWithinTheTapForAThousandRunners) {
    open(1000);
    const double start = hn::testing::threadCpuMs();
    tap("btn5star");
    tap("btnAny");
    const double elapsed = hn::testing::threadCpuMs() - start;
    // Five stars go to positions ending in 4 or 9, which is 200 of 1000. The second criterion
    // halves that.
    EXPECT_EQ(presenter.titleText(), "100 MATCHES");
    EXPECT_LT(elapsed, 16);
}

// One-star and two-star ratings share a single opening button, so its look has to tell which of
// them was picked last. Picking a rating also closes the pop-up, which is why it is opened again
// before each tap.
TEST_F(SearchTest, StarSelectorKeepsItsOpenerShowingTheLatestRating) {
    open();
    presenter.starratingother();
    EXPECT_EQ(presenter.popUp(), "star");
    tap("Star1");
    EXPECT_EQ(presenter.looks().starOther, OptionLooks::StarOther::OneStar);
    EXPECT_EQ(presenter.popUp(), "");
    presenter.starratingother();
    tap("Star2");
    EXPECT_EQ(presenter.looks().starOther, OptionLooks::StarOther::TwoStars);
    // The two ratings are separate options and can be chosen together; the second pick does not
    // replace the first.
    EXPECT_EQ(code(5), "1");
    EXPECT_EQ(code(6), "2");
    presenter.starratingother();
    tap("Star2dis");
    EXPECT_EQ(presenter.looks().starOther, OptionLooks::StarOther::TwoStars);
    presenter.starratingother();
    tap("Star1dis");
    EXPECT_EQ(presenter.looks().starOther, OptionLooks::StarOther::Other);
    EXPECT_EQ(code(5), "-");
}

// Looking at the list and closing it must change neither the criterion nor its place in the undo
// order.
TEST_F(SearchTest, OpeningTheMeetingListKeepsTheMeetingUntilAPick) {
    open(10);
    presenter.meetingClick();
    presenter.allmeetingClicked("Eastmere");
    // This option holds the name of the meeting itself, where the others hold a short code.
    EXPECT_EQ(code(41), "Eastmere");
    // Eastmere has the odd positions, five of the ten.
    EXPECT_EQ(presenter.titleText(), "5 MATCHES");
    EXPECT_EQ(presenter.looks().meetingFill, data.GreenColor);
    const int stamp = presenter.optionCount()[41];
    presenter.meetingClick();
    EXPECT_EQ(code(41), "Eastmere");
    EXPECT_EQ(presenter.looks().meetingLabel, "Eastmere");
    presenter.ClosebtnClicked();
    EXPECT_EQ(code(41), "Eastmere");
    // A fresh stamp here would move the meeting to the front of the undo order although nothing
    // was chosen.
    EXPECT_EQ(presenter.optionCount()[41], stamp);
    presenter.meetingClick();
    presenter.allmeetingClicked("All meetings");
    EXPECT_EQ(code(41), "-");
    EXPECT_EQ(presenter.looks().meetingText, data.BlackColor);
    EXPECT_EQ(presenter.looks().meetingFill, data.NormalColor);
}

// Undo looks for the option that carries the highest stamp, clears it and lowers the highest stamp
// by one. After three choices and three undos it is back at 0.
TEST_F(SearchTest, UndoTakesBackTheLatestChoiceAndStopsAtAGap) {
    open();
    tap("btnShort");        // A
    tap("btnLong");         // B
    tap("btnWinnerCourse"); // C
    presenter.undoButtonclick();
    EXPECT_EQ(code(23), "-");
    EXPECT_FALSE(look(23));
    EXPECT_EQ(code(3), "L");
    presenter.undoButtonclick();
    EXPECT_EQ(code(3), "-");
    presenter.undoButtonclick();
    EXPECT_EQ(code(2), "-");
    EXPECT_EQ(presenter.maxVal(), 0);

    tap("btnShort");  // A, stamp 1
    tap("btnLong");   // B, stamp 2
    // Leaves no option with stamp 2, while the next choice still gets 3.
    tap("btnLong");   // cleared by hand
    tap("btnProven"); // C, stamp 3
    presenter.undoButtonclick();
    EXPECT_EQ(code(34), "-");
    // The highest stamp is now 2 and no option carries it. This undo therefore clears nothing,
    // lowers nothing and leaves the short odds with stamp 1 in place.
    presenter.undoButtonclick();
    EXPECT_EQ(code(2), "S");
    EXPECT_EQ(presenter.maxVal(), 2);
    EXPECT_EQ(presenter.popUp(), "");
}

// Stars and meetings show their state on shared buttons, so undoing them has to restore label and
// colours as well as the code.
TEST_F(SearchTest, UndoOfStarsAndMeetingsRestoresTheirButtons) {
    open(10);
    presenter.starratingother();
    tap("Star2");
    presenter.starratingother();
    tap("Star1");
    // One star was picked after two stars, so it goes first and the two-star criterion stays.
    presenter.undoButtonclick();
    EXPECT_EQ(presenter.looks().starOther, OptionLooks::StarOther::Other);
    EXPECT_EQ(code(6), "2");
    presenter.meetingClick();
    presenter.allmeetingClicked("Stanbeck");
    presenter.undoButtonclick();
    EXPECT_EQ(code(41), "-");
    EXPECT_EQ(presenter.looks().meetingLabel, "All meetings");
    EXPECT_EQ(presenter.looks().meetingText, QColor(0, 0, 0));
    EXPECT_EQ(presenter.looks().meetingFill, data.NormalColor);
}

// The stamps in use are 1 for the odds and 2 for the meeting; the name search takes none.
TEST_F(SearchTest, ResetClearsCriteriaAndNameButKeepsStamps) {
    open();
    tap("btnShort");
    presenter.getnamecointains("horse");
    presenter.SearchNameContains();
    presenter.meetingClick();
    presenter.allmeetingClicked("Stanbeck");
    presenter.resetAll();
    EXPECT_EQ(presenter.nameText(), "");
    EXPECT_EQ(presenter.criteriaState().nameContains, "");
    // Covers the options from short odds at 2 up to the meeting at 41.
    for (int k = 2; k < 42; ++k)
        EXPECT_EQ(code(k), "-") << k;
    EXPECT_FALSE(look(2));
    EXPECT_EQ(presenter.looks().meetingLabel, "All meetings");
    EXPECT_EQ(presenter.titleText(), "Rod Avezid");
    EXPECT_FALSE(presenter.resetEnabled() || presenter.viewEnabled() || presenter.saveShown());
    EXPECT_TRUE(presenter.searchResults().empty());
    // If reset took the count back to 0, this would fail; the next choice gets 3.
    EXPECT_EQ(presenter.maxVal(), 2);
    // A new choice is stamped above the old ones and undone first.
    tap("btnLong");
    presenter.undoButtonclick();
    EXPECT_EQ(code(3), "-");
}

// The typed text is held until it is committed, either by the search call or by leaving the field.
// Until then the title stays as it was.
TEST_F(SearchTest, TypingDoesNotFilterButCommittingOrLeavingTheFieldDoes) {
    open(25);
    presenter.OnNameContainsSelected();
    presenter.getnamecointains("Horse 2");
    EXPECT_EQ(presenter.titleText(), "Rod Avezid");
    presenter.SearchNameContains();
    EXPECT_EQ(presenter.titleText(), "6 MATCHES"); // 2, 20 to 24
    // Only eleven names contain "Horse 1" (1 and 10 to 19). With the trailing comma all 25 runners
    // are expected to match.
    presenter.getnamecointains("horse 1,");
    presenter.OnNameContainsDeSelected();
    EXPECT_EQ(presenter.titleText(), "25 MATCHES");
}

// Saving writes more than applying reads back, so the test sets criteria of both kinds and then
// checks which return.
TEST_F(SearchTest, SavingWritesTheSystemAndApplyingRestoresWhatItReads) {
    open(10);
    tap("btnShort");
    tap("btnOtherO");
    tap("btn4star");
    tap("btnWinnerCourse");
    presenter.starratingother();
    tap("Star1");
    presenter.meetingClick();
    presenter.allmeetingClicked("Stanbeck");
    presenter.getnamecointains("horse");
    rec.log.clear();
    presenter.save();
    // Compares the keys in the order they were written, so a key added, dropped or moved fails
    // here.
    EXPECT_EQ(prefs.order.join(' '),
              "remember nameContain POdds1 POdds2 PStarrating1 PStarrating2 PStarrating3 PStarrating4 "
              "PStarrating5 PTipped1 PTipped2 PTipped3 PBetting1 PBetting2 PJockey1 PJockey2 PTrainer1 "
              "PTrainer2 PRecentform1 PRecentform2 PGoing PDistance1 PDistance2 PCourse1 PDraw1 PDraw2 "
              "PJumpingGood PJumping PHeadGear1 PHeadGear2 PPotential PWeight1 PWeight2 PFitness PAttitude1 "
              "PAttitude2 PVibes1 PVibes2 FitnessAfterRunOp HorseToFollow PMeeting");
    // The other-odds choice was made above, yet it gets no key.
    EXPECT_FALSE(prefs.has("POdds3"));
    EXPECT_EQ(prefs.values["PStarrating4"], "4");
    EXPECT_EQ(prefs.values["PMeeting"], "Stanbeck");
    EXPECT_EQ(rec.log, QStringList{"overlay Saving Your System"});
    // The overlay stays for a while after the values are written. Apply is offered only when it
    // goes, between 1.4 and 1.6 seconds after saving.
    clock.advance(1.4);
    EXPECT_FALSE(presenter.applyOffered());
    clock.advance(0.2);
    EXPECT_TRUE(presenter.applyOffered());
    EXPECT_FALSE(presenter.systemApplied());
    EXPECT_EQ(rec.log.last(), "overlay gone");

    presenter.resetAll();
    // Read after the reset, which keeps stamps, to show that applying a system adds none of its
    // own.
    const int stamps = presenter.maxVal();
    presenter.applybuttoClick();
    EXPECT_TRUE(presenter.systemApplied());
    EXPECT_EQ(presenter.nameText(), "horse");
    EXPECT_EQ(code(2), "S");
    EXPECT_TRUE(look(2));
    EXPECT_EQ(code(8), "4");
    EXPECT_EQ(code(23), "Y");
    // Not restored: other odds, 1 and 2 stars, the meeting.
    EXPECT_EQ(code(4), "-");
    EXPECT_EQ(code(5), "-");
    EXPECT_EQ(code(41), "-");
    EXPECT_EQ(presenter.maxVal(), stamps);
    EXPECT_EQ(presenter.titleText(), "1 MATCH"); // Horse 3: short-priced, four stars
}

// Only the marker that a system exists is stored, with no criteria. A missing key must clear its
// option instead of leaving the present choice.
TEST_F(SearchTest, AnEmptySavedSystemClearsWhatApplyReads) {
    prefs.setInt("remember", 1);
    open(10);
    EXPECT_TRUE(presenter.applyOffered());
    tap("btnLong");
    presenter.starratingother();
    tap("Star2");
    presenter.getnamecointains("x");
    presenter.applybuttoClick();
    EXPECT_EQ(code(3), "-");
    EXPECT_FALSE(look(3));
    // Applying does not read the two-star rating, so the choice made by hand survives.
    EXPECT_EQ(code(6), "2");
    EXPECT_EQ(presenter.nameText(), "");
}

// The first row is there at once and each frame adds another, up to ten and then a row that offers
// more.
TEST_F(SearchTest, ResultsComeByRaceTimeTenAtATimeOnePerFrame) {
    open(25);
    tap("btnWinnerCourse");
    presenter.viewMatches();
    EXPECT_TRUE(presenter.resultListShown());
    EXPECT_TRUE(presenter.isVexlorResultPresent());
    EXPECT_EQ(presenter.helpText(), "");
    EXPECT_EQ(presenter.results()->rowCount(), 1);
    clock.runFrame();
    EXPECT_EQ(presenter.results()->rowCount(), 2);
    settle(1);
    const auto& items = presenter.results()->items();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_TRUE(items.back().more);
    // The earliest race comes first.
    EXPECT_EQ(items[0].row.horse, "Horse 21");
    EXPECT_EQ(items[1].row.horse, "Horse 22");
    EXPECT_EQ(items[4].row.horse, "Horse 20");
    // The offer row gives way to the next ten runners and a new offer: 10 + 10 + 1 = 21.
    presenter.ShowMoreBtnClicked(items.back().row.index);
    settle(1);
    ASSERT_EQ(presenter.results()->rowCount(), 21);
    // The offer now stands at index 20. Five runners are left, so the list ends at 25 without
    // another offer.
    presenter.ShowMoreBtnClicked(20);
    settle(1);
    EXPECT_EQ(presenter.results()->rowCount(), 25);
    EXPECT_FALSE(presenter.results()->items().back().more);

    // With the results up, back closes only the list; criteria and count stay for another look.
    presenter.OnBackBtnPress();
    EXPECT_FALSE(presenter.resultListShown());
    EXPECT_EQ(presenter.helpText(), SearchPresenter::kHelpText);
    EXPECT_EQ(code(23), "Y");
    EXPECT_EQ(presenter.titleText(), "25 MATCHES");
}

// The edge of the paging: an offer row here would lead to an empty page.
TEST_F(SearchTest, ExactlyTenMatchesHaveNoShowMore) {
    open(10);
    tap("btnWinnerCourse");
    presenter.viewMatches();
    settle(1);
    EXPECT_EQ(presenter.results()->rowCount(), 10);
    EXPECT_FALSE(presenter.results()->items().back().more);
}

// Without a result list, back leaves the search for the tab remembered in PreRaceTipVibScrollType,
// so the 2 set here must be replaced by its 1.
TEST_F(SearchTest, BackFromTheFiltersReturnsToTheEarlierTab) {
    open();
    data.PreRaceTipVibScrollType = 1;
    data.RaceTipVibRaceScrollType = 2;
    rec.log.clear();
    presenter.OnBackBtnPress();
    EXPECT_EQ(data.RaceTipVibRaceScrollType, 1);
    // The cover goes up before the connection is probed.
    EXPECT_EQ(rec.log, (QStringList{"cover L", "probe RaceTabSelected 1"}));
}

} // namespace
} // namespace hn::test
