// Typed stakes and the slip's money texts.
#include "betslip/StakeText.h"

#include <gtest/gtest.h>

using namespace hn::betslip;

// Runs typed texts through parseStake and amounts through the money formatters, comparing each
// result exactly. A refused text gives an empty optional, which keeps it apart from zero and from
// negative stakes: those parse as numbers here.
TEST(StakeText, TypedStakesParseAsTheUserMeansThem) {
    struct Case {
        const char* text;
        std::optional<double> stake;
    };
    const Case cases[] = {
        {"5", 5},
        {" 12.5 ", 12.5},
        {"-2", -2},
        {"0", 0},
        {"1e1", 10},
        {"1,250", 1250},
        {"12,345.5", 12345.5},
        {"1,000,000", 1e6},
        // A comma that does not group three digits would turn 2,50 into 250.
        {"2,50", std::nullopt},
        {"1,00,000", std::nullopt},
        {",500", std::nullopt},
        {"1000,", std::nullopt},
        {"1.5,000", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"£5", std::nullopt},
        {"5 5", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseStake(QString::fromUtf8(c.text)), c.stake);
    }
}

TEST(StakeText, MoneyTotalsAndFieldTexts) {
    EXPECT_EQ(money(0), "£0.00");
    EXPECT_EQ(money(12.5), "£12.50");
    EXPECT_EQ(money(totalStake(5, true)), "£10.00");
    // The fraction .125 is exact in binary, so this is a true tie: it rounds up to .13. No
    // thousands commas are put in.
    EXPECT_EQ(money(1234567.125), "£1234567.13");
    EXPECT_EQ(amountText(totalStake(2.5, false)), "2.50");
    // The field's text drops needless decimals, where amountText keeps two.
    EXPECT_EQ(stakeFieldText(15), "15");
    EXPECT_EQ(stakeFieldText(7.5), "7.5");
}
