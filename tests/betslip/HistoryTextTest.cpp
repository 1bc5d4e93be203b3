// The bet history's window, rows and detail lines.
#include "betslip/HistoryText.h"

#include <gtest/gtest.h>

using namespace hn::betslip;

namespace {

// The winnings argument is a whole element or an empty string, since a bet without that element
// reads differently from one with 0.00. numLinesWin stays "1" throughout, even for the bet
// expected to read Lost, so the verdict has to come from the winnings.
QByteArray single(const char* status, const char* winnings, const char* legType = "E") {
    return QByteArray("<response><bet id=\"1\" receipt=\"R1\" date=\"2026-12-17 00:15:00\" status=\"") +
           status + "\" numLines=\"1\" numLinesWin=\"1\"><betType name=\"Single\"/><stake>5.00</stake>" +
           winnings + "<leg><legType code=\"" + legType +
           "\"/><part><outcome name=\"Harrow Gold\"><event name=\"14:30 Stanbeck\" "
           "startTime=\"2026-12-17 14:30:00\"/></outcome><price priceNum=\"7\" priceDen=\"2\"/></part></leg>"
           "</bet></response>";
}

// The legs run on different days at different prices, so a line that took its date or price from
// the wrong leg would show.
const QByteArray kDouble =
    "<response><bet id=\"2\" receipt=\"R2\" date=\"2026-12-17 14:05:33\" status=\"A\" numLines=\"1\" "
    "numLinesWin=\"0\"><betType name=\"Double\"/><stake>2.00</stake>"
    "<leg><legType code=\"W\"/><part><outcome name=\"A\"><event name=\"E1\" startTime=\"2026-12-17 "
    "14:30:00\"/>"
    "</outcome><price priceNum=\"2\" priceDen=\"1\"/></part></leg>"
    "<leg><legType code=\"W\"/><part><outcome name=\"B\"><event name=\"E2\" startTime=\"2026-12-18 "
    "15:00:00\"/>"
    "</outcome><price priceNum=\"5\" priceDen=\"4\"/></part></leg></bet></response>";

} // namespace

TEST(HistoryText, WindowIsSevenDaysToTheNextMinute) {
    // Seconds are dropped before the minute is added: 16:05 and 16:05:59 both end the window at
    // 16:06:00. The month may be an English abbreviation or a number.
    for (const char* time : {"17 Dec 2026 16:05", "17 Dec 2026 16:05:59", "17 12 2026 16:05"}) {
        SCOPED_TRACE(time);
        const auto window = historyWindow(QString::fromLatin1(time));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->to, "2026-12-17+16:06:00");
        EXPECT_EQ(window->from, "2026-12-10+16:06:00");
        EXPECT_EQ(window->days, "7");
    }
    // The added minute carries through hour, day, month and year.
    EXPECT_EQ(historyWindow("31 Dec 2026 23:59")->to, "2027-01-01+00:00:00");
    // Text that is empty, incomplete or no real calendar date gives no window at all, not a
    // guessed one.
    for (const char* bad : {"", "17 Dex 2026 16:05", "17 Dec 2026", "x Dec 2026 16:05", "31 Feb 2026 10:00"})
        EXPECT_FALSE(historyWindow(QString::fromLatin1(bad))) << bad;
}

TEST(HistoryText, RowsShowStatusStakeAndKind) {
    struct Case {
        QByteArray detail;
        const char* status;
        QColor color;
        const char* amount;
    };
    // Status "A" alone decides nothing: without winnings the bet is Pending, with 0.00 it is Lost,
    // with 12.50 it is a win. "X" is Void even with winnings of 5.00. The kind comes from the leg
    // code for a single (E, W, P) and from the bet type's name for the double.
    const Case cases[] = {
        {single("A", ""), "Pending", QColor(51, 51, 51), "£5.00 - each-way"},
        {single("A", "<winnings>0.00</winnings>", "W"), "Lost", QColor(254, 32, 32), "£5.00 - win"},
        {single("A", "<winnings>12.50</winnings>", "P"), "Win £12.50", QColor(102, 165, 24), "£5.00 - place"},
        {single("X", "<winnings>5.00</winnings>"), "Void", QColor(102, 165, 24), "£5.00 - each-way"},
        {kDouble, "Pending", QColor(51, 51, 51), "£2.00 - Double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const auto row = historyRow("id", c.detail);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->status, c.status);
        EXPECT_EQ(row->statusColor, c.color);
        EXPECT_EQ(row->amountAndKind, QString::fromUtf8(c.amount));
    }
    // Only a single names its horse on the row; a multiple leaves the name empty. A bet without
    // content and text that is not XML both give no row.
    EXPECT_EQ(historyRow("1", single("A", ""))->horseName, "Harrow Gold");
    EXPECT_TRUE(historyRow("2", kDouble)->horseName.isEmpty());
    EXPECT_FALSE(historyRow("3", "<response><bet/></response>"));
    EXPECT_FALSE(historyRow("4", "not xml"));
}

TEST(HistoryText, DetailLinesOfSinglesAndMultiples) {
    // The asterisk makes the horseLine flag visible in the compared text.
    auto texts = [](const QByteArray& detail) {
        QStringList out;
        for (const DetailLine& line : detailLines(detail))
            out << (line.horseLine ? QStringLiteral("*") : QString()) + line.text;
        return out;
    };
    // A quarter past midnight must read 12:15:00am, not 00:15.
    EXPECT_EQ(texts(single("A", "")), (QStringList{"14:30 Stanbeck 17/12/2026", "Bet type: Single (Each-Way)",
                                                   "Price: 7/2", "Bet placed: 12:15:00am, 17/12/2026",
                                                   "Total stake: £5.00", "Bet receipt no.: R1"}));
    // Winnings take index 5, where the receipt number stands for a bet without them, and carry the
    // horseLine flag although they name no horse.
    EXPECT_EQ(texts(single("A", "<winnings>0.00</winnings>")).at(5), "*Winnings: £0.00");
    // Each leg gives a flagged runner@price line and an event line; the number of lines is listed
    // where a single has its bet type and price.
    EXPECT_EQ(texts(kDouble), (QStringList{"*A@2/1", "E1 17/12/2026", "*B@5/4", "E2 18/12/2026",
                                           "Bet placed: 02:05:33pm, 17/12/2026", "Number of lines: 1",
                                           "Total stake: £2.00", "Bet receipt no.: R2"}));
}

TEST(HistoryText, DateTexts) {
    EXPECT_EQ(raceStartDate("2026-12-17 14:30:00"), "17/12/2026");
    EXPECT_EQ(placedDateTime("2026-12-17 14:05:33"), "02:05:33pm, 17/12/2026");
    // Noon keeps its 12 and turns to pm. The next case shows that a stamp in another format comes
    // back unchanged.
    EXPECT_EQ(placedDateTime("2026-12-17 12:00:00"), "12:00:00pm, 17/12/2026");
    EXPECT_EQ(placedDateTime("2026-12-17T14:05:33Z"), "2026-12-17T14:05:33Z");
}
