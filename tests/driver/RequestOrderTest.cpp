// The order check of journeys: only the first request of each kind counts, a kind that never came or
// came in the same request as the other fails, and a failure lists what the sandbox saw in order.
#include "RequestOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace hn::test {
namespace {

QList<driver::SeenRequest> seen(const QStringList& targets) {
    QList<driver::SeenRequest> list;
    qint64 ms = 0;
    for (const QString& target : targets)
        list.append({QStringLiteral("GET"), target, ms += 10});
    return list;
}

TEST(RequestOrder, TheFirstOfEachKindDecides) {
    struct Case {
        QStringList targets;
        const char* first;
        const char* then;
        const char* fault; // empty when the order holds
    };
    const QList<Case> cases = {
        {{"/config/lists/0/", "/probe/"}, "config/lists", "/probe/", ""},
        {{"/probe/", "/config/lists/0/"},
         "config/lists",
         "/probe/",
         "\"/probe/\" came in before \"config/lists\""},
        // A later request of the first kind, or an earlier repeat of the second, changes nothing.
        {{"/config/lists/0/", "/probe/", "/config/lists/0/"}, "config/lists", "/probe/", ""},
        {{"/probe/", "/config/lists/0/", "/probe/"}, "config/lists", "/probe/", "came in before"},
        {{"/probe/"}, "config/lists", "/probe/", "no request has \"config/lists\" in its address"},
        {{"/config/lists/0/"}, "config/lists", "/probe/", "no request has \"/probe/\" in its address"},
        {{}, "heading", "background", "no request has \"heading\" or \"background\""},
        // The target holds the query too, and one request is not before itself.
        {{"/img/key.png?heading&background"}, "heading", "background", "is also the first for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets.join(QLatin1Char(' ')).toStdString() + " / " + c.first + " " + c.then);
        const QString fault =
            driver::orderFault(seen(c.targets), QString::fromUtf8(c.first), QString::fromUtf8(c.then));
        if (*c.fault == '\0')
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        else
            EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << fault.toStdString();
    }
}

TEST(RequestOrder, AFailureListsEveryRequestInOrderWithTheTwoMarked) {
    const QString fault = driver::orderFault(
        seen({"/data/config/lists/0/", "/data/races/lists/0/", "/probe/", "/data/races/lists/0/"}),
        QStringLiteral("/probe/"), QStringLiteral("races/lists"));
    const QStringList lines = fault.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << fault.toStdString();
    EXPECT_EQ(lines[0],
              QStringLiteral("\"races/lists\" came in before \"/probe/\"; the sandbox saw, in order:"));
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("1 10 ms GET /data/config/lists/0/"));
    EXPECT_EQ(lines[2].simplified(),
              QStringLiteral("2 20 ms GET /data/races/lists/0/ <- first \"races/lists\""));
    EXPECT_EQ(lines[3].simplified(), QStringLiteral("3 30 ms GET /probe/ <- first \"/probe/\""));
    EXPECT_EQ(lines[4].simplified(), QStringLiteral("4 40 ms GET /data/races/lists/0/"));
}

} // namespace
} // namespace hn::test
