// The receipt's rows from an accepted bet.
#include "betslip/ReceiptText.h"

#include <gtest/gtest.h>

using namespace hn::betslip;

TEST(ReceiptText, EachWayBetWithOffsetAndFreeBet) {
    AcceptedBet bet{
        "Harrow Gold", "14:30 Stanbeck",           "7/2", "EACH_WAY", "10.00", "41.5", "F9", "5.00",
        "B1",          "2024-03-01T14:05:09+01:00"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.price, "Price: 7/2");
    EXPECT_EQ(rows.betType, "Bet type: EACH-WAY");
    EXPECT_EQ(rows.unitStake, "£5.00");
    EXPECT_EQ(rows.totalStake, "Total stake: £10.00");
    EXPECT_EQ(rows.estimatedReturn, "Estimated return: £41.50");
    EXPECT_EQ(rows.freeBet, "Free bet used: £5.00");
    EXPECT_EQ(rows.betId, "Bet ID: B1");
    EXPECT_EQ(rows.date, "Date placed: 2024-03-01");
    EXPECT_EQ(rows.time, "Time placed: 14:05:09(GMT +01:00)");
}

TEST(ReceiptText, WinBetKeepsTheBookmakersStakeText) {
    AcceptedBet bet{"Harrow Gold", "14:30 Stanbeck",          "SP", "WIN", "7.5", "0.00", "0", "0.00",
                    "B2",          "2024-03-01T14:05:09.123Z"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.betType, "Bet type: WIN");
    EXPECT_EQ(rows.unitStake, "£7.5");
    EXPECT_EQ(rows.totalStake, "Total stake: £7.5");
    EXPECT_EQ(rows.estimatedReturn, "Estimated return: £0.00");
    EXPECT_TRUE(rows.freeBet.isEmpty());
    EXPECT_EQ(rows.time, "Time placed: 14:05:09");
}

TEST(ReceiptText, OddTimeStampsStillGiveRows) {
    AcceptedBet bet{"A", "B", "SP", "WIN", "x", "y", "", "0.00", "B3", "garbled"};
    const ReceiptRows rows = receiptRows(bet);
    EXPECT_EQ(rows.date, "Date placed: garbled");
    EXPECT_EQ(rows.time, "Time placed: ");
    EXPECT_EQ(rows.estimatedReturn, "Estimated return: £y");
}
