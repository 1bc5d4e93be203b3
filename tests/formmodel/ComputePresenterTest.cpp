/*
 * Drives the presenter through the calls the panel makes on a tap and checks both what it then
 * shows and what it leaves in the Compute model, the saved preferences and the card. Each test
 * builds its own FormScreens, so no state passes between tests. Time moves by hand: the clock
 * finishes the transition and the picker's opening scroll, while Frames steps a tissue run row by
 * row. Runners are addressed by compute index, which stays fixed, whereas table and form rows
 * follow the current ranking.
 */
#include "FormFixture.h"

#include "core/MessageLayer.h"
#include "formmodel/ComputeFeature.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hoofnote::formmodel;
using namespace hoofnote::formmodel::testing;

namespace {

// Compute indexes: 0 Harrow Gold (82), 1 Winter Parade (87), 2 Salt Meadow (70), 3 Ferry Road (61).
const std::vector<int> kByCoefficient{1, 0, 2, 3};

// Lists the texts from the top row down, not by compute index, so an expected list reads as the
// user would see the column.
std::vector<std::string> Tissues(const ComputePresenter& p) {
    std::vector<std::string> texts;
    for (const int index : p.TableOrder())
        texts.push_back(p.TissueText(index));
    return texts;
}

// Needs an open picker whose list holds the value: the text is turned into its place on the wheel,
// and Done then applies whatever stands there. A value missing from the list would send -1 to the
// wheel.
void Pick(ComputePresenter& p, const std::string& value) {
    const QStringList items = p.pickerItems();
    p.OnPickerMoved(int(items.indexOf(QString::fromStdString(value))));
    p.OnPickerDoneBtnClicked();
}

} // namespace

TEST(ComputePresenter, OpensAfreshWithoutForecast) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    EXPECT_TRUE(p.shown());
    EXPECT_TRUE(p.IsComputePresent());
    // Bringing the panel in dismisses the card, once.
    EXPECT_EQ(s.card.dismissed, 1);
    EXPECT_EQ(p.title(), "Compute");
    EXPECT_EQ(p.rotateMessage(), "Rotate 90 degrees to view Compute");
    EXPECT_EQ(p.TableOrder(), kByCoefficient);
    EXPECT_EQ(Tissues(p), std::vector<std::string>(4, "-"));
    // State 3 is the untouched table without a forecast: a tissue run is on offer and there is
    // nothing to reset. State 2 goes with a forecast that fits the table, and state 1 with a table
    // changed since, where both buttons work.
    EXPECT_EQ(p.buttonsState(), 3);
    EXPECT_TRUE(p.tissueUsable());
    EXPECT_FALSE(p.resetUsable());
    EXPECT_EQ(p.table()->rows().at(0).value("coefficient").toString(), "87");
    EXPECT_EQ(p.table()->rows().at(0).value("runnerName").toString(), "Winter Parade");

    // The transition holds the app unsettled for its length on the clock.
    EXPECT_EQ(s.activity.pending(), 1);
    s.clock.advance(ComputePresenter::kTransitionSeconds);
    EXPECT_EQ(s.activity.pending(), 0);
}

TEST(ComputePresenter, OpensOnTheCardsForecast) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    // Preparing the card makes a forecast in the model, and the panel opens on it without a run of
    // its own.
    p.PrepareRaceCard();
    p.BringInComputePanel();
    EXPECT_EQ(p.buttonsState(), 2);
    EXPECT_FALSE(p.tissueUsable());
    EXPECT_TRUE(p.resetUsable());
    EXPECT_EQ(Tissues(p), (std::vector<std::string>{"1/1", "100/1", "100/1", "100/1"}));
}

TEST(ComputePresenter, ColumnSwitchTakesTheFactorOffAndPutsItBack) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInComputePanel();

    p.OnColoumnSelected(1); // rating off: only the form factor counts
    // Without the ratings Harrow Gold drops from 82 to +2 and Winter Parade from 87 to -3, so the
    // former leader ends at the bottom.
    EXPECT_EQ(p.TableOrder(), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(Tissues(p), std::vector<std::string>(4, "-"));
    EXPECT_EQ(p.buttonsState(), 1);
    EXPECT_TRUE(p.tissueUsable() && p.resetUsable());
    // A switched-off cell keeps its value on show and changes only its colours.
    EXPECT_EQ(p.TableCellLook(0, 1), (CellLook{"80", palette::kDisabled, CellBackground::Disabled}));
    EXPECT_EQ(p.columns().at(0).toMap().value("textColor").value<QColor>(), QColor(151, 151, 151));
    EXPECT_FALSE(s.compute.m_OddsAfterTissue.Empty()); // the forecast stays in the model

    // A second press on the same heading puts the column back, and with it the old ranking.
    p.OnColoumnSelected(1);
    EXPECT_EQ(p.TableOrder(), kByCoefficient);
    EXPECT_EQ(p.columns().at(0).toMap().value("textColor").value<QColor>(), QColor(51, 51, 51));
    p.OnColoumnSelected(2);
    EXPECT_EQ(p.columns().at(1).toMap().value("textColor").value<QColor>(), QColor(151, 151, 151));
    p.OnColoumnSelected(2);
    // Each heading returns to its own colour: the form heading is green where the rating heading
    // is dark grey.
    EXPECT_EQ(p.columns().at(1).toMap().value("textColor").value<QColor>(), QColor(129, 183, 59));
}

TEST(ComputePresenter, SwitchedOffColumnsAndEditsSurviveLeavingThePanel) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    // The columns are pressed as 3, then 1, so that the check after the restore can tell the order
    // of presses from a sorted list.
    p.OnColoumnSelected(3);
    p.OnColoumnSelected(1);
    const auto order = p.TableOrder();

    // A status redraw of the card takes the panel away: the state is saved first.
    p.DismissComputePanels();
    EXPECT_FALSE(p.shown());
    EXPECT_NE(s.preferences.values["ComputeSave"].find("4711"), std::string::npos);
    p.DismissComputePanels(); // a second dismissal does nothing
    EXPECT_EQ(s.preferences.writes, 1);

    s.compute.GetComputeList(); // memory forgets; the saved text remembers
    p.BringInComputePanel();
    EXPECT_EQ(s.compute.m_SelectedColumn, (std::vector<int>{3, 1}));
    EXPECT_EQ(p.TableOrder(), order);
    // The restored table still counts as changed, since its two columns are off.
    EXPECT_EQ(p.buttonsState(), 1);
}

// The card draws itself, and reads the saved state, before its bring-in takes the panel away.
TEST(ComputePresenter, CardRedrawOverThePanelKeepsItsEdits) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInComputePanel();
    p.OnColoumnSelected(3);
    p.OnRowBtnClicked(0, 2, false, -1);
    Pick(p, "+9");

    // The same race is opened again while the panel is still up, so the edits have to outlive both
    // the redraw of the model and the dismissal that follows it.
    p.OpenRace(FormRaceJson(), FormFacts(), RaceKey{"28 Dec 2026", "4711"}, "28 Dec 2026 13:05");
    p.PrepareRaceCard();
    p.DismissComputePanels();
    EXPECT_EQ(s.compute.m_SelectedColumn, std::vector<int>{3});
    EXPECT_EQ(*s.compute.m_ComputeList[0].Find("form"), "+9");
    EXPECT_EQ(s.compute.m_ChangedIndxAndFactors.Entries(),
              (std::vector<std::pair<int, std::string>>{{0, "form"}}));
    // The edit has to be in the saved text as well as in the model, or the next opening would lose
    // it.
    EXPECT_NE(s.preferences.values["ComputeSave"].find("form:+9"), std::string::npos);
}

TEST(ComputePresenter, LeavingDuringATissueRunFilesTheWholeForecast) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    p.OnTissueBtnClicked();
    s.Frames(1); // one of four cells filled
    p.OnComputeBackBtnPress();
    // Leaving completes the forecast at once. Had it been filed as it stood after one frame, three
    // of the four runners would come back with a dash.
    EXPECT_EQ(s.compute.m_OddsAfterTissue.Size(), 4u);
    EXPECT_EQ(s.compute.m_ProbablityPercentage.Size(), 4u);
    const std::string& saved = s.preferences.values["ComputeSave"];
    // The saved pairs go by compute index, not by table row: 0 is Harrow Gold at 100/1 and 1 is
    // the leader, Winter Parade, at 1/1.
    EXPECT_NE(saved.find("0:100/1,1:1/1"), std::string::npos) << saved;
    EXPECT_EQ(p.buttonsState(), 2);
    s.Frames(4); // nothing is left to fill
    // One draw for each of four runners in 2000 races makes 8000. The count after four more frames
    // shows that leaving did not start a second run.
    EXPECT_EQ(s.random.draws, 2000 * 4);
    EXPECT_EQ(s.preferences.writes, 1);
}

TEST(ComputePresenter, PickerOpensOnTheMiddleValueAndAppliesAChange) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInComputePanel();

    p.OnRowBtnClicked(0, 1, false, -1); // a Flat race's rating
    ASSERT_TRUE(p.pickerOpen());
    EXPECT_EQ(p.pickerItems().size(), 146);
    // The wheel opens at its first item and scrolls to the middle only after a delay on the clock.
    EXPECT_EQ(p.pickerIndex(), 0);
    s.clock.advance(0.5);
    // The wheel comes to rest in the middle of the scale, at 73, and not on the cell's own value
    // of 80.
    EXPECT_EQ(p.pickerItems().at(p.pickerIndex()), "73");
    // This is the position in the table, not the compute index: index 0, on 82, stands second
    // below the 87.
    EXPECT_EQ(p.pickerRow(), 1);
    // Choosing the value that is already there is no edit, so neither the cell's background nor
    // the list of changes may move.
    Pick(p, "80"); // the value already shown
    EXPECT_FALSE(p.pickerOpen());
    EXPECT_EQ(p.TableCellLook(0, 1).background, CellBackground::Default);
    EXPECT_TRUE(s.compute.m_ChangedIndxAndFactors.Empty());

    p.OnRowBtnClicked(0, 2, false, -1); // form "+2"
    // While its picker is open the cell is highlighted, and the sign of its value chooses which
    // highlight.
    EXPECT_EQ(p.TableCellLook(0, 2).background, CellBackground::HighlightPlus);
    EXPECT_EQ(p.pickerItems().front(), "+20");
    Pick(p, "+9");
    EXPECT_EQ(*s.compute.m_ComputeList[0].Find("form"), "+9");
    EXPECT_EQ(p.TableOrder(), (std::vector<int>{0, 1, 2, 3})); // 89 now leads 87
    EXPECT_EQ(p.TableCellLook(0, 2), (CellLook{"+9", palette::kWhite, CellBackground::ChangedPlus}));
    // The table shows dashes because the old odds no longer fit the new ranking, even though the
    // model still holds them.
    EXPECT_EQ(Tissues(p), std::vector<std::string>(4, "-"));
    EXPECT_EQ(p.buttonsState(), 1);
    EXPECT_FALSE(s.compute.m_OddsAfterTissue.Empty()); // a table edit keeps the old forecast

    p.OnRowBtnClicked(0, 2, false, -1);
    Pick(p, "+3");
    // The entry is a log and not a set: a second edit of the same factor is appended after a "^".
    EXPECT_EQ(*s.compute.m_ChangedIndxAndFactors.Find(0), "form^form");

    // A switched-off column takes no taps.
    p.OnColoumnSelected(2);
    p.OnRowBtnClicked(1, 2, false, -1);
    EXPECT_FALSE(p.pickerOpen());
}

TEST(ComputePresenter, OpenPickerHoldsTheOtherControlsBack) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    p.OnColoumnSelected(2); // reset becomes usable
    p.OnRowBtnClicked(0, 3, false, -1);
    ASSERT_TRUE(p.pickerOpen());
    const auto order = p.TableOrder();

    // Each of these calls would leave a trace if it got through: another picker or ranking, a
    // column switched on the list, the spinner, the reset question, a call to the card or a change
    // of view. The checks below look for those traces.
    p.OnRowBtnClicked(1, 4, false, -1);
    p.OnColoumnSelected(1);
    p.OnTissueBtnClicked();
    p.OnResetBtnClicked();
    p.OnComputeBackBtnPress();
    p.OnSuperFormBtnClick();
    EXPECT_EQ(p.TableOrder(), order);
    EXPECT_FALSE(p.spinnerShown());
    EXPECT_FALSE(p.resetQuestionShown());
    EXPECT_TRUE(s.card.calls.isEmpty());
    EXPECT_TRUE(p.computeView());
    EXPECT_EQ(s.compute.m_SelectedColumn, std::vector<int>{2});

    // Taking the panel away closes the picker without a change.
    p.DismissComputePanels();
    EXPECT_FALSE(p.pickerOpen());
    EXPECT_TRUE(s.compute.m_ChangedIndxAndFactors.Empty());
}

// A value tapped on the wheel is where the wheel then stands, and what Done takes.
TEST(ComputePresenter, TheWheelStandsAtTheValueTappedAndDoneTakesIt) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    p.OnRowBtnClicked(0, 3, false, -1);
    // The opening scroll has to be over first, so that the index read next is where the wheel has
    // come to rest.
    s.clock.advance(ComputePresenter::kPickerScrollDelay);
    const QStringList items = p.pickerItems();
    // Picks an item the wheel is not standing on, so that the move can be told from no move.
    const int tapped = p.pickerIndex() == 0 ? 1 : 0;
    p.OnPickerMoved(tapped);
    EXPECT_EQ(p.pickerIndex(), tapped);
    p.OnPickerDoneBtnClicked();
    EXPECT_EQ(QString::fromStdString(p.TableCellLook(0, 3).text), items.at(tapped));
}

TEST(ComputePresenter, BackButtonSavesAndReturnsToTheCard) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    // The presenter takes over the hold that keeps EventTriggered set. Pressing back has to let go
    // of it, or the flag would still read true below.
    p.keepBusy(s.context->data().EventTriggered.hold());
    s.context->data().CurrentNewTopTabSelected = 5;
    p.BringInComputePanel();
    p.OnComputeBackBtnPress();
    EXPECT_FALSE(s.context->data().EventTriggered);
    EXPECT_TRUE(p.spinnerShown());
    // The card is asked for once, with a refresh of prices, and the spinner covers the wait until
    // it comes back.
    EXPECT_EQ(s.card.calls, QStringList{"pricesOnly"});
    EXPECT_EQ(s.context->data().CurrentNewTopTabSelected, 0);
    EXPECT_TRUE(p.shown()); // until the card comes back over it
    EXPECT_EQ(s.preferences.writes, 1);
    // Taken as a copy, so that a later write to the same key would show up as a difference.
    const std::string left = s.preferences.values["ComputeSave"];
    // The card comes back: it draws its race into the model afresh, with a forecast of its own, and
    // its bring-in takes the panel away. What stays saved is what the user left.
    p.OpenRace(FormRaceJson(), FormFacts(), RaceKey{"28 Dec 2026", "4711"}, "28 Dec 2026 13:05");
    p.PrepareRaceCard();
    p.DismissComputePanels();
    EXPECT_FALSE(p.spinnerShown());
    EXPECT_FALSE(p.shown());
    // Going back has already saved. A second save at the dismissal would put the card's fresh
    // forecast in place of what the user left.
    EXPECT_EQ(s.preferences.writes, 1);
    EXPECT_EQ(s.preferences.values["ComputeSave"], left);
}

TEST(ComputePresenter, TissueRunFillsTheTableFromTheBottomOneRowAFrame) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    p.OnTissueBtnClicked();
    EXPECT_TRUE(p.spinnerShown());
    // Nothing is in the model yet: starting the run shows the spinner, and the odds follow as the
    // frames pass.
    EXPECT_TRUE(s.compute.m_OddsAfterTissue.Empty());
    p.OnTissueBtnClicked(); // one run at a time
    s.Frames(1);
    // The first frame fills the lowest-ranked runner, and the leader's odds come last.
    EXPECT_EQ(Tissues(p), (std::vector<std::string>{"-", "-", "-", "100/1"}));
    s.Frames(2);
    EXPECT_EQ(Tissues(p), (std::vector<std::string>{"-", "100/1", "100/1", "100/1"}));
    EXPECT_TRUE(p.spinnerShown());
    s.Frames(1);
    EXPECT_EQ(Tissues(p), (std::vector<std::string>{"1/1", "100/1", "100/1", "100/1"}));
    // The spinner goes with the last row, and the buttons then take the state of a table with a
    // current forecast.
    EXPECT_FALSE(p.spinnerShown());
    EXPECT_EQ(p.buttonsState(), 2);
    EXPECT_EQ(s.compute.GetTrueOdds("12"), "1/1");
    // The second press during the run would have doubled this count if it had started a run of its
    // own.
    EXPECT_EQ(s.random.draws, 2000 * 4);
}

TEST(ComputePresenter, ResetRebuildsFromTheRunnerList) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInComputePanel();
    p.OnColoumnSelected(1);
    // A second thing to reset: the tab that orders the past performances goes back to "Tab (1)"
    // along with the columns.
    p.OnPerformanceTabBtnClicked("Tab (5)");
    // The question is answered on the app's message layer.
    hn::MessageLayer& layer = s.context->messageLayer();
    const QString panel = QStringLiteral("RestMsgPanel");
    p.OnResetBtnClicked();
    ASSERT_TRUE(p.resetQuestionShown());
    ASSERT_TRUE(layer.isShown(panel));
    EXPECT_EQ(layer.panel(panel).buttons, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    // Button 0 is "No": it closes the question and leaves the switched-off column as it was.
    layer.press(panel, 0);
    EXPECT_FALSE(layer.isShown(panel));
    EXPECT_EQ(s.compute.m_SelectedColumn.size(), 1u);
    p.OnResetBtnClicked();
    layer.press(panel, 1);
    EXPECT_FALSE(p.resetQuestionShown());
    EXPECT_FALSE(layer.isShown(panel));
    EXPECT_TRUE(s.compute.m_SelectedColumn.empty());
    // The forecast the card brought goes too, which is why the buttons end in state 3 and not in
    // state 2.
    EXPECT_TRUE(s.compute.m_OddsAfterTissue.Empty());
    EXPECT_EQ(p.TableOrder(), kByCoefficient);
    EXPECT_EQ(p.buttonsState(), 3);
    EXPECT_EQ(p.performanceTab(), "Tab (1)");
}

TEST(ComputePresenter, FormViewShowsTheRaceAndItsRunnersBestFirst) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInSuperformPanel();
    EXPECT_FALSE(p.computeView());
    EXPECT_EQ(p.rotateMessage(), "Rotate 90 degrees to view Form");
    // The card's forecast already fits the table, so the form view has no tissue run to offer.
    EXPECT_FALSE(p.tissueUsable());
    EXPECT_EQ(p.FormOrder(), kByCoefficient);
    const QVariantMap facts = p.raceFacts();
    EXPECT_EQ(facts.value("RaceTimeNPlace").toString(), "14:30 Stanbeck");
    EXPECT_EQ(facts.value("Fac Value (1)").toString(), "U");
    EXPECT_EQ(facts.value("Fac Value (2)").toString(), "L");
    EXPECT_EQ(facts.value("Fac Value (8)").toString(), "none");

    // The rows are in ranking order, so Harrow Gold, compute index 0, is at place 1 here. The cell
    // checks below take the compute index instead.
    const QVariantMap harrow = p.formRows()->rows().at(1);
    EXPECT_EQ(harrow.value("trainerRtf").toString(), "(RTF%: 24%)");
    EXPECT_EQ(harrow.value("bestFutureEntry").toString(), "high");
    EXPECT_EQ(harrow.value("salePrice").toString(), QString::fromUtf8("\u00a320k foal, \u00a345k yearling"));
    EXPECT_EQ(harrow.value("damBestRunner").toString(), "R104");
    // The leader has no figure to show, and a dash takes its place inside the same wording.
    EXPECT_EQ(p.formRows()->rows().at(0).value("trainerRtf").toString(), "(RTF%: -)");
    EXPECT_EQ(p.FormCellLook(0, 2), (CellLook{"+2", palette::kFormGreen, CellBackground::Default}));
    EXPECT_EQ(p.FormCellLook(1, 2), (CellLook{"-3", palette::kFormRed, CellBackground::Default}));
    EXPECT_EQ(p.PerformanceOrder(0), (std::vector<int>{2, 1, 0})); // newest first
    EXPECT_TRUE(p.PerformanceOrder(3).empty());
}

TEST(ComputePresenter, FormEditKeepsTheRowsAndDiscardsTheForecast) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.PrepareRaceCard();
    p.BringInSuperformPanel();
    // The third argument says that the tap came from the form view, and the last one gives its row
    // there, which becomes the picker's row.
    p.OnRowBtnClicked(3, 2, true, 3);
    EXPECT_EQ(p.FormCellLook(3, 2).background, CellBackground::Highlight);
    EXPECT_EQ(p.pickerRow(), 3);
    Pick(p, "+20");
    // In the form view an edit leaves the rows where they are, although +20 lifts Ferry Road past
    // Salt Meadow.
    EXPECT_EQ(p.FormOrder(), kByCoefficient);
    EXPECT_EQ(p.FormCellLook(3, 2), (CellLook{"+20", palette::kFormGreen, CellBackground::Changed}));
    // Here a form edit differs from a table edit: it empties the forecast in the model, where the
    // table keeps the old one behind its dashes.
    EXPECT_TRUE(s.compute.m_OddsAfterTissue.Empty());
    EXPECT_EQ(p.buttonsState(), 2);
    EXPECT_EQ(s.compute.GetTrueOdds("14"), "-");

    p.OnComputeBtnClick();
    // Changing to the table brings in the new ranking: Ferry Road now beats Salt Meadow's 70 but
    // stays below 82. Going back to the form view rebuilds its rows in that order as well.
    EXPECT_EQ(p.TableOrder(), (std::vector<int>{1, 0, 3, 2}));
    EXPECT_EQ(Tissues(p), std::vector<std::string>(4, "-"));
    p.OnSuperFormBtnClick();
    EXPECT_EQ(p.FormOrder(), (std::vector<int>{1, 0, 3, 2}));
}

TEST(ComputePresenter, FormLooksOfSwitchedOffAndChangedCells) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInComputePanel();
    // Both edits are made before their columns are switched off, since a column that is off takes
    // no taps.
    p.OnRowBtnClicked(0, 1, false, -1);
    Pick(p, "100");
    p.OnRowBtnClicked(0, 4, false, -1);
    Pick(p, "+5");
    p.OnColoumnSelected(1);
    p.OnColoumnSelected(4);
    p.OnSuperFormBtnClick();
    EXPECT_EQ(p.FormCellLook(0, 1), (CellLook{"100", palette::kDisabled, CellBackground::Disabled}));
    // Both texts turn to the disabled colour, but the backgrounds differ: the edited rating falls
    // back to Disabled while this factor goes on showing that it was changed.
    EXPECT_EQ(p.FormCellLook(0, 4), (CellLook{"+5", palette::kDisabled, CellBackground::Changed}));
}

TEST(ComputePresenter, PerformanceTabsSortEveryOpenBlockAndKeepMarks) {
    FormScreens s;
    ComputePresenter& p = *s.presenter;
    p.BringInSuperformPanel();
    p.OnSuperformPastPerformanceBtnClicked(0, 0); // mark the oldest run
    // This closes the row of runner 2, and a closed row lists no performances.
    p.OnSuperformActiveBtnClicked(2);
    EXPECT_TRUE(p.PerformanceOrder(2).empty());

    p.OnPerformanceTabBtnClicked("Tab (5)");
    EXPECT_EQ(p.performanceTab(), "Tab (5)");
    // Sorting reorders the open block and leaves the closed one empty.
    EXPECT_EQ(p.PerformanceOrder(0), (std::vector<int>{1, 2, 0}));
    const QVariantList shown = p.formRows()->rows().at(1).value("performances").toList();
    // Performance 0 stands last in the order 1, 2, 0, so its mark is looked up at place 2 of
    // Harrow Gold's block.
    EXPECT_TRUE(shown.at(2).toMap().value("marked").toBool());
    EXPECT_EQ(shown.at(2).toMap().value("background").value<QColor>(), QColor(245, 245, 245));
    p.OnPerformanceTabBtnClicked("Tab (2)"); // does not sort
    EXPECT_EQ(p.performanceTab(), "Tab (5)");

    // A reopened row is built afresh in the current order, at its place.
    p.OnSuperformDefaultBtnClicked(2);
    EXPECT_EQ(p.FormOrder(), kByCoefficient);
    EXPECT_EQ(p.PerformanceOrder(2), std::vector<int>{0});

    // Restoring a marked row turns its cells black and gives the flagged ones their colours back.
    p.OnSuperformPastPerformanceBtnClicked(0, 0);
    const QVariantMap cells =
        p.formRows()->rows().at(1).value("performances").toList().at(2).toMap().value("cells").toMap();
    EXPECT_EQ(cells.value("going").toMap().value("color").value<QColor>(), QColor(102, 165, 24));
    EXPECT_EQ(cells.value("crs").toMap().value("color").value<QColor>(), QColor(0, 0, 0));
}

TEST(ComputeFeature, PortAnswersForThePanel) {
    FormScreens s;
    // Declared before the preferences and the feature so that the folder is still there while they
    // use it; it is removed when the test ends.
    QTemporaryDir profile;
    hn::FilePreferences preferences(profile.filePath("preferences.ini"));
    ComputeFeature feature(s.clock, s.activity, s.context->data(), preferences);
    QString error;
    EXPECT_TRUE(feature.InitiateComputeData(&error)) << error.toStdString();
    // The rest of the app sees the feature through this interface, so the calls go through it and
    // the effect is read from the presenter.
    hn::ComputePort& port = feature;
    EXPECT_FALSE(port.IsComputePresent());
    port.SetTissueLoading(true);
    EXPECT_TRUE(feature.presenter().spinnerShown());
}
