/*
 * Checks the functions that turn model values and feed texts into what the compute screens show:
 * cell text, text colour, background, picker lists and button states. FactorCell writes a signed,
 * rounded text, and ChangedBackground, HighlightBackground and PickedFormColor later work from
 * such a text instead of the number. The second half covers past performances: a record of texts
 * by position becomes a row of named cells plus a colour record, and SortPerformances orders
 * records by the key of the chosen tab.
 */
#include "formmodel/ComputeCells.h"
#include "formmodel/PastPerformances.h"

#include <gtest/gtest.h>

using namespace hoofnote::formmodel;

TEST(ComputeCells, FactorCellRoundsHalfToEvenAndColoursBySign) {
    struct Case {
        const char* value;
        bool off;
        bool form;
        CellLook look;
    };
    // Halves round to the even neighbour: 2.5 gives +2, 3.5 gives +4 and 0.5 gives 0. A rounded
    // value of 1 either way keeps the default look, and -0.4 shows "0" without a sign. The off
    // flag overrides the colours of the sign, and the form flag colours the text and leaves the
    // background alone. Text that is no number passes through.
    const Case cases[] = {
        {"2.5", false, false, {"+2", palette::kWhite, CellBackground::Plus}},
        {"3.5", false, false, {"+4", palette::kWhite, CellBackground::Plus}},
        {"1", false, false, {"+1", palette::kNormal, CellBackground::Default}},
        {"-1", false, false, {"-1", palette::kNormal, CellBackground::Default}},
        {"0.5", false, false, {"0", palette::kNormal, CellBackground::Default}},
        {"-0.4", false, false, {"0", palette::kNormal, CellBackground::Default}},
        {"-2.5", false, false, {"-2", palette::kWhite, CellBackground::Minus}},
        {"3", false, true, {"+3", palette::kFormGreen, CellBackground::Default}},
        {"-4", false, true, {"-4", palette::kFormRed, CellBackground::Default}},
        {"5", true, false, {"+5", palette::kDisabled, CellBackground::Disabled}},
        {"n/a", false, false, {"n/a", palette::kNormal, CellBackground::Default}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FactorCell(c.value, c.off, c.form), c.look) << c.value;
    // Ratings are shown as they came: no rounding and no sign.
    EXPECT_EQ(RatingCell("87.5", false), (CellLook{"87.5", palette::kBlack, CellBackground::Default}));
    EXPECT_EQ(RatingCell("87", true), (CellLook{"87", palette::kDisabled, CellBackground::Disabled}));
}

TEST(ComputeCells, ChangedAndHighlightBackgroundsReadTheShownText) {
    EXPECT_EQ(ChangedBackground("+5"), CellBackground::ChangedPlus);
    EXPECT_EQ(ChangedBackground("+1"), CellBackground::Changed);
    EXPECT_EQ(ChangedBackground("-3"), CellBackground::ChangedMinus);
    EXPECT_EQ(ChangedBackground("-1"), CellBackground::Changed);
    // Without a sign the text is neither plus nor minus, however large the number.
    EXPECT_EQ(ChangedBackground("87"), CellBackground::Changed);
    EXPECT_EQ(HighlightBackground("+2", false), CellBackground::HighlightPlus);
    EXPECT_EQ(HighlightBackground("-2", false), CellBackground::HighlightMinus);
    // The second argument switches the sign colours off, so +2 gets the neutral highlight.
    EXPECT_EQ(HighlightBackground("+2", true), CellBackground::Highlight);
    EXPECT_EQ(PickedFormColor("+7"), palette::kFormGreen);
    EXPECT_EQ(PickedFormColor("-7"), palette::kFormRed);
    EXPECT_EQ(PickedFormColor("0"), palette::kNormal);
}

TEST(ComputeCells, PickerRangesDependOnFactorAndCategory) {
    const auto flat = PickerValues("rating", "Flat");
    // Both ends count: 145 down to 0 makes 146 entries. The size is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(flat.items.size(), 146u);
    EXPECT_EQ(flat.items.front(), "145");
    EXPECT_EQ(flat.items.back(), "0");
    // The middle is a position in the list and not a value; in this descending list 73 stands at
    // 145 - 73 = 72.
    EXPECT_EQ(flat.items[static_cast<std::size_t>(flat.middle)], "73");
    const auto jumps = PickerValues("rating", "Hurdle");
    ASSERT_EQ(jumps.items.size(), 151u);
    EXPECT_EQ(jumps.items[static_cast<std::size_t>(jumps.middle)], "125");
    const auto other = PickerValues("form", "Flat");
    // Twenty positive values, zero and twenty negative ones, so "0" stands at position 20.
    ASSERT_EQ(other.items.size(), 41u);
    EXPECT_EQ(other.items.front(), "+20");
    EXPECT_EQ(other.items[19], "+1");
    EXPECT_EQ(other.items[static_cast<std::size_t>(other.middle)], "0");
    EXPECT_EQ(other.items.back(), "-20");
}

TEST(ComputeCells, HeaderSlantFollowsTheScreenShape) {
    // The longer side is divided by the shorter, so turning the screen changes nothing. The
    // expected angles fit 297 + 7.5 * (ratio - 16/9): 1024 by 768 has ratio 1.333, which gives 297
    // - 3.33 = 293.67.
    EXPECT_NEAR(HeaderSlantDegrees(1920, 1080), 297, 1e-4);
    EXPECT_NEAR(HeaderSlantDegrees(1080, 1920), 297, 1e-4);
    EXPECT_NEAR(HeaderSlantDegrees(1024, 768), 293.67, 0.01);
    EXPECT_NEAR(HeaderSlantDegrees(2000, 1000), 298.67, 0.01);
}

TEST(ComputeCells, ButtonStates) {
    // Tissue and reset are switched separately: state 3 allows just the first, state 1 both.
    EXPECT_TRUE(ButtonsForState(3).tissueUsable);
    EXPECT_FALSE(ButtonsForState(3).resetUsable);
    EXPECT_TRUE(ButtonsForState(1).tissueUsable);
    EXPECT_TRUE(ButtonsForState(1).resetUsable);
    EXPECT_FALSE(ButtonsForState(2).tissueUsable);
    EXPECT_TRUE(ButtonsForState(2).resetGreen);
    EXPECT_FALSE(ButtonsForState(0).resetUsable);
    EXPECT_TRUE(ButtonsForState(7).tissueGreen);
}

TEST(ComputeCells, FormRowTexts) {
    // The leading number is turned into a percentage and halves round to even, so 0.125 is 12.5
    // and shows 12. A number further into the text, as in "good 0.3", does not count.
    EXPECT_EQ(TrainerRtfText("0.235 last 14 days"), "(RTF%: 24%)");
    EXPECT_EQ(TrainerRtfText("0.125"), "(RTF%: 12%)");
    EXPECT_EQ(TrainerRtfText("good 0.3"), "(RTF%: -)");
    EXPECT_EQ(TrainerRtfText(std::nullopt), "(RTF%: -)");
    EXPECT_EQ(UpliftText("+3 lbs"), "(Uplift: +3)");
    // Spaces around the code are dropped but its case matters: " HA " is known, "ha" gives an
    // empty text.
    EXPECT_EQ(BestFutureEntryText(" HA "), "high");
    EXPECT_EQ(BestFutureEntryText("LA"), "low");
    EXPECT_EQ(BestFutureEntryText("other"), "neutral");
    EXPECT_EQ(BestFutureEntryText("ha"), "");
    EXPECT_EQ(BestFutureEntryText(""), "");
    EXPECT_EQ(SalePriceText("&pound;5k and &pound;9k"), "\u00a35k and \u00a39k");
    // The split is at the dash itself, so the spaces on both sides of it stay in the names.
    EXPECT_EQ(SireAndDam("Sire One - Dam Two"),
              (std::pair<std::string, std::string>{"Sire One ", " Dam Two"}));
    EXPECT_EQ(SireAndDam("No Dash").second, "");
    EXPECT_EQ(DamBestRunnerText(std::nullopt), "R");
    EXPECT_EQ(DamBestRunnerText("104"), "R104");
    EXPECT_EQ(TopographyFact("Undulating"), "U");
    EXPECT_EQ(TopographyFact(""), "");
    EXPECT_EQ(DrawFact("no advantage"), "none");
    EXPECT_EQ(DrawFact("low numbers"), "low numbers");
}

namespace {

// Builds a record from position and text pairs; positions not listed keep the record's default. A
// position must lie inside the record, as it is used as an index unchecked here.
PerformanceRecord Performance(std::initializer_list<std::pair<int, const char*>> values) {
    PerformanceRecord record;
    for (const auto& [pos, text] : values)
        record[static_cast<std::size_t>(pos)] = text;
    return record;
}

std::string CellText(const PerformanceRow& row, std::string_view name) {
    for (const auto& cell : row.cells)
        if (cell.name == name) return cell.text;
    // Tells a cell that is not in the row from one whose text is empty.
    return "<none>";
}

} // namespace

TEST(PastPerformances, RowCellsAreWrittenAndColouredFromTheFeed) {
    const auto row = BuildPerformanceRow(Performance({{0, "05.03.21"},
                                                      {2, "10f"},
                                                      {3, "GS"},
                                                      {4, "3"},
                                                      {6, "steadily run"},
                                                      {7, "wide"},
                                                      {11, "12 ran"},
                                                      {12, "Alexandrina Feath"},
                                                      {13, "9-4"},
                                                      {21, "p"},
                                                      {22, "#7FB8BE"},
                                                      {20, "ZZZZZZ"}}));
    // The feed texts are shortened on the way: the date gets a month name, "10f" loses its unit,
    // "steadily run" becomes "avg", and positions 13 and 21 join into "9-4p". A tactic such as
    // "wide" shows a dash.
    EXPECT_EQ(CellText(row, "date"), "05Mar21");
    EXPECT_EQ(CellText(row, "dist"), "10");
    EXPECT_EQ(CellText(row, "cls"), "Cl3");
    EXPECT_EQ(CellText(row, "pace"), "avg");
    EXPECT_EQ(CellText(row, "tactics"), "-");
    EXPECT_EQ(CellText(row, "mrs"), "12");
    // The name has 17 characters and is cut to 16 plus dots; the 16-character name checked below
    // stays whole.
    EXPECT_EQ(CellText(row, "Jockey"), "Alexandrina Feat...");
    EXPECT_EQ(CellText(row, "wgt"), "9-4p");
    EXPECT_EQ(row.cells[2].color, (Rgb{127, 184, 190}));
    EXPECT_EQ(row.cells[3].color, (Rgb{51, 51, 51})); // an unreadable flag gives the shared dark
    EXPECT_EQ(CellText(BuildPerformanceRow(Performance({{12, "Alexandrina Feat"}})), "Jockey"),
              "Alexandrina Feat");

    // The row carries its colours as one text, which is read back here into name and colour pairs
    // in a fixed order.
    const auto colors = ReadColorRecord(row.colorRecord);
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[0].first, "going");
    EXPECT_EQ(colors[3], (std::pair<std::string, Rgb>{"dist", {127, 184, 190}}));
    EXPECT_EQ(colors[5].second, performance::kTemplateInsight);
    // Three decimals bring a byte back only if the result is rounded: 0.498 * 255 is 126.99, which
    // cutting off would turn into 126.
    EXPECT_EQ(ColorRecordText({127, 184, 190}), "RGBA(0.498, 0.722, 0.745, 1.000)");
}

TEST(PastPerformances, TabsOrderStablyByTheirKeys) {
    struct Case {
        const char* tab;
        int pos;
        std::vector<const char*> values;
        std::vector<int> order;
    };
    // Tab N sorts by position N - 1. Equal keys keep their order, as the two "4" entries show.
    // Dates run newest first and "102" comes before "95", so keys compare as numbers. "1m", "bad"
    // and "Zz" have no usable key and go last, but under tactics the unknown "wide" goes first.
    // Tab 2 leaves the order alone.
    const Case cases[] = {
        {"Tab (5)", 4, {"4", "2", "4", "3"}, {1, 3, 0, 2}},
        {"Tab (3)", 2, {"10f", "9f", "12f", "1m"}, {1, 0, 2, 3}},
        {"Tab (1)", 0, {"28.12.2020", "05.03.2021", "bad", "01.01.2021"}, {1, 3, 0, 2}},
        {"Tab (16)", 15, {"95", "102", "88"}, {1, 0, 2}},
        {"Tab (4)", 3, {"Zz", "GS", "Hd", "F"}, {2, 3, 1, 0}},
        {"Tab (7)", 6, {"muddling", "very strongly run", "slowly run"}, {1, 2, 0}},
        {"Tab (8)", 7, {"rear", "led", "wide", "midfield"}, {2, 1, 3, 0}},
        {"Tab (2)", 1, {"b", "a"}, {0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<PerformanceRecord> records;
        std::vector<int> order;
        for (const char* value : c.values) {
            order.push_back(static_cast<int>(records.size()));
            records.push_back(Performance({{c.pos, value}}));
        }
        // The sort rearranges the list of indices; the records themselves stay in place.
        SortPerformances(order, records, c.tab);
        EXPECT_EQ(order, c.order) << c.tab;
        // Sorting an already sorted list must change nothing: a second call does not reverse the
        // direction.
        SortPerformances(order, records, c.tab);
        EXPECT_EQ(order, c.order) << c.tab << " again";
    }
}
