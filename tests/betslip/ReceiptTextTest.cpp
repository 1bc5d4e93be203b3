// The receipt's rows from an accepted bet.
#include "betslip/ReceiptText.h"

#include <gtest/gtest.h>

using namespace hn::betslip;

TEST(ReceiptText, EachWayBetWithOffsetAndFreeBet) {
    AcceptedBet bet{
        "Harrow Gold", "14:30 Stanbeck",           "7/2", "EACH_WAY", "10.00", "41.5", "F9", "5.00",
        "B1",          "2024-03-01T14:05:09+01:00"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.price.text(), "Price: 7/2");
    EXPECT_EQ(rows.betType.text(), "Bet type: EACH-WAY");
    EXPECT_EQ(rows.unitStake.value, "£5.00");
    EXPECT_EQ(rows.unitStake.text(), "Unit stake: £5.00");
    EXPECT_EQ(rows.totalStake.text(), "Total stake: £10.00");
    EXPECT_EQ(rows.estimatedReturn.text(), "Estimated return: £41.50");
    EXPECT_EQ(rows.freeBet.text(), "Free bet used: £5.00");
    EXPECT_EQ(rows.betId.text(), "Bet ID: B1");
    EXPECT_EQ(rows.date.text(), "Date placed: 2024-03-01");
    EXPECT_EQ(rows.time.text(), "Time placed: 14:05:09(GMT +01:00)");
    EXPECT_EQ(rows.time.label, "Time placed");
    EXPECT_EQ(rows.time.value, "14:05:09(GMT +01:00)");
}

// A win bet has one part, so unit and total stake are the same and "7.5" is shown as received,
// without padding. An offer worth 0.00 with id "0" counts as no free bet, and its row gives empty
// text, without a label. Fractions of a second and the Z are dropped.
TEST(ReceiptText, WinBetKeepsTheBookmakersStakeText) {
    AcceptedBet bet{"Harrow Gold", "14:30 Stanbeck",          "SP", "WIN", "7.5", "0.00", "0", "0.00",
                    "B2",          "2024-03-01T14:05:09.123Z"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.betType.text(), "Bet type: WIN");
    EXPECT_EQ(rows.unitStake.value, "£7.5");
    EXPECT_EQ(rows.totalStake.text(), "Total stake: £7.5");
    EXPECT_EQ(rows.estimatedReturn.text(), "Estimated return: £0.00");
    EXPECT_FALSE(rows.freeBet.present());
    EXPECT_TRUE(rows.freeBet.text().isEmpty());
    EXPECT_EQ(rows.time.text(), "Time placed: 14:05:09");
    // A bet found in the history after a lost reply carries the history's time, whole.
    bet.date = "2024-03-01T14:05:09";
    EXPECT_EQ(receiptRows(bet).time.text(), "Time placed: 14:05:09");
    EXPECT_EQ(receiptRows(bet).date.text(), "Date placed: 2024-03-01");
}

// A stamp that cannot be split goes whole into the date row and leaves the time row with a label
// but no value. A return that is not a number is passed through behind the pound sign.
TEST(ReceiptText, OddTimeStampsStillGiveRows) {
    AcceptedBet bet{"A", "B", "SP", "WIN", "x", "y", "", "0.00", "B3", "garbled"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.date.text(), "Date placed: garbled");
    EXPECT_EQ(rows.time.text(), "Time placed: ");
    EXPECT_EQ(rows.estimatedReturn.text(), "Estimated return: £y");
}
